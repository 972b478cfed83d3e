#pragma once

#include <QSize>
#include <QString>
#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/PictureList.h"

namespace velmora {

// What reading one picture file into a cell of one list gave.
struct PictureFile {
  enum class State { Missing, Unreadable, Loaded };
  State state = State::Missing;
  QSize picture;     // the picture's own size, when loaded
  PictureCell cell;  // the list's cell, when loaded
};

// The picture files of one start-up. Each file is read at most once per list: rows that name
// the same file share its cell, and a file that was missing or could not be read is not looked
// at again. Files can be queued and read ahead, a few at a time, while the loading window
// waits for its timer; the loaders then find them read.
class PictureFiles {
 public:
  // The outcome for `file` (a path relative to the data folder, with extension) in a cell
  // of `list` (a picture list or the maps), reading the file now unless it was read before.
  const PictureFile& Load(const QString& file, CellSource& list, CellPlacement placement);

  // Queues a file to be read ahead into a cell of `list`.
  void Queue(const QString& file, CellSource& list, CellPlacement placement);
  // Reads the next queued file that has not been read; false when the queue is empty.
  bool ReadNext();
  bool HasQueued() const { return !queue_.empty(); }
  // The arena room (see CellArena::SpaceFor) the queued files will take, each file counted
  // once per list.
  std::size_t QueuedSpace() const { return queuedSpace_; }
  // Forgets every outcome and the queue and frees the read buffer; cells already in lists
  // stay there.
  void Clear();

 private:
  using Key = std::pair<const CellSource*, QString>;
  struct Request {
    QString file;
    CellSource* list;
    CellPlacement placement;
  };

  std::map<Key, PictureFile> read_;
  std::deque<Request> queue_;
  std::set<Key> queued_;
  std::size_t queuedSpace_ = 0;
  std::vector<std::uint8_t> buffer_;  // one read buffer for every file in a row
};

}  // namespace velmora
