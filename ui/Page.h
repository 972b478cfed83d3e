#pragma once

#include <QString>
#include <QUndoStack>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

class QPushButton;

namespace velmora {

struct CharacterType;
struct GameDatabase;
class MessageBoxes;
struct PictureLists;
class Roster;
class SessionStore;
class UndoHistory;

// What the main window hands every page it builds: the tables, the pictures, the roster and
// its current character, the message boxes and the data folder.
struct PageContext {
  const GameDatabase& Db;
  PictureLists& Pictures;
  Roster& Chars;
  std::function<const CharacterType&()> CurrentCharacter;
  MessageBoxes& Messages;
  std::filesystem::path DataFolder;
};

class Page;

// A page as the main window knows it: where its tab goes, its name and caption, and how it is
// made. The window sorts the entries by place and builds a tab, a Ctrl+number key, the
// session and the character notifications for each.
struct PageEntry {
  int Place = 0;           // tabs run from the lowest place to the highest
  const char* ObjectName;  // "pgChar"
  const char* Caption;     // the tab's caption: a source text of the context "Pages"
  std::function<Page*(const PageContext&)> Make;
};

// One page of the main window. A page keeps its state in its view model and shows it; what it
// remembers between runs, what it does when the current character changes and its steps back
// go through these few calls.
class Page : public QWidget {
  Q_OBJECT
 public:
  explicit Page(QWidget* parent = nullptr);
  ~Page() override;

  // Brings back the page's own values of the session (every page is asked, with an empty store
  // when nothing was remembered) and writes them for the next run.
  virtual void RestoreSession(const SessionStore& /*store*/) {}
  virtual void SaveSession(SessionStore& /*store*/) const {}
  // The current character changed: what is shown from it is redrawn.
  virtual void CurrentCharacterChanged() {}
  // The roster is being saved: the page writes the files it keeps beside it. The message of
  // what could not be written, or an empty text.
  virtual QString SaveFiles() { return {}; }
  // After every page is built: the page takes hold of the pages it works with.
  virtual void Link(const std::vector<Page*>& /*pages*/) {}
  // Sets every text the page shows (captions, tips, accessible names, what it has drawn) in the
  // interface's language. Each page calls its own at the end of its constructor; Qt's
  // LanguageChange calls it again when the language is switched.
  virtual void Retranslate() {}

  // The history the page's steps go into: the window's one, once it has handed it over with
  // UseHistory; until then the page's own, with its own keys (a page built alone in a test).
  UndoHistory& History() const { return *history_; }
  void UseHistory(UndoHistory& history);
  QUndoStack* UndoSteps() const;

  // Asks the window to show this page (an undone step, an item shown for another page).
  void Reveal() { emit RevealRequested(); }

 signals:
  // This page changed the current character: the other pages are told.
  void CharacterChanged();
  void RevealRequested();

 protected:
  void changeEvent(QEvent* event) override;
  // The page's "Отменить" and "Повторить" buttons, kept acting on its history.
  void AttachUndoButtons(QPushButton* undo, QPushButton* redo);

 private:
  UndoHistory* history_;
  UndoHistory* ownHistory_;
  // Ctrl+Z and the keys of a step forward while the page has its own history; the window has
  // its own for all pages.
  std::vector<QObject*> ownKeys_;
  QPushButton* undoButton_ = nullptr;
  QPushButton* redoButton_ = nullptr;
};

}  // namespace velmora
