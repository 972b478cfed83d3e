#include "app/MainUnit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <filesystem>

#include "app/LoadUnit.h"
#include "character/CharacterPage.h"
#include "character/CharactersFile.h"
#include "equipment/EquipmentPage.h"
#include "info/InfoPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"
#include "ui/Artwork.h"
#include "ui/Platform.h"

namespace velmora {

namespace {

QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption) {
  auto* page = new QWidget;
  page->setObjectName(name);
  pages->addTab(page, caption);
  return page;
}

}  // namespace

TfrmMain::TfrmMain(TfrmLoad* frmLoad)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      frmLoad_(frmLoad) {
  frmLoad_->SetMainWindow(this);
  std::error_code error;
  DataFolder = std::filesystem::current_path(error);
  if (error) DataFolder = ".";
  setObjectName("frmMain");
  setFixedSize(1018, 595);
  setFont(QFont("Tahoma", 8));
  CreateShell();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  FormCreate();
  // The pages are met only after loading: they are built while the loading window waits
  // for its timer, once it is on the screen (see eventFilter).
  frmLoad_->installEventFilter(this);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frmLoad_ && event->type() == QEvent::Paint) {
    frmLoad_->removeEventFilter(this);
    // Then the files are read ahead, a few at a time, for the rest of the wait.
    QTimer::singleShot(0, this, [this] {
      BuildPages();
      frmLoad_->ReadAhead();
    });
  }
  return QMainWindow::eventFilter(watched, event);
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
  characterPage_ = new CharacterPage(Chars, Db(), Pictures.imgCharClas, Messages());
  pgChar = characterPage_;
  pgChar->setObjectName("pgChar");
  pg->addTab(pgChar, QStringLiteral("Персонаж"));
  equipmentPage_ = new EquipmentPage(Chars, Pictures);
  pgEquipment = equipmentPage_;
  pgEquipment->setObjectName("pgEquipment");
  pg->addTab(pgEquipment, QStringLiteral("Экипировка"));
  pgAccessory = AddPage(pg, "pgAccessory", QStringLiteral("?"));
  pgItems = AddPage(pg, "pgItems", QStringLiteral("?"));
  questPage_ = new QuestPage(Pictures);
  pgQuest = questPage_;
  pgQuest->setObjectName("pgQuest");
  pg->addTab(pgQuest, QStringLiteral("Квесты"));
  monsterPage_ =
      new MonsterPage(Pictures, [this]() -> const CharacterType& { return Chars.Current(); });
  pgMob = monsterPage_;
  pgMob->setObjectName("pgMob");
  pg->addTab(pgMob, QStringLiteral("Монстры"));
  infoPage_ = new InfoPage;
  pgInfo = infoPage_;
  pgInfo->setObjectName("pgInfo");
  pg->addTab(pgInfo, QStringLiteral("Информация"));
  pg->setCurrentIndex(0);
  // The equipment and monster pages set up their own surfaces.
  PaintBox* pbQ = questPage_->pbQ;
  pbQ->fontColour = Qt::white;
  pbQ->penColour = Qt::white;
  pbQ->brushColour = Qt::black;
  pbQ->Clear();
  // Styles and the native window are made now rather than when loading has finished.
  ensurePolished();
  winId();
}

void TfrmMain::FormCreate() {
  const QString version = FileVersion();
  if (!version.isEmpty()) SetApplicationTitle(ApplicationTitle() + " v" + version);
  setWindowTitle(ApplicationTitle());
  LoadRoster();
  frmLoad_->timStart->start();
}

void TfrmMain::PrepareForceButtons() { equipmentPage()->PrepareForceButtons(); }

void TfrmMain::DrawItemCard(std::uint16_t item, bool newItem, bool addToHistory) {
  equipmentPage()->DrawItemCard(item, newItem, addToHistory);
}

void TfrmMain::PrepareCharacterPage() { characterPage()->PrepareCharacterPage(); }

void TfrmMain::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TfrmMain::FormClose() {
  if (auto saved = CharactersFile(DataFolder).Write(Chars); !saved)
    Messages().Error(this, GeneralErrorCaption(), QString::fromStdString(saved.error().Message));
  frmLoad_->close();
}

void TfrmMain::LoadRoster() {
  // A file that could not be read is reported; loading goes on and the file is kept.
  if (auto loaded = CharactersFile(DataFolder).Read(Chars); !loaded)
    Messages().Error(frmLoad_, GeneralErrorCaption(),
                     QString::fromStdString(loaded.error().Message));
}

}  // namespace velmora
