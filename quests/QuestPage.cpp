#include "quests/QuestPage.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gamedb/InitUnit.h"
#include "quests/MarkerGeometry.h"
#include "ui/Controls.h"
#include "ui/DrawListPainter.h"
#include "ui/PictureLists.h"
#include "ui/Skin.h"

namespace velmora {

namespace {

constexpr char kSilver[] = "#c0c0c0";

QFont PixelFont(int pixels, bool bold = false) {
  QFont font("Tahoma");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Tahoma 8 pt and 12 pt bold at the forms' 96 dots per inch. The stand-in font runs wider
// than the original; tighten it so that every caption ends before the control beside it.
QFont Tightened(QFont font) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, -0.7);
  return font;
}
QFont CaptionFont() { return Tightened(PixelFont(11)); }
QFont ValueFont() { return Tightened(PixelFont(16, true)); }

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QuestPage::QuestPage(const PictureLists& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
  CreateControls();
}

void QuestPage::CreateControls() {
  const QFont caption = CaptionFont();
  const QFont value = ValueFont();

  labQlevel =
      AddLabel(this, "labQlevel", QStringLiteral("Уровень:"), QRect(8, 8, 0, 0), caption, kSilver);
  labQl = AddLabel(this, "labQl", QStringLiteral("?"), QRect(64, 4, 46, 20), value, kSilver);
  labQname = AddLabel(this, "labQname", QStringLiteral("Название:"), QRect(112, 8, 0, 0), caption,
                      kSilver);
  labQn = AddLabel(this, "labQn", QStringLiteral("?"), QRect(172, 4, 825, 20), value, kSilver);
  labPoint =
      AddLabel(this, "labPoint", QStringLiteral("Точка"), QRect(8, 32, 0, 0), caption, kSilver);

  cmbPoint = Place(new QComboBox(this), "cmbPoint", QRect(44, 28, 65, 21));
  cmbPoint->setAccessibleName(QStringLiteral("Точка"));
  labPcoord =
      AddLabel(this, "labPcoord", QStringLiteral("? x ?"), QRect(120, 28, 82, 20), value, kSilver);

  btnQprev = Place(new QPushButton(QStringLiteral("Предыдущая"), this), "btnQprev",
                   QRect(204, 28, 89, 21));
  btnQnext =
      Place(new QPushButton(QStringLiteral("Следующая"), this), "btnQnext", QRect(300, 28, 89, 21));
  btnPoint =
      Place(new QPushButton(QStringLiteral("Показать"), this), "btnPoint", QRect(396, 28, 73, 21));

  labQpoint = AddLabel(this, "labQpoint", QStringLiteral("Описание точки:"), QRect(8, 60, 0, 0),
                       caption, kSilver);
  edQpoint = Place(new QLineEdit(this), "edQpoint", QRect(100, 56, 369, 21));
  edQpoint->setAccessibleName(QStringLiteral("Описание точки"));
  labQhint = AddLabel(this, "labQhint", QStringLiteral("Путь / Примечание:"), QRect(8, 84, 0, 0),
                      caption, kSilver);
  edQhint = Place(new QLineEdit(this), "edQhint", QRect(112, 80, 357, 21));
  edQhint->setAccessibleName(QStringLiteral("Путь / Примечание"));
  for (QLineEdit* edit : {edQpoint, edQhint}) edit->setReadOnly(true);
  for (QWidget* input : {static_cast<QWidget*>(cmbPoint), static_cast<QWidget*>(edQpoint),
                         static_cast<QWidget*>(edQhint)}) {
    input->setFont(caption);
    SetInputLook(input);
  }
  labPoint->setBuddy(cmbPoint);
  labQpoint->setBuddy(edQpoint);
  labQhint->setBuddy(edQhint);

  listQ = Place(new QTreeWidget(this), "listQ", QRect(4, 112, 465, 441));
  listQ->setFont(PixelFont(13));
  listQ->setColumnCount(4);
  listQ->setHeaderLabels(
      {QString(), QStringLiteral("Ур."), QStringLiteral("Название"), QStringLiteral("Путь")});
  // The captions keep the program's own font; the pixel font is for the rows.
  listQ->header()->setFont(QApplication::font());
  listQ->header()->setMinimumSectionSize(0);
  listQ->header()->setStretchLastSection(false);
  for (int column = 0; const int width : {20, 30, 220, 170}) listQ->setColumnWidth(column++, width);
  listQ->setRootIsDecorated(false);
  listQ->setSelectionMode(QAbstractItemView::SingleSelection);
  listQ->setSelectionBehavior(QAbstractItemView::SelectRows);
  listQ->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listQ->setAccessibleName(QStringLiteral("Список квестов"));
  listQ->viewport()->installEventFilter(this);
  listQ->installEventFilter(this);

  pbQ = new PaintBox(this, QSize(kQuestMapWidth, kQuestMapHeight), QStringLiteral("Карта квеста"));
  pbQ->setObjectName("pbQ");
  pbQ->move(477, 40);

  connect(btnPoint, &QPushButton::clicked, this, &QuestPage::btnPointClick);
  connect(btnQnext, &QPushButton::clicked, this, &QuestPage::btnQnextClick);
  connect(btnQprev, &QPushButton::clicked, this, &QuestPage::btnQprevClick);
  connect(cmbPoint, &QComboBox::activated, this, &QuestPage::cmbPointChange);
}

void QuestPage::FillQuestList() {
  listQ->clear();
  const Table<QuestType>& quests = Db().Quests;
  for (std::size_t row = 1; row <= quests.HighSlot(); ++row) {
    auto* item = new QTreeWidgetItem(listQ);
    item->setText(1, QString::number(quests[row].Level));
    item->setText(2, FromUtf8(quests[row].Name));
    item->setText(3, FromUtf8(quests[row].Path));
  }
}

bool QuestPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listQ->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      // The row under the pointer, wherever along it the click fell; below the last row
      // there is none and the selection is cleared.
      QTreeWidgetItem* item = listQ->itemAt(QPoint(1, mouse->position().toPoint().y()));
      if (item) {
        listQ->setCurrentItem(item);
      } else {
        listQ->clearSelection();
        listQ->setCurrentItem(nullptr);
      }
      listQClick();
    }
  } else if (watched == listQ && event->type() == QEvent::KeyPress) {
    // Enter on the selected row shows it as a click would; moving the selection does not.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      listQClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

std::uint16_t QuestPage::SelectedQuest() const {
  const QList<QTreeWidgetItem*> selected = listQ->selectedItems();
  if (selected.isEmpty()) return 0;
  return static_cast<std::uint16_t>(listQ->indexOfTopLevelItem(selected.front()) + 1);
}

PointChoice QuestPage::CurrentPoints() const {
  PointChoice choice;
  for (int i = 0; i < cmbPoint->count(); ++i)
    choice.Entries.push_back(static_cast<std::uint8_t>(cmbPoint->itemData(i).toUInt()));
  choice.Selected = cmbPoint->currentIndex();
  return choice;
}

void QuestPage::Paint(const DrawList& ops) {
  QPainter painter(&pbQ->Canvas());
  PaintDrawList(painter, ops, pictures_);
}

void QuestPage::ShowQuestPoint(std::uint8_t point, std::uint16_t quest) {
  const QuestType& q = QuestRecord(Db().Quests, quest);
  const QuestPointView view = ComposeQuestPoint(
      q, point, CurrentPoints(), [this](int map) { return pictures_.imgMap.Has(map); });
  Paint(view.Drawing);
  labQl->setText(FromUtf8(view.Level));
  labQn->setText(FromUtf8(view.Name));
  if (view.Rebuild) {
    cmbPoint->clear();
    for (const std::uint8_t k : view.Points.Entries) cmbPoint->addItem(QString::number(k), k);
    cmbPoint->setCurrentIndex(view.Points.Selected);
  }
  edQpoint->setText(FromUtf8(view.Description));
  edQpoint->setCursorPosition(0);
  edQhint->setText(FromUtf8(view.Path));
  edQhint->setCursorPosition(0);
  cmbPointChange();
  pbQ->update();
}

void QuestPage::listQClick() { ShowQuestPoint(0, SelectedQuest()); }

void QuestPage::btnPointClick() { ShowQuestPoint(SelectedPoint(CurrentPoints()), SelectedQuest()); }

void QuestPage::btnQnextClick() {
  if (const std::optional<int> entry =
          NextPointEntry(cmbPoint->currentIndex(), cmbPoint->count())) {
    cmbPoint->setCurrentIndex(*entry);
    btnPointClick();
  }
}

void QuestPage::btnQprevClick() {
  if (const std::optional<int> entry = PreviousPointEntry(cmbPoint->currentIndex())) {
    cmbPoint->setCurrentIndex(*entry);
    btnPointClick();
  }
}

void QuestPage::cmbPointChange() {
  const std::uint8_t point = SelectedPoint(CurrentPoints());
  if (point == 0) return;
  if (const std::optional<std::string> text =
          PointCoordinates(QuestRecord(Db().Quests, SelectedQuest()), point))
    labPcoord->setText(FromUtf8(*text));
}

}  // namespace velmora
