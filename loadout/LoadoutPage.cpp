#include "loadout/LoadoutPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QShortcut>
#include <utility>

#include "character/CharacterPage.h"
#include "equipment/CardContent.h"
#include "equipment/EquipmentPage.h"
#include "equipment/ItemCard.h"
#include "gamedb/GameDatabase.h"
#include "loadout/LoadoutCode.h"
#include "loadout/LoadoutSession.h"
#include "ui/Controls.h"
#include "ui/KeepColourDelegate.h"
#include "ui/ProgramTitle.h"
#include "ui/UndoHistory.h"

namespace velmora {

namespace {

// The table is coloured as the card colours its lines.
QColor ToQColor(Colour colour) { return QColor(colour.R, colour.G, colour.B); }

enum Column { kPart, kItem, kUse, kSTR, kINT, kDEX, kLevel, kColumns };
constexpr int kNeedsRow = kLoadoutParts;  // the line under the seven parts
constexpr int kRowHeight = 18;

const char* const kStatNames[] = {"", "STR", "INT", "DEX"};

QPushButton* Button(QWidget* parent, const char* name, QRect place, const QString& caption,
                    const QString& tip) {
  auto* button = Place(new QPushButton(caption, parent), name, place);
  button->setAccessibleName(caption);
  button->setToolTip(tip);
  return button;
}

}  // namespace

PageEntry LoadoutPage::Entry() {
  return {80, "pgLoadout", QStringLiteral("Комплект"), [](const PageContext& context) {
            return new LoadoutPage(context.Db, context.CurrentCharacter, context.Messages);
          }};
}

LoadoutPage::LoadoutPage(const GameDatabase& db, CurrentCharacter currentCharacter,
                         MessageBoxes& messages, QWidget* parent)
    : Page(parent),
      db_(db),
      currentCharacter_(std::move(currentCharacter)),
      messages_(messages),
      view_(db) {
  CreateControls();
  CreateTabOrder();
  view_.Evaluate(currentCharacter_());
  Render();
}

void LoadoutPage::CreateControls() {
  listSlots = Place(new QTreeWidget(this), "listSlots", QRect(8, 8, 690, 172));
  listSlots->setAccessibleName(QStringLiteral("Части комплекта"));
  listSlots->setColumnCount(kColumns);
  listSlots->setHeaderLabels({QStringLiteral("Часть"), QStringLiteral("Предмет"),
                              QStringLiteral("Класс"), "STR", "INT", "DEX",
                              QStringLiteral("Уровень")});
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
  listSlots->topLevelItem(kNeedsRow)->setFlags(Qt::ItemIsEnabled);
  // A selected row keeps its colours: an unmet need stays red.
  listSlots->setItemDelegate(new KeepColourDelegate(listSlots));
  listSlots->installEventFilter(this);
  connect(listSlots, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!rendering_) SelectSlot(item ? listSlots->indexOfTopLevelItem(item) + 1 : 0);
  });
  connect(listSlots, &QTreeWidget::itemActivated, this, [this] { btnShowSlotClick(); });

  btnShowSlot = Button(this, "btnShowSlot", QRect(8, 188, 130, 24), QStringLiteral("Показать"),
                       QStringLiteral("Показать предмет с заточкой на странице «Экипировка» "
                                      "(Enter, двойной щелчок)"));
  btnEmptySlot = Button(this, "btnEmptySlot", QRect(144, 188, 130, 24), QStringLiteral("Убрать"),
                        QStringLiteral("Убрать предмет из комплекта (Delete)"));
  btnCopyCode =
      Button(this, "btnCopyCode", QRect(406, 188, 144, 24), QStringLiteral("Копировать код"),
             QStringLiteral("Копировать код всего комплекта, чтобы поделиться им (Ctrl+C в "
                            "списке частей)"));
  btnPasteCode =
      Button(this, "btnPasteCode", QRect(554, 188, 144, 24), QStringLiteral("Вставить код"),
             QStringLiteral("Взять комплект из кода в буфере обмена вместо этого "
                            "(Ctrl+V; Ctrl+Z вернёт прежний)"));
  connect(btnShowSlot, &QPushButton::clicked, this, &LoadoutPage::btnShowSlotClick);
  connect(btnEmptySlot, &QPushButton::clicked, this, &LoadoutPage::btnEmptySlotClick);
  connect(btnCopyCode, &QPushButton::clicked, this, &LoadoutPage::btnCopyCodeClick);
  connect(btnPasteCode, &QPushButton::clicked, this, &LoadoutPage::btnPasteCodeClick);
  auto* paste = new QShortcut(QKeySequence::Paste, this, this, &LoadoutPage::btnPasteCodeClick);
  paste->setContext(Qt::WidgetWithChildrenShortcut);
  // The list copies the loadout as it takes one, by its code.
  auto* copy = new QShortcut(QKeySequence::Copy, listSlots, this, &LoadoutPage::btnCopyCodeClick);
  copy->setContext(Qt::WidgetShortcut);

  btnUndo = Button(this, "btnUndo", QRect(8, 218, 130, 24), QStringLiteral("Отменить"), {});
  btnRedo = Button(this, "btnRedo", QRect(144, 218, 130, 24), QStringLiteral("Повторить"), {});
  AttachUndoButtons(btnUndo, btnRedo);

  // Room for eight lines: the items not for the class share one line, wrapped when long.
  frPlan = Place(new QGroupBox(QStringLiteral("С какого уровня и куда очки"), this), "frPlan",
                 QRect(8, 252, 690, 194));
  labPlan = Place(new QLabel(frPlan), "labPlan", QRect(10, 22, 670, 132));
  labPlan->setWordWrap(true);
  labPlan->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labPlan->setTextFormat(Qt::PlainText);
  labPlan->setTextInteractionFlags(Qt::TextSelectableByMouse);
  labPlan->setAccessibleName(QStringLiteral("План"));
  btnApply = Button(frPlan, "btnApply", QRect(10, 160, 200, 26), QStringLiteral("Применить"), {});
  connect(btnApply, &QPushButton::clicked, this, &LoadoutPage::btnApplyClick);

  labHelp = Place(new QLabel(this), "labHelp", QRect(8, 456, 690, 60));
  labHelp->setWordWrap(true);
  labHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labHelp->setText(QStringLiteral(
      "Предметы кладёт в комплект кнопка «В комплект» (Ctrl+K) на странице «Экипировка», "
      "вместе с заточкой, слотами и крафтом. Комплект судит текущего персонажа: его класс, "
      "ранги и характеристики. Цвета — как на карточке: белое хватает, красное нет, серое "
      "не для этого класса."));

  frTotals = Place(new QGroupBox(QStringLiteral("Сумма по предметам комплекта"), this), "frTotals",
                   QRect(706, 4, 291, 551));
  labTotalsNote = Place(new QLabel(frTotals), "labTotalsNote", QRect(8, 20, 275, 48));
  labTotalsNote->setWordWrap(true);
  labTotalsNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labTotalsNote->setText(
      QStringLiteral("Строки карточек предметов, сложенные вместе. К "
                     "значениям персонажа они не прибавлены."));
  listTotals = Place(new QListWidget(frTotals), "listTotals", QRect(8, 72, 275, 471));
  listTotals->setItemDelegate(new KeepColourDelegate(listTotals));
  listTotals->setAccessibleName(QStringLiteral("Сумма по предметам комплекта"));
  labTotalsNote->setBuddy(listTotals);
}

void LoadoutPage::CreateTabOrder() {
  SetTabOrder(this, {listSlots, btnShowSlot, btnEmptySlot, btnCopyCode, btnPasteCode, btnUndo,
                     btnRedo, btnApply, listTotals});
}

bool LoadoutPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listSlots && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
      btnEmptySlotClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

int LoadoutPage::Put(const SharedItem& item) {
  const Loadout before = view_.Current();
  const int part = view_.Put(item);
  if (part == 0) return 0;
  view_.Evaluate(currentCharacter_());
  RecordStep(before, QStringLiteral("В комплект"));
  Render();
  emit LoadoutChanged();
  return part;
}

void LoadoutPage::Restore(const Loadout& loadout) { RestoreStep(loadout); }

void LoadoutPage::RestoreSession(const SessionStore& store) {
  if (const LoadoutSession session = LoadoutSession::Read(store, db_); session.Gear)
    Restore(*session.Gear);
}

void LoadoutPage::SaveSession(SessionStore& store) const {
  if (!view_.Current().Empty()) LoadoutSession{view_.Current()}.Write(store);
}

void LoadoutPage::Link(const std::vector<Page*>& pages) {
  for (Page* page : pages) {
    if (auto* equipment = qobject_cast<EquipmentPage*>(page)) {
      // The note under "В комплект" counts the filled parts, and names the part just filled.
      connect(this, &LoadoutPage::LoadoutChanged, equipment, [this, equipment] {
        equipment->ShowLoadoutNote(QStringLiteral("В комплекте %1 из %2 частей")
                                       .arg(view_.Current().Filled())
                                       .arg(kLoadoutParts));
      });
      connect(equipment, &EquipmentPage::PutIntoLoadout, this,
              [this, equipment](const SharedItem& item) {
                const SharedItem before = PartHolding(item);
                const int part = Put(item);
                if (part == 0) return;
                // The note names what the item took the place of, when it took one.
                const QString count =
                    QStringLiteral("%1 из %2").arg(view_.Current().Filled()).arg(kLoadoutParts);
                equipment->ShowLoadoutNote(
                    before.Item != 0 && before != item
                        ? QStringLiteral("Вместо %1 (%2)").arg(ShownName(before), count)
                        : QStringLiteral("В комплекте: %1 (%2)")
                              .arg(QString::fromStdString(LoadoutPartName(part)), count));
              });
      connect(this, &LoadoutPage::ShowItem, equipment, [equipment](const SharedItem& item) {
        if (equipment->ShowUpgradedItem(item.Item, item.State)) equipment->Reveal();
      });
    } else if (auto* characters = qobject_cast<CharacterPage*>(page)) {
      connect(this, &LoadoutPage::ApplyPlan, characters,
              [this, characters](int level, int str, int intl, int dex) {
                characters->ApplyPlan(level, str, intl, dex, this);
              });
    }
  }
}

SharedItem LoadoutPage::PartHolding(const SharedItem& item) const {
  const int part = LoadoutPart(db_, item.Item);
  return part >= 1 && part <= kLoadoutParts ? view_.Current().Slots[part] : SharedItem{};
}

QString LoadoutPage::ShownName(const SharedItem& item) const {
  return QString::fromStdString(UpgradedName(db_.Equipment[item.Item].Name, item.State.Upgrade));
}

void LoadoutPage::RestoreStep(const Loadout& loadout) {
  view_.Replace(loadout);
  view_.Evaluate(currentCharacter_());
  Render();
  emit LoadoutChanged();
}

void LoadoutPage::RecordStep(const Loadout& before, const QString& text) {
  if (before == view_.Current()) return;
  History().Push<Loadout>([this](const Loadout& step) { RestoreStep(step); }, [this] { Reveal(); },
                          before, view_.Current(), text);
}

void LoadoutPage::CurrentCharacterChanged() {
  view_.Evaluate(currentCharacter_());
  Render();
}

void LoadoutPage::SelectSlot(int part) {
  view_.Select(part);
  Render();
}

void LoadoutPage::btnShowSlotClick() {
  const int part = view_.Selected();
  if (part == 0 || view_.Current().Slots[part].Item == 0) return;
  emit ShowItem(view_.Current().Slots[part]);
}

void LoadoutPage::btnEmptySlotClick() {
  const Loadout before = view_.Current();
  if (!view_.EmptySlot(view_.Selected())) return;
  view_.Evaluate(currentCharacter_());
  RecordStep(before, QStringLiteral("Убрать из комплекта"));
  Render();
  emit LoadoutChanged();
}

void LoadoutPage::btnCopyCodeClick() {
  if (view_.Current().Empty()) return;
  QGuiApplication::clipboard()->setText(QString::fromStdString(LoadoutCode(view_.Current())));
  ShowDoneNote(btnCopyCode, QStringLiteral("Код комплекта скопирован в буфер обмена"));
}

void LoadoutPage::btnPasteCodeClick() {
  const auto loadout = ReadLoadoutCode(QGuiApplication::clipboard()->text().toStdString(), db_);
  if (!loadout) {
    messages_.Warning(window(), ApplicationTitle(),
                      QString::fromStdString(loadout.error().Message));
    return;
  }
  const Loadout before = view_.Current();
  view_.Replace(*loadout);
  view_.Evaluate(currentCharacter_());
  RecordStep(before, QStringLiteral("Комплект из кода"));
  Render();
  emit LoadoutChanged();
}

void LoadoutPage::btnApplyClick() {
  if (!view_.CanApply()) return;
  const StatPlan& plan = view_.Applied();
  emit ApplyPlan(plan.Level, plan.Stats[1], plan.Stats[2], plan.Stats[3]);
}

QString LoadoutPage::ApplyTip() const {
  const StatPlan& plan = view_.Applied();
  if (!view_.CanApply())
    return QStringLiteral(
        "Поставить персонажу уровень и характеристики плана, когда комплект "
        "ему по силам");
  const QString stats = QStringLiteral("STR %1, INT %2, DEX %3")
                            .arg(plan.Stats[1])
                            .arg(plan.Stats[2])
                            .arg(plan.Stats[3]);
  return view_.RaisesLevel() ? QStringLiteral(
                                   "Поднять персонажа до уровня %1 и поставить %2, как «сброс» и "
                                   "ввод характеристик (Ctrl+Z вернёт прежнее)")
                                   .arg(plan.Level)
                                   .arg(stats)
                             : QStringLiteral(
                                   "Оставить уровень %1 и поставить %2, как «сброс» и ввод "
                                   "характеристик; остальные очки свободны (Ctrl+Z вернёт прежнее)")
                                   .arg(plan.Level)
                                   .arg(stats);
}

void LoadoutPage::Render() {
  const QScopedValueRollback<bool> guard(rendering_, true);
  const auto& rows = view_.Rows();
  const CharacterType& c = currentCharacter_();
  for (int row = 0; row <= kNeedsRow && row < static_cast<int>(rows.size()); ++row) {
    const LoadoutView::Row& shown = rows[row];
    QTreeWidgetItem* item = listSlots->topLevelItem(row);
    item->setText(kPart, QString::fromStdString(shown.Part));
    item->setText(kItem, QString::fromStdString(shown.Item));
    item->setToolTip(kItem, QString::fromStdString(shown.Item));
    item->setForeground(kItem, ToQColor(shown.Empty ? kGrey : kWhite));
    item->setText(kUse, QString::fromStdString(shown.Use.Text));
    item->setForeground(kUse,
                        ToQColor(shown.Use.State == LoadoutView::Mark::Unmet ? kRed : kWhite));
    for (int k = 1; k <= 3; ++k) {
      const LoadoutView::Cell& cell = shown.Req[k];
      const int column = kSTR + k - 1;
      item->setText(column, QString::fromStdString(cell.Text));
      item->setForeground(column, ToQColor(MarkColour(cell.State)));
      QString tip, spoken = item->text(column);
      if (cell.State != LoadoutView::Mark::None) {
        const int have = StatOf(c, k);
        const int need =
            row < kNeedsRow ? view_.Needs().Slots[row + 1].Req[k] : view_.Needs().Req[k];
        tip = QStringLiteral("%1 персонажа: %2").arg(kStatNames[k]).arg(have);
        if (!MeetsRequirement(have, need))
          tip += QStringLiteral(", не хватает %1").arg(need - have);
        // What the colour says, for screen readers too.
        spoken = QStringLiteral("%1 %2").arg(kStatNames[k], spoken);
        if (cell.State == LoadoutView::Mark::Unmet) spoken += QStringLiteral(", не хватает");
      }
      item->setToolTip(column, tip);
      item->setData(column, Qt::AccessibleTextRole, spoken);
    }
    item->setText(kLevel, QString::fromStdString(shown.Level));
  }
  const int selected = view_.Selected();
  listSlots->setCurrentItem(selected == 0 ? nullptr : listSlots->topLevelItem(selected - 1));
  const bool filled = selected != 0 && view_.Current().Slots[selected].Item != 0;
  btnShowSlot->setEnabled(filled);
  btnEmptySlot->setEnabled(filled);
  btnCopyCode->setEnabled(!view_.Current().Empty());

  QStringList lines;
  for (const std::string& line : view_.PlanLines()) lines << QString::fromStdString(line);
  labPlan->setText(lines.join('\n'));
  // The name stays the caption; the text reaches screen readers as the description.
  labPlan->setAccessibleDescription(labPlan->text());
  btnApply->setEnabled(view_.CanApply());
  const QString apply = QString::fromStdString(view_.ApplyCaption());
  btnApply->setText(apply);
  btnApply->setAccessibleName(apply);
  btnApply->setToolTip(ApplyTip());

  listTotals->clear();
  for (const LoadoutTotal& total : view_.Totals()) {
    auto* line = new QListWidgetItem(QString::fromStdString(total.Text()), listTotals);
    if (total.From == LoadoutTotal::Source::Craft) line->setForeground(ToQColor(kCraftColour));
  }
  for (const std::string& text : view_.LeftOutOfTotals())
    (new QListWidgetItem(QString::fromStdString(text), listTotals))->setForeground(ToQColor(kGrey));
}

}  // namespace velmora
