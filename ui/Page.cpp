/*
 * Gives each page its own undo history with Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z until the window hands
 * over a shared history through UseHistory. At that point the page's keys and its own history are
 * deleted, and the page's undo buttons are moved to the new history. A LanguageChange event makes
 * the page set its texts again.
 */
#include "ui/Page.h"

#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "ui/UndoHistory.h"

namespace velmora {

Page::Page(QWidget* parent)
    : QWidget(parent), history_(new UndoHistory(this)), ownHistory_(history_) {
  const auto add = [this](const QKeySequence& keys, void (UndoHistory::*step)()) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // History() is looked up when the key fires, so the key acts on whichever history is current
    // at that moment.
    connect(shortcut, &QShortcut::activated, this, [this, step] { (History().*step)(); });
    ownKeys_.push_back(shortcut);
  };
  add(QKeySequence(Qt::CTRL | Qt::Key_Z), &UndoHistory::Undo);
  add(QKeySequence(Qt::CTRL | Qt::Key_Y), &UndoHistory::Redo);
  add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &UndoHistory::Redo);
}

Page::~Page() = default;

void Page::UseHistory(UndoHistory& history) {
  // Handing over the same history again changes nothing, so the buttons are not detached and
  // attached twice.
  if (&history == history_) return;
  // The buttons are detached from the old history before being attached to the new one, so only
  // one history drives them.
  if (undoButton_) history_->Detach(undoButton_, redoButton_);
  history_ = &history;
  if (undoButton_) history_->Attach(undoButton_, redoButton_);
  // The window's keys act on its history from every page; the page's own would make them
  // ambiguous.
  for (QObject* keys : ownKeys_) delete keys;
  ownKeys_.clear();
  // After the first handover ownHistory_ is null, so a later UseHistory never deletes a history it
  // was handed.
  if (ownHistory_) {
    delete ownHistory_;
    ownHistory_ = nullptr;
  }
}

void Page::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

QUndoStack* Page::UndoSteps() const { return history_->Stack(); }

// The buttons are remembered so that UseHistory can move them to another history.
void Page::AttachUndoButtons(QPushButton* undo, QPushButton* redo) {
  undoButton_ = undo;
  redoButton_ = redo;
  history_->Attach(undo, redo);
}

}  // namespace velmora
