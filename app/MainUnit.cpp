#include "app/MainUnit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <filesystem>

#include "ui/Artwork.h"
#include "app/LoadUnit.h"
#include "ui/Platform.h"
#include "character/CharacterPage.h"
#include "monsters/MonsterPage.h"

namespace velmora {

namespace {

QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption) {
  auto* page = new QWidget;
  page->setObjectName(name);
  pages->addTab(page, caption);
  return page;
}

PaintBox* AddSurface(QWidget* page, const char* name, QRect place, const QString& role) {
  auto* box = new PaintBox(page, place.size(), role);
  box->setObjectName(name);
  box->move(place.topLeft());
  return box;
}

}  // namespace

TfrmMain::TfrmMain(TfrmLoad* frmLoad)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      frmLoad_(frmLoad) {
  frmLoad_->SetMainWindow(this);
  setObjectName("frmMain");
  setFixedSize(1018, 595);
  setFont(QFont("Tahoma", 8));
  CreateBuiltInPictures();
  CreatePages();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateBuiltInPictures() {
  PictureLists& p = Pictures;
  p.imgForce.Add(BlankForceIcon());
  for (int k = 1; k <= kForceButtonCount; ++k) p.imgForce.Add(ForceIcon(k));
  p.imgEquipment.Add(PlaceholderPicture(p.imgEquipment.CellSize()));
  p.imgMob.Add(PlaceholderPicture(p.imgMob.CellSize()));
  p.imgSkill.Add(PlaceholderPicture(p.imgSkill.CellSize()));
  for (int c = 1; c <= 6; ++c) p.imgCharClas.Add(ClassEmblem(c));
  for (int k = 1; k <= 5; ++k) p.imgPoint.Add(PointMarker(k));
}

void TfrmMain::CreatePages() {
  pg = new QTabWidget;
  pg->setObjectName("pg");
  // The page control sits at 4,4 and measures 1005x585 inside the 1018x595 client area.
  setContentsMargins(4, 4, 1018 - 1005 - 4, 595 - 585 - 4);
  setCentralWidget(pg);

  characterPage_ = new CharacterPage(Chars, Pictures.imgCharClas);
  pgChar = characterPage_;
  pgChar->setObjectName("pgChar");
  pg->addTab(pgChar, QStringLiteral("Персонаж"));
  pgEquipment = AddPage(pg, "pgEquipment", QStringLiteral("Экипировка"));
  pgAccessory = AddPage(pg, "pgAccessory", QStringLiteral("?"));
  pgItems = AddPage(pg, "pgItems", QStringLiteral("?"));
  pgQuest = AddPage(pg, "pgQuest", QStringLiteral("Квесты"));
  monsterPage_ =
      new MonsterPage(Pictures, [this]() -> const CharacterType& { return Chars.Current(); });
  pgMob = monsterPage_;
  pgMob->setObjectName("pgMob");
  pg->addTab(pgMob, QStringLiteral("Монстры"));
  pgInfo = AddPage(pg, "pgInfo", QStringLiteral("Информация"));
  pg->setCurrentIndex(0);

  pbE = AddSurface(pgEquipment, "pbE", QRect(597, 4, 400, 400), QStringLiteral("item card"));
  frForce = new QGroupBox(QStringLiteral("Force Upgrade"), pgEquipment);
  frForce->setObjectName("frForce");
  frForce->setGeometry(260, 300, 300, 200);
  for (int k = 1; k <= kForceButtonCount; ++k) {
    // Four rows of seven; the second row leaves its fourth place empty.
    int index = k - 1;
    if (k >= 11) ++index;
    auto* button = new GlyphButton(frForce);
    button->setObjectName(QStringLiteral("btnFU%1").arg(k));
    button->setGeometry(8 + (index % 7) * 41, 20 + (index / 7) * 41, 40, 40);
    FUButtons[k] = button;
  }
  progHist = new QProgressBar(pgEquipment);
  progHist->setObjectName("progHist");
  progHist->setGeometry(260, 520, 300, 17);
  progHist->setTextVisible(false);

  listQ = new QTreeWidget(pgQuest);
  listQ->setObjectName("listQ");
  listQ->setGeometry(4, 112, 465, 441);
  listQ->setFont(QFont("Tahoma", 10));
  listQ->setColumnCount(4);
  listQ->setHeaderLabels(
      {QString(), QStringLiteral("Ур."), QStringLiteral("Название"), QStringLiteral("Путь")});
  for (int column = 0; const int width : {20, 30, 220, 170}) listQ->setColumnWidth(column++, width);
  listQ->setRootIsDecorated(false);
  listQ->setSelectionBehavior(QAbstractItemView::SelectRows);
  listQ->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listQ->setAccessibleName(QStringLiteral("quests"));

  pbQ = AddSurface(pgQuest, "pbQ", QRect(477, 40, 512, 512), QStringLiteral("quest map"));
}

void TfrmMain::FormCreate() {
  const QString version = FileVersion();
  if (!version.isEmpty()) SetApplicationTitle(ApplicationTitle() + " v" + version);
  setWindowTitle(ApplicationTitle());
  CurrentKind = 0;
  // FUButtons was filled with btnFU1..btnFU27 when the page was built.
  HistoryPos = 0;
  HistoryEnd = 0;
  pbE->canvasFont = QFont("Arial");
  pbE->canvasFont.setPointSize(12);
  for (PaintBox* box : {pbE, pbQ}) {
    box->fontColour = Qt::white;
    box->penColour = Qt::white;
    box->brushColour = Qt::black;
    box->Clear();
  }
  progHist->setMaximum(20);
  LoadRoster();
  frmLoad_->timStart->start();
}

void TfrmMain::DrawItemCard(std::uint16_t item, bool, bool) {
  ViewedItem = item;
  pbE->Clear();
}

void TfrmMain::PrepareCharacterPage() { characterPage_->PrepareCharacterPage(); }

void TfrmMain::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TfrmMain::FormClose() {
  if (auto saved = velmora::SaveRoster(Chars, std::filesystem::current_path()); !saved)
    Messages().Error(this, GeneralErrorCaption(), QString::fromStdString(saved.error().Message));
  frmLoad_->close();
}

void TfrmMain::LoadRoster() {
  // A file that could not be read is reported; loading goes on and the file is kept.
  if (auto loaded = velmora::LoadRoster(Chars, std::filesystem::current_path()); !loaded)
    Messages().Error(frmLoad_, GeneralErrorCaption(),
                     QString::fromStdString(loaded.error().Message));
}

}  // namespace velmora
