#pragma once

#include <QObject>

class QAbstractItemView;
class QModelIndex;

namespace velmora {

// The width a view gives the text of a cell as it draws it: the cell less a tree's
// indentation, the style's text rectangle in it, less the style's text margin either side.
double TextRoom(const QAbstractItemView& view, const QModelIndex& index);

// Whether the view cuts the cell's text with "...".
bool IsTextCut(const QAbstractItemView& view, const QModelIndex& index);

// Shows the whole text of a cell as its tooltip where the view cuts it; a cell whose text
// shows whole has no tooltip. Owned by the view.
class CutTextTips final : public QObject {
  Q_OBJECT
 public:
  explicit CutTextTips(QAbstractItemView* view);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractItemView* view_;
  // Kept apart: while the view is being destroyed its viewport still sends events here, and
  // the view may no longer be asked for anything.
  QObject* viewport_;
};

}  // namespace velmora
