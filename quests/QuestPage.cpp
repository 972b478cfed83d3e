/*
 * Builds the quest page's Qt controls and keeps them in step with a QuestView, which holds the
 * listed quests, the chosen quest and point, and the drawing. Each user action or public call
 * changes view_ first and then calls Render. Render always copies the coordinates and the selected
 * entry, but redraws the labels, point list and map only when view_.Shows() differs from the count
 * it last rendered. Signal blockers keep these updates of the list and the point box from
 * returning as user choices. The shown quest and point are saved to a session store and restored
 * through ShowQuestAt.
 */
#include "quests/QuestPage.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "gamedb/GameDatabase.h"
#include "quests/MarkerGeometry.h"
#include "quests/QuestListWidget.h"
#include "quests/QuestSession.h"
#include "ui/Controls.h"
#include "ui/CutTextTips.h"
#include "ui/DrawListPainter.h"
#include "ui/PictureLists.h"
#include "ui/Skin.h"
#include "ui/Words.h"

namespace velmora {

namespace {

// Colour of every caption and value label.
constexpr char kSilver[] = "#c0c0c0";

// Sized in pixels rather than points, so the text fits the fixed pixel rectangles below on any
// screen.
QFont PixelFont(int pixels, bool bold = false) {
  QFont font("Tahoma");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Tahoma 8 pt and 12 pt bold at the forms' 96 dots per inch. The stand-in font runs wider
// than the original; tighten it so that every caption ends before the control beside it.
QFont Tightened(QFont font) {
  // AbsoluteSpacing is measured in pixels: each character sits 0.7 pixels closer, so a 10-letter
  // caption ends 7 pixels sooner.
  font.setLetterSpacing(QFont::AbsoluteSpacing, -0.7);
  return font;
}
QFont CaptionFont() { return Tightened(PixelFont(11)); }
QFont ValueFont() { return Tightened(PixelFont(16, true)); }

// fromStdString reads the bytes as UTF-8.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The title is only marked for translation in the Pages context here. The factory builds the page
// from the context's database and picture lists.
PageEntry QuestPage::Entry() {
  return {50, "pgQuest", QT_TRANSLATE_NOOP("Pages", "Квесты"),
          [](const PageContext& context) { return new QuestPage(context.Db, context.Pictures); }};
}

// The map check captures the picture lists by reference, so they must outlive the page.
QuestPage::QuestPage(const GameDatabase& db, const PictureLists& pictures, QWidget* parent)
    : Page(parent),
      db_(db),
      pictures_(pictures),
      view_(db.Quests, [&pictures](int map) { return pictures.imgMap.Has(map); }) {
  // CreateControls must run first, because every later step uses the controls it makes.
  CreateControls();
  pbQ->fontColour = Qt::white;
  pbQ->penColour = Qt::white;
  pbQ->brushColour = Qt::black;
  pbQ->Clear();
  Render();
  Retranslate();
}

void QuestPage::CreateControls() {
  const QFont caption = CaptionFont();
  const QFont value = ValueFont();

  // The captions' texts are set by Retranslate, which sizes the labels to them.
  labQlevel = AddLabel(this, "labQlevel", QString(), QRect(8, 8, 0, 0), caption, kSilver);
  // The value labels read "?" until the first show replaces them.
  labQl = AddLabel(this, "labQl", QStringLiteral("?"), QRect(64, 4, 46, 20), value, kSilver);
  labQname = AddLabel(this, "labQname", QString(), QRect(112, 8, 0, 0), caption, kSilver);
  labQn = AddLabel(this, "labQn", QStringLiteral("?"), QRect(172, 4, 563, 20), value, kSilver);
  labPoint = AddLabel(this, "labPoint", QString(), QRect(8, 32, 0, 0), caption, kSilver);

  cmbPoint = Place(new QComboBox(this), "cmbPoint", QRect(44, 28, 65, 21));
  labPcoord =
      AddLabel(this, "labPcoord", QStringLiteral("? x ?"), QRect(120, 28, 82, 20), value, kSilver);

  btnQprev = Place(new QPushButton(this), "btnQprev", QRect(204, 28, 89, 21));
  btnQnext = Place(new QPushButton(this), "btnQnext", QRect(300, 28, 89, 21));
  btnPoint = Place(new QPushButton(this), "btnPoint", QRect(396, 28, 73, 21));

  labQpoint = AddLabel(this, "labQpoint", QString(), QRect(8, 60, 0, 0), caption, kSilver);
  edQpoint = Place(new QLineEdit(this), "edQpoint", QRect(100, 56, 369, 21));
  labQhint = AddLabel(this, "labQhint", QString(), QRect(8, 84, 0, 0), caption, kSilver);
  edQhint = Place(new QLineEdit(this), "edQhint", QRect(112, 80, 357, 21));
  // Read-only: the texts can be selected and copied but not edited.
  for (QLineEdit* edit : {edQpoint, edQhint}) edit->setReadOnly(true);
  for (QWidget* input : {static_cast<QWidget*>(cmbPoint), static_cast<QWidget*>(edQpoint),
                         static_cast<QWidget*>(edQhint)}) {
    input->setFont(caption);
    SetInputLook(input);
  }
  labPoint->setBuddy(cmbPoint);
  labQpoint->setBuddy(edQpoint);
  labQhint->setBuddy(edQhint);

  auto* questList = new QuestListWidget(this);
  listQ = Place(questList, "listQ", QRect(4, 112, 465, 441));
  new CutTextTips(listQ);
  listQ->setFont(PixelFont(13));
  listQ->setColumnCount(4);
  // The captions keep the program's own font; the pixel font is for the rows.
  listQ->header()->setFont(QApplication::font());
  listQ->header()->setMinimumSectionSize(0);
  listQ->header()->setStretchLastSection(false);
  // Columns 0 to 3 get 20, 30, 220 and 170 pixels, 440 in all inside the 465-pixel list. Column 0
  // never gets text.
  for (int column = 0; const int width : {20, 30, 220, 170}) listQ->setColumnWidth(column++, width);
  listQ->setRootIsDecorated(false);
  listQ->setSelectionMode(QAbstractItemView::SingleSelection);
  listQ->setSelectionBehavior(QAbstractItemView::SelectRows);
  listQ->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Lets eventFilter take Enter before the list does.
  listQ->installEventFilter(this);
  // Recorded before the list handles the press, so listQLeftClick can tell whether the press
  // itself already showed a quest.
  connect(questList, &QuestListWidget::leftPressed, this,
          [this] { showsAtPress_ = view_.Shows(); });
  connect(questList, &QuestListWidget::leftClicked, this, &QuestPage::listQLeftClick);

  pbQ = new PaintBox(this, QSize(kQuestMapWidth, kQuestMapHeight), QString());
  pbQ->setObjectName("pbQ");
  // The 512-pixel map ends at 989, the same right edge as the search field (739 + 250).
  pbQ->move(477, 40);

  // Above the map, level with the quest's name.
  edSearch = Place(new SearchField(this, QString(), QString(), QString()), "edSearch",
                   QRect(739, 12, 250, 22));
  edSearch->setFont(caption);
  // Filters on every edit, not only on Enter.
  connect(edSearch, &QLineEdit::textChanged, this, &QuestPage::edSearchChange);

  connect(btnPoint, &QPushButton::clicked, this, &QuestPage::btnPointClick);
  connect(btnQnext, &QPushButton::clicked, this, &QuestPage::btnQnextClick);
  connect(btnQprev, &QPushButton::clicked, this, &QuestPage::btnQprevClick);
  // activated fires on a user's choice, even when the same entry is picked again.
  connect(cmbPoint, &QComboBox::activated, this, &QuestPage::cmbPointChange);
  // Rendering blocks the point list's signals, so only the user moves its entry here.
  connect(cmbPoint, &QComboBox::currentIndexChanged, this,
          [this](int entry) { view_.ChooseEntry(entry); });
  connect(listQ, &QTreeWidget::itemSelectionChanged, this, &QuestPage::listQSelectionChange);
  // Reading order: the search on the top line, the point's row, its texts, the list.
  SetTabOrder(this, {edSearch, cmbPoint, btnQprev, btnQnext, btnPoint, edQpoint, edQhint, listQ});
}

void QuestPage::FillQuestList() {
  view_.ListQuests();
  // A list filled anew has no selection.
  view_.ChooseQuest(0);
  ShowListedQuests();
  Render();
}

void QuestPage::edSearchChange(const QString& text) {
  // The rows are rebuilt only when SetFilter returns true.
  if (view_.SetFilter(text.toStdString())) ShowListedQuests();
}

void QuestPage::ShowListedQuests() {
  // Refilling the list is no choice of the user's: the quest chosen stays.
  const QSignalBlocker blocker(listQ);
  listQ->clear();
  // The rows are collected first and added in one call.
  QList<QTreeWidgetItem*> items;
  for (const QuestView::Row& row : view_.Rows()) {
    auto* item = new QTreeWidgetItem;
    item->setText(1, FromUtf8(row.Level));
    item->setText(2, FromUtf8(row.Name));
    item->setText(3, FromUtf8(row.Path));
    items.push_back(item);
  }
  listQ->addTopLevelItems(items);
  // topLevelItem gives null for an invalid index. When ListIndexOf gives no valid row, for a quest
  // that is filtered out, no row is made current.
  if (QTreeWidgetItem* chosen = listQ->topLevelItem(view_.ListIndexOf(view_.Quest())))
    listQ->setCurrentItem(chosen);
  // The rows have changed, so the summaries are refreshed with them.
  ShowSummaries();
}

void QuestPage::ShowSummaries() {
  listQ->setAccessibleDescription(Said(view_.ListSummary()));
  cmbPoint->setAccessibleDescription(Said(view_.PointsSummary()));
}

void QuestPage::Retranslate() {
  // The labels were placed with no size; adjustSize fits each one to its translated text.
  const auto caption = [](QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
  };
  caption(labQlevel, tr("Уровень:"));
  caption(labQname, tr("Название:"));
  caption(labPoint, tr("Точка"));
  caption(labQpoint, tr("Описание точки:"));
  caption(labQhint, tr("Путь / Примечание:"));
  cmbPoint->setAccessibleName(tr("Точка"));
  btnQprev->setText(tr("Предыдущая"));
  btnQnext->setText(tr("Следующая"));
  btnPoint->setText(tr("Показать"));
  edQpoint->setAccessibleName(tr("Описание точки"));
  edQhint->setAccessibleName(tr("Путь / Примечание"));
  // Column 0 has neither a header nor row text.
  listQ->setHeaderLabels({QString(), tr("Ур."), tr("Название"), tr("Путь")});
  listQ->setAccessibleName(tr("Список квестов"));
  pbQ->setAccessibleName(tr("Карта квеста"));
  edSearch->setAccessibleName(tr("Поиск квестов"));
  edSearch->setPlaceholderText(tr("Название, путь или уровень (Ctrl+F)"));
  edSearch->setToolTip(
      tr("Оставляет в списке квесты, в названии или пути которых есть этот текст; число (30) или"
         " диапазон (30-40) — квесты этого уровня. Ctrl+F — к полю поиска, Esc — очистить."));
  ShowSummaries();
}

void QuestPage::listQSelectionChange() {
  const QList<QTreeWidgetItem*> selected = listQ->selectedItems();
  // With no selection, row -1 is passed to ListedQuest.
  const int row = selected.isEmpty() ? -1 : listQ->indexOfTopLevelItem(selected.front());
  view_.ChooseQuest(view_.ListedQuest(row));
  Render();
}

void QuestPage::listQLeftClick(int place) {
  // A click below the rows clears both the selection and the current row; a click on a row makes
  // that row current.
  if (place == QuestListWidget::kBelowRows) {
    listQ->clearSelection();
    listQ->setCurrentItem(nullptr);
  } else {
    listQ->setCurrentItem(listQ->topLevelItem(place));
  }
  // A press that moved the selection has shown its quest already.
  if (view_.Shows() == showsAtPress_) listQClick();
}

bool QuestPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listQ && IsEnterPress(event)) {
    // Enter acts on the entry the keyboard is on as a click would: selected, and shown again
    // from its first point unless the selection has just shown it.
    const int shows = view_.Shows();
    // Making the row current again selects it, and the selection handler that follows may show the
    // quest.
    if (QTreeWidgetItem* entry = listQ->currentItem(); entry && !entry->isSelected())
      listQ->setCurrentItem(entry);
    if (view_.Shows() == shows) listQClick();
    // Enter is consumed, so the list never handles it itself.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void QuestPage::Render() {
  // Keeps clear and setCurrentIndex, here and in RenderShow, from reaching view_.ChooseEntry.
  const QSignalBlocker blocker(cmbPoint);
  if (view_.Shows() != renderedShows_) RenderShow();
  // The coordinates and the selected entry can change without a new show, so they are set every
  // time. An entry of -1 empties the box.
  labPcoord->setText(FromUtf8(view_.Shown().Coordinates));
  cmbPoint->setCurrentIndex(view_.Points().Selected);
}

void QuestPage::RenderShow() {
  // Recorded first, so the next Render skips this work until another show happens.
  renderedShows_ = view_.Shows();
  const QuestView::Labels& shown = view_.Shown();
  labQl->setText(FromUtf8(shown.Level));
  labQn->setText(FromUtf8(shown.Name));
  edQpoint->setText(FromUtf8(shown.Description));
  // Shows long texts from their start.
  edQpoint->setCursorPosition(0);
  edQhint->setText(FromUtf8(shown.Path));
  edQhint->setCursorPosition(0);
  // The box is refilled only when the entries differ, so showing another point of the same quest
  // leaves it alone.
  if (view_.Points().Entries != renderedEntries_) {
    renderedEntries_ = view_.Points().Entries;
    cmbPoint->clear();
    // Each entry displays its point number and also carries it as item data.
    for (const std::uint8_t k : renderedEntries_) cmbPoint->addItem(QString::number(k), k);
    ShowSummaries();
  }
  // While Shows() is 0, nothing is painted.
  if (view_.Shows() > 0) {
    // The map picture keeps what was drawn before; each show draws over it once.
    QPainter painter(&pbQ->Canvas());
    PaintDrawList(painter, view_.Drawing(), pictures_);
  }
  // Schedules a repaint even when nothing was painted.
  pbQ->update();
}

void QuestPage::ShowQuestPoint(std::uint8_t point, std::uint16_t quest) {
  view_.ShowQuestPoint(point, quest);
  Render();
}

void QuestPage::ShowQuestAt(std::uint16_t quest, std::uint8_t point) {
  QTreeWidgetItem* item = listQ->topLevelItem(view_.ListIndexOf(quest));
  // Quest 0, or a quest that is not listed (for example, filtered out), does nothing.
  if (quest == 0 || !item) return;
  {
    // Blocked so that selecting the row does not run listQSelectionChange; ChooseQuest below makes
    // the choice instead.
    const QSignalBlocker blocker(listQ);
    listQ->setCurrentItem(item);
    listQ->scrollToItem(item);
  }
  view_.ChooseQuest(quest);
  const std::vector<std::uint8_t>& entries = view_.Points().Entries;
  const auto entry = std::find(entries.begin(), entries.end(), point);
  // A point not in the list, or the first entry, leaves the state that ChooseQuest made.
  if (entry != entries.end() && entry != entries.begin()) {
    view_.ChooseEntry(static_cast<int>(entry - entries.begin()));
    view_.ShowChosenPoint();
  }
  Render();
}

void QuestPage::listQClick() {
  view_.ShowChosenQuest();
  Render();
}

void QuestPage::btnPointClick() {
  view_.ShowChosenPoint();
  Render();
}

void QuestPage::btnQnextClick() {
  view_.NextPoint();
  Render();
}

void QuestPage::btnQprevClick() {
  view_.PreviousPoint();
  Render();
}

// Bound to activated; the entry index is passed on unchanged.
void QuestPage::cmbPointChange(int entry) {
  view_.ChoosePoint(entry);
  Render();
}

void QuestPage::RestoreSession(const SessionStore& store) {
  // Only a stored quest is restored, and a missing point becomes 0.
  if (const QuestSession session = QuestSession::Read(store, db_); session.Quest)
    ShowQuestAt(*session.Quest, session.Point.value_or(0));
}

void QuestPage::SaveSession(SessionStore& store) const {
  QuestSession session;
  // Nothing is stored when no quest is chosen, and the point only when one is shown.
  if (view_.Quest() != 0) {
    session.Quest = view_.Quest();
    if (view_.ShownPoint() != 0) session.Point = view_.ShownPoint();
  }
  session.Write(store);
}

}  // namespace velmora
