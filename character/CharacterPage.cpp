/*
 * A Qt page that edits one character and the saved roster through a CharacterView. Each handler
 * writes the value its widget now shows into shownFields_, names the undo step with NameStep,
 * calls one view operation, and ends in Render. Render writes to the widgets only what differs
 * from what they show, then emits CharacterChanged if the character or its id changed, and then
 * records an undo step. rendering_ makes the handlers ignore the signals Render's own writes fire,
 * and restoring_ keeps an undo or a restored session from being recorded as a new step. No steps
 * are recorded until ForgetUndoSteps or RestoreSession has set the starting snapshot.
 */
#include "character/CharacterPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShortcut>
#include <initializer_list>
#include <utility>

#include "character/CharacterCode.h"
#include "character/CharacterSession.h"
#include "character/StatInput.h"
#include "ui/Artwork.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/MessageBoxes.h"
#include "ui/PictureList.h"
#include "ui/PictureLists.h"
#include "ui/ProgramTitle.h"
#include "ui/Skin.h"
#include "ui/UndoHistory.h"
#include "ui/Words.h"

namespace velmora {

namespace {

constexpr char kSilver[] = "#c0c0c0";
// Where the character's fields start; their captions stand left of it.
constexpr int kFieldLeft = 80;

// The size is in pixels, not points, so the text keeps its size whatever the screen's resolution.
QFont PixelFont(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QString Number(long long value) { return QString::number(value); }

}  // namespace

PageEntry CharacterPage::Entry() {
  // QT_TRANSLATE_NOOP only marks the title for translation; it is translated where it is shown.
  // The factory builds the page from the shared context.
  return {10, "pgChar", QT_TRANSLATE_NOOP("Pages", "Персонаж"), [](const PageContext& context) {
            return new CharacterPage(context.Chars, context.Db, context.Pictures.imgCharClas,
                                     context.Messages);
          }};
}

// shownFields_ starts as the view's own fields, so the first Render writes only what the view
// changes. The reported character and id start as the current ones, so that first Render emits no
// CharacterChanged.
CharacterPage::CharacterPage(Roster& chars, const GameDatabase& db, const PictureList& imgCharClas,
                             MessageBoxes& messages, QWidget* parent)
    : Page(parent),
      view_(chars, db),
      imgCharClas_(imgCharClas),
      messages_(messages),
      db_(db),
      shownFields_(view_.Inputs()),
      header_(HeaderFrame()),
      reportedCharacter_(view_.Current()),
      reportedId_(view_.CurrentId()) {
  // The share buttons are placed from listChar's geometry, and the undo buttons from
  // btnCopyCode's, so this order is needed.
  CreateControls();
  CreateShareControls();
  CreateUndoControls();
  // Reading order: the roster strip, the character's fields, the ranks.
  SetTabOrder(this, {btnCharAdd, btnCharChange, btnCharDel, listChar, btnCopyCode, btnPasteCode,
                     btnUndo, btnRedo, edCharName, cmbCharClas, edCharLevel, btnCharReset,
                     edCharSTR, edCharINT, edCharDEX, cmbCharSkill1, cmbCharSkill2});
  // Every word on the page is set here, after all the controls exist.
  Retranslate();
}

void CharacterPage::Retranslate() {
  pbChar->setAccessibleName(tr("Шапка персонажа"));
  btnCharAdd->setText(tr("Добавить"));
  btnCharChange->setText(tr("Сохранить"));
  btnCharDel->setText(tr("Удалить"));
  listChar->setHeaderLabels({QString(), tr("Ур."), tr("Имя")});
  listChar->setAccessibleName(tr("Список персонажей"));

  // Words differ in length from one language to another, so each caption is refitted whenever the
  // texts change.
  const std::pair<QLabel*, QString> captions[] = {
      {labCharN_, tr("Имя")}, {labCharClas_, tr("Класс")}, {labCharLevel_, tr("Уровень")}};
  for (const auto& [label, text] : captions) {
    // Each word is fitted afresh, from the page's own font.
    label->setFont(captionFont_);
    label->setText(text);
    label->adjustSize();
    // The room runs from the label's left edge to kFieldLeft. For a label at x 20 that is 80 − 20
    // = 60 pixels.
    FitTextToRoom(label, kFieldLeft - label->x());
  }
  edCharName->setAccessibleName(tr("Имя"));
  cmbCharClas->setAccessibleName(tr("Класс"));
  edCharLevel->setAccessibleName(tr("Уровень"));
  btnCharReset->setText(tr("сброс"));
  labWarning->setText(tr("ХАРАКТЕРИСТИКЕ ЗАНИЖЕНЫ"));

  btnCopyCode->setText(tr("Копировать код"));
  btnPasteCode->setText(tr("Вставить код"));
  // The accessible names copy the texts, so they are set after them.
  btnCopyCode->setAccessibleName(btnCopyCode->text());
  btnPasteCode->setAccessibleName(btnPasteCode->text());
  btnCopyCode->setToolTip(
      tr("Копировать код выбранного в списке персонажа, а без выбора — код персонажа на странице "
         "(Ctrl+C)"));
  btnPasteCode->setToolTip(
      tr("Добавить в список персонажа из кода в буфере обмена, а из кода сборки — вместе с его "
         "комплектами (Ctrl+V)"));

  btnUndo->setText(tr("Отменить"));
  btnRedo->setText(tr("Повторить"));
  btnUndo->setAccessibleName(btnUndo->text());
  btnRedo->setAccessibleName(btnRedo->text());
}

void CharacterPage::CreateControls() {
  const QFont valueFont = PixelFont("Tahoma", 11);
  // The stand-in fonts run a little wider than the originals; tighten them to fit their places.
  captionFont_ = PixelFont("Tahoma", 13, true);
  captionFont_.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
  QFont warningFont = PixelFont("Arial", 13, true);
  warningFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.15);

  pbChar = Place(new QLabel(this), "pbChar", QRect(8, 12, 255, 56));
  // header_ is the picture the class emblem is later painted into; the label shows a masked copy
  // of it.
  pbChar->setPixmap(QPixmap::fromImage(MaskedPicture(header_)));
  labCharName = AddLabel(this, "labCharName", "?", QRect(68, 13, 189, 13), valueFont, "white");
  labCharHP = AddLabel(this, "labCharHP", "?", QRect(72, 31, 181, 13), valueFont, "white");
  labCharMP = AddLabel(this, "labCharMP", "?", QRect(72, 43, 181, 13), valueFont, "white");
  for (QLabel* label : {labCharName, labCharHP, labCharMP}) label->setAlignment(Qt::AlignCenter);

  btnCharAdd = Place(new QPushButton(this), "btnCharAdd", QRect(272, 4, 77, 25));
  btnCharChange = Place(new QPushButton(this), "btnCharChange", QRect(272, 28, 77, 25));
  btnCharDel = Place(new QPushButton(this), "btnCharDel", QRect(272, 52, 77, 25));

  listChar = Place(new QTreeWidget(this), "listChar", QRect(356, 4, 233, 73));
  listChar->setColumnCount(3);
  // Exactly these widths: no section is held wider by the style's minimum or stretched.
  listChar->header()->setMinimumSectionSize(0);
  listChar->header()->setStretchLastSection(false);
  // Columns 0, 1 and 2 get 20, 30 and 160 pixels, 210 in all, inside the list's 233.
  for (int column = 0; const int width : {20, 30, 160}) listChar->setColumnWidth(column++, width);
  listChar->setRootIsDecorated(false);
  listChar->setSelectionMode(QAbstractItemView::SingleSelection);
  listChar->setSelectionBehavior(QAbstractItemView::SelectRows);
  listChar->setEditTriggers(QAbstractItemView::NoEditTriggers);

  // Each caption has the room up to its field and shows whole in it; the words are the
  // interface's (Retranslate), the stats' names the game's.
  const struct {
    const char* name;
    const char* text;
    QPoint at;
    QLabel** label;
  } captions[] = {{"labCharN", "", {20, 112}, &labCharN_},
                  {"labCharClas", "", {20, 136}, &labCharClas_},
                  {"labCharLevel", "", {20, 160}, &labCharLevel_},
                  {"labCharS1", "STR", {20, 187}, nullptr},
                  {"labCharS2", "INT", {20, 211}, nullptr},
                  {"labCharS3", "DEX", {20, 235}, nullptr}};
  // The first three captions start empty and get their words in Retranslate. Only their labels are
  // kept, through the pointers; the stat captions are not kept.
  for (const auto& c : captions) {
    QLabel* label = AddLabel(this, c.name, QString::fromUtf8(c.text), QRect(c.at, QSize()),
                             captionFont_, kSilver);
    FitTextToRoom(label, kFieldLeft - c.at.x());
    if (c.label) *c.label = label;
  }

  edCharName = Place(new QLineEdit(this), "edCharName", QRect(80, 108, 121, 21));
  // The name can hold no more letters than the character record can.
  edCharName->setMaxLength(static_cast<int>(kNameCapacity));
  cmbCharClas = Place(new QComboBox(this), "cmbCharClas", QRect(80, 132, 121, 21));
  edCharLevel = Place(new QSpinBox(this), "edCharLevel", QRect(80, 156, 65, 22));
  // This is the same range CheckSharedCharacter holds a pasted level to.
  edCharLevel->setRange(1, kMaxLevel);
  btnCharReset = Place(new QPushButton(this), "btnCharReset", QRect(152, 156, 49, 22));
  edCharSTR = Place(new QSpinBox(this), "edCharSTR", QRect(80, 184, 65, 22));
  edCharINT = Place(new QSpinBox(this), "edCharINT", QRect(80, 208, 65, 22));
  edCharDEX = Place(new QSpinBox(this), "edCharDEX", QRect(80, 232, 65, 22));
  for (QSpinBox* stat : {edCharSTR, edCharINT, edCharDEX}) {
    stat->setRange(0, kMaxStatInput);
    stat->setValue(1);
  }
  // A value counts when the edit is finished (Enter, focus leaving, arrows, wheel): the digits
  // typed on the way ("1", "12" for 120) must not take points back from the stats.
  for (QSpinBox* field : {edCharLevel, edCharSTR, edCharINT, edCharDEX})
    field->setKeyboardTracking(false);
  for (QWidget* input : std::initializer_list<QWidget*>{edCharName, cmbCharClas, edCharLevel,
                                                        edCharSTR, edCharINT, edCharDEX}) {
    input->setFont(valueFont);
    SetInputLook(input);
  }
  edCharSTR->setAccessibleName(QStringLiteral("STR"));
  edCharINT->setAccessibleName(QStringLiteral("INT"));
  edCharDEX->setAccessibleName(QStringLiteral("DEX"));

  const struct {
    const char* captionName;
    const char* caption;
    const char* valueName;
    QLabel** value;
    int y;
  } values[] = {{"labCharS4", "Free point", "labCharFree", &labCharFree, 260},
                {"labCharS5", "Attack", "labCharAttack", &labCharAttack, 284},
                {"labCharS6", "Magic", "labCharMagic", &labCharMagic, 304},
                {"labCharS7", "Defense", "labCharDefense", &labCharDefense, 324},
                {"labCharS8", "Hit Rate", "labCharHRate", &labCharHRate, 344},
                {"labCharS9", "Defense Rate", "labCharDRate", &labCharDRate, 364}};
  // The caption labels are not kept. The value labels show "?" until Render has figures to write
  // into them.
  for (const auto& v : values) {
    AddLabel(this, v.captionName, v.caption, QRect(20, v.y, 0, 0), valueFont, kSilver);
    *v.value = AddLabel(this, v.valueName, "?", QRect(100, v.y, 80, 14), valueFont, kSilver);
  }

  labWarning = AddLabel(this, "labWarning", QString(), QRect(8, 388, 201, 16), warningFont, "red");

  frSword =
      Place(new QGroupBox(QStringLiteral("Sword"), this), "frSword", QRect(212, 88, 125, 465));
  frMagic =
      Place(new QGroupBox(QStringLiteral("Magic"), this), "frMagic", QRect(340, 88, 125, 465));
  frUpgrade =
      Place(new QGroupBox(QStringLiteral("Upgrade"), this), "frUpgrade", QRect(468, 88, 125, 465));
  cmbCharSkill1 = Place(new QComboBox(frSword), "cmbCharSkill1", QRect(8, 20, 109, 21));
  cmbCharSkill2 = Place(new QComboBox(frMagic), "cmbCharSkill2", QRect(8, 20, 109, 21));
  cmbCharSkill1->setAccessibleName(QStringLiteral("Sword"));
  cmbCharSkill2->setAccessibleName(QStringLiteral("Magic"));
  for (QComboBox* rank : {cmbCharSkill1, cmbCharSkill2}) {
    rank->setFont(valueFont);
    SetInputLook(rank);
  }

  connect(edCharName, &QLineEdit::textChanged, this, &CharacterPage::edCharNameChange);
  // activated fires only on a user's choice, not when Render calls setCurrentIndex, so the class
  // and rank handlers never run from Render.
  connect(cmbCharClas, &QComboBox::activated, this, &CharacterPage::cmbCharClasChange);
  connect(cmbCharSkill1, &QComboBox::activated, this, &CharacterPage::cmbCharSkill1Change);
  connect(cmbCharSkill2, &QComboBox::activated, this, &CharacterPage::cmbCharSkill2Change);
  using StatField = CharacterView::StatField;
  const std::pair<QSpinBox*, StatField> statFields[] = {{edCharLevel, StatField::Level},
                                                        {edCharSTR, StatField::STR},
                                                        {edCharINT, StatField::INT},
                                                        {edCharDEX, StatField::DEX}};
  for (const auto& [spin, field] : statFields) {
    // valueChanged also fires when Render calls setValue; edCharStatChange returns early during
    // rendering_ for that reason.
    connect(spin, &QSpinBox::valueChanged, this,
            [this, field = field](int value) { edCharStatChange(field, value); });
  }
  connect(btnCharReset, &QPushButton::clicked, this, &CharacterPage::btnCharResetClick);
  connect(btnCharAdd, &QPushButton::clicked, this, &CharacterPage::btnCharAddClick);
  connect(btnCharChange, &QPushButton::clicked, this, &CharacterPage::btnCharChangeClick);
  connect(btnCharDel, &QPushButton::clicked, this, &CharacterPage::btnCharDelClick);
  connect(listChar, &QTreeWidget::itemClicked, this, &CharacterPage::listCharClick);
  connect(listChar, &QTreeWidget::itemActivated, this, &CharacterPage::listCharClick);
  // The filter turns Enter on the list into a choice; see eventFilter.
  listChar->installEventFilter(this);
  // Single selection: what became selected is the selection; nothing selected, none.
  connect(listChar->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            // With single selection, the first selected index is the one row.
            listCharSelect(selected.isEmpty() ? -1 : selected.indexes().front().row());
          });
}

void CharacterPage::CreateShareControls() {
  // Right of the roster list, stacked as its buttons are.
  const int left = listChar->geometry().right() + 1 + 8;
  btnCopyCode = Place(new QPushButton(this), "btnCopyCode", QRect(left, 4, 130, 24));
  btnPasteCode = Place(new QPushButton(this), "btnPasteCode", QRect(left, 28, 130, 24));
  connect(btnCopyCode, &QPushButton::clicked, this, &CharacterPage::btnCopyCodeClick);
  connect(btnPasteCode, &QPushButton::clicked, this, &CharacterPage::btnPasteCodeClick);
  // Anywhere on the page but in a text field, which keeps these keys for its own text.
  auto* copy = new QShortcut(QKeySequence::Copy, this, this, &CharacterPage::btnCopyCodeClick);
  auto* paste = new QShortcut(QKeySequence::Paste, this, this, &CharacterPage::btnPasteCodeClick);
  // These shortcuts work only while the focus is on this page or one of its widgets.
  for (QShortcut* shortcut : {copy, paste}) shortcut->setContext(Qt::WidgetWithChildrenShortcut);
}

namespace {

// Merge ids of the steps that typing or spinning makes many of.
enum StepMerge { kNameStep = 1, kStatStep = 10 };

// The keys of a step back and forward, taken from the text fields, which would otherwise
// undo only their own text.
bool IsUndoKey(const QKeyEvent& key) {
  // Ctrl+Y and Ctrl+Shift+Z are tested explicitly, besides whatever the platform's Undo and Redo
  // sequences are.
  return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
         key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
         key.keyCombination() ==
             QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

}  // namespace

void CharacterPage::CreateUndoControls() {
  // Below the code buttons, half their width each.
  const QRect copy = btnCopyCode->geometry();
  // 64 + 2 + 64 = 130, the width of the code buttons above.
  btnUndo = Place(new QPushButton(this), "btnUndo", QRect(copy.left(), 56, 64, 24));
  btnRedo = Place(new QPushButton(this), "btnRedo", QRect(copy.left() + 66, 56, 64, 24));
  AttachUndoButtons(btnUndo, btnRedo);
  // The filter sees each field's focus-out and undo keys; see eventFilter.
  for (QWidget* field :
       std::initializer_list<QWidget*>{edCharName, edCharLevel, edCharSTR, edCharINT, edCharDEX})
    field->installEventFilter(this);
}

// The name and merge id wait for the next RecordStep, which clears them after using them. They
// therefore label only the step that the next Render records.
void CharacterPage::NameStep(const QString& text, int merge) {
  stepText_ = text;
  stepMerge_ = merge;
}

void CharacterPage::RecordStep() {
  // A step recorded while a snapshot is restored would turn the undo itself into a new step.
  if (!stepsReady_ || restoring_) return;
  CharacterView::Snapshot now = view_.TakeSnapshot(&lastStep_);
  const QString text = stepText_.isEmpty() ? tr("Изменение персонажа") : stepText_;
  const int merge = stepMerge_;
  stepText_.clear();
  stepMerge_ = -1;
  // A row only selected changes nothing to go back to; the next step starts from it.
  CharacterView::Snapshot selectedOnly = lastStep_;
  selectedOnly.Selected = now.Selected;
  if (now == selectedOnly) {
    lastStep_ = std::move(now);
    return;
  }
  // On undo or redo, the page the step was made on is shown; that is this page unless ApplyPlan or
  // AddSharedCharacter named another.
  Page* shows = stepPage_ ? stepPage_ : this;
  stepPage_ = nullptr;
  // Another step ends the edit of a field: typing on in it afterwards is a step of its own.
  if (merge == -1) ++edit_;
  CharacterView::Snapshot before = std::exchange(lastStep_, now);
  // The history gets both snapshots, the name, the merge id and edit_. edit_ rises on each
  // focus-out and after each step without a merge id, so two steps of one field carry different
  // edit_ whenever either came between them.
  History().Push<CharacterView::Snapshot>(
      [this](const CharacterView::Snapshot& step) { RestoreStep(step); },
      [shows] { shows->Reveal(); }, std::move(before), std::move(now), text, merge, edit_);
}

// The snapshot taken here becomes the base the next step is compared with, and recording starts.
void CharacterPage::ForgetUndoSteps() {
  History().Clear();
  lastStep_ = view_.TakeSnapshot();
  stepsReady_ = true;
}

// lastStep_ becomes the restored snapshot, so the next real edit is compared with what is now
// shown. Render still reports a changed character to listeners.
void CharacterPage::RestoreStep(const CharacterView::Snapshot& snapshot) {
  restoring_ = true;
  view_.Restore(snapshot);
  lastStep_ = snapshot;
  Render();
  restoring_ = false;
}

void CharacterPage::FillChoices() {
  cmbCharClas->clear();
  for (const std::string& name : view_.ClassNames())
    cmbCharClas->addItem(QString::fromStdString(name));
  for (QComboBox* ranks : {cmbCharSkill1, cmbCharSkill2}) {
    ranks->clear();
    for (const std::string& name : view_.RankNames()) ranks->addItem(QString::fromStdString(name));
  }
  // The lists chose their first entries themselves; the view's choice is written again.
  shownFields_.ClassRow = shownFields_.SwordRow = shownFields_.MagicRow = -2;
}

void CharacterPage::Render() {
  // Setting the widgets below fires their change signals; each handler returns at once while this
  // is true.
  rendering_ = true;
  const CharacterView::Fields& f = view_.Inputs();
  // Writing the same text back on each keystroke would reset the line edit's cursor.
  if (f.Name != shownFields_.Name) edCharName->setText(QString::fromStdString(f.Name));
  const std::pair<QComboBox*, int CharacterView::Fields::*> choices[] = {
      {cmbCharClas, &CharacterView::Fields::ClassRow},
      {cmbCharSkill1, &CharacterView::Fields::SwordRow},
      {cmbCharSkill2, &CharacterView::Fields::MagicRow}};
  for (const auto& [box, row] : choices) {
    if (f.*row != shownFields_.*row) box->setCurrentIndex(f.*row);
  }
  const std::pair<QSpinBox*, int CharacterView::Fields::*> numbers[] = {
      {edCharLevel, &CharacterView::Fields::Level},
      {edCharSTR, &CharacterView::Fields::STR},
      {edCharINT, &CharacterView::Fields::INT},
      {edCharDEX, &CharacterView::Fields::DEX}};
  for (const auto& [spin, value] : numbers) {
    if (f.*value != shownFields_.*value) spin->setValue(f.*value);
  }
  // From here on, the widgets are known to show f.
  shownFields_ = f;

  const std::optional<std::string>& caption = view_.NameCaption();
  labCharName->setText(caption ? QString::fromStdString(*caption) : QStringLiteral("?"));
  // Until the first ShowCharacter the value labels keep their "?".
  if (const std::optional<CharacterView::Figures>& figures = view_.Shown()) {
    labCharHP->setText(Number(figures->HP));
    labCharMP->setText(Number(figures->MP));
    labCharFree->setText(Number(figures->FreePoints));
    QLabel* const derived[] = {labCharAttack, labCharMagic, labCharDefense, labCharHRate,
                               labCharDRate};
    // Derived counts from 1 to 5; the label array counts from 0.
    for (int k = 1; k <= 5; ++k) derived[k - 1]->setText(Number(figures->Derived[k]));
  }

  RenderList();

  // The emblem is repainted only when the view's draw count has moved. It is painted into header_
  // itself, and the label's pixmap is rebuilt from it.
  if (view_.EmblemDraws() != drawnEmblems_) {
    drawnEmblems_ = view_.EmblemDraws();
    QPainter painter(&header_);
    imgCharClas_.Draw(painter, QPoint(-1, -1), view_.EmblemClass() - 1);
    painter.end();
    pbChar->setPixmap(QPixmap::fromImage(MaskedPicture(header_)));
  }
  // The flag is cleared before reporting and recording, so whatever those set off runs with the
  // handlers live again.
  rendering_ = false;
  ReportCurrentCharacter();
  RecordStep();
}

// Called at the end of every Render; emits only when the character or the id of the chosen saved
// character differs from the last one reported.
void CharacterPage::ReportCurrentCharacter() {
  // Every operation ends in Render, so comparing here catches each change, whatever made it; a
  // saved character chosen that is the same as the one before is another character all the same.
  if (view_.Current() == reportedCharacter_ && view_.CurrentId() == reportedId_) return;
  reportedCharacter_ = view_.Current();
  reportedId_ = view_.CurrentId();
  emit CharacterChanged();
}

void CharacterPage::RenderList() {
  const std::vector<CharacterView::ListRow>& rows = view_.Rows();
  const bool rowsChanged = rows != shownRows_;
  if (rowsChanged) {
    // Existing items are reused and only the rows that changed are rewritten; items are appended
    // for new rows.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      QTreeWidgetItem* item = i < shownRows_.size() ? listChar->topLevelItem(static_cast<int>(i))
                                                    : new QTreeWidgetItem(listChar);
      if (i < shownRows_.size() && rows[i] == shownRows_[i]) continue;
      item->setText(1, Number(rows[i].Level));
      item->setText(2, QString::fromStdString(rows[i].Name));
    }
    // Surplus items are removed from the end, so the indexes still to be taken stay valid.
    // takeTopLevelItem hands the item over, which is why it is deleted here.
    for (std::size_t i = shownRows_.size(); i > rows.size(); --i)
      delete listChar->takeTopLevelItem(static_cast<int>(i - 1));
    shownRows_ = rows;
  }
  const std::optional<std::size_t> selected = view_.SelectedRow();
  // After a change to the rows the items may be new, so the selection is set again. RenderList
  // runs inside Render, so the selectionChanged this fires is ignored by listCharSelect.
  if (rowsChanged || selected != shownSelection_) {
    if (selected) {
      listChar->setCurrentItem(listChar->topLevelItem(static_cast<int>(*selected)));
    } else {
      listChar->setCurrentItem(nullptr);
      listChar->clearSelection();
    }
    shownSelection_ = selected;
  }
}

void CharacterPage::PrepareCharacterPage() {
  view_.PrepareCharacterPage();
  FillChoices();
  Render();
  // The history starts at the prepared character, not at an empty page.
  ForgetUndoSteps();
}

void CharacterPage::ShowCharacter() {
  view_.ShowCharacter();
  Render();
}

void CharacterPage::FillCharacterList() {
  view_.FillCharacterList();
  Render();
}

void CharacterPage::DrawClassEmblem() {
  view_.DrawClassEmblem();
  Render();
}

void CharacterPage::edCharNameChange(const QString& text) {
  if (rendering_) return;
  // Recorded first, so Render does not write the same text back into the field being typed in.
  shownFields_.Name = text.toStdString();
  // Name edits carry kNameStep as their merge id.
  NameStep(tr("Имя"), kNameStep);
  view_.ChangeName(shownFields_.Name);
  Render();
}

void CharacterPage::cmbCharClasChange(int index) {
  if (rendering_) return;
  shownFields_.ClassRow = index;
  NameStep(tr("Класс"));
  view_.ChooseClass(index);
  Render();
}

void CharacterPage::cmbCharSkill1Change(int index) {
  if (rendering_) return;
  shownFields_.SwordRow = index;
  NameStep(tr("Ранг Sword"));
  view_.ChooseSwordRank(index);
  Render();
}

void CharacterPage::cmbCharSkill2Change(int index) {
  if (rendering_) return;
  shownFields_.MagicRow = index;
  NameStep(tr("Ранг Magic"));
  view_.ChooseMagicRank(index);
  Render();
}

void CharacterPage::edCharStatChange(CharacterView::StatField field, int value) {
  if (rendering_) return;
  shownFields_.Stat(field) = value;
  // Each stat gets its own merge id, kStatStep plus the field, so turns at STR, INT and DEX are
  // never one id.
  NameStep(tr("Уровень и характеристики"), kStatStep + static_cast<int>(field));
  view_.EnterStat(field, value);
  Render();
}

void CharacterPage::btnCharResetClick() {
  // Button clicks need no rendering_ check, since Render never clicks anything.
  NameStep(tr("Сброс"));
  view_.Reset();
  Render();
}

void CharacterPage::ApplyPlan(int level, int str, int intl, int dex, Page* madeOn) {
  NameStep(tr("План комплекта"));
  // An undo of this step shows madeOn, the page the plan came from.
  stepPage_ = madeOn;
  view_.ApplyPlan(level, str, intl, dex);
  Render();
}

void CharacterPage::btnCharAddClick() {
  // A full roster stops here with a warning, before any step is named.
  if (!view_.Add()) {
    messages_.Warning(window(), ApplicationTitle(), Said(RosterFullMessage()));
    return;
  }
  NameStep(tr("Добавить"));
  Render();
}

void CharacterPage::btnCharChangeClick() {
  NameStep(tr("Сохранить"));
  view_.SaveOverSelected();
  Render();
}

void CharacterPage::btnCharDelClick() {
  NameStep(tr("Удалить"));
  view_.DeleteSelected();
  Render();
}

void CharacterPage::listCharClick() {
  NameStep(tr("Персонаж из списка"));
  view_.ChooseSelected();
  Render();
}

bool CharacterPage::eventFilter(QObject* watched, QEvent* event) {
  // A field left: typing into it again is another edit, so another step.
  if (event->type() == QEvent::FocusOut && watched != listChar) ++edit_;
  // Ctrl+Z in a field steps the history back, not only the field's text.
  if (event->type() == QEvent::ShortcutOverride && watched != listChar &&
      IsUndoKey(*static_cast<QKeyEvent*>(event)))
    return true;
  // Only Enter on the list is handled further; every other event goes on to the list or the field.
  if (watched != listChar || !IsEnterPress(event)) return QWidget::eventFilter(watched, event);
  // Enter chooses the entry the keyboard is on, selected first as a click selects it.
  if (QTreeWidgetItem* entry = listChar->currentItem()) {
    // The keyboard's entry is selected first, as a click would select it, before it is chosen.
    listChar->setCurrentItem(entry);
    listCharClick();
  }
  // Enter is consumed even when the list has no current entry.
  return true;
}

void CharacterPage::listCharSelect(int row) {
  if (rendering_) return;
  // A row below 0 means nothing is selected.
  shownSelection_ = row < 0 ? std::nullopt : std::optional<std::size_t>(row);
  view_.SelectRow(shownSelection_);
  Render();
}

void CharacterPage::RestoreSession(const SessionStore& store) {
  if (const CharacterSession session = CharacterSession::Read(store, view_.Rows().size());
      session.Row) {
    // Through the view, so the list is told which row to highlight: the row shown, the row
    // highlighted and the row the buttons act on stay one.
    const QScopedValueRollback<bool> restoring(restoring_, true);
    view_.SelectRow(session.Row);
    view_.ChooseSelected();
    Render();
  }
  // The character as restored is where its steps start; the window's history is not ours to
  // clear.
  lastStep_ = view_.TakeSnapshot();
  stepsReady_ = true;
}

void CharacterPage::SaveSession(SessionStore& store) const {
  CharacterSession{view_.SelectedRow()}.Write(store);
}

void CharacterPage::btnCopyCodeClick() {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(CharacterCode(view_.CharacterToShare())));
  ShowDoneNote(btnCopyCode, tr("Код персонажа скопирован в буфер обмена"));
}

void CharacterPage::btnPasteCodeClick() {
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  // The code is offered to another reader first; a true answer means that reader handled it.
  if (otherCodes_ && otherCodes_(text)) return;
  // A code that fails to decode or fails the table checks ends in a warning, and nothing is added.
  const auto shared = ReadCharacterCode(text, db_);
  if (!shared) {
    messages_.Warning(window(), ApplicationTitle(), Said(shared.error().Message));
    return;
  }
  AddSharedCharacter(*shared, tr("Вставить код"));
}

void CharacterPage::TakeCodesWith(std::function<bool(const std::string& text)> paste) {
  otherCodes_ = std::move(paste);
}

// Returns false, after a warning, when the roster is full. The step is named only once the
// character is in.
bool CharacterPage::AddSharedCharacter(const CharacterType& c, const QString& text, Page* madeOn) {
  if (!view_.AddCharacter(c)) {
    messages_.Warning(window(), ApplicationTitle(), Said(RosterFullMessage()));
    return false;
  }
  NameStep(text);
  stepPage_ = madeOn;
  Render();
  return true;
}

}  // namespace velmora
