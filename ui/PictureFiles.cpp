/*
 * Reads picture files into cells of a list and remembers each (list, file) outcome in read_, so a
 * later Load returns the same entry. queue_ and queued_ hold reads ahead, and ReadNext drains the
 * queue one file per call through Load. QueuedSpace is the sum of the arena room of each request
 * accepted by Queue.
 */
#include "ui/PictureFiles.h"

#include <QFileInfo>

namespace velmora {

const PictureFile& PictureFiles::Load(const QString& file, CellSource& list,
                                      CellPlacement placement) {
  // The default outcome, Missing, is stored before anything is read, so a file that turns out to
  // be missing stays recorded and is not looked for again.
  auto [at, added] = read_.try_emplace(Key(&list, file));
  if (!added) return at->second;
  PictureFile& outcome = at->second;
  // A missing file keeps the Missing state and takes no cell.
  if (!QFileInfo::exists(file)) return outcome;
  outcome.cell = list.NewCell();
  if (const auto read = ReadBitmapInto(file, outcome.cell, placement, buffer_)) {
    outcome.picture = *read;
    outcome.state = PictureFile::State::Loaded;
  } else {
    // An unreadable file hands its cell back to the list and keeps no cell.
    list.DropCell(outcome.cell);
    outcome.state = PictureFile::State::Unreadable;
  }
  return outcome;
}

void PictureFiles::Queue(const QString& file, CellSource& list, CellPlacement placement) {
  // A file already read, or already queued for this list, is not queued again.
  if (read_.count(Key(&list, file)) != 0 || !queued_.insert(Key(&list, file)).second) return;
  queue_.push_back({file, &list, placement});
  queuedSpace_ += CellArena::SpaceFor(list.CellBytes());
}

bool PictureFiles::ReadNext() {
  while (!queue_.empty()) {
    const Request next = std::move(queue_.front());
    queue_.pop_front();
    // A queued file that Load has since read is skipped, and the loop moves on to the next
    // request.
    if (read_.count(Key(next.list, next.file)) != 0) continue;
    Load(next.file, *next.list, next.placement);
    return true;
  }
  return false;
}

void PictureFiles::Clear() {
  read_.clear();
  queue_.clear();
  queued_.clear();
  queuedSpace_ = 0;
  // Swapping with an empty vector frees the buffer's capacity, which clear() would keep.
  std::vector<std::uint8_t>().swap(buffer_);
}

}  // namespace velmora
