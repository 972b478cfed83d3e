#pragma once

#include <QMainWindow>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/SessionFile.h"
#include "character/Roster.h"
#include "pages/ProgramPages.h"
#include "ui/MessageBoxes.h"
#include "ui/Page.h"
#include "ui/PictureLists.h"
#include "ui/Skin.h"

namespace velmora {

class CharactersFile;
class UndoHistory;

// The main window: a tab for each registered page, the picture lists, the roster and the one
// history of steps back. It is made hidden; the loading window fills it and shows it (see
// TfrmLoad).
class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  // `settingsFile` keeps where the player was between runs; empty, nothing is remembered.
  // `pages` are the pages to build, the program's own unless a test hands in others.
  explicit TfrmMain(MessageBoxes& messages = DesktopMessages(),
                    QString settingsFile = PlatformSettingsFile(),
                    std::vector<PageEntry> pages = ProgramPages());
  ~TfrmMain() override;

  // Picture lists, with their built-in entries.
  PictureLists Pictures;

  QTabWidget* pg = nullptr;

  // The roster: slot 0 is the current character.
  Roster Chars;

  // The folder the data files were found in at start.
  std::filesystem::path DataFolder;

  // Whether the window has been closed (the roster stored, the program ending).
  bool IsClosed() const { return closed_; }
  // Whether the close could not store the roster.
  bool SaveFailed() const { return saveFailed_; }

  // The pages in tab order, built on first use (see BuildPages).
  const std::vector<Page*>& Pages() { return BuildPages(), pages_; }
  // The page of a type, or null when none is registered.
  template <class P>
  P* PageOf() {
    for (Page* page : Pages())
      if (auto* found = qobject_cast<P*>(page)) return found;
    return nullptr;
  }
  // The page with an object name ("pgChar"), or null.
  Page* PageNamed(QStringView name);

  // The window's one history of steps back and forward.
  UndoHistory& History() { return *history_; }

  // Builds the pages and the built-in pictures over the game tables, once. The loading window
  // asks for it after its first paint, once the tables are built.
  void BuildPages();

  // Brings back where the player was when the program last closed, as far as it fits the
  // tables; the loading window asks for it once loading has finished, before showing this
  // window. From then on the close remembers the session.
  void RestoreSession();
  // Where the player is now, as the settings file keeps it.
  SessionStore CurrentSession() const;
  // Shows the page of tab `tab` (Ctrl+1 .. Ctrl+N), the keyboard's focus moved into it.
  void ShowPage(int tab);

 signals:
  // The window was closed and the roster stored: the program ends.
  void Closed();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void CreateShell();
  void CreatePageKeys();
  void CreateUndoKeys();
  void LoadRoster();
  void SaveSession();

  MessageBoxes& messages_;
  QString settingsFile_;
  // The session the settings file held at start, read once: the language, then the pages.
  SessionStore remembered_;
  std::vector<PageEntry> entries_;
  std::vector<Page*> pages_;
  UndoHistory* history_ = nullptr;
  // Set once the session has been restored: a close during loading keeps the last one.
  bool sessionRestored_ = false;
  // Opened at start: the roster is saved into the folder it came from, wherever that folder
  // is by then.
  std::unique_ptr<CharactersFile> charactersFile_;
  bool closed_ = false;
  bool saveFailed_ = false;
  bool pagesBuilt_ = false;
};

}  // namespace velmora
