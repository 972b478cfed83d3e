/*
 * Shows and edits the current character's named sets of gear. view_ holds the shown loadout and
 * works out its rows, needs, plan and totals, while book_ keeps every character's sets and the
 * orphaned sets whose character is gone. An edit takes a SetsStep snapshot first, changes view_ or
 * book_, renders, and pushes the before/after pair to the undo history. ShowChosen reloads view_
 * from book_ whenever the character or the chosen set changes. Link ties the page to the equipment
 * page (putting items, the swap line, the note) and to the character page (applying the plan,
 * pasting builds); rendering_ stops the page's own redraws from being taken as user choices.
 */
#include "loadout/LoadoutPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "character/CharacterPage.h"
#include "equipment/CardContent.h"
#include "equipment/EquipmentPage.h"
#include "equipment/ItemCard.h"
#include "gamedb/GameDatabase.h"
#include "loadout/BuildCode.h"
#include "loadout/LoadoutCode.h"
#include "loadout/LoadoutSession.h"
#include "loadout/SetsFile.h"
#include "loadout/SwapChange.h"
#include "ui/Controls.h"
#include "ui/KeepColourDelegate.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramTitle.h"
#include "ui/UndoHistory.h"
#include "ui/Words.h"

namespace velmora {

namespace {

// The table is coloured as the card colours its lines.
QColor ToQColor(Colour colour) { return QColor(colour.R, colour.G, colour.B); }

// Column indices of the slot table; kColumns counts them and sizes the widths array.
enum Column { kPart, kItem, kUse, kSTR, kINT, kDEX, kLevel, kColumns };
// Rows 0..6 hold part codes 1..7, so part p is row p - 1; this eighth row sums the needs.
constexpr int kNeedsRow = kLoadoutParts;  // the line under the seven parts
constexpr int kRowHeight = 18;

// Indexed by stat number 1..3, as the cells' Req and the plan's Stats are; index 0 stays unused.
const char* const kStatNames[] = {"", "STR", "INT", "DEX"};

QPushButton* Button(QWidget* parent, const char* name, QRect place) {
  return Place(new QPushButton(parent), name, place);
}

// A button's caption, which is its name for screen readers too, and its tip.
void Caption(QPushButton* button, const QString& caption, const QString& tip) {
  button->setText(caption);
  button->setAccessibleName(caption);
  button->setToolTip(tip);
}

// A set's name as it may be stored: at most 40 bytes of UTF-8, no control characters.
class SetNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    // The limit is in bytes, not characters: 21 Cyrillic letters take 42 bytes of UTF-8 and are
    // refused.
    if (input.toUtf8().size() > static_cast<qsizetype>(kMaxSetNameBytes)) return Invalid;
    for (const QChar c : input)
      if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
        return Invalid;
    // A blank name is Intermediate, not Acceptable, so the field may be emptied while typing, but
    // QLineEdit does not emit returnPressed or editingFinished for it, and a blank name never
    // reaches CommitTypedName.
    return input.trimmed().isEmpty() ? Intermediate : Acceptable;
  }
};

}  // namespace

PageEntry LoadoutPage::Entry() {
  // The factory builds the page over the roster and data folder, so this page reads and writes the
  // sets file.
  return {80, "pgLoadout", QT_TRANSLATE_NOOP("Pages", "Комплект"), [](const PageContext& context) {
            return new LoadoutPage(context.Db, context.Chars, context.DataFolder, context.Messages);
          }};
}

// Without a roster the page owns an empty one and has no sets file: sets live only in memory, and
// SaveFiles writes nothing.
LoadoutPage::LoadoutPage(const GameDatabase& db, CurrentCharacter currentCharacter,
                         MessageBoxes& messages, QWidget* parent)
    : LoadoutPage(db, std::move(currentCharacter), nullptr, std::make_unique<Roster>(),
                  std::nullopt, messages, parent) {}

// The current character is read from the roster each time it is asked for, so it follows the
// roster's current entry.
LoadoutPage::LoadoutPage(const GameDatabase& db, Roster& roster,
                         std::optional<std::filesystem::path> folder, MessageBoxes& messages,
                         QWidget* parent)
    : LoadoutPage(
          db, [&roster]() -> const CharacterType& { return roster.Current(); }, &roster, nullptr,
          std::move(folder), messages, parent) {}

// roster_ refers to the passed roster when there is one, else to the owned one, so one of the two
// must be non-null.
LoadoutPage::LoadoutPage(const GameDatabase& db, CurrentCharacter currentCharacter, Roster* roster,
                         std::unique_ptr<Roster> ownRoster,
                         std::optional<std::filesystem::path> folder, MessageBoxes& messages,
                         QWidget* parent)
    : Page(parent),
      db_(db),
      currentCharacter_(std::move(currentCharacter)),
      ownRoster_(std::move(ownRoster)),
      roster_(roster ? *roster : *ownRoster_),
      messages_(messages),
      view_(db) {
  // The sets are read before any control exists; the error is kept until Link, when the page has a
  // window to show it in.
  if (folder) {
    // A sets file that cannot be read costs only the sets; the roster is read already.
    setsFile_ = std::make_unique<SetsFile>(*folder);
    if (auto read = setsFile_->Read(roster_, db_))
      book_.Take(roster_, std::move(*read));
    else
      readError_ = std::move(read.error().Message);
  }
  // The controls must exist before ShowChosen renders into them; Retranslate then sets the
  // captions and renders again with them.
  CreateControls();
  CreateSetControls();
  CreateTabOrder();
  shownId_ = roster_.CurrentId();
  ShowChosen();
  Retranslate();
}

LoadoutPage::~LoadoutPage() {
  // The field loses the focus as the page goes: nothing typed is taken by a page half gone.
  cmbSets->lineEdit()->removeEventFilter(this);
  // Dropping the filter and the field's connections keeps a late editingFinished from calling
  // CommitTypedName on members already gone.
  cmbSets->lineEdit()->disconnect(this);
}

// Fixed geometry throughout; the eight table rows are made once here and only retexted by Render.
void LoadoutPage::CreateControls() {
  listSlots = Place(new QTreeWidget(this), "listSlots", QRect(8, 40, 690, 172));
  listSlots->setColumnCount(kColumns);
  listSlots->setRootIsDecorated(false);
  listSlots->setIndentation(0);
  listSlots->setAllColumnsShowFocus(true);
  listSlots->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listSlots->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listSlots->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listSlots->header()->setSectionsMovable(false);
  listSlots->header()->setStretchLastSection(false);
  const int widths[kColumns] = {128, 226, 128, 48, 48, 48, 60};
  for (int column = 0; column < kColumns; ++column) {
    listSlots->setColumnWidth(column, widths[column]);
    listSlots->header()->setSectionResizeMode(column, QHeaderView::Fixed);
  }
  for (int row = 0; row <= kNeedsRow; ++row) {
    auto* item = new QTreeWidgetItem(listSlots);
    item->setSizeHint(kPart, QSize(0, kRowHeight));
    for (int column = kSTR; column <= kLevel; ++column)
      item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The needs row is enabled but not selectable, so the current item can only be a part row.
  listSlots->topLevelItem(kNeedsRow)->setFlags(Qt::ItemIsEnabled);
  // A selected row keeps its colours: an unmet need stays red.
  listSlots->setItemDelegate(new KeepColourDelegate(listSlots));
  listSlots->installEventFilter(this);
  connect(listSlots, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Row index plus one is the part code, and no item means 0; the rendering_ check stops
    // Render's own setCurrentItem from coming back here, since SelectSlot renders again.
    if (!rendering_) SelectSlot(item ? listSlots->indexOfTopLevelItem(item) + 1 : 0);
  });
  // Enter or a double click on a row shows its item, as the Show button does.
  connect(listSlots, &QTreeWidget::itemActivated, this, [this] { btnShowSlotClick(); });

  btnShowSlot = Button(this, "btnShowSlot", QRect(8, 220, 130, 24));
  btnEmptySlot = Button(this, "btnEmptySlot", QRect(144, 220, 130, 24));
  btnCopyCode = Button(this, "btnCopyCode", QRect(406, 220, 144, 24));
  btnPasteCode = Button(this, "btnPasteCode", QRect(554, 220, 144, 24));
  connect(btnShowSlot, &QPushButton::clicked, this, &LoadoutPage::btnShowSlotClick);
  connect(btnEmptySlot, &QPushButton::clicked, this, &LoadoutPage::btnEmptySlotClick);
  connect(btnCopyCode, &QPushButton::clicked, this, &LoadoutPage::btnCopyCodeClick);
  connect(btnPasteCode, &QPushButton::clicked, this, &LoadoutPage::btnPasteCodeClick);
  // Paste reaches the page and all its children; Copy is bound to the list alone, so Ctrl+C in the
  // name field still copies its text.
  auto* paste = new QShortcut(QKeySequence::Paste, this, this, &LoadoutPage::btnPasteCodeClick);
  paste->setContext(Qt::WidgetWithChildrenShortcut);
  // The list copies the loadout as it takes one, by its code.
  auto* copy = new QShortcut(QKeySequence::Copy, listSlots, this, &LoadoutPage::btnCopyCodeClick);
  copy->setContext(Qt::WidgetShortcut);

  btnUndo = Button(this, "btnUndo", QRect(8, 250, 130, 24));
  btnRedo = Button(this, "btnRedo", QRect(144, 250, 130, 24));
  AttachUndoButtons(btnUndo, btnRedo);

  // Room for eight lines: the items not for the class share one line, wrapped when long.
  frPlan = Place(new QGroupBox(this), "frPlan", QRect(8, 282, 690, 194));
  labPlan = Place(new QLabel(frPlan), "labPlan", QRect(10, 22, 670, 132));
  labPlan->setWordWrap(true);
  labPlan->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labPlan->setTextFormat(Qt::PlainText);
  labPlan->setTextInteractionFlags(Qt::TextSelectableByMouse);
  btnApply = Button(frPlan, "btnApply", QRect(10, 160, 200, 26));
  connect(btnApply, &QPushButton::clicked, this, &LoadoutPage::btnApplyClick);

  labHelp = Place(new QLabel(this), "labHelp", QRect(8, 484, 690, 60));
  labHelp->setWordWrap(true);
  labHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  frTotals = Place(new QGroupBox(this), "frTotals", QRect(706, 4, 291, 551));
  labTotalsNote = Place(new QLabel(frTotals), "labTotalsNote", QRect(8, 20, 275, 48));
  labTotalsNote->setWordWrap(true);
  labTotalsNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  listTotals = Place(new QListWidget(frTotals), "listTotals", QRect(8, 72, 275, 471));
  listTotals->setItemDelegate(new KeepColourDelegate(listTotals));
  labTotalsNote->setBuddy(listTotals);
}

void LoadoutPage::CreateSetControls() {
  // The combo box is both the chooser and the rename field: choosing a row picks a set, typing
  // renames the chosen one.
  cmbSets = Place(new QComboBox(this), "cmbSets", QRect(72, 8, 196, 24));
  labSets = Place(new QLabel(this), "labSets", QRect(8, 8, 62, 24));
  labSets->setBuddy(cmbSets);
  cmbSets->setEditable(true);
  // Enter does not add the typed text as a new row; CommitTypedName renames the chosen set
  // instead.
  cmbSets->setInsertPolicy(QComboBox::NoInsert);
  // Enter names the chosen set, whatever the name: no completion from the other names, and no
  // jump to a set already so named.
  cmbSets->setDuplicatesEnabled(true);
  cmbSets->setCompleter(nullptr);
  cmbSets->setMaxVisibleItems(20);
  QLineEdit* name = cmbSets->lineEdit();
  name->setValidator(new SetNameValidator(name));
  name->installEventFilter(this);
  // activated fires only for a user's choice, never for RenderSets' setCurrentIndex.
  connect(cmbSets, &QComboBox::activated, this, [this](int index) { ChooseSet(index); });
  // One Enter may give both returnPressed and editingFinished; the second finds the name already
  // stored and RenameSet records no second step.
  connect(name, &QLineEdit::returnPressed, this, &LoadoutPage::CommitTypedName);
  connect(name, &QLineEdit::editingFinished, this, &LoadoutPage::CommitTypedName);

  btnNewSet = Button(this, "btnNewSet", QRect(274, 8, 90, 24));
  btnRenameSet = Button(this, "btnRenameSet", QRect(368, 8, 116, 24));
  btnDuplicateSet = Button(this, "btnDuplicateSet", QRect(488, 8, 106, 24));
  btnDeleteSet = Button(this, "btnDeleteSet", QRect(598, 8, 100, 24));
  connect(btnNewSet, &QPushButton::clicked, this, [this] { NewSet(); });
  connect(btnRenameSet, &QPushButton::clicked, this, [this] {
    // The button only readies the field; the rename happens when the typed name is committed.
    cmbSets->lineEdit()->setFocus(Qt::OtherFocusReason);
    cmbSets->lineEdit()->selectAll();
  });
  connect(btnDuplicateSet, &QPushButton::clicked, this, &LoadoutPage::DuplicateSet);
  connect(btnDeleteSet, &QPushButton::clicked, this, &LoadoutPage::DeleteSet);

  btnTakeOrphan = Button(this, "btnTakeOrphan", QRect(280, 250, 120, 24));
  // The menu is filled by RenderSets, and the button stays hidden until there are orphaned sets.
  btnTakeOrphan->setMenu(new QMenu(btnTakeOrphan));
  btnTakeOrphan->hide();
  btnCopyBuild = Button(this, "btnCopyBuild", QRect(406, 250, 144, 24));
  connect(btnCopyBuild, &QPushButton::clicked, this, &LoadoutPage::btnCopyBuildClick);
  auto* copyBuild = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this, this,
                                  &LoadoutPage::btnCopyBuildClick);
  copyBuild->setContext(Qt::WidgetWithChildrenShortcut);
}

// Render and RenderSets produce translated text, so they are run again here.
void LoadoutPage::Retranslate() {
  labSets->setText(tr("Комплект:"));
  cmbSets->setAccessibleName(tr("Комплекты персонажа"));
  cmbSets->setToolTip(
      tr("Комплекты текущего персонажа. В поле можно набрать новое имя выбранного "
         "комплекта: Enter сохранит его, Esc вернёт прежнее."));
  cmbSets->lineEdit()->setPlaceholderText(tr("нет комплектов"));
  Caption(btnNewSet, tr("Новый"),
          tr("Начать новый пустой комплект этого персонажа; его имя можно сразу набрать"));
  Caption(btnRenameSet, tr("Переименовать"),
          tr("Набрать новое имя выбранного комплекта (Enter — сохранить, Esc — оставить "
             "прежнее)"));
  Caption(btnDuplicateSet, tr("Дублировать"),
          tr("Копия выбранного комплекта, чтобы менять её, не трогая этот"));
  Caption(btnDeleteSet, tr("Удалить"), tr("Удалить выбранный комплект (Ctrl+Z вернёт его)"));

  listSlots->setAccessibleName(tr("Части комплекта"));
  listSlots->setHeaderLabels(
      {tr("Часть"), tr("Предмет"), tr("Класс"), "STR", "INT", "DEX", tr("Уровень")});
  Caption(btnShowSlot, tr("Показать"),
          tr("Показать предмет с заточкой на странице «Экипировка» (Enter, двойной щелчок)"));
  Caption(btnEmptySlot, tr("Убрать"), tr("Убрать предмет из комплекта (Delete)"));
  Caption(btnCopyCode, tr("Копировать код"),
          tr("Копировать код всего комплекта, чтобы поделиться им (Ctrl+C в списке частей)"));
  Caption(btnPasteCode, tr("Вставить код"),
          tr("Взять комплект из кода в буфере обмена вместо этого, а из кода сборки — добавить "
             "в список персонажа со всеми его комплектами (Ctrl+V; Ctrl+Z вернёт прежнее)"));
  // Their tips name the step they take back or do again (UndoHistory).
  for (const auto& [button, caption] :
       {std::pair{btnUndo, tr("Отменить")}, std::pair{btnRedo, tr("Повторить")}}) {
    // Only captions here: the undo history sets the tips.
    button->setText(caption);
    button->setAccessibleName(caption);
  }
  // Its tip lists the sets it offers (RenderSets).
  btnTakeOrphan->setText(tr("Ничьи комплекты"));
  btnTakeOrphan->setAccessibleName(btnTakeOrphan->text());
  Caption(btnCopyBuild, tr("Копировать сборку"),
          tr("Копировать код персонажа со всеми его комплектами одной строкой, чтобы "
             "поделиться сборкой (Ctrl+Shift+C)"));

  frPlan->setTitle(tr("С какого уровня и куда очки"));
  labPlan->setAccessibleName(tr("План"));
  labHelp->setText(
      tr("Предметы кладёт в комплект кнопка «В комплект» (Ctrl+K) на странице «Экипировка», "
         "вместе с заточкой, слотами и крафтом. У каждого персонажа свои комплекты; комплект "
         "судит текущего персонажа: его класс, ранги и характеристики. Цвета — как на "
         "карточке: белое хватает, красное нет, серое не для этого класса."));
  frTotals->setTitle(tr("Сумма по предметам комплекта"));
  labTotalsNote->setText(
      tr("Строки карточек предметов, сложенные вместе. К значениям персонажа они не "
         "прибавлены."));
  listTotals->setAccessibleName(tr("Сумма по предметам комплекта"));

  // What the view and the sets say, and the lines shown on the equipment page.
  Render();
  RenderSets();
  ShowSwapLine();
  // The equipment note is kept as a function so it can be said again in the new language.
  if (equipment_ && loadoutNote_) equipment_->ShowLoadoutNote(loadoutNote_());
}

void LoadoutPage::CreateTabOrder() {
  // Keyboard order follows the layout: set controls, then the slot table and its buttons, then the
  // plan and totals.
  SetTabOrder(this, {cmbSets, btnNewSet, btnRenameSet, btnDuplicateSet, btnDeleteSet, listSlots,
                     btnShowSlot, btnEmptySlot, btnCopyCode, btnPasteCode, btnUndo, btnRedo,
                     btnTakeOrphan, btnCopyBuild, btnApply, listTotals});
}

// Filters the name field and the slot table, installed on both when they were made.
bool LoadoutPage::eventFilter(QObject* watched, QEvent* event) {
  // Esc in the chooser's field puts the chosen set's name back.
  if (cmbSets && watched == cmbSets->lineEdit() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // RenderSets writes the stored name over the typed one; returning true keeps the combo box
    // from also acting on Esc.
    RenderSets();
    cmbSets->lineEdit()->selectAll();
    return true;
  }
  if (watched == listSlots && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Delete or Backspace in the table empties the selected slot, as the Remove button does.
    if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
      btnEmptySlotClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The book is keyed by the roster's current id, so a character change shows another character's
// sets.
const CharacterSets& LoadoutPage::CurrentSets() const { return book_.Of(roster_.CurrentId()); }

LoadoutPage::SetsStep LoadoutPage::State() const {
  // The undo snapshot holds the id, a copy of that character's sets, and the orphans, since
  // TakeOrphan changes both.
  return {roster_.CurrentId(), CurrentSets(), book_.Orphans()};
}

// Returns the part filled, or 0 when the item has no part; then nothing is stored and no step is
// recorded.
int LoadoutPage::Put(const SharedItem& item) {
  const SetsStep before = State();
  const int part = view_.Put(item);
  if (part == 0) return 0;
  StoreGear(before, tr("В комплект"));
  return part;
}

std::string LoadoutPage::FirstSetName() {
  return tr("Комплект", "the name of a character's first set, and of a new one").toStdString();
}

CharacterSets LoadoutPage::WithGear(CharacterSets sets, const Loadout& gear) {
  // With no sets yet the gear becomes a first set, chosen at index 0; otherwise it overwrites the
  // chosen set's gear.
  if (sets.Sets.empty())
    sets = CharacterSets{{NamedSet{FirstSetName(), gear}}, 0};
  else
    sets.Sets[sets.Chosen].Gear = gear;
  return sets;
}

// The book is updated before RecordStep compares it with the snapshot, and LoadoutChanged comes
// last, so listeners see the stored state.
void LoadoutPage::StoreGear(const SetsStep& before, const QString& text) {
  book_.Put(before.Id, WithGear(before.Sets, view_.Current()));
  view_.Evaluate(currentCharacter_());
  Render();
  RenderSets();
  RecordStep(before, text);
  emit LoadoutChanged();
}

// For edits of the set list: ShowChosen reloads view_ from the newly chosen set before the step is
// recorded.
void LoadoutPage::ChangeSets(const CharacterSets& sets, const QString& text) {
  const SetsStep before = State();
  book_.Put(before.Id, sets);
  ShowChosen();
  RecordStep(before, text);
}

// Writes the loadout into the chosen set without recording an undo step.
void LoadoutPage::Restore(const Loadout& loadout) {
  book_.Put(roster_.CurrentId(), WithGear(CurrentSets(), loadout));
  ShowChosen();
}

void LoadoutPage::RestoreSession(const SessionStore& store) {
  // The one loadout an older Velmora remembered becomes the current character's first set, once:
  // the session no longer keeps it.
  if (const LoadoutSession session = LoadoutSession::Read(store, db_); session.Gear) {
    CharacterSets sets = CurrentSets();
    const bool kept = std::any_of(sets.Sets.begin(), sets.Sets.end(),
                                  [&](const NamedSet& set) { return set.Gear == *session.Gear; });
    // The old loadout is added only when no set already holds the same gear and the character has
    // room; it goes first and becomes the chosen one.
    if (!kept && sets.Sets.size() < kMaxSetsPerCharacter) {
      sets.Sets.insert(sets.Sets.begin(), NamedSet{FirstSetName(), *session.Gear});
      sets.Chosen = 0;
      book_.Put(roster_.CurrentId(), std::move(sets));
    }
  }
  ShowChosen();
}

void LoadoutPage::SaveSession(SessionStore& /*store*/) const {
  // The sets and the one chosen of each character are kept in the sets file.
}

// Returns an empty string when nothing needs writing or the write worked, else the message to
// show.
QString LoadoutPage::SaveFiles() {
  // A roster that could not be read whole is not written, and its sets stay as they were.
  if (!setsFile_ || roster_.ReadFailed()) return {};
  if (auto written = setsFile_->Write(roster_, book_.ForFile(roster_)); !written)
    return Said(written.error().Message);
  return {};
}

void LoadoutPage::Link(const std::vector<Page*>& pages) {
  // Only an equipment page and a character page are wired; any other page in the list is passed
  // over.
  for (Page* page : pages) {
    if (auto* equipment = qobject_cast<EquipmentPage*>(page)) {
      equipment_ = equipment;
      // What the card's item would change in the set, whenever either changes.
      connect(equipment, &EquipmentPage::ViewedItemChanged, this, [this](const SharedItem& item) {
        viewed_ = item;
        ShowSwapLine();
      });
      // Putting, emptying or reloading the gear also changes what a swap would do, so the swap
      // line follows LoadoutChanged.
      connect(this, &LoadoutPage::LoadoutChanged, this, &LoadoutPage::ShowSwapLine);
      // The note under "В комплект" counts the filled parts, and names the part just filled.
      connect(this, &LoadoutPage::LoadoutChanged, this, [this] {
        ShowLoadoutNote([this] {
          return tr("В комплекте %1 из %2 частей").arg(view_.Current().Filled()).arg(kLoadoutParts);
        });
      });
      connect(equipment, &EquipmentPage::PutIntoLoadout, this, [this](const SharedItem& item) {
        // Read before Put so the note can name what the new item replaced.
        const SharedItem before = PartHolding(item);
        const int part = Put(item);
        if (part == 0) return;
        // The note names what the item took the place of, when it took one.
        const int filled = view_.Current().Filled();
        // Not a replacement when the slot was empty or the same item, with the same upgrades, was
        // put in again.
        const bool replaced = before.Item != 0 && before != item;
        // The values are captured, so the note can be said again later in another language with
        // the same numbers.
        ShowLoadoutNote([this, before, part, filled, replaced] {
          const QString count = tr("%1 из %2").arg(filled).arg(kLoadoutParts);
          return replaced ? tr("Вместо %1 (%2)").arg(ShownName(before), count)
                          : tr("В комплекте: %1 (%2)").arg(Said(LoadoutPartName(part)), count);
        });
      });
      connect(this, &LoadoutPage::ShowItem, equipment, [equipment](const SharedItem& item) {
        // The equipment page is brought forward only when it could show the item.
        if (equipment->ShowUpgradedItem(item.Item, item.State)) equipment->Reveal();
      });
    } else if (auto* characters = qobject_cast<CharacterPage*>(page)) {
      characters_ = characters;
      connect(this, &LoadoutPage::ApplyPlan, characters,
              [this, characters](int level, int str, int intl, int dex) {
                characters->ApplyPlan(level, str, intl, dex, this);
              });
      // The character page takes builds too: the character with its sets.
      characters->TakeCodesWith(
          [this, characters](const std::string& text) { return PasteBuild(text, characters); });
    }
  }
  // Now that the page is in its window: a sets file that could not be read is said once.
  if (readError_) {
    // Shown once here, now that the page is in a window; reset so a second Link does not repeat
    // it.
    messages_.Error(window(), GeneralErrorCaption(), Said(*readError_));
    readError_.reset();
  }
}

SharedItem LoadoutPage::PartHolding(const SharedItem& item) const {
  const int part = LoadoutPart(db_, item.Item);
  // The range check keeps items without a part, whose part is 0, from indexing Slots; they get an
  // empty SharedItem.
  return part >= 1 && part <= kLoadoutParts ? view_.Current().Slots[part] : SharedItem{};
}

QString LoadoutPage::ShownName(const SharedItem& item) const {
  return QString::fromStdString(UpgradedName(db_.Equipment[item.Item].Name, item.State.Upgrade));
}

// Puts back both the character's sets and the orphans; step.Id may be another character, and
// ShowChosen still shows the current one's.
void LoadoutPage::RestoreStep(const SetsStep& step) {
  book_.Put(step.Id, step.Sets);
  book_.PutOrphans(step.Orphans);
  ShowChosen();
}

void LoadoutPage::RecordStep(const SetsStep& before, const QString& text) {
  SetsStep after{before.Id, book_.Of(before.Id), book_.Orphans()};
  // A step that changed nothing, such as putting an item in again over itself, is not recorded.
  if (before == after) return;
  // The first action restores a snapshot for undo or redo, the second brings this page into view.
  History().Push<SetsStep>([this](const SetsStep& step) { RestoreStep(step); },
                           [this] { Reveal(); }, before, std::move(after), text);
}

void LoadoutPage::NoteCurrent() {
  // A character not yet saved in the roster has its current values noted in the book.
  if (!roster_.CurrentSaved()) book_.NoteUnsaved(roster_.CurrentId(), currentCharacter_());
}

void LoadoutPage::ShowChosen() {
  NoteCurrent();
  // Remembers whose sets are shown, so CurrentCharacterChanged can tell a new character from new
  // stats.
  shownId_ = roster_.CurrentId();
  const CharacterSets& sets = CurrentSets();
  // A character with no sets is shown an empty loadout.
  view_.Replace(sets.Sets.empty() ? Loadout{} : sets.Sets[sets.Chosen].Gear);
  view_.Evaluate(currentCharacter_());
  Render();
  RenderSets();
  emit LoadoutChanged();
}

// Called when the current character, or its values, change.
void LoadoutPage::CurrentCharacterChanged() {
  NoteCurrent();
  // Another character: its own sets.
  if (roster_.CurrentId() != shownId_) {
    ShowChosen();
    return;
  }
  // Same character with other values: the gear stays, only its needs and the swap line are worked
  // out again.
  view_.Evaluate(currentCharacter_());
  Render();
  ShowSwapLine();
}

void LoadoutPage::ShowLoadoutNote(std::function<QString()> note) {
  // Kept so Retranslate can ask for the text again; shown at once when the equipment page is
  // linked.
  loadoutNote_ = std::move(note);
  if (equipment_) equipment_->ShowLoadoutNote(loadoutNote_());
}

void LoadoutPage::ShowSwapLine() {
  if (!equipment_) return;
  // No item on the card, or no change worked out, clears both lines on the equipment page.
  const std::optional<SwapChange> change =
      viewed_.Item == 0 ? std::nullopt
                        : WhatASwapChanges(db_, view_.Current(), viewed_, currentCharacter_());
  if (!change) {
    equipment_->ShowSwapLine({}, {});
    return;
  }
  QList<QPair<bool, QString>> totals;
  for (const TotalChange& total : change->Totals)
    totals.append({total.What == TotalChange::Kind::Better, Said(total.Text)});
  equipment_->ShowSwapLine(Said(SwapNeedsText(*change)), totals);
}

void LoadoutPage::ChooseSet(int index) {
  CharacterSets sets = CurrentSets();
  // An index outside the list, such as -1 from an emptied box, is ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= sets.Sets.size()) return;
  if (static_cast<std::size_t>(index) != sets.Chosen) {
    // Which set is shown is no change to step back from.
    sets.Chosen = static_cast<std::size_t>(index);
    book_.Put(roster_.CurrentId(), std::move(sets));
  }
  ShowChosen();
}

// Nothing happens when the character already has the most sets allowed.
void LoadoutPage::NewSet(const QString& name) {
  CharacterSets sets = CurrentSets();
  if (sets.Sets.size() >= kMaxSetsPerCharacter) return;
  const std::string wanted = name.trimmed().toStdString();
  // A set's name is said in the interface's language when the set is made, and kept as it is.
  sets.Sets.push_back(
      NamedSet{ValidSetName(wanted) ? wanted : FreeSetName(sets, FirstSetName()), Loadout{}});
  // The new set is last and becomes the chosen one.
  sets.Chosen = sets.Sets.size() - 1;
  ChangeSets(sets, tr("Новый комплект"));
  // The name is ready to be typed over.
  cmbSets->lineEdit()->setFocus(Qt::OtherFocusReason);
  cmbSets->lineEdit()->selectAll();
}

// Returns false for a name that is not valid, so the caller can put the stored name back.
bool LoadoutPage::RenameSet(const QString& name) {
  const std::string wanted = name.trimmed().toStdString();
  if (!ValidSetName(wanted)) return false;
  CharacterSets sets = CurrentSets();
  if (sets.Sets.empty()) {
    // With no sets, a typed name makes a first set under that name.
    NewSet(name);
    return true;
  }
  if (sets.Sets[sets.Chosen].Name == wanted) return true;
  sets.Sets[sets.Chosen].Name = wanted;
  ChangeSets(sets, tr("Переименовать комплект"));
  return true;
}

void LoadoutPage::CommitTypedName() {
  // Ignored while the page itself rewrites the field.
  if (rendering_) return;
  const QString typed = cmbSets->lineEdit()->text();
  const CharacterSets& sets = CurrentSets();
  // An empty field over no sets is nothing typed.
  if (sets.Sets.empty() && typed.trimmed().isEmpty()) return;
  // A refused name is replaced in the field by the chosen set's stored name.
  if (!RenameSet(typed)) RenderSets();
}

void LoadoutPage::DuplicateSet() {
  CharacterSets sets = CurrentSets();
  if (sets.Sets.empty() || sets.Sets.size() >= kMaxSetsPerCharacter) return;
  NamedSet copy = sets.Sets[sets.Chosen];
  // "Финал" → "Финал (копия)", cut to fit and made unique.
  copy.Name =
      FreeSetName(sets, copy.Name, tr(" (копия)", "after a copied set's name").toStdString());
  // The copy goes right after its original and becomes the chosen set.
  sets.Sets.insert(sets.Sets.begin() + static_cast<std::ptrdiff_t>(sets.Chosen) + 1,
                   std::move(copy));
  ++sets.Chosen;
  ChangeSets(sets, tr("Дублировать комплект"));
}

void LoadoutPage::DeleteSet() {
  CharacterSets sets = CurrentSets();
  if (sets.Sets.empty()) return;
  sets.Sets.erase(sets.Sets.begin() + static_cast<std::ptrdiff_t>(sets.Chosen));
  // The chosen index stays, so the next set moves into its place; when the last one goes it steps
  // back: deleting index 2 of three sets chooses 1.
  sets.Chosen = sets.Sets.empty() ? 0 : std::min(sets.Chosen, sets.Sets.size() - 1);
  ChangeSets(sets, tr("Удалить комплект"));
}

void LoadoutPage::TakeOrphan(std::size_t index) {
  const SetsStep before = State();
  // A stale menu index is ignored.
  if (index >= before.Orphans.size()) return;
  CharacterSets sets = before.Sets;
  const OrphanSets& orphan = before.Orphans[index];
  // All of an orphan's sets are taken or none; the warning says how many sets must go first, the
  // sum less the limit.
  if (sets.Sets.size() + orphan.Sets.Sets.size() > kMaxSetsPerCharacter) {
    messages_.Warning(window(), ApplicationTitle(),
                      tr("У персонажа может быть не больше %1 комплектов: освободите место для "
                         "ещё %2.")
                          .arg(kMaxSetsPerCharacter)
                          .arg(sets.Sets.size() + orphan.Sets.Sets.size() - kMaxSetsPerCharacter));
    return;
  }
  const std::size_t first = sets.Sets.size();
  for (const NamedSet& set : orphan.Sets.Sets)
    sets.Sets.push_back(NamedSet{FreeSetName(sets, set.Name), set.Gear});
  // The orphan's chosen set stays chosen, shifted past the sets the character already had.
  sets.Chosen = first + orphan.Sets.Chosen;
  std::vector<OrphanSets> orphans = before.Orphans;
  orphans.erase(orphans.begin() + static_cast<std::ptrdiff_t>(index));
  book_.Put(before.Id, std::move(sets));
  // Both the character's sets and the orphans change, and the one step undoes both.
  book_.PutOrphans(std::move(orphans));
  ShowChosen();
  RecordStep(before, tr("Взять ничьи комплекты"));
}

void LoadoutPage::btnCopyBuildClick() {
  // A character with no sets has no build to copy.
  if (CurrentSets().Sets.empty()) return;
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(BuildCode(currentCharacter_(), CurrentSets())));
  ShowDoneNote(btnCopyBuild, tr("Код сборки скопирован в буфер обмена"));
}

// Returns true when the text was handled as a build, even when it was refused; false lets the
// caller read it as another kind of code.
bool LoadoutPage::PasteBuild(const std::string& text, Page* madeOn) {
  const auto build = ReadBuildCode(text, db_);
  if (!build) {
    using Kind = ShareCodeError::Kind;
    const Kind what = build.error().What;
    // Another code, or none: the page's own reader says what it is.
    if (what == Kind::WrongKind || what == Kind::NotACode || what == Kind::Empty) return false;
    messages_.Warning(window(), ApplicationTitle(), Said(build.error().Message));
    return true;
  }
  if (!characters_) {
    messages_.Warning(window(), ApplicationTitle(),
                      tr("Сборку можно добавить только в список персонажей."));
    return true;
  }
  // The sets wait under the id the character will have; a full roster takes neither.
  const EntryId id = roster_.NextId();
  // The sets are stored under the id the new character will get, so they are found when it
  // appears.
  book_.Put(id, build->Sets);
  if (!characters_->AddSharedCharacter(build->Character, tr("Сборка из кода"), madeOn)) {
    // The character was not added, so the sets stored for its id are cleared again.
    book_.Put(id, CharacterSets{});
    return true;
  }
  // Adding may have made the new character current; its sets are shown then.
  if (roster_.CurrentId() != shownId_) ShowChosen();
  return true;
}

void LoadoutPage::SelectSlot(int part) {
  view_.Select(part);
  Render();
}

void LoadoutPage::btnShowSlotClick() {
  const int part = view_.Selected();
  // Nothing to show without a selected part or with an empty slot.
  if (part == 0 || view_.Current().Slots[part].Item == 0) return;
  emit ShowItem(view_.Current().Slots[part]);
}

void LoadoutPage::btnEmptySlotClick() {
  const SetsStep before = State();
  // No step when nothing was emptied.
  if (!view_.EmptySlot(view_.Selected())) return;
  StoreGear(before, tr("Убрать из комплекта"));
}

void LoadoutPage::btnCopyCodeClick() {
  // An empty loadout has no code to copy.
  if (view_.Current().Empty()) return;
  QGuiApplication::clipboard()->setText(QString::fromStdString(LoadoutCode(view_.Current())));
  ShowDoneNote(btnCopyCode, tr("Код комплекта скопирован в буфер обмена"));
}

void LoadoutPage::btnPasteCodeClick() {
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  // A build code takes precedence; only other text is read as a loadout code.
  if (PasteBuild(text, this)) return;
  const auto loadout = ReadLoadoutCode(text, db_);
  if (!loadout) {
    messages_.Warning(window(), ApplicationTitle(), Said(loadout.error().Message));
    return;
  }
  const SetsStep before = State();
  // The pasted loadout replaces the shown one whole, then is stored in the chosen set as one step.
  view_.Replace(*loadout);
  StoreGear(before, tr("Комплект из кода"));
}

void LoadoutPage::btnApplyClick() {
  if (!view_.CanApply()) return;
  const StatPlan& plan = view_.Applied();
  // Stats 1..3 are STR, INT and DEX, as in kStatNames.
  emit ApplyPlan(plan.Level, plan.Stats[1], plan.Stats[2], plan.Stats[3]);
}

QString LoadoutPage::ApplyTip() const {
  const StatPlan& plan = view_.Applied();
  // Without a plan to apply, the tip says what the button would do.
  if (!view_.CanApply())
    return tr("Поставить персонажу уровень и характеристики плана, когда комплект ему по силам");
  const QString stats = QStringLiteral("STR %1, INT %2, DEX %3")
                            .arg(plan.Stats[1])
                            .arg(plan.Stats[2])
                            .arg(plan.Stats[3]);
  return (view_.RaisesLevel()
              ? tr("Поднять персонажа до уровня %1 и поставить %2, как «сброс» и ввод "
                   "характеристик (Ctrl+Z вернёт прежнее)")
              : tr("Оставить уровень %1 и поставить %2, как «сброс» и ввод характеристик; "
                   "остальные очки свободны (Ctrl+Z вернёт прежнее)"))
      .arg(plan.Level)
      .arg(stats);
}

// Rewrites the set chooser and the set buttons from the book; rendering_ keeps the change from
// being taken as typing.
void LoadoutPage::RenderSets() {
  const QScopedValueRollback<bool> guard(rendering_, true);
  const CharacterSets& sets = CurrentSets();
  QStringList names;
  for (const NamedSet& set : sets.Sets) names << QString::fromStdString(set.Name);
  QStringList shown;
  for (int k = 0; k < cmbSets->count(); ++k) shown << cmbSets->itemText(k);
  // The rows are rebuilt only when the names differ, so an open list is not cleared for nothing.
  if (names != shown) {
    cmbSets->clear();
    cmbSets->addItems(names);
  }
  // With no sets the index is -1 and the field shows its placeholder.
  cmbSets->setCurrentIndex(sets.Sets.empty() ? -1 : static_cast<int>(sets.Chosen));
  // The chosen set's name is written over anything typed in the field.
  cmbSets->lineEdit()->setText(sets.Sets.empty() ? QString() : names[cmbSets->currentIndex()]);
  const bool any = !sets.Sets.empty();
  // Room means fewer sets than allowed; New needs room, Duplicate needs a set and room, the rest
  // need a set.
  const bool room = sets.Sets.size() < kMaxSetsPerCharacter;
  btnNewSet->setEnabled(room);
  btnRenameSet->setEnabled(any);
  btnDuplicateSet->setEnabled(any && room);
  btnDeleteSet->setEnabled(any);
  btnCopyBuild->setEnabled(any);

  // Sets whose character is gone, offered under its name until taken.
  const std::vector<OrphanSets>& orphans = book_.Orphans();
  btnTakeOrphan->setVisible(!orphans.empty());
  QMenu* menu = btnTakeOrphan->menu();
  menu->clear();
  QStringList lines;
  for (std::size_t k = 0; k < orphans.size(); ++k) {
    const OrphanSets& orphan = orphans[k];
    const std::uint8_t klass = orphan.Character.Class;
    const QString who =
        QString::fromStdString(orphan.Character.GetName()) +
        (klass != 0 && db_.CharacterClasses.Has(klass)
             ? QStringLiteral(" (%1)").arg(QString::fromStdString(db_.CharacterClasses[klass].Name))
             : QString());
    QStringList setNames;
    for (const NamedSet& set : orphan.Sets.Sets) setNames << QString::fromStdString(set.Name);
    const QString line = QStringLiteral("%1: %2").arg(who, setNames.join(QStringLiteral(", ")));
    lines << line;
    // The menu is rebuilt on every RenderSets, so the index k matches the current list of orphans.
    menu->addAction(line, this, [this, k] { TakeOrphan(k); });
  }
  const QString tip = tr("Комплекты персонажей, которых больше нет в списке. Выбранные отдаются "
                         "текущему персонажу (Ctrl+Z вернёт их):\n%1")
                          .arg(lines.join('\n'));
  btnTakeOrphan->setToolTip(orphans.empty() ? QString() : tip);
  btnTakeOrphan->setAccessibleDescription(orphans.empty() ? QString()
                                                          : lines.join(QStringLiteral("; ")));
}

// Fills the slot table, buttons, plan and totals from view_; rendering_ keeps setCurrentItem from
// selecting a part again.
void LoadoutPage::Render() {
  const QScopedValueRollback<bool> guard(rendering_, true);
  const auto& rows = view_.Rows();
  const CharacterType& c = currentCharacter_();
  // Bound by the view's rows too, so a shorter row list leaves the remaining rows untouched.
  for (int row = 0; row <= kNeedsRow && row < static_cast<int>(rows.size()); ++row) {
    const LoadoutView::Row& shown = rows[row];
    QTreeWidgetItem* item = listSlots->topLevelItem(row);
    item->setText(kPart, Said(shown.Part));
    const QString name = Said(shown.Item);
    item->setText(kItem, name);
    item->setToolTip(kItem, name);
    // An empty slot's text is grey; a filled one is white.
    item->setForeground(kItem, ToQColor(shown.Empty ? kGrey : kWhite));
    item->setText(kUse, Said(shown.Use.Text));
    item->setForeground(kUse,
                        ToQColor(shown.Use.State == LoadoutView::Mark::Unmet ? kRed : kWhite));
    for (int k = 1; k <= 3; ++k) {
      const LoadoutView::Cell& cell = shown.Req[k];
      const int column = kSTR + k - 1;
      item->setText(column, Said(cell.Text));
      item->setForeground(column, ToQColor(MarkColour(cell.State)));
      QString tip, spoken = item->text(column);
      // Cells that carry no mark get no tip, and their spoken text is their bare text.
      if (cell.State != LoadoutView::Mark::None) {
        const int have = StatOf(c, k);
        const int need =
            row < kNeedsRow ? view_.Needs().Slots[row + 1].Req[k] : view_.Needs().Req[k];
        // Tells the shortfall: with 40 against a need of 55 the tip ends "не хватает 15".
        tip = MeetsRequirement(have, need) ? tr("%1 персонажа: %2").arg(kStatNames[k]).arg(have)
                                           : tr("%1 персонажа: %2, не хватает %3")
                                                 .arg(kStatNames[k])
                                                 .arg(have)
                                                 .arg(need - have);
        // What the colour says, for screen readers too.
        spoken = (cell.State == LoadoutView::Mark::Unmet ? tr("%1 %2, не хватает")
                                                         : QStringLiteral("%1 %2"))
                     .arg(kStatNames[k], spoken);
      }
      item->setToolTip(column, tip);
      item->setData(column, Qt::AccessibleTextRole, spoken);
    }
    item->setText(kLevel, QString::fromStdString(shown.Level));
  }
  const int selected = view_.Selected();
  // Part p is row p - 1; no part selected clears the current item.
  listSlots->setCurrentItem(selected == 0 ? nullptr : listSlots->topLevelItem(selected - 1));
  // Show and Remove need a selected part that holds an item.
  const bool filled = selected != 0 && view_.Current().Slots[selected].Item != 0;
  btnShowSlot->setEnabled(filled);
  btnEmptySlot->setEnabled(filled);
  btnCopyCode->setEnabled(!view_.Current().Empty());

  QStringList lines;
  for (const Phrase& line : view_.PlanLines()) lines << Said(line);
  labPlan->setText(lines.join('\n'));
  // The name stays the caption; the text reaches screen readers as the description.
  labPlan->setAccessibleDescription(labPlan->text());
  btnApply->setEnabled(view_.CanApply());
  const QString apply = Said(view_.ApplyCaption());
  btnApply->setText(apply);
  btnApply->setAccessibleName(apply);
  btnApply->setToolTip(ApplyTip());

  // The totals are rebuilt on each render: crafted lines in the craft colour, and what was left
  // out appended in grey.
  listTotals->clear();
  for (const LoadoutTotal& total : view_.Totals()) {
    auto* line = new QListWidgetItem(QString::fromStdString(total.Text()), listTotals);
    if (total.From == LoadoutTotal::Source::Craft) line->setForeground(ToQColor(kCraftColour));
  }
  for (const Phrase& text : view_.LeftOutOfTotals())
    (new QListWidgetItem(Said(text), listTotals))->setForeground(ToQColor(kGrey));
}

}  // namespace velmora
