#include "ui/SearchField.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardItemModel>
#include <algorithm>

#include "ui/Skin.h"

namespace velmora {

SearchField::SearchField(QWidget* page, const QString& accessibleName, const QString& placeholder,
                         const QString& hint)
    : QLineEdit(page) {
  setAccessibleName(accessibleName);
  setPlaceholderText(placeholder);
  setToolTip(hint);
  SetInputLook(this);
  auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), page);
  find->setContext(Qt::WidgetWithChildrenShortcut);
  connect(find, &QShortcut::activated, this, [this] {
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
  });
}

void SearchField::NameList() {
  if (completer_)
    completer_->popup()->setAccessibleName(tr("%1: результаты").arg(accessibleName()));
}

void SearchField::changeEvent(QEvent* event) {
  // The page has named the field in the new language by now; its list follows.
  if (event->type() == QEvent::LanguageChange) NameList();
  QLineEdit::changeEvent(event);
}

void SearchField::MakeList() {
  results_ = new QStandardItemModel(this);
  // Not the field's own completer: choosing a result must leave the typed text as it is.
  completer_ = new QCompleter(results_, this);
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setMaxVisibleItems(12);
  completer_->setWidget(this);
  QAbstractItemView* list = completer_->popup();
  NameList();
  SetInputLook(list);
  // A plain silver line keeps the black list apart from the black card it may lie over.
  list->setFrameStyle(QFrame::Box | QFrame::Plain);
  // Seen before the completer's own filter: Enter with no row chosen takes the first.
  list->installEventFilter(this);
  connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& index) {
            if (index.isValid()) emit resultChosen(index.data(Qt::UserRole).toInt());
          });
}

void SearchField::FillList(const QList<Result>& results) {
  results_->clear();
  for (const Result& result : results) {
    auto* item = new QStandardItem(result.Text);
    item->setData(result.Value, Qt::UserRole);
    item->setToolTip(result.Text);  // the whole line, where the list cuts it
    if (result.Colour.isValid()) item->setForeground(result.Colour);
    item->setEditable(false);
    results_->appendRow(item);
  }
}

void SearchField::ShowResults(const QList<Result>& results) {
  if (!completer_) {
    if (results.isEmpty()) return;
    MakeList();
  }
  FillList(results);
  if (results.isEmpty()) {
    completer_->popup()->hide();
    return;
  }
  OpenList();
}

void SearchField::ReplaceResults(const QList<Result>& results) {
  if (!completer_) {
    if (results.isEmpty()) return;
    MakeList();
  }
  const bool open = completer_->popup()->isVisible();
  FillList(results);
  if (!open) return;
  if (results.isEmpty())
    completer_->popup()->hide();
  else
    OpenList();
}

QAbstractItemView* SearchField::ResultList() const {
  return completer_ ? completer_->popup() : nullptr;
}

void SearchField::OpenList() {
  QAbstractItemView* list = completer_->popup();
  // As wide as the field, or as its longest line.
  const int lines = list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                    2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
  QRect under = rect();
  // No wider than the room to the window's right edge: a longer line ends in "…" and its tip.
  const int room = window()->width() - mapTo(window(), QPoint(0, 0)).x() - 4;
  under.setWidth(std::max(width(), std::min(lines, room)));
  completer_->complete(under);
  list->setCurrentIndex({});
}

void SearchField::showEvent(QShowEvent* event) {
  // Made when the field first shows rather than with its page: the button's icon comes from the
  // icon theme, whose lookup costs thousands of file lookups where the theme's cache is missing or
  // stale, and a start that opens on another page then does not wait for it.
  if (!isClearButtonEnabled()) setClearButtonEnabled(true);
  QLineEdit::showEvent(event);
}

bool SearchField::eventFilter(QObject* watched, QEvent* event) {
  if (completer_ && watched == completer_->popup() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    QAbstractItemView* list = completer_->popup();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !list->currentIndex().isValid() &&
        results_->rowCount() > 0) {
      list->hide();
      emit resultChosen(results_->index(0, 0).data(Qt::UserRole).toInt());
      return true;
    }
  }
  return QLineEdit::eventFilter(watched, event);
}

void SearchField::keyPressEvent(QKeyEvent* event) {
  const bool listOpen = completer_ && completer_->popup()->isVisible();
  switch (event->key()) {
    case Qt::Key_Escape:
      if (!text().isEmpty() || listOpen) {
        clear();
        if (completer_) completer_->popup()->hide();
        event->accept();
        return;
      }
      break;
    case Qt::Key_Down:
    case Qt::Key_Up:
      // The list closed by a choice opens again with the same results.
      if (!listOpen && results_ && results_->rowCount() > 0) {
        OpenList();
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace velmora
