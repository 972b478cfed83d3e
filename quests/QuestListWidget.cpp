/*
 * Records where the left button went down and compares it with where it comes up. Only a press and
 * a release on the same place count as a click; any other release leaves the selection alone.
 */
#include "quests/QuestListWidget.h"

#include <QMouseEvent>

namespace velmora {

int QuestListWidget::PlaceAt(QPoint position) const {
  if (!viewport()->rect().contains(position)) return kOutside;
  // Probing at x = 1 finds the row whichever column the point lies in.
  QTreeWidgetItem* item = itemAt(QPoint(1, position.y()));
  return item ? indexOfTopLevelItem(item) : kBelowRows;
}

void QuestListWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressedPlace_ = PlaceAt(event->position().toPoint());
    emit leftPressed(pressedPlace_);
  }
  QTreeWidget::mousePressEvent(event);
}

void QuestListWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QTreeWidget::mouseReleaseEvent(event);
    return;
  }
  const int place = PlaceAt(event->position().toPoint());
  const bool click = place != kOutside && place == pressedPlace_;
  // Reset on every left release, so a release with no recorded press never counts.
  pressedPlace_ = kOutside;
  if (click) {
    QTreeWidget::mouseReleaseEvent(event);
    emit leftClicked(place);
    return;
  }
  // The view would select the row under the release, or clear the selection below the rows.
  const SelectionMode mode = selectionMode();
  // The old mode is restored straight after, so only this one release is affected.
  setSelectionMode(NoSelection);
  QTreeWidget::mouseReleaseEvent(event);
  setSelectionMode(mode);
}

}  // namespace velmora
