#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <utility>

namespace velmora {

// One step of a page's undo, pushed after its change was made: undone, the state before is put
// back; done again, the state after. Steps with the same merge number (above -1) that follow
// each other are one step.
template <class State>
class SnapshotStep final : public QUndoCommand {
 public:
  using Restore = std::function<void(const State&)>;

  SnapshotStep(Restore restore, State before, State after, const QString& text, int merge = -1)
      : QUndoCommand(text),
        restore_(std::move(restore)),
        before_(std::move(before)),
        after_(std::move(after)),
        merge_(merge) {}
  int id() const override { return merge_; }
  bool mergeWith(const QUndoCommand* other) override {
    after_ = static_cast<const SnapshotStep*>(other)->after_;
    return true;
  }
  void undo() override { restore_(before_); }
  void redo() override {
    // The first redo is the push itself: the change is already made.
    if (done_) restore_(after_);
    done_ = true;
  }

 private:
  Restore restore_;
  State before_;
  State after_;
  int merge_;
  bool done_ = false;
};

}  // namespace velmora
