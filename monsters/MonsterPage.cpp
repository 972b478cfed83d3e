#include "monsters/MonsterPage.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <vector>

#include "monsters/MobSpawns.h"
#include "monsters/MonsterPanel.h"
#include "monsters/MonsterSession.h"
#include "ui/Artwork.h"
#include "ui/Controls.h"
#include "ui/CutTextTips.h"
#include "ui/DrawListPainter.h"
#include "ui/PictureLists.h"
#include "ui/Words.h"

namespace velmora {

namespace {

constexpr int kMapButtonLefts[kMobMapCount] = {8,   88,  168, 248, 328, 408,
                                               488, 568, 676, 756, 836, 916};
// More selected monsters than this show the progress bar while they are drawn.
constexpr int kQuietDrawing = 5;

enum Column { kBlankColumn = 0, kLevelColumn = 1, kNameColumn = 2 };

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PageEntry MonsterPage::Entry() {
  return {60, "pgMob", QT_TRANSLATE_NOOP("Pages", "Монстры"), [](const PageContext& context) {
            return new MonsterPage(context.Db, context.Pictures, context.CurrentCharacter,
                                   context.DataFolder, context.Messages);
          }};
}

MonsterPage::MonsterPage(const GameDatabase& db, const PictureLists& pictures,
                         CurrentCharacter currentCharacter, std::filesystem::path dataFolder,
                         MessageBoxes& messages, SaveFileChooser& files, FileSystem& fileSystem,
                         QWidget* parent)
    : Page(parent),
      db_(db),
      pictures_(pictures),
      currentCharacter_(std::move(currentCharacter)),
      dataFolder_(std::move(dataFolder)),
      messages_(messages),
      fileSystem_(fileSystem),
      view_(db.Monsters),
      search_(db.Monsters) {
  CreateControls();
  new PictureMenu(
      pbM, [this] { return QString::fromStdString(MobMapName(view_.CurrentMobMap())); }, messages_,
      files);
  // Reading order, once the map takes the focus: the maps, then the columns: the list, the
  // search under the panel, the map.
  QList<QWidget*> order(btnMapMob.begin() + 1, btnMapMob.end());
  order << listMob << edSearch << pbM;
  SetTabOrder(this, order);
  Retranslate();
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
  new CutTextTips(listMob);
  listMob->setObjectName("listMob");
  listMob->setGeometry(8, 44, 257, 505);
  QFont listFont("Tahoma");
  listFont.setPixelSize(13);
  listMob->setFont(listFont);
  listMob->setColumnCount(3);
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
  // Selection changes come from the mouse and the keyboard alike.
  connect(listMob->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            ChangeSelection(selected, deselected);
            ShowSwatches();
            listMobClick();
          });
  // A click that leaves the selection as it was (the only selected entry clicked again)
  // reports no change, yet draws anew: the character's level may have changed since.
  listMob->viewport()->installEventFilter(this);
  listMob->installEventFilter(this);
  connect(listMob, &QAbstractItemView::clicked, this, [this] {
    if (draws_ == drawsAtPress_) listMobClick();
  });

  pbMob = new PaintBox(this, QSize(kMobPanelWidth, kMobPanelHeight), QString());
  pbMob->setObjectName("pbMob");
  pbMob->move(276, 44);
  // The panel keeps the drawing surface's plain default font.
  pbMob->canvasFont = QFont("Tahoma");
  pbMob->canvasFont.setPixelSize(11);

  pbM = new PaintBox(this, QSize(kSpawnMapSize, kSpawnMapSize), QString());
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
  progDrawMob->hide();

  edSearch = new SearchField(this, QString(), QString(), QString());
  edSearch->setObjectName("edSearch");
  edSearch->setGeometry(272, 372, 197, 22);
  connect(edSearch, &QLineEdit::textChanged, this, &MonsterPage::edSearchChange);
  connect(edSearch, &SearchField::resultChosen, this,
          [this](int row) { ShowFoundMonster(static_cast<std::uint16_t>(row)); });
}

void MonsterPage::SelectMobMap(std::uint8_t mapNo) {
  if (!view_.ChooseMap(mapNo)) return;
  for (int k = 1; k <= kMobMapCount; ++k) btnMapMob[k]->SetGrayed(k != view_.CurrentMobMap());

  // The view has dropped the old selection already; what the old entries report on their
  // way out leaves it unchanged and draws nothing.
  listMob->clear();
  QList<QTreeWidgetItem*> entries;
  for (std::size_t i = 0; i < view_.Rows().size(); ++i) {
    auto* entry = new QTreeWidgetItem;
    entry->setText(kLevelColumn, FromUtf8(view_.LevelText(i)));
    entry->setText(kNameColumn, FromUtf8(view_.Name(i)));
    entries.push_back(entry);
  }
  listMob->addTopLevelItems(entries);
  ShowListSummary();

  pbMob->Clear();
  DrawMap(mapNo);
  pbM->update();
}

QList<SearchField::Result> MonsterPage::FoundMonsters(const QString& text) const {
  QList<SearchField::Result> results;
  for (const MonsterHit& hit : search_.Find(text.toStdString()))
    results.push_back({Said(SearchLine(hit)), hit.Row});
  return results;
}

void MonsterPage::edSearchChange(const QString& text) {
  edSearch->ShowResults(FoundMonsters(text));
}

void MonsterPage::ShowListSummary() {
  listMob->setAccessibleDescription(Said(view_.ListSummary()));
}

void MonsterPage::Retranslate() {
  listMob->setHeaderLabels({QString(), tr("Ур."), tr("Имя")});
  listMob->setAccessibleName(tr("Список монстров"));
  ShowListSummary();
  pbMob->setAccessibleName(tr("Монстр"));
  pbM->setAccessibleName(tr("Карта монстров"));
  progDrawMob->setAccessibleName(tr("Рисование монстров"));
  edSearch->setAccessibleName(tr("Поиск монстров"));
  edSearch->setPlaceholderText(tr("Найти монстра (Ctrl+F)"));
  edSearch->setToolTip(
      tr("Поиск монстров всех карт по части имени. Ctrl+F — к полю поиска, Esc — очистить."));
  // An open drop-down list stays open with its lines in the new words.
  edSearch->ReplaceResults(FoundMonsters(edSearch->text()));
  ShowSwatches();
}

void MonsterPage::ShowFoundMonster(std::uint16_t row) {
  const std::uint8_t map = db_.Monsters[row].Map;
  if (map < 1 || map > kMobMapCount) return;
  SelectMobMap(map);
  const std::optional<std::size_t> index = view_.IndexOf(row);
  if (!index) return;
  QTreeWidgetItem* entry = listMob->topLevelItem(static_cast<int>(*index));
  // Selecting the entry draws it; the entry already alone in the selection is drawn anew.
  const int drawsBefore = draws_;
  listMob->setCurrentItem(entry, 0,
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  listMob->scrollToItem(entry);
  if (draws_ == drawsBefore) listMobClick();
}

void MonsterPage::ShowMonsters(std::uint8_t mapNo, const std::vector<std::uint16_t>& rows) {
  if (mapNo < 1 || mapNo > kMobMapCount) return;
  SelectMobMap(mapNo);
  QItemSelection selection;
  QModelIndex first;
  for (const std::uint16_t row : rows) {
    const std::optional<std::size_t> index = view_.IndexOf(row);
    if (!index) continue;
    const QModelIndex entry = listMob->model()->index(static_cast<int>(*index), 0);
    selection.select(entry, entry);
    if (!first.isValid()) first = entry;
  }
  if (selection.isEmpty()) return;
  // One change of the selection: the monsters are drawn once, all together.
  listMob->selectionModel()->select(
      selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  listMob->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  listMob->scrollTo(first);
}

void MonsterPage::DrawMap(int mapNo) {
  if (mapNo != shownMapNo_) {
    // The new map goes over the previous one, whose picture stays visible where the new one
    // is transparent; the previous points do not. A map without a picture is plain black.
    if (shownMap_.isNull() || !pictures_.imgMap.Has(mapNo) ||
        shownMap_.devicePixelRatio() != pbM->Canvas().devicePixelRatio()) {
      shownMap_ = pbM->BlankCanvas();
      shownMap_.fill(pbM->brushColour);
    }
    if (pictures_.imgMap.Has(mapNo)) {
      QPainter painter(&shownMap_);
      pictures_.imgMap.Draw(painter, QPoint(0, 0), mapNo);
    }
    shownMapNo_ = mapNo;
  }
  pbM->Canvas() = shownMap_;
}

bool MonsterPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listMob->viewport() && event->type() == QEvent::MouseButtonPress)
    drawsAtPress_ = draws_;
  if (watched == listMob && IsEnterPress(event)) {
    // Enter on the entry the keyboard is on: that entry alone selected and drawn, as a plain
    // click gives; one already alone in the selection is drawn anew.
    if (QTreeWidgetItem* entry = listMob->currentItem()) {
      const int drawsBefore = draws_;
      listMob->setCurrentItem(entry, 0,
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      if (draws_ == drawsBefore) listMobClick();
    }
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

namespace {

// A square of the colour inside a dark and a light ring, so that it reads on the list's black
// ground and on its selection colour alike.
QPixmap Swatch(Colour colour) {
  QPixmap swatch(12, 12);
  swatch.fill(QColor(0xE0, 0xE0, 0xE0));
  QPainter painter(&swatch);
  painter.fillRect(1, 1, 10, 10, Qt::black);
  painter.fillRect(2, 2, 8, 8, QColor(colour.R, colour.G, colour.B));
  return swatch;
}

}  // namespace

void MonsterPage::ShowSwatches() {
  std::vector<std::optional<Colour>> colours(view_.Rows().size());
  const std::vector<MobSpawn> spawns = view_.SpawnsToDraw();
  for (std::size_t i = 0, next = 0; i < colours.size() && next < spawns.size(); ++i)
    if (view_.Selected(i)) colours[i] = spawns[next++].PointColour;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    QTreeWidgetItem* entry = listMob->topLevelItem(static_cast<int>(i));
    if (!entry) continue;
    if (colours[i]) {
      entry->setIcon(kBlankColumn, QIcon(Swatch(*colours[i])));
      entry->setToolTip(kBlankColumn, tr("Цвет точек этого монстра на карте"));
    } else if (!entry->icon(kBlankColumn).isNull()) {
      entry->setIcon(kBlankColumn, QIcon());
      entry->setToolTip(kBlankColumn, QString());
    }
  }
}

void MonsterPage::ChangeSelection(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
  // Entries taken out of the list report their deselection with rows that no longer count.
  const auto apply = [this](const QItemSelection& ranges, bool select) {
    for (const QItemSelectionRange& range : ranges)
      if (range.isValid() && range.top() >= 0)
        view_.SetSelected(static_cast<std::size_t>(range.top()),
                          static_cast<std::size_t>(range.bottom()), select);
  };
  apply(deselected, false);
  apply(selected, true);
}

void MonsterPage::listMobClick() {
  const std::vector<MobSpawn> spawns = view_.SpawnsToDraw();
  if (spawns.empty()) return;
  const int count = static_cast<int>(spawns.size());
  ++draws_;

  progDrawMob->setMaximum(count);
  if (count > kQuietDrawing) progDrawMob->show();
  progDrawMob->setValue(0);
  pbMob->Canvas().fill(pbMob->brushColour);
  view_.ShowPanel(0);
  DrawMap(view_.CurrentMobMap());

  const std::uint16_t panelRow = view_.PanelRow();
  int done = 0;
  const std::expected<void, MobSpawnFailure> drawn =
      ReadMobSpawns(fileSystem_, dataFolder_, db_.Monsters, spawns,
                    [&](const MobSpawn& spawn, std::span<const SpawnPoint> points) {
                      DrawMobSpawn(points, spawn.PointColour);
                      if (spawn.Row == panelRow) DrawMonsterPanel(spawn.Row);
                      progDrawMob->setValue(++done);
                    });

  pbM->update();
  pbMob->update();
  progDrawMob->hide();
  if (!drawn) {
    const QString file = QDir::toNativeSeparators(
        QString::fromStdString(SpawnFileName(db_.Monsters[drawn.error().Row].Picture).string()));
    messages_.Error(this, GeneralErrorCaption(),
                    tr("Не удалось прочитать файл %1: %2")
                        .arg(file, QString::fromStdString(drawn.error().Error.Message)));
  }
}

void MonsterPage::DrawMobSpawn(std::span<const SpawnPoint> points, Colour colour) {
  // Writing pixels detaches the canvas from the composed map; no points, no copy.
  if (points.empty()) return;
  QImage& canvas = pbM->Canvas();
  const QRgb rgb = qRgb(colour.R, colour.G, colour.B);
  uchar* const bits = canvas.bits();
  const qsizetype stride = canvas.bytesPerLine();
  const int width = canvas.width();
  const int height = canvas.height();
  const qreal ratio = canvas.devicePixelRatio();
  if (ratio == 1) {
    for (const SpawnPoint point : points) {
      if (point.X >= width || point.Y >= height) continue;
      reinterpret_cast<QRgb*>(bits + point.Y * stride)[point.X] = rgb;
    }
    return;
  }
  // On a scaled screen a map pixel covers the screen pixels from its start to the next one's.
  const auto Start = [ratio](int at) { return static_cast<int>(at * ratio); };
  for (const SpawnPoint point : points) {
    const int right = std::min(Start(point.X + 1), width);
    const int bottom = std::min(Start(point.Y + 1), height);
    for (int y = Start(point.Y); y < bottom; ++y)
      for (int x = Start(point.X); x < right; ++x)
        reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
  }
}

void MonsterPage::CurrentCharacterChanged() {
  // Only the panel's level line is drawn from the character; the spawn points are not.
  const std::uint16_t row = view_.PanelMonster();
  if (row == 0) return;
  pbMob->Canvas().fill(pbMob->brushColour);
  DrawMonsterPanel(row);
  pbMob->update();
}

void MonsterPage::DrawMonsterPanel(std::uint16_t row) {
  view_.ShowPanel(row);
  const FontTextMetrics metrics(pbMob->canvasFont);
  const QSize cell = pictures_.imgMob.CellSize();
  const MonsterType& mob = db_.Monsters[row];
  const DrawList ops =
      LayoutMonsterPanel(mob, pictures_.ImageIndex.Monsters[row], MonsterLevelText(mob),
                         currentCharacter_().ShownLevel(), metrics,
                         MonsterPanelGeometry{pbMob->width(), cell.width(), cell.height()});
  QPainter painter(&pbMob->Canvas());
  painter.setFont(pbMob->canvasFont);
  PaintDrawList(painter, ops, pictures_);
}

void MonsterPage::RestoreSession(const SessionStore& store) {
  if (const MonsterSession session = MonsterSession::Read(store, db_); session.MobMap)
    ShowMonsters(*session.MobMap, session.Monsters);
}

void MonsterPage::SaveSession(SessionStore& store) const {
  if (view_.CurrentMobMap() == 0) return;
  MonsterSession session{view_.CurrentMobMap(), {}};
  for (std::size_t i = 0; i < view_.Rows().size(); ++i)
    if (view_.Selected(i)) session.Monsters.push_back(view_.Rows()[i]);
  session.Write(store);
}

}  // namespace velmora
