#include "ui/UndoHistory.h"

#include <QPushButton>

namespace velmora {

UndoHistory::UndoHistory(QObject* parent) : QObject(parent), stack_(new QUndoStack(this)) {}

// The stack goes with this history and says so as it clears; nothing shown of it is left to tell.
UndoHistory::~UndoHistory() { disconnect(stack_, nullptr, nullptr, nullptr); }

QString UndoHistory::UndoTip(const QString& undo) {
  return undo.isEmpty() ? QStringLiteral("Отменить последнее изменение (Ctrl+Z)")
                        : QStringLiteral("Отменить: %1 (Ctrl+Z)").arg(undo);
}

QString UndoHistory::RedoTip(const QString& redo) {
  return redo.isEmpty() ? QStringLiteral("Повторить отменённое изменение (Ctrl+Y или Ctrl+Shift+Z)")
                        : QStringLiteral("Повторить: %1 (Ctrl+Y или Ctrl+Shift+Z)").arg(redo);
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
  connect(undo, &QPushButton::clicked, stack_, &QUndoStack::undo);
  connect(redo, &QPushButton::clicked, stack_, &QUndoStack::redo);
}

void UndoHistory::Detach(QPushButton* undo, QPushButton* redo) {
  disconnect(stack_, nullptr, undo, nullptr);
  for (QPushButton* button : {undo, redo}) disconnect(button, nullptr, stack_, nullptr);
}

}  // namespace velmora
