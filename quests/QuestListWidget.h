#pragma once

#include <QPoint>
#include <QTreeWidget>

class QMouseEvent;

namespace velmora {

// The quest list. A click is a press and a release of the left button on the same row, or
// both below the rows. Since the page shows whichever quest is selected, a release away from
// its press leaves the selection as it was instead of selecting where the button came up.
class QuestListWidget : public QTreeWidget {
  Q_OBJECT
 public:
  static constexpr int kBelowRows = -1;
  static constexpr int kOutside = -2;

  explicit QuestListWidget(QWidget* parent = nullptr) : QTreeWidget(parent) {}

  // The row under a point of the viewport, wherever along the row it lies; kBelowRows in the
  // empty area, kOutside off the viewport.
  int PlaceAt(QPoint position) const;

 signals:
  // The left button went down, before the list handles it.
  void leftPressed(int place);
  // A click, after the list has handled its release.
  void leftClicked(int place);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int pressedPlace_ = kOutside;
};

}  // namespace velmora
