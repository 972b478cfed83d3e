#pragma once

#include <QGroupBox>
#include <QMainWindow>
#include <QProgressBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>

#include "character/Roster.h"
#include "ui/PaintBox.h"
#include "ui/PictureLists.h"
#include "ui/Skin.h"

namespace velmora {

class CharacterPage;
class InfoPage;
class QuestPage;
class TfrmLoad;

inline constexpr int kForceButtonCount = 27;

// The main window: the seven pages, the picture lists and the state they share.
class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmMain(TfrmLoad* frmLoad);
  ~TfrmMain() override;

  // Picture lists, with their built-in entries.
  PictureLists Pictures;

  QTabWidget* pg;
  QWidget* pgChar;
  QWidget* pgEquipment;
  QWidget* pgAccessory;
  QWidget* pgItems;
  QWidget* pgQuest;
  QWidget* pgMob;
  QWidget* pgInfo;

  PaintBox* pbE;
  PaintBox* pbM;
  PaintBox* pbMob;
  QGroupBox* frForce;
  QProgressBar* progHist;
  // btnFU1..btnFU27 by number; entry 0 is unused.
  std::array<GlyphButton*, kForceButtonCount + 1> FUButtons{};

  // Equipment page state.
  std::uint8_t CurrentKind = 0;
  std::uint16_t ViewedItem = 0;
  std::uint8_t HistoryPos = 0;
  std::uint8_t HistoryEnd = 0;

  // The roster: slot 0 is the current character.
  Roster Chars;

  // The folder the data files were found in at start; the roster is saved there even if
  // the current directory goes away while the program runs.
  std::filesystem::path DataFolder;

  CharacterPage* characterPage() { return characterPage_; }
  QuestPage* questPage() { return questPage_; }
  InfoPage* infoPage() { return infoPage_; }

  void DrawItemCard(std::uint16_t item, bool newItem, bool addToHistory);
  void PrepareCharacterPage();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void CreatePages();
  void CreateBuiltInPictures();
  void LoadRoster();

  TfrmLoad* frmLoad_;
  CharacterPage* characterPage_ = nullptr;
  QuestPage* questPage_ = nullptr;
  InfoPage* infoPage_ = nullptr;
};

}  // namespace velmora
