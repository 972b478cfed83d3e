#include "app/MainUnit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <filesystem>
#include <utility>

#include "character/CharacterPage.h"
#include "character/CharactersFile.h"
#include "equipment/EquipmentPage.h"
#include "info/InfoPage.h"
#include "loadout/LoadoutPage.h"
#include "monsters/MonsterPage.h"
#include "platform/StartupTrace.h"
#include "quests/QuestPage.h"
#include "ui/Artwork.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramTitle.h"

namespace velmora {

namespace {

QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption) {
  auto* page = new QWidget;
  page->setObjectName(name);
  pages->addTab(page, caption);
  return page;
}

}  // namespace

TfrmMain::TfrmMain(MessageBoxes& messages, QString settingsFile)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      messages_(messages),
      settingsFile_(std::move(settingsFile)) {
  std::error_code error;
  DataFolder = std::filesystem::current_path(error);
  if (error) DataFolder = ".";
  charactersFile_ = std::make_unique<CharactersFile>(DataFolder);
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
  pg->setAccessibleName(QStringLiteral("Страницы"));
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
  const CurrentCharacter current = [this]() -> const CharacterType& { return Chars.Current(); };
  characterPage_ = new CharacterPage(Chars, Db(), Pictures.imgCharClas, messages_);
  pgChar = characterPage_;
  pgChar->setObjectName("pgChar");
  pg->addTab(pgChar, QStringLiteral("Персонаж"));
  equipmentPage_ = new EquipmentPage(Db(), current, Pictures, messages_);
  pgEquipment = equipmentPage_;
  pgEquipment->setObjectName("pgEquipment");
  pg->addTab(pgEquipment, QStringLiteral("Экипировка"));
  pgAccessory = AddPage(pg, "pgAccessory", QStringLiteral("?"));
  pgItems = AddPage(pg, "pgItems", QStringLiteral("?"));
  questPage_ = new QuestPage(Db(), Pictures);
  pgQuest = questPage_;
  pgQuest->setObjectName("pgQuest");
  pg->addTab(pgQuest, QStringLiteral("Квесты"));
  monsterPage_ = new MonsterPage(Db(), Pictures, current, DataFolder, messages_);
  pgMob = monsterPage_;
  pgMob->setObjectName("pgMob");
  pg->addTab(pgMob, QStringLiteral("Монстры"));
  infoPage_ = new InfoPage(messages_);
  pgInfo = infoPage_;
  pgInfo->setObjectName("pgInfo");
  pg->addTab(pgInfo, QStringLiteral("Информация"));
  loadoutPage_ = new LoadoutPage(Db(), current, messages_);
  pgLoadout = loadoutPage_;
  pgLoadout->setObjectName("pgLoadout");
  pg->addTab(pgLoadout, QStringLiteral("Комплект"));
  pg->setCurrentIndex(0);
  CreatePageKeys();
  // What is drawn from the current character follows it.
  connect(characterPage_, &CharacterPage::CurrentCharacterChanged, equipmentPage_,
          &EquipmentPage::CurrentCharacterChanged);
  connect(characterPage_, &CharacterPage::CurrentCharacterChanged, monsterPage_,
          &MonsterPage::CurrentCharacterChanged);
  connect(characterPage_, &CharacterPage::CurrentCharacterChanged, loadoutPage_,
          &LoadoutPage::CurrentCharacterChanged);
  ConnectLoadout();
  // Styles and the native window are made now rather than when loading has finished.
  ensurePolished();
  winId();
  TraceStartup("pages built");
}

void TfrmMain::ConnectLoadout() {
  // The note under "В комплект" counts the filled parts, and names the part just filled.
  const auto filled = [this] { return loadoutPage_->View().Current().Filled(); };
  connect(loadoutPage_, &LoadoutPage::LoadoutChanged, this, [this, filled] {
    equipmentPage_->ShowLoadoutNote(
        QStringLiteral("В комплекте %1 из %2 частей").arg(filled()).arg(kLoadoutParts));
  });
  connect(equipmentPage_, &EquipmentPage::PutIntoLoadout, this,
          [this, filled](const SharedItem& item) {
            const int part = loadoutPage_->Put(item);
            if (part == 0) return;
            equipmentPage_->ShowLoadoutNote(QStringLiteral("В комплекте: %1 (%2 из %3)")
                                                .arg(QString::fromStdString(LoadoutPartName(part)))
                                                .arg(filled())
                                                .arg(kLoadoutParts));
          });
  connect(loadoutPage_, &LoadoutPage::ShowItem, this, [this](const SharedItem& item) {
    if (equipmentPage_->ShowUpgradedItem(item.Item, item.State)) ShowPage(pg->indexOf(pgEquipment));
  });
  connect(loadoutPage_, &LoadoutPage::ApplyPlan, characterPage_, &CharacterPage::ApplyPlan);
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
    messages_.Error(this, GeneralErrorCaption(), QString::fromStdString(saved.error().Message));
  }
  emit Closed();
}

void TfrmMain::LoadRoster() {
  // A file that could not be read is reported; loading goes on and the file is kept.
  if (auto loaded = charactersFile_->Read(Chars); !loaded)
    messages_.Error(this, GeneralErrorCaption(), QString::fromStdString(loaded.error().Message));
}

void TfrmMain::RestoreSession() {
  BuildPages();
  sessionRestored_ = true;
  if (settingsFile_.isEmpty()) return;
  const SessionLimits limits{pg->count(), Chars.SavedCount()};
  const SessionState state = ReadSessionFile(settingsFile_, Db(), limits);
  if (state.Window) {
    // Only where the title bar can still be reached: the screens may have changed since.
    const QPoint place(state.Window->X, state.Window->Y);
    if (QGuiApplication::screenAt(place + QPoint(width() / 2, 8))) move(place);
  }
  if (state.Character) {
    characterPage_->listCharSelect(static_cast<int>(*state.Character));
    characterPage_->listCharClick();
  }
  if (state.TreeKind) equipmentPage_->FillTree(*state.TreeKind);
  if (state.Item) equipmentPage_->ShowUpgradedItem(state.Item->Item, state.Item->State);
  if (state.MobMap) monsterPage_->ShowMonsters(*state.MobMap, state.Monsters);
  if (state.Quest) questPage_->ShowQuestAt(*state.Quest, state.QuestPoint.value_or(0));
  if (state.Gear) loadoutPage_->Restore(*state.Gear);
  if (state.Page) pg->setCurrentIndex(*state.Page);
  // Undo starts from what the session brought back.
  characterPage_->ForgetUndoSteps();
}

SessionState TfrmMain::CurrentSession() const {
  SessionState state;
  state.Page = pg->currentIndex();
  state.Window = WindowPlace{pos().x(), pos().y()};
  if (!pagesBuilt_) return state;
  state.Character = characterPage_->View().SelectedRow();
  const EquipmentView& equipment = equipmentPage_->View();
  if (equipment.TreeKind != 0) state.TreeKind = equipment.TreeKind;
  if (equipment.HasItem(equipment.ViewedItem))
    state.Item = SharedItem{equipment.ViewedItem, equipment.Upgrade};
  const MonsterView& monsters = monsterPage_->View();
  if (monsters.CurrentMobMap() != 0) {
    state.MobMap = monsters.CurrentMobMap();
    for (std::size_t i = 0; i < monsters.Rows().size(); ++i)
      if (monsters.Selected(i)) state.Monsters.push_back(monsters.Rows()[i]);
  }
  if (!loadoutPage_->View().Current().Empty()) state.Gear = loadoutPage_->View().Current();
  const QuestView& quests = questPage_->View();
  if (quests.Quest() != 0) {
    state.Quest = quests.Quest();
    if (quests.ShownPoint() != 0) state.QuestPoint = quests.ShownPoint();
  }
  return state;
}

void TfrmMain::SaveSession() {
  // A settings file that cannot be written costs only the session: nothing is said.
  if (sessionRestored_ && !settingsFile_.isEmpty())
    WriteSessionFile(settingsFile_, CurrentSession());
}

}  // namespace velmora
