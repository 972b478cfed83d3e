#pragma once

#include <QStyledItemDelegate>

namespace velmora {

// Draws a selected item's text in the item's own text colour (its ForegroundRole) when it has
// one, so a colour that says something (met, unmet, not for the class) survives the selection;
// items without a colour of their own take the palette's highlighted text as usual.
class KeepColourDelegate final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit KeepColourDelegate(QObject* parent = nullptr);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace velmora
