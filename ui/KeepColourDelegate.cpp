#include "ui/KeepColourDelegate.h"

#include <QBrush>
#include <QPalette>
#include <QStyle>
#include <QVariant>

namespace velmora {

KeepColourDelegate::KeepColourDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void KeepColourDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (!(option->state & QStyle::State_Selected)) return;
  const QVariant foreground = index.data(Qt::ForegroundRole);
  if (!foreground.isValid() || !foreground.canConvert<QBrush>()) return;
  const QBrush brush = qvariant_cast<QBrush>(foreground);
  if (brush.style() == Qt::NoBrush) return;
  // The style draws a selected item's text with HighlightedText; give it the item's own colour
  // in every colour group, so an inactive window keeps it too.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    option->palette.setBrush(group, QPalette::HighlightedText, brush);
  }
}

}  // namespace velmora
