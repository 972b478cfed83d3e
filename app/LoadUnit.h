#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include "ui/PictureFiles.h"
#include "ui/MessageBoxes.h"

namespace velmora {

class TfrmMain;

// The loading window: splash, message line and progress bar. It owns the start-up of the main
// window it is given: its timer runs from its creation; after its first paint it builds the
// game tables and the main window's pages and reads the picture files ahead while the timer
// waits; the timer runs the loading sequence, which ends by showing the main window. It stays
// hidden for the rest of the run and closes when the main window does.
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
  // Builds the game tables, once; they are constants of the program.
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
  // Reads the quests file into the quest table and the quest list.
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
  template <class Row>
  void LoadTablePictures(std::size_t highSlot, Row&& row, PictureList& list, int base,
                         bool jumpWhenEmpty);

  // Queues every map and picture file the sequence will load and reserves their cells' room.
  void QueueFiles();
  void ReadAheadSome();

  static constexpr int kFrameMilliseconds = 16;
  TfrmMain& main_;
  MessageBoxes& messages_;
  QElapsedTimer sinceRepaint_;
  bool painted_ = false;
  bool tablesBuilt_ = false;
  bool loadingStarted_ = false;
  bool filesQueued_ = false;
  PictureFiles files_;
  QTimer* readAhead_;
};

}  // namespace velmora
