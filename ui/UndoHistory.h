#pragma once

#include <QObject>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <utility>

class QPushButton;

namespace velmora {

// The window's one history of steps back and forward: every change the player makes, on
// whatever page, is one step; undoing or redoing a step shows the page it was made on.
class UndoHistory : public QObject {
  Q_OBJECT
 public:
  explicit UndoHistory(QObject* parent = nullptr);
  ~UndoHistory() override;

  QUndoStack* Stack() const { return stack_; }
  void Undo() { stack_->undo(); }
  void Redo() { stack_->redo(); }
  // What is shown now is where the steps start.
  void Clear() { stack_->clear(); }

  // A change already made, as one step: undone, `restore(before)`; done again,
  // `restore(after)`; either way `reveal` then shows its page. A step with the same `merge`
  // (above -1) and `edit` as the step before it, when that is the last one made, joins it.
  template <class State>
  void Push(std::function<void(const State&)> restore, std::function<void()> reveal, State before,
            State after, const QString& text, int merge = -1, int edit = 0);

  // Keeps a page's pair of buttons acting on this history: enabled when there is a step, and
  // saying in their tooltips which one.
  void Attach(QPushButton* undo, QPushButton* redo);
  void Detach(QPushButton* undo, QPushButton* redo);

  // The tooltips of the buttons for the step texts `undo` and `redo` (empty: no step).
  static QString UndoTip(const QString& undo);
  static QString RedoTip(const QString& redo);

 private:
  template <class State>
  class Step;
  QUndoStack* stack_;
};

template <class State>
class UndoHistory::Step final : public QUndoCommand {
 public:
  Step(std::function<void(const State&)> restore, std::function<void()> reveal, State before,
       State after, const QString& text, int merge, int edit)
      : QUndoCommand(text),
        restore_(std::move(restore)),
        reveal_(std::move(reveal)),
        before_(std::move(before)),
        after_(std::move(after)),
        merge_(merge),
        edit_(edit) {}
  int id() const override { return merge_; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const Step*>(other);
    // The same field, but another edit of it (the focus left it in between): a step of its own.
    if (next->edit_ != edit_) return false;
    after_ = next->after_;
    return true;
  }
  void undo() override {
    restore_(before_);
    if (reveal_) reveal_();
  }
  void redo() override {
    // The first redo is the push itself: the change is already made and shown.
    if (done_) {
      restore_(after_);
      if (reveal_) reveal_();
    }
    done_ = true;
  }

 private:
  std::function<void(const State&)> restore_;
  std::function<void()> reveal_;
  State before_;
  State after_;
  int merge_;
  int edit_;
  bool done_ = false;
};

template <class State>
void UndoHistory::Push(std::function<void(const State&)> restore, std::function<void()> reveal,
                       State before, State after, const QString& text, int merge, int edit) {
  stack_->push(new Step<State>(std::move(restore), std::move(reveal), std::move(before),
                               std::move(after), text, merge, edit));
}

}  // namespace velmora
