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

  QTabWidget* pg;
  QWidget* pgChar;
  QWidget* pgEquipment;
  QWidget* pgAccessory;
  QWidget* pgItems;
  QWidget* pgQuest;
  QWidget* pgMob;
  QWidget* pgInfo;

  // The roster: slot 0 is the current character.
  Roster Chars;

  // The folder the data files were found in at start; the roster is saved there even if
  // the current directory goes away while the program runs.
  std::filesystem::path DataFolder;

  CharacterPage* characterPage() { return characterPage_; }
  EquipmentPage* equipmentPage() { return equipmentPage_; }
  QuestPage* questPage() { return questPage_; }
  MonsterPage* monsterPage() { return monsterPage_; }
  InfoPage* infoPage() { return infoPage_; }

  // Steps of the loading sequence that belong to the equipment page.
  void PrepareForceButtons();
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
  EquipmentPage* equipmentPage_ = nullptr;
  QuestPage* questPage_ = nullptr;
  InfoPage* infoPage_ = nullptr;
  MonsterPage* monsterPage_ = nullptr;
};

}  // namespace velmora
