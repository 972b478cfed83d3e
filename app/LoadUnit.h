#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include "ui/PictureFiles.h"

namespace velmora {

class TfrmMain;

// The loading window: splash, message line and progress bar. It runs the loading
// sequence once, from its one-shot timer, and stays hidden for the rest of the run.
class TfrmLoad : public QWidget {
  Q_OBJECT
 public:
  TfrmLoad();

  void SetMainWindow(TfrmMain* main) { main_ = main; }

  QLabel* Image1;
  QLabel* labProg;
  QProgressBar* prog;
  QTimer* timStart;

  // The loading sequence.
  void timStartTimer();
  // Reads the map and picture files ahead, a few at a time, while the timer waits; the
  // loading sequence then finds them read. Whatever is left is read by the sequence itself;
  // once the sequence has started this does nothing.
  void ReadAhead();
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

 private:
  void SetPosition(int position);
  void SetMessage(const QString& message);
  // Shows the message and lets the window repaint, at most once per frame.
  void ShowLoading(const QString& message);
  template <class Row>
  void LoadTablePictures(std::size_t highSlot, Row&& row, PictureList& list, int base,
                         bool jumpWhenEmpty);
  void PrepareForceButtons();

  // Queues every map and picture file the sequence will load and reserves their cells' room.
  void QueueFiles();
  void ReadAheadSome();

  static constexpr int kFrameMilliseconds = 16;
  TfrmMain* main_ = nullptr;
  QElapsedTimer sinceRepaint_;
  bool loadingStarted_ = false;
  bool filesQueued_ = false;
  PictureFiles files_;
  QTimer* readAhead_;
};

}  // namespace velmora
