#pragma once

#include <QMainWindow>
#include <QTabWidget>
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
class EquipmentPage;
class InfoPage;
class QuestPage;
class MonsterPage;
class TfrmLoad;

// The main window: the seven pages, the picture lists and the state they share.
class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmMain(TfrmLoad* frmLoad);
  ~TfrmMain() override;

  // Picture lists, with their built-in entries.
  PictureLists Pictures;

  QTabWidget* pg = nullptr;
  // The pages, null until BuildPages has run.
  QWidget* pgChar = nullptr;
  QWidget* pgEquipment = nullptr;
  QWidget* pgAccessory = nullptr;
  QWidget* pgItems = nullptr;
  QWidget* pgQuest = nullptr;
  QWidget* pgMob = nullptr;
  QWidget* pgInfo = nullptr;

  // The roster: slot 0 is the current character.
  Roster Chars;

  // The folder the data files were found in at start; the roster is saved there even if
  // the current directory goes away while the program runs.
  std::filesystem::path DataFolder;

  // The pages are built on first use (see BuildPages).
  CharacterPage* characterPage() { return BuildPages(), characterPage_; }
  EquipmentPage* equipmentPage() { return BuildPages(), equipmentPage_; }
  QuestPage* questPage() { return BuildPages(), questPage_; }
  MonsterPage* monsterPage() { return BuildPages(), monsterPage_; }
  InfoPage* infoPage() { return BuildPages(), infoPage_; }

  // Builds the pages and the built-in pictures, once. The main window asks for it once the
  // loading window has painted; the loading sequence makes sure.
  void BuildPages();

  // Steps of the loading sequence that belong to the equipment page.
  void PrepareForceButtons();
  void DrawItemCard(std::uint16_t item, bool newItem, bool addToHistory);
  void PrepareCharacterPage();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Asks for BuildPages after the loading window's first paint.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void CreateShell();
  void LoadRoster();

  TfrmLoad* frmLoad_;
  bool pagesBuilt_ = false;
  CharacterPage* characterPage_ = nullptr;
  EquipmentPage* equipmentPage_ = nullptr;
  QuestPage* questPage_ = nullptr;
  InfoPage* infoPage_ = nullptr;
  MonsterPage* monsterPage_ = nullptr;
};

}  // namespace velmora
