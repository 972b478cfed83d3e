#include "ui/UndoHistory.h"

#include <QEvent>
#include <QPushButton>
#include <functional>
#include <utility>

namespace velmora {

namespace {

// Runs `show` again when the language changes under the button it watches.
class RetranslatedTips final : public QObject {
 public:
  RetranslatedTips(QPushButton* button, std::function<void()> show)
      : QObject(button), show_(std::move(show)) {
    button->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) show_();
    return false;
  }

 private:
  std::function<void()> show_;
};

}  // namespace

UndoHistory::UndoHistory(QObject* parent) : QObject(parent), stack_(new QUndoStack(this)) {}

// The stack goes with this history and says so as it clears; nothing shown of it is left to tell.
UndoHistory::~UndoHistory() { disconnect(stack_, nullptr, nullptr, nullptr); }

QString UndoHistory::UndoTip(const QString& undo) {
  return undo.isEmpty() ? tr("Отменить последнее изменение (Ctrl+Z)")
                        : tr("Отменить: %1 (Ctrl+Z)").arg(undo);
}

QString UndoHistory::RedoTip(const QString& redo) {
  return redo.isEmpty() ? tr("Повторить отменённое изменение (Ctrl+Y или Ctrl+Shift+Z)")
                        : tr("Повторить: %1 (Ctrl+Y или Ctrl+Shift+Z)").arg(redo);
}

void UndoHistory::Attach(QPushButton* undo, QPushButton* redo) {
  const auto show = [stack = stack_, undo, redo] {
    undo->setEnabled(stack->canUndo());
    redo->setEnabled(stack->canRedo());
    undo->setToolTip(UndoTip(stack->undoText()));
    redo->setToolTip(RedoTip(stack->redoText()));
  };
  show();
  // Connected in the button's name, so that detaching it leaves the other pages' buttons alone.
  connect(stack_, &QUndoStack::indexChanged, undo, show);
  connect(stack_, &QUndoStack::undoTextChanged, undo, show);
  connect(stack_, &QUndoStack::redoTextChanged, undo, show);
  auto* tips = new RetranslatedTips(undo, show);
  tips->setObjectName(QStringLiteral("RetranslatedTips"));
  connect(undo, &QPushButton::clicked, stack_, &QUndoStack::undo);
  connect(redo, &QPushButton::clicked, stack_, &QUndoStack::redo);
}

void UndoHistory::Detach(QPushButton* undo, QPushButton* redo) {
  disconnect(stack_, nullptr, undo, nullptr);
  delete undo->findChild<QObject*>(QStringLiteral("RetranslatedTips"), Qt::FindDirectChildrenOnly);
  for (QPushButton* button : {undo, redo}) disconnect(button, nullptr, stack_, nullptr);
}

}  // namespace velmora
