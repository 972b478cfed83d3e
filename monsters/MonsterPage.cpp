#include "monsters/MonsterPage.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPainter>

#include "gamedb/MonsterLookup.h"
#include "monsters/MonsterPanel.h"
#include "monsters/SpawnColours.h"
#include "ui/Artwork.h"
#include "ui/DrawListPainter.h"
#include "ui/PictureLists.h"
#include "ui/Platform.h"

namespace velmora {

namespace {

constexpr int kMapButtonLefts[kMobMapCount] = {8,   88,  168, 248, 328, 408,
                                               488, 568, 676, 756, 836, 916};
// More selected monsters than this show the progress bar while they are drawn.
constexpr int kQuietDrawing = 5;

enum Column { kBlankColumn = 0, kLevelColumn = 1, kNameColumn = 2 };

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MonsterPage::MonsterPage(const PictureLists& pictures, CurrentCharacter currentCharacter,
                         QWidget* parent)
    : QWidget(parent), pictures_(pictures), currentCharacter_(std::move(currentCharacter)) {
  CreateControls();
}

void MonsterPage::CreateControls() {
  for (int k = 1; k <= kMobMapCount; ++k) {
    auto* button = new GlyphButton(this);
    button->setObjectName(QStringLiteral("btnMapMob%1").arg(k));
    button->setGeometry(kMapButtonLefts[k - 1], 4, 74, 33);
    const QString name = FromUtf8(MobMapName(k));
    button->SetGlyph(MapButtonPicture(k), name);
    button->setToolTip(name);
    button->SetGrayed(true);
    connect(button, &QPushButton::clicked, this,
            [this, k] { SelectMobMap(static_cast<std::uint8_t>(k)); });
    btnMapMob[k] = button;
  }

  listMob = new QTreeWidget(this);
  listMob->setObjectName("listMob");
  listMob->setGeometry(8, 44, 257, 505);
  QFont listFont("Tahoma");
  listFont.setPixelSize(13);
  listMob->setFont(listFont);
  listMob->setColumnCount(3);
  listMob->setHeaderLabels({QString(), QStringLiteral("Ур."), QStringLiteral("Имя")});
  // The captions keep the program's own font; the list font is for the rows.
  listMob->header()->setFont(QApplication::font());
  listMob->header()->setMinimumSectionSize(1);
  listMob->header()->setStretchLastSection(false);
  listMob->header()->setSectionsMovable(false);
  for (int column = 0; const int width : {20, 60, 150}) listMob->setColumnWidth(column++, width);
  listMob->setRootIsDecorated(false);
  listMob->setUniformRowHeights(true);
  listMob->setSelectionBehavior(QAbstractItemView::SelectRows);
  listMob->setSelectionMode(QAbstractItemView::ExtendedSelection);
  listMob->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listMob->setAccessibleName(QStringLiteral("Список монстров"));
  // Selection changes come from the mouse and the keyboard alike.
  connect(listMob, &QTreeWidget::itemSelectionChanged, this, &MonsterPage::listMobClick);

  pbMob = new PaintBox(this, QSize(kMobPanelWidth, kMobPanelHeight), QStringLiteral("Монстр"));
  pbMob->setObjectName("pbMob");
  pbMob->move(276, 44);
  // The panel keeps the drawing surface's plain default font.
  pbMob->canvasFont = QFont("Tahoma");
  pbMob->canvasFont.setPixelSize(11);

  pbM = new PaintBox(this, QSize(kSpawnMapSize, kSpawnMapSize), QStringLiteral("Карта монстров"));
  pbM->setObjectName("pbM");
  pbM->move(477, 40);

  for (PaintBox* box : {pbM, pbMob}) {
    box->penColour = Qt::white;
    box->fontColour = Qt::white;
    box->brushColour = Qt::black;
    box->Clear();
  }

  progDrawMob = new QProgressBar(this);
  progDrawMob->setObjectName("progDrawMob");
  progDrawMob->setGeometry(272, 528, 197, 21);
  progDrawMob->setTextVisible(false);
  progDrawMob->setAccessibleName(QStringLiteral("Рисование монстров"));
  progDrawMob->hide();
}

void MonsterPage::SelectMobMap(std::uint8_t mapNo) {
  if (mapNo == CurrentMobMap) return;
  for (int k = 1; k <= kMobMapCount; ++k) btnMapMob[k]->SetGrayed(k != mapNo);
  CurrentMobMap = mapNo;

  listMob->clear();
  QList<QTreeWidgetItem*> entries;
  const Table<MonsterType>& monsters = Db().Monsters;
  for (const std::uint16_t row : MapMonsters(mapNo)) {
    auto* entry = new QTreeWidgetItem;
    entry->setText(kLevelColumn, FromUtf8(MonsterLevelText(monsters[row])));
    entry->setText(kNameColumn, FromUtf8(monsters[row].Name));
    entries.push_back(entry);
  }
  listMob->addTopLevelItems(entries);

  DrawMap(mapNo);
  pbM->update();
}

void MonsterPage::DrawMap(int mapNo) {
  if (mapNo != shownMapNo_) {
    shownMap_ = QImage(pbM->Canvas().size(), QImage::Format_RGB32);
    shownMap_.fill(pbM->brushColour);
    if (pictures_.imgMap.Has(mapNo)) {
      QPainter painter(&shownMap_);
      pictures_.imgMap.Draw(painter, QPoint(0, 0), mapNo);
    }
    shownMapNo_ = mapNo;
  }
  pbM->Canvas() = shownMap_;
}

void MonsterPage::listMobClick() {
  const int count = listMob->topLevelItemCount();
  int selected = 0;
  int topmost = -1;
  for (int i = 0; i < count; ++i) {
    if (!listMob->topLevelItem(i)->isSelected()) continue;
    if (topmost < 0) topmost = i;
    ++selected;
  }
  if (selected == 0) return;

  progDrawMob->setMaximum(selected);
  if (selected > kQuietDrawing) progDrawMob->show();
  progDrawMob->setValue(0);
  const std::vector<Colour> colours = SpawnColours(static_cast<std::size_t>(selected));
  pbMob->Canvas().fill(pbMob->brushColour);
  DrawMap(CurrentMobMap);

  std::expected<void, SpawnFileError> drawn;
  std::uint16_t failedRow = 0;
  std::size_t colour = 0;
  for (int i = 0; i < count; ++i) {
    const QTreeWidgetItem* entry = listMob->topLevelItem(i);
    if (!entry->isSelected()) continue;
    const std::uint16_t row = FindMonsterByName(Db().Monsters, entry->text(kNameColumn).toStdString());
    if (row == 0) continue;
    drawn = DrawMobSpawn(row, colours[colour++]);
    if (!drawn) {
      failedRow = row;
      break;
    }
    if (i == topmost) DrawMonsterPanel(row, entry->text(kLevelColumn));
    progDrawMob->setValue(progDrawMob->value() + 1);
  }

  pbM->update();
  pbMob->update();
  progDrawMob->hide();
  if (!drawn) {
    const QString file = QDir::toNativeSeparators(
        QString::fromStdString(SpawnFileName(Db().Monsters[failedRow].Picture).string()));
    Messages().Error(this, GeneralErrorCaption(),
                     QStringLiteral("Не удалось прочитать файл ") + file + ": " +
                         QString::fromStdString(drawn.error().Message));
  }
}

std::expected<void, SpawnFileError> MonsterPage::DrawMobSpawn(std::uint16_t row, Colour colour) {
  const MonsterType& mob = Db().Monsters[row];
  if (mob.Picture.empty()) return {};
  const auto file = ReadSpawnFile(SpawnFileName(mob.Picture));
  if (!file) return std::unexpected(file.error());
  if (!file->has_value()) return {};
  // A file shorter than its header holds no points.
  const auto points = DecodeSpawn(**file);
  if (!points) return {};

  QImage& canvas = pbM->Canvas();
  const QRgb rgb = qRgb(colour.R, colour.G, colour.B);
  uchar* const bits = canvas.bits();
  const qsizetype stride = canvas.bytesPerLine();
  const int width = canvas.width();
  const int height = canvas.height();
  for (const SpawnPoint point : *points) {
    if (point.X >= width || point.Y >= height) continue;
    reinterpret_cast<QRgb*>(bits + point.Y * stride)[point.X] = rgb;
  }
  return {};
}

void MonsterPage::DrawMonsterPanel(std::uint16_t row, const QString& levelText) {
  const FontTextMetrics metrics(pbMob->canvasFont);
  const QSize cell = pictures_.imgMob.CellSize();
  const DrawList ops = LayoutMonsterPanel(
      Db().Monsters[row], levelText.toStdString(), currentCharacter_().ShownLevel(), metrics,
      MonsterPanelGeometry{pbMob->width(), cell.width(), cell.height()});
  QPainter painter(&pbMob->Canvas());
  painter.setFont(pbMob->canvasFont);
  PaintDrawList(painter, ops, pictures_);
}

}  // namespace velmora
