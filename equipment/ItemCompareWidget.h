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
  // Puts the window beside `mainWindow`, on its right where the screen has room.
  void PlaceBeside(const QWidget* mainWindow);

 signals:
  // The user closed the window.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Esc closes the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Paint(PaintBox* box, const DrawList& ops);

  const PictureLists& pictures_;
};

}  // namespace velmora
