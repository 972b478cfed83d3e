#pragma once

#include <QGroupBox>
#include <QMainWindow>
#include <QProgressBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/PaintBox.h"
#include "ui/PictureLists.h"
#include "ui/Skin.h"
#include "character/Roster.h"

namespace velmora {

class CharacterPage;
class MonsterPage;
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
  PaintBox* pbQ;
  QGroupBox* frForce;
  QProgressBar* progHist;
  QTreeWidget* listQ;
  // btnFU1..btnFU27 by number; entry 0 is unused.
  std::array<GlyphButton*, kForceButtonCount + 1> FUButtons{};

  // Equipment page state.
  std::uint8_t CurrentKind = 0;
  std::uint16_t ViewedItem = 0;
  std::uint8_t HistoryPos = 0;
  std::uint8_t HistoryEnd = 0;

  // The roster: slot 0 is the current character.
  Roster Chars;

  CharacterPage* characterPage() { return characterPage_; }
  MonsterPage* monsterPage() { return monsterPage_; }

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
  MonsterPage* monsterPage_ = nullptr;
};

}  // namespace velmora
