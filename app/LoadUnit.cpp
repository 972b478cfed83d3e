#include "app/LoadUnit.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <filesystem>

#include "app/MainUnit.h"
#include "character/CharacterPage.h"
#include "equipment/EquipmentPage.h"
#include "gamedb/GameDatabase.h"
#include "platform/StartupTrace.h"
#include "quests/QuestPage.h"
#include "quests/QuestsFile.h"
#include "ui/Artwork.h"
#include "ui/Bitmap.h"
#include "ui/Controls.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramTitle.h"
#include "ui/Skin.h"

namespace velmora {

namespace {

// Functions, not global QStrings, so that nothing of ours runs before main.
QString LoadErrorCaption() { return TfrmLoad::tr("Ошибка загрузки"); }
QString LoadErrorHint() {
  return QStringLiteral("\r") +
         TfrmLoad::tr("Возможно, файл поврежден или записан в неподдерживаемом формате");
}

// Relative data file name built from parts, shown with the platform's separator.
QString DataFile(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

const char* const kMaps[] = {"BloodyIce", "DesertScream", "GreenDespair",  "PortLux",
                             "FortRuina", "UndeadGround", "ForgottenRuin", "Lakeside"};

QString MapFile(const QString& name) { return DataFile("Maps", name + ".bmp"); }

// "Images\" + the row's picture name, or nothing for a row without a picture.
QString PicturePath(const std::string& picture) {
  return picture.empty() ? QString() : DataFile("Images", QString::fromStdString(picture));
}

template <class Record>
void QueueTablePictures(PictureFiles& files, const Table<Record>& table, CellSource& list) {
  for (std::size_t i = 1; i <= table.HighSlot(); ++i)
    if (const QString path = PicturePath(table[i].Picture); !path.isEmpty())
      files.Queue(path + ".bmp", list, CellPlacement::Centred);
}

}  // namespace

TfrmLoad::TfrmLoad(TfrmMain& main, MessageBoxes& messages)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      main_(main),
      messages_(messages) {
  setObjectName("frmLoad");
  // Made after the main window, which has put the version into the application title by then;
  // the splash keeps the plain name, as it had when it came first.
  setWindowTitle(ProgramName());
  setFixedSize(250, 280);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setFont(QFont("Tahoma", 8));

  // The splash is drawn when the window first shows, after the timer has been started.
  Image1 = new DeferredPictureLabel(SplashPicture, this);
  Image1->setObjectName("Image1");
  Image1->setAccessibleName(tr("Заставка"));
  Image1->setGeometry(0, 0, 250, 280);

  labProg = new QLabel(tr("Инициализация..."), this);
  labProg->setObjectName("labProg");
  labProg->setGeometry(0, 248, 250, 13);
  labProg->setAlignment(Qt::AlignCenter);
  SetTextColour(labProg, Qt::white);
  labProg->setFont(QFont("Tahoma", 8));

  prog = new QProgressBar(this);
  prog->setObjectName("prog");
  prog->setAccessibleName(tr("Ход загрузки"));
  prog->setGeometry(4, 260, 241, 17);
  prog->setRange(0, 100);
  prog->setValue(0);
  prog->setTextVisible(false);

  timStart = new QTimer(this);
  timStart->setObjectName("timStart");
  timStart->setInterval(100);
  connect(timStart, &QTimer::timeout, this, &TfrmLoad::timStartTimer);

  readAhead_ = new QTimer(this);
  readAhead_->setInterval(0);
  connect(readAhead_, &QTimer::timeout, this, &TfrmLoad::ReadAheadSome);

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  // Closing the main window ends the program: this window is the last one open. A close
  // that comes while loading (a termination signal) ends the loading too.
  connect(&main_, &TfrmMain::Closed, this, [this] {
    timStart->stop();
    readAhead_->stop();
    close();
  });
  timStart->start();
}

bool TfrmLoad::event(QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    // After the paint, so the window is on the screen first; then the files are read ahead,
    // a few at a time, for the rest of the wait.
    QTimer::singleShot(0, this, [this] {
      if (loadingStarted_ || main_.IsClosed()) return;
      BuildTables();
      main_.BuildPages();
      ReadAhead();
    });
  }
  return QWidget::event(event);
}

void TfrmLoad::BuildTables() {
  if (tablesBuilt_) return;
  tablesBuilt_ = true;
  BuildAllTables(Db());
  // With the tables, before the pages are handed them; the sequence reports a file that could
  // not be read at its own step.
  questsRead_ = LoadQuestsFile(main_.DataFolder, Db().Quests);
  TraceStartup("tables built, quests read");
}

void TfrmLoad::SetPosition(int position) {
  prog->setValue(position);
  emit Progress(position, labProg->text());
}

void TfrmLoad::SetMessage(const QString& message) {
  labProg->setText(message);
  emit Progress(prog->value(), message);
}

void TfrmLoad::ShowLoading(const QString& message) {
  SetMessage(message);
  // Repainting for every one of some 250 files would cost more than loading them: the
  // window is let to repaint at most once per frame.
  if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < kFrameMilliseconds) return;
  QCoreApplication::processEvents();
  sinceRepaint_.start();
}

void TfrmLoad::ReadAhead() {
  if (loadingStarted_) return;
  QueueFiles();
  readAhead_->start();
}

int TfrmLoad::ReadAheadNow(int count) {
  if (loadingStarted_) return 0;
  QueueFiles();
  int read = 0;
  while (read < count && files_.ReadNext()) ++read;
  return read;
}

void TfrmLoad::QueueFiles() {
  if (filesQueued_) return;
  filesQueued_ = true;
  BuildTables();  // the picture files are queued by the names the tables give
  PictureLists& pictures = main_.Pictures;
  for (const char* map : kMaps)
    files_.Queue(MapFile(QString::fromLatin1(map)), pictures.imgMap, CellPlacement::TopLeft);
  const GameDatabase& db = Db();
  QueueTablePictures(files_, db.Equipment, pictures.imgEquipment);
  QueueTablePictures(files_, db.Monsters, pictures.imgMob);
  QueueTablePictures(files_, db.Skills, pictures.imgSkill);
  // The cells go into one block of just the room they need.
  pictures.arena->Reserve(files_.QueuedSpace());
}

void TfrmLoad::ReadAheadSome() {
  // A few milliseconds at a time, so the window stays responsive and the timer on time.
  QElapsedTimer slice;
  slice.start();
  while (ReadAheadNow(1) == 1)
    if (slice.elapsed() >= 4) return;
  readAhead_->stop();
  TraceStartup("files read ahead");
}

bool TfrmLoad::LoadMapPicture(const QString& name, int number) {
  ShowLoading(tr("Загрузка карты: %1...").arg(name));
  const QString file = MapFile(name);
  MapPictures& maps = main_.Pictures.imgMap;
  const PictureFile& read = files_.Load(file, maps, CellPlacement::TopLeft);
  if (read.state == PictureFile::State::Missing) return false;
  // A map smaller than the view is refused; a larger one gives its top-left part.
  if (read.state == PictureFile::State::Loaded &&
      read.picture.width() >= MapPictures::kMapSize.width() &&
      read.picture.height() >= MapPictures::kMapSize.height() && maps.SetCell(number, read.cell))
    return true;
  messages_.Error(
      this, LoadErrorCaption(),
      tr("Не удалось загрузить файл карты %1 (%2)").arg(name, QDir::toNativeSeparators(file)) +
          LoadErrorHint());
  return false;
}

bool TfrmLoad::LoadCellPicture(const QString& path, PictureList& list) {
  if (path.isEmpty()) return false;
  ShowLoading(tr("Загрузка картинки: %1...").arg(QDir::toNativeSeparators(path)));
  const QString file = path + ".bmp";
  const PictureFile& read = files_.Load(file, list, CellPlacement::Centred);
  if (read.state == PictureFile::State::Missing) return false;
  if (read.state == PictureFile::State::Unreadable) {
    messages_.Error(
        this, LoadErrorCaption(),
        tr("Не удалось загрузить файл %1").arg(QDir::toNativeSeparators(file)) + LoadErrorHint());
    return false;
  }
  return list.AddCell(read.cell);
}

void TfrmLoad::LoadQuests() {
  BuildTables();
  // A file that cannot be read is reported and loading goes on without quests.
  if (!questsRead_)
    messages_.Error(this, GeneralErrorCaption(),
                    tr("Не удалось прочитать файл квестов VM-quests.dat: %1")
                        .arg(QString::fromStdString(questsRead_.error().message)));
  if (auto* quests = main_.PageOf<QuestPage>()) quests->FillQuestList();
}

template <class Record, class Index>
void TfrmLoad::LoadTablePictures(const Table<Record>& table, PictureList& list,
                                 ImageIndexes<Index>& imageIndex, int base, bool jumpWhenEmpty) {
  const std::size_t highSlot = table.HighSlot();
  if (highSlot == 0) {
    if (jumpWhenEmpty) SetPosition(base + 20);
    return;
  }
  for (std::size_t i = 1; i <= highSlot && !main_.IsClosed(); ++i) {
    const bool added = LoadCellPicture(PicturePath(table[i].Picture), list);
    imageIndex.Set(i, added ? static_cast<Index>(list.Count() - 1) : Index{0});
    SetPosition(base + static_cast<int>(static_cast<double>(i) / highSlot * 20));
  }
}

void TfrmLoad::timStartTimer() {
  timStart->stop();
  TraceStartup("timer fired, loading sequence started");
  // The window may be closed while the loaders let events through; the sequence then stops
  // where it is and never shows it.
  if (main_.IsClosed()) return;
  loadingStarted_ = true;
  readAhead_->stop();
  QueueFiles();  // for the room their cells take, when nothing was read ahead
  main_.BuildPages();

  for (int number = 1; const char* map : kMaps) {
    LoadMapPicture(QString::fromLatin1(map), number);
    SetPosition(2 * number++);
  }
  TraceStartup("maps loaded");
  if (main_.IsClosed()) return;

  SetMessage(tr("Загрузка классификаторов..."));
  SetMessage(tr("Загрузка предметов..."));
  SetMessage(tr("Загрузка мобов..."));
  SetMessage(tr("Загрузка квестов..."));
  LoadQuests();
  SetMessage(tr("Загрузка скилов..."));
  SetMessage(tr("Загрузка апгрейдов..."));
  SetPosition(20);

  const GameDatabase& db = Db();
  PictureLists& pictures = main_.Pictures;
  LoadTablePictures(db.Equipment, pictures.imgEquipment, pictures.ImageIndex.Equipment, 20, true);
  LoadTablePictures(db.Items, pictures.imgItem, pictures.ImageIndex.Items, 40, true);
  LoadTablePictures(db.Monsters, pictures.imgMob, pictures.ImageIndex.Monsters, 60, true);
  LoadTablePictures(db.Skills, pictures.imgSkill, pictures.ImageIndex.Skills, 80, false);
  TraceStartup("pictures loaded");

  SetPosition(100);
  SetMessage(tr("Настройка интерфейса..."));
  if (auto* equipment = main_.PageOf<EquipmentPage>()) {
    equipment->PrepareForceButtons();
    equipment->DrawItemCard(0);
  }
  SetMessage(tr("Загрузка завершена"));
  if (auto* characters = main_.PageOf<CharacterPage>()) characters->PrepareCharacterPage();
  files_.Clear();
  TraceStartup("loading sequence done");
  if (main_.IsClosed()) return;

  hide();
  // The window is never shown again: its splash and its window-system resources go now;
  // the window itself stays, as the application's main window.
  Image1->clear();
  destroy();
  main_.RestoreSession();
  TraceStartup("session restored");
  main_.show();
  TraceStartup("main window shown");
}

}  // namespace velmora
