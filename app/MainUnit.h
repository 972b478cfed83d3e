#pragma once

#include <QMainWindow>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/SessionFile.h"
#include "character/CurrentCharacter.h"
#include "character/Roster.h"
#include "ui/PaintBox.h"
#include "ui/PictureLists.h"
#include "ui/MessageBoxes.h"
#include "ui/Skin.h"

namespace velmora {

class CharacterPage;
class CharactersFile;
class EquipmentPage;
class InfoPage;
class LoadoutPage;
class QuestPage;
class MonsterPage;

// The main window: the eight pages, the picture lists and the state they share. It is made
// hidden; the loading window fills it and shows it (see TfrmLoad).
class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  // `settingsFile` keeps where the player was between runs; empty, nothing is remembered.
  explicit TfrmMain(MessageBoxes& messages = DesktopMessages(),
                    QString settingsFile = PlatformSettingsFile());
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
  QWidget* pgLoadout = nullptr;

  // The roster: slot 0 is the current character.
  Roster Chars;

  // The folder the data files were found in at start.
  std::filesystem::path DataFolder;

  // Whether the window has been closed (the roster stored, the program ending).
  bool IsClosed() const { return closed_; }
  // Whether the close could not store the roster.
  bool SaveFailed() const { return saveFailed_; }

  // The pages are built on first use (see BuildPages).
  CharacterPage* characterPage() { return BuildPages(), characterPage_; }
  EquipmentPage* equipmentPage() { return BuildPages(), equipmentPage_; }
  QuestPage* questPage() { return BuildPages(), questPage_; }
  MonsterPage* monsterPage() { return BuildPages(), monsterPage_; }
  InfoPage* infoPage() { return BuildPages(), infoPage_; }
  LoadoutPage* loadoutPage() { return BuildPages(), loadoutPage_; }

  // Builds the pages and the built-in pictures over the game tables, once. The loading window
  // asks for it after its first paint, once the tables are built.
  void BuildPages();

  // Brings back where the player was when the program last closed, as far as it fits the
  // tables; the loading window asks for it once loading has finished, before showing this
  // window. From then on the close remembers the session.
  void RestoreSession();
  // Where the player is now.
  SessionState CurrentSession() const;
  // Shows the page of tab `tab` (Ctrl+1 .. Ctrl+8), the keyboard's focus moved into it.
  void ShowPage(int tab);

 signals:
  // The window was closed and the roster stored: the program ends.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void CreateShell();
  void CreatePageKeys();
  // The loadout page takes items from the equipment page, shows its items there, and sets the
  // character page to its plan.
  void ConnectLoadout();
  void LoadRoster();
  void SaveSession();

  MessageBoxes& messages_;
  QString settingsFile_;
  // Set once the session has been restored: a close during loading keeps the last one.
  bool sessionRestored_ = false;
  // Opened at start: the roster is saved into the folder it came from, wherever that folder
  // is by then.
  std::unique_ptr<CharactersFile> charactersFile_;
  bool closed_ = false;
  bool saveFailed_ = false;
  bool pagesBuilt_ = false;
  CharacterPage* characterPage_ = nullptr;
  EquipmentPage* equipmentPage_ = nullptr;
  QuestPage* questPage_ = nullptr;
  InfoPage* infoPage_ = nullptr;
  MonsterPage* monsterPage_ = nullptr;
  LoadoutPage* loadoutPage_ = nullptr;
};

}  // namespace velmora
