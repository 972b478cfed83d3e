/*
 * Gives item views tooltips only for cells whose text is elided. TextRoom follows the style's
 * layout of a cell's text, and IsTextCut compares the text's width with that room. CutTextTips
 * filters the viewport's tooltip events and shows or suppresses a tip for each cell.
 */
#include "ui/CutTextTips.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace velmora {

double TextRoom(const QAbstractItemView& view, const QModelIndex& index) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.rect = view.visualRect(index);
  option.text = index.data().toString();
  option.font = view.font();
  option.fontMetrics = view.fontMetrics();
  option.features = QStyleOptionViewItem::HasDisplay;
  option.widget = &view;
  const QStyle* style = view.style();
  const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
  // Example: a 100 px text rectangle with a focus-frame margin of 2 leaves 100 - 2 * 3 = 94 px.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return text.width() - 2 * margin;
}

bool IsTextCut(const QAbstractItemView& view, const QModelIndex& index) {
  const QString text = index.data().toString();
  return !text.isEmpty() &&
         QFontMetricsF(view.font()).horizontalAdvance(text) > TextRoom(view, index);
}

CutTextTips::CutTextTips(QAbstractItemView* view)
    : QObject(view), view_(view), viewport_(view->viewport()) {
  // Tooltip events reach the viewport, not the view, so the filter is installed on the viewport.
  // Parenting to the view ties this object's lifetime to it.
  view->viewport()->installEventFilter(this);
}

bool CutTextTips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || watched != viewport_) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = view_->indexAt(help->pos());
  // A cell with a tooltip of its own shows that one.
  if (index.isValid() && !index.data(Qt::ToolTipRole).toString().isEmpty()) return false;
  // Returning true for uncut cells consumes the event, so no default tip appears, and any tip left
  // over from a neighbouring cell is hidden.
  if (!index.isValid() || !IsTextCut(*view_, index)) {
    QToolTip::hideText();
    return true;
  }
  // Passing the cell's rectangle makes Qt hide the tip once the pointer leaves that cell.
  QToolTip::showText(help->globalPos(), index.data().toString(), view_->viewport(),
                     view_->visualRect(index));
  return true;
}

}  // namespace velmora
