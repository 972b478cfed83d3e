#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <expected>

#include "draw/ImageIndexes.h"
#include "gamedb/Records.h"
#include "quests/QuestsFile.h"
#include "ui/MessageBoxes.h"
#include "ui/PictureFiles.h"

namespace velmora {

class TfrmMain;

// The loading window: splash, message line and progress bar. It owns the start-up of the main
// window it is given: its timer runs from its creation; after its first paint it builds the
// game tables with the quests, then the main window's pages over them, and reads the picture
// files ahead while the timer waits; the timer runs the loading sequence, which ends by showing
// the main window. It stays hidden for the rest of the run and closes when the main window does.
class TfrmLoad : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmLoad(TfrmMain& main, MessageBoxes& messages = DesktopMessages());

  QLabel* Image1;
  QLabel* labProg;
  QProgressBar* prog;
  QTimer* timStart;

  // The loading sequence.
  void timStartTimer();
  // Builds the game tables and reads the quests file into them, once; from then on they are
  // constants of the program.
  void BuildTables();
  // Reads the map and picture files ahead, a few at a time, while the timer waits; the
  // loading sequence then finds them read. Whatever is left is read by the sequence itself;
  // once the sequence has started this does nothing.
  void ReadAhead();
  // Reads up to `count` of those files at once, as the wait does a few at a time; gives how
  // many were read. Once the sequence has started this reads nothing.
  int ReadAheadNow(int count);
  // Whether files are still being read ahead.
  bool ReadingAhead() const { return readAhead_->isActive(); }

  // Loads map `number` (1 to 8) from "Maps/" + name + ".bmp".
  bool LoadMapPicture(const QString& name, int number);
  bool LoadCellPicture(const QString& path, PictureList& list);
  // Fills the quest list from the quest table, after reporting a quests file that could not be
  // read (BuildTables reads it).
  void LoadQuests();

 signals:
  // Every change of the bar position or the message, in order.
  void Progress(int position, const QString& message);

 protected:
  // The first paint starts the work of the wait: the tables, the pages, reading ahead.
  bool event(QEvent* event) override;

 private:
  void SetPosition(int position);
  void SetMessage(const QString& message);
  // Shows the message and lets the window repaint, at most once per frame.
  void ShowLoading(const QString& message);
  // Loads the picture of each row of `table` into `list` and notes its entry in `imageIndex`.
  template <class Record, class Index>
  void LoadTablePictures(const Table<Record>& table, PictureList& list,
                         ImageIndexes<Index>& imageIndex, int base, bool jumpWhenEmpty);

  // Queues every map and picture file the sequence will load and reserves their cells' room.
  void QueueFiles();
  void ReadAheadSome();

  static constexpr int kFrameMilliseconds = 16;
  TfrmMain& main_;
  MessageBoxes& messages_;
  QElapsedTimer sinceRepaint_;
  bool painted_ = false;
  bool tablesBuilt_ = false;
  // How reading the quests file went.
  std::expected<void, QuestsFileError> questsRead_;
  bool loadingStarted_ = false;
  bool filesQueued_ = false;
  PictureFiles files_;
  QTimer* readAhead_;
};

}  // namespace velmora
