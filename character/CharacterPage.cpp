#include "character/CharacterPage.h"

#include <QHeaderView>
#include <QPainter>

#include "character/StatFormulas.h"
#include "character/StatInput.h"
#include "gamedb/Cp1251.h"
#include "gamedb/InitUnit.h"
#include "ui/Artwork.h"
#include "ui/Controls.h"
#include "ui/PictureList.h"
#include "ui/Platform.h"
#include "ui/Skin.h"

namespace velmora {

namespace {

constexpr char kSilver[] = "#c0c0c0";

QFont PixelFont(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QString Number(long long value) { return QString::number(value); }

}  // namespace

CharacterPage::CharacterPage(Roster& chars, const PictureList& imgCharClas, QWidget* parent)
    : QWidget(parent), chars_(chars), imgCharClas_(imgCharClas), header_(HeaderFrame()) {
  CreateControls();
}

void CharacterPage::CreateControls() {
  const QFont valueFont = PixelFont("Tahoma", 11);
  // The stand-in fonts run a little wider than the originals; tighten them to fit their places.
  QFont captionFont = PixelFont("Tahoma", 13, true);
  captionFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
  QFont warningFont = PixelFont("Arial", 13, true);
  warningFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.15);

  pbChar = Place(new QLabel(this), "pbChar", QRect(8, 12, 255, 56));
  pbChar->setAccessibleName(QStringLiteral("Шапка персонажа"));
  pbChar->setPixmap(QPixmap::fromImage(MaskedPicture(header_)));
  labCharName = AddLabel(this, "labCharName", "?", QRect(68, 13, 189, 13), valueFont, "white");
  labCharHP = AddLabel(this, "labCharHP", "?", QRect(72, 31, 181, 13), valueFont, "white");
  labCharMP = AddLabel(this, "labCharMP", "?", QRect(72, 43, 181, 13), valueFont, "white");
  for (QLabel* label : {labCharName, labCharHP, labCharMP}) label->setAlignment(Qt::AlignCenter);

  btnCharAdd =
      Place(new QPushButton(QStringLiteral("Добавить"), this), "btnCharAdd", QRect(272, 4, 77, 25));
  btnCharChange = Place(new QPushButton(QStringLiteral("Сохранить"), this), "btnCharChange",
                        QRect(272, 28, 77, 25));
  btnCharDel =
      Place(new QPushButton(QStringLiteral("Удалить"), this), "btnCharDel", QRect(272, 52, 77, 25));

  listChar = Place(new QTreeWidget(this), "listChar", QRect(356, 4, 233, 73));
  listChar->setColumnCount(3);
  listChar->setHeaderLabels({QString(), QStringLiteral("Ур."), QStringLiteral("Имя")});
  // Exactly these widths: no section is held wider by the style's minimum or stretched.
  listChar->header()->setMinimumSectionSize(0);
  listChar->header()->setStretchLastSection(false);
  for (int column = 0; const int width : {20, 30, 160}) listChar->setColumnWidth(column++, width);
  listChar->setRootIsDecorated(false);
  listChar->setSelectionMode(QAbstractItemView::SingleSelection);
  listChar->setSelectionBehavior(QAbstractItemView::SelectRows);
  listChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listChar->setAccessibleName(QStringLiteral("Список персонажей"));

  const struct {
    const char* name;
    const char* text;
    QPoint at;
  } captions[] = {{"labCharN", "Имя", {20, 112}},         {"labCharClas", "Класс", {20, 136}},
                  {"labCharLevel", "Уровень", {20, 160}}, {"labCharS1", "STR", {20, 187}},
                  {"labCharS2", "INT", {20, 211}},        {"labCharS3", "DEX", {20, 235}}};
  for (const auto& c : captions)
    AddLabel(this, c.name, QString::fromUtf8(c.text), QRect(c.at, QSize()), captionFont, kSilver);

  edCharName = Place(new QLineEdit(this), "edCharName", QRect(80, 108, 121, 21));
  edCharName->setMaxLength(static_cast<int>(kNameCapacity));
  cmbCharClas = Place(new QComboBox(this), "cmbCharClas", QRect(80, 132, 121, 21));
  edCharLevel = Place(new QSpinBox(this), "edCharLevel", QRect(80, 156, 65, 22));
  edCharLevel->setRange(1, kMaxLevel);
  btnCharReset = Place(new QPushButton(QStringLiteral("сброс"), this), "btnCharReset",
                       QRect(152, 156, 49, 22));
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
  edCharName->setAccessibleName(QStringLiteral("Имя"));
  cmbCharClas->setAccessibleName(QStringLiteral("Класс"));
  edCharLevel->setAccessibleName(QStringLiteral("Уровень"));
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
  for (const auto& v : values) {
    AddLabel(this, v.captionName, v.caption, QRect(20, v.y, 0, 0), valueFont, kSilver);
    *v.value = AddLabel(this, v.valueName, "?", QRect(100, v.y, 80, 14), valueFont, kSilver);
  }

  labWarning = AddLabel(this, "labWarning", QStringLiteral("ХАРАКТЕРИСТИКЕ ЗАНИЖЕНЫ"),
                        QRect(8, 388, 201, 16), warningFont, "red");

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
  connect(cmbCharClas, &QComboBox::activated, this, &CharacterPage::cmbCharClasChange);
  connect(cmbCharSkill1, &QComboBox::activated, this, &CharacterPage::cmbCharSkill1Change);
  connect(cmbCharSkill2, &QComboBox::activated, this, &CharacterPage::cmbCharSkill2Change);
  for (QSpinBox* field : {edCharLevel, edCharSTR, edCharINT, edCharDEX})
    connect(field, &QSpinBox::valueChanged, this, &CharacterPage::edCharStatChange);
  connect(btnCharReset, &QPushButton::clicked, this, &CharacterPage::btnCharResetClick);
  connect(btnCharAdd, &QPushButton::clicked, this, &CharacterPage::btnCharAddClick);
  connect(btnCharChange, &QPushButton::clicked, this, &CharacterPage::btnCharChangeClick);
  connect(btnCharDel, &QPushButton::clicked, this, &CharacterPage::btnCharDelClick);
  connect(listChar, &QTreeWidget::itemClicked, this, &CharacterPage::listCharClick);
  connect(listChar, &QTreeWidget::itemActivated, this, &CharacterPage::listCharClick);
}

void CharacterPage::SetFieldQuietly(QSpinBox* field, int value) {
  const bool enabled = StatInputEnabled;
  StatInputEnabled = false;
  field->setValue(value);
  StatInputEnabled = enabled;
}

void CharacterPage::PrepareCharacterPage() {
  chars_.Current() = DefaultCharacter();

  const GameDatabase& db = Db();
  cmbCharClas->clear();
  for (std::size_t row = 1; row <= db.CharacterClasses.HighSlot(); ++row)
    cmbCharClas->addItem(QString::fromStdString(db.CharacterClasses[row].Name));
  cmbCharClas->setCurrentIndex(0);
  for (QComboBox* ranks : {cmbCharSkill1, cmbCharSkill2}) {
    ranks->clear();
    for (const std::string& name : db.RankUp.RankName) ranks->addItem(QString::fromStdString(name));
    ranks->setCurrentIndex(0);
  }

  FillCharacterList();
  if (chars_.SavedCount() == 0) {
    btnCharResetClick();
  } else {
    listChar->setCurrentItem(listChar->topLevelItem(0));
    listCharClick();
  }
}

void CharacterPage::ShowCharacter() {
  CharacterType& c = chars_.Current();
  edCharName->setText(QString::fromStdString(c.GetName()));
  // The fields show the stats before the skill effects add to them.
  if (StatInputEnabled) {
    SetFieldQuietly(edCharSTR, c.STR);
    SetFieldQuietly(edCharINT, c.INT);
    SetFieldQuietly(edCharDEX, c.DEX);
  }
  const CharacterFigures figures = RecalculateCharacter(c);
  labCharHP->setText(Number(c.HP));
  labCharMP->setText(Number(c.MP));
  cmbCharSkill1->setCurrentIndex(c.ShownSwordRank() - 1);
  cmbCharSkill2->setCurrentIndex(c.ShownMagicRank() - 1);
  labCharFree->setText(Number(c.FreePoints));
  QLabel* const derived[] = {labCharAttack, labCharMagic, labCharDefense, labCharHRate,
                             labCharDRate};
  for (int k = 1; k <= 5; ++k) derived[k - 1]->setText(Number(figures.Shown[k]));
}

void CharacterPage::DrawClassEmblem() {
  QPainter painter(&header_);
  imgCharClas_.Draw(painter, QPoint(-1, -1), chars_.Current().ShownClass() - 1);
  painter.end();
  pbChar->setPixmap(QPixmap::fromImage(MaskedPicture(header_)));
}

void CharacterPage::edCharNameChange() {
  CharacterType& c = chars_.Current();
  c.SetName(Utf8Left(edCharName->text().toStdString(), kNameCapacity));
  labCharName->setText(QString::fromStdString(c.GetName()));
}

void CharacterPage::cmbCharClasChange() {
  chars_.Current().Class = static_cast<std::uint8_t>(cmbCharClas->currentIndex() + 1);
}

void CharacterPage::cmbCharSkill1Change() {
  chars_.Current().SwordRank = static_cast<std::uint8_t>(cmbCharSkill1->currentIndex() + 1);
  ShowCharacter();
}

void CharacterPage::cmbCharSkill2Change() {
  chars_.Current().MagicRank = static_cast<std::uint8_t>(cmbCharSkill2->currentIndex() + 1);
  ShowCharacter();
}

void CharacterPage::edCharStatChange() {
  if (!StatInputEnabled) return;
  StatInputEnabled = false;
  CharacterType& c = chars_.Current();
  if (ApplyStatInput(c, edCharLevel->value(), edCharSTR->value(), edCharINT->value(),
                     edCharDEX->value())) {
    edCharSTR->setValue(c.STR);
    edCharINT->setValue(c.INT);
    edCharDEX->setValue(c.DEX);
  }
  ShowCharacter();
  StatInputEnabled = true;
}

void CharacterPage::btnCharResetClick() {
  ResetCharacter(chars_.Current(), edCharLevel->value());
  DrawClassEmblem();
  ShowCharacter();
}

void CharacterPage::FillCharacterList() {
  listChar->clear();
  for (std::size_t row = 0; row < chars_.SavedCount(); ++row) AddListRow(chars_.Saved(row));
  listChar->setCurrentItem(nullptr);
  listChar->clearSelection();
}

void CharacterPage::AddListRow(const CharacterType& c) {
  auto* item = new QTreeWidgetItem(listChar);
  item->setText(1, Number(c.ShownLevel()));
  item->setText(2, QString::fromStdString(c.GetName()));
}

int CharacterPage::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = listChar->selectedItems();
  return selected.isEmpty() ? -1 : listChar->indexOfTopLevelItem(selected.front());
}

void CharacterPage::btnCharAddClick() {
  if (!chars_.Add()) {
    Messages().Warning(window(), ApplicationTitle(), QString::fromUtf8(kRosterFullMessage));
    return;
  }
  AddListRow(chars_.Current());
}

void CharacterPage::btnCharChangeClick() {
  const int row = SelectedRow();
  if (row < 0 || !chars_.SaveOver(static_cast<std::size_t>(row))) return;
  listChar->topLevelItem(row)->setText(1, Number(chars_.Current().ShownLevel()));
}

void CharacterPage::btnCharDelClick() {
  const int row = SelectedRow();
  if (row < 0 || !chars_.Delete(static_cast<std::size_t>(row))) return;
  delete listChar->takeTopLevelItem(row);
  if (listChar->topLevelItemCount() > 0) {
    listChar->setCurrentItem(listChar->topLevelItem(0));
    listCharClick();
  } else {
    ShowCharacter();
  }
}

void CharacterPage::listCharClick() {
  const int row = SelectedRow();
  if (row < 0 || !chars_.Load(static_cast<std::size_t>(row))) return;
  const CharacterType& c = chars_.Current();
  edCharName->setText(QString::fromStdString(c.GetName()));
  cmbCharClas->setCurrentIndex(c.ShownClass() - 1);
  cmbCharClasChange();
  SetFieldQuietly(edCharLevel, c.ShownLevel());
  DrawClassEmblem();
  ShowCharacter();
}

}  // namespace velmora
