#pragma once

#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <vector>

#include "draw/DrawList.h"
#include "equipment/ItemCompare.h"
#include "ui/PaintBox.h"

namespace velmora {

struct PictureLists;

// Where a window of `size` (its frame included) goes beside a main window's frame on a screen's
// free area: on the right, else on the left, below, above; where none has room, over the main
// window clear of `keepClear`; where even that has no room, inside the screen covering as
// little of `keepClear` as it can.
QPoint PlaceBesideWindow(const QRect& mainFrame, const QSize& size, const QRect& keepClear,
                         const QRect& screen);

// The height of the differences list: every line of `lines` rows of `rowHeight` within its
// `frame`, at least `least`, and no more than `room` allows (then it scrolls); `least` wins
// over a room smaller still.
int DiffListHeight(int lines, int rowHeight, int frame, int least, int room);

// The tool window "Сравнение предметов": the pinned item's card, the shown item's card and the
// differences between them. It shows what it is given and keeps no comparison of its own.
class ItemCompareWidget : public QWidget {
  Q_OBJECT
 public:
  ItemCompareWidget(const PictureLists& pictures, QWidget* parent);

  QLabel* labPinned;
  QLabel* labShown;
  PaintBox* pbPinned;
  PaintBox* pbShown;
  QLabel* labDiff;
  QListWidget* listDiff;

  // Names the two items (their cards' titles), draws their laid-out cards and lists the
  // differences, the better ones green and the worse ones orange, each saying which it is.
  void ShowComparison(const QString& pinnedName, const QString& shownName, const DrawList& pinned,
                      const DrawList& shown, const std::vector<CardDifference>& differences);
  // Puts the window beside `mainWindow` where its screen has room, never over `keepClear`
  // (the upgrade controls, in screen coordinates) when the screen allows it.
  void PlaceBeside(const QWidget* mainWindow, const QRect& keepClear);

 signals:
  // The user closed the window.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Esc closes the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Paint(PaintBox* box, const DrawList& ops);
  // The list as tall as its lines where the screen has room; the window follows it.
  void FitList();

  const PictureLists& pictures_;
};

}  // namespace velmora
