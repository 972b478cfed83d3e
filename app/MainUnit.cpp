#include "app/MainUnit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "character/CharactersFile.h"
#include "gamedb/GameDatabase.h"
#include "platform/StartupTrace.h"
#include "session/WindowSession.h"
#include "ui/Artwork.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramTitle.h"
#include "ui/Translations.h"
#include "ui/UndoHistory.h"
#include "ui/Words.h"

namespace velmora {

TfrmMain::TfrmMain(MessageBoxes& messages, QString settingsFile, std::vector<PageEntry> pages)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      messages_(messages),
      settingsFile_(std::move(settingsFile)),
      remembered_(settingsFile_.isEmpty() ? SessionStore() : ReadSessionFile(settingsFile_)),
      entries_(std::move(pages)),
      history_(new UndoHistory(this)) {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const PageEntry& a, const PageEntry& b) { return a.Place < b.Place; });
  std::error_code error;
  DataFolder = std::filesystem::current_path(error);
  if (error) DataFolder = ".";
  charactersFile_ = std::make_unique<CharactersFile>(DataFolder);
  // Before any text is made: the player's choice, else the system's language.
  UseLanguage(ChosenLanguage(remembered_));
  setObjectName("frmMain");
  setFixedSize(1018, 595);
  setFont(QFont("Tahoma", 8));
  CreateShell();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateShell() {
  pg = new QTabWidget;
  pg->setObjectName("pg");
  pg->setAccessibleName(tr("Страницы"));
  // The page control sits at 4,4 and measures 1005x585 inside the 1018x595 client area.
  setContentsMargins(4, 4, 1018 - 1005 - 4, 595 - 585 - 4);
  setCentralWidget(pg);
}

void TfrmMain::BuildPages() {
  if (pagesBuilt_) return;
  pagesBuilt_ = true;
  // Only the main window has a frame to show the icon in.
  setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon(64))));
  AddBuiltInPictures(Pictures);
  const PageContext context{Db(),      Pictures,
                            Chars,     [this]() -> const CharacterType& { return Chars.Current(); },
                            messages_, DataFolder};
  for (const PageEntry& entry : entries_) {
    Page* page = entry.Make(context);
    page->setObjectName(entry.ObjectName);
    page->UseHistory(*history_);
    pg->addTab(page, QCoreApplication::translate("Pages", entry.Caption));
    pages_.push_back(page);
    connect(page, &Page::RevealRequested, this, [this, page] { ShowPage(pg->indexOf(page)); });
    // What is drawn from the current character follows it, on every other page.
    connect(page, &Page::CharacterChanged, this, [this, page] {
      for (Page* other : pages_)
        if (other != page) other->CurrentCharacterChanged();
    });
  }
  for (Page* page : pages_) page->Link(pages_);
  pg->setCurrentIndex(0);
  CreatePageKeys();
  CreateUndoKeys();
  // Styles and the native window are made now rather than when loading has finished.
  ensurePolished();
  winId();
  TraceStartup("pages built");
}

Page* TfrmMain::PageNamed(QStringView name) {
  for (Page* page : Pages())
    if (page->objectName() == name) return page;
  return nullptr;
}

void TfrmMain::CreateUndoKeys() {
  // Wherever the keyboard is in the window; the text fields of a page that keeps these keys for
  // its own steps hand them on.
  const auto add = [this](const QKeySequence& keys, void (UndoHistory::*step)()) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, history_, step);
  };
  add(QKeySequence(Qt::CTRL | Qt::Key_Z), &UndoHistory::Undo);
  add(QKeySequence(Qt::CTRL | Qt::Key_Y), &UndoHistory::Redo);
  add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &UndoHistory::Redo);
}

void TfrmMain::CreatePageKeys() {
  for (int tab = 0; tab < pg->count(); ++tab) {
    const QKeySequence keys(Qt::CTRL | Qt::Key(Qt::Key_1 + tab));
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, tab] { ShowPage(tab); });
    const QString tip = pg->tabToolTip(tab);
    pg->setTabToolTip(tab, (tip.isEmpty() ? pg->tabText(tab) : tip) + " (" +
                               keys.toString(QKeySequence::NativeText) + ")");
  }
}

void TfrmMain::ShowPage(int tab) {
  pg->setCurrentIndex(tab);
  QWidget* page = pg->currentWidget();
  const QWidget* focus = QApplication::focusWidget();
  if (!page || (focus && page->isAncestorOf(focus))) return;
  // The keys go on in the page: at its first control the keyboard can reach, which the tab
  // order puts first in the page's chain.
  for (QWidget* next = page->nextInFocusChain(); next != page && page->isAncestorOf(next);
       next = next->nextInFocusChain()) {
    if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(page) && next->isEnabled()) {
      next->setFocus(Qt::ShortcutFocusReason);
      return;
    }
  }
  page->setFocus(Qt::ShortcutFocusReason);
}

void TfrmMain::FormCreate() {
  const QString version = FileVersion();
  if (!version.isEmpty()) SetApplicationTitle(ApplicationTitle() + " v" + version);
  setWindowTitle(ApplicationTitle());
  // The loading window starts its own timer when it is made.
  LoadRoster();
}

void TfrmMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    pg->setAccessibleName(tr("Страницы"));
    for (std::size_t i = 0; i < pages_.size(); ++i)
      pg->setTabText(static_cast<int>(i),
                     QCoreApplication::translate("Pages", entries_[i].Caption));
  }
  QMainWindow::changeEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TfrmMain::FormClose() {
  // A second close (a signal after the window's own) has nothing left to store.
  if (closed_) return;
  closed_ = true;
  SaveSession();
  if (auto saved = charactersFile_->Write(Chars); !saved) {
    saveFailed_ = true;
    messages_.Error(this, GeneralErrorCaption(), Said(saved.error().Message));
  }
  // Before the pages are built nothing of their files was read, so nothing is written.
  if (pagesBuilt_) {
    for (Page* page : pages_) {
      if (const QString failed = page->SaveFiles(); !failed.isEmpty()) {
        saveFailed_ = true;
        messages_.Error(this, GeneralErrorCaption(), failed);
      }
    }
  }
  emit Closed();
}

void TfrmMain::LoadRoster() {
  // A file that could not be read is reported; loading goes on and the file is kept.
  if (auto loaded = charactersFile_->Read(Chars); !loaded)
    messages_.Error(this, GeneralErrorCaption(), Said(loaded.error().Message));
}

void TfrmMain::RestoreSession() {
  BuildPages();
  sessionRestored_ = true;
  const SessionStore& store = remembered_;
  const WindowSession window = WindowSession::Read(store, pg->count());
  if (window.Place) {
    // Only where the title bar can still be reached: the screens may have changed since.
    const QPoint place(window.Place->X, window.Place->Y);
    if (QGuiApplication::screenAt(place + QPoint(width() / 2, 8))) move(place);
  }
  for (Page* page : pages_) page->RestoreSession(store);
  if (window.Page) pg->setCurrentIndex(*window.Page);
  // Undo starts from what the session brought back.
  history_->Clear();
}

SessionStore TfrmMain::CurrentSession() const {
  SessionStore store;
  WindowSession window;
  window.Page = pg->currentIndex();
  window.Place = WindowPlace{pos().x(), pos().y()};
  window.Write(store, pg->count());
  if (pagesBuilt_)
    for (const Page* page : pages_) page->SaveSession(store);
  return store;
}

void TfrmMain::SaveSession() {
  // A settings file that cannot be written costs only the session: nothing is said.
  if (sessionRestored_ && !settingsFile_.isEmpty())
    WriteSessionFile(settingsFile_, CurrentSession());
}

}  // namespace velmora
