#include "equipment/ItemCompareWidget.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "equipment/CompareColours.h"
#include "equipment/ComparePlacement.h"
#include "equipment/ItemCard.h"
#include "ui/DrawListPainter.h"
#include "ui/KeepColourDelegate.h"
#include "ui/PictureLists.h"
#include "ui/Words.h"

namespace velmora {

namespace {

constexpr int kMargin = 8;
constexpr int kCaptionHeight = 18;
constexpr int kListHeight = 160;
// Better and worse values on the list's black ground, both above 7:1.
const QColor kBetterColour(kBetterLineColour.R, kBetterLineColour.G, kBetterLineColour.B);
const QColor kWorseColour(kWorseLineColour.R, kWorseLineColour.G, kWorseLineColour.B);

QFont CardFont() {
  QFont font("Arial");
  font.setPointSize(12);
  return font;
}

PaintBox* CardBox(QWidget* parent, const char* name, const QString& accessibleName, QPoint at) {
  auto* box = new PaintBox(parent, QSize(kCardWidth, kCardHeight), accessibleName);
  box->setObjectName(name);
  box->move(at);
  box->canvasFont = CardFont();
  box->Clear();
  return box;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

}  // namespace

ItemCompareWidget::ItemCompareWidget(const PictureLists& pictures, QWidget* parent)
    : QWidget(parent, Qt::Tool), pictures_(pictures) {
  setObjectName("frmCompare");
  // Showing it must not take the keyboard from the page the user works on.
  setAttribute(Qt::WA_ShowWithoutActivating);

  const int right = kMargin * 2 + kCardWidth;
  const int cardsTop = kMargin + kCaptionHeight;
  // The texts are set by Retranslate.
  labPinned =
      Caption(this, "labPinned", QString(), QRect(kMargin, kMargin, kCardWidth, kCaptionHeight));
  labShown =
      Caption(this, "labShown", QString(), QRect(right, kMargin, kCardWidth, kCaptionHeight));
  pbPinned = CardBox(this, "pbPinned", QString(), QPoint(kMargin, cardsTop));
  pbShown = CardBox(this, "pbShown", QString(), QPoint(right, cardsTop));

  const int listTop = cardsTop + kCardHeight + kMargin;
  const int width = right + kCardWidth + kMargin;
  labDiff = Caption(this, "labDiff", QString(),
                    QRect(kMargin, listTop, width - 2 * kMargin, kCaptionHeight));
  listDiff = new QListWidget(this);
  listDiff->setObjectName("listDiff");
  listDiff->setGeometry(kMargin, listTop + kCaptionHeight, width - 2 * kMargin, kListHeight);
  // Better, worse and unmet keep their colours on the selected line too.
  listDiff->setItemDelegate(new KeepColourDelegate(listDiff));
  labDiff->setBuddy(listDiff);
  setFixedSize(width, listTop + kCaptionHeight + kListHeight + kMargin);
  Retranslate();
}

void ItemCompareWidget::Retranslate() {
  setWindowTitle(tr("Сравнение предметов"));
  labDiff->setText(tr("Различия:"));
  listDiff->setAccessibleName(tr("Различия"));
  ShowNames();
  if (shown_) RelabelDifferences();
}

void ItemCompareWidget::ShowNames() {
  // The names in text, for the eye and for a screen reader alike.
  if (!shown_) {
    labPinned->setText(tr("Закреплённый предмет"));
    labShown->setText(tr("Показанный предмет"));
    pbPinned->setAccessibleName(tr("Карточка закреплённого предмета"));
    pbShown->setAccessibleName(tr("Карточка показанного предмета"));
    return;
  }
  labPinned->setText(tr("Закреплённый предмет: %1").arg(shown_->PinnedName));
  labShown->setText(tr("Показанный предмет: %1").arg(shown_->ShownName));
  pbPinned->setAccessibleName(tr("Карточка закреплённого предмета: %1").arg(shown_->PinnedName));
  pbShown->setAccessibleName(tr("Карточка показанного предмета: %1").arg(shown_->ShownName));
}

void ItemCompareWidget::Paint(PaintBox* box, const DrawList& ops) {
  {
    QPainter painter(&box->Canvas());
    painter.setFont(box->canvasFont);
    PaintDrawList(painter, ops, pictures_);
  }
  box->update();
}

void ItemCompareWidget::ShowComparison(const QString& pinnedName, const QString& shownName,
                                       const DrawList& pinned, const DrawList& shown,
                                       const std::vector<CardDifference>& differences) {
  shown_ = Shown{pinnedName, shownName, differences};
  ShowNames();
  Paint(pbPinned, pinned);
  Paint(pbShown, shown);
  ListDifferences();
  FitList();
}

QString ItemCompareWidget::DifferenceText(const CardDifference& difference) const {
  using Kind = CardDifference::Kind;
  const QString text = Said(difference.Text);
  switch (difference.What) {
    case Kind::kHigher:
    case Kind::kLessNeeded:
      return tr("%1 — лучше").arg(text);
    case Kind::kLower:
    case Kind::kMoreNeeded:
      return tr("%1 — хуже").arg(text);
    default:
      return text;
  }
}

void ItemCompareWidget::ListDifferences() {
  listDiff->clear();
  using Kind = CardDifference::Kind;
  for (const CardDifference& difference : shown_->Differences) {
    QColor colour;
    switch (difference.What) {
      case Kind::kHigher:
      case Kind::kLessNeeded:
        colour = kBetterColour;
        break;
      case Kind::kLower:
      case Kind::kMoreNeeded:
        colour = kWorseColour;
        break;
      case Kind::kUnmetPinned:
      case Kind::kUnmetShown:
        colour = QColor(kRed.R, kRed.G, kRed.B);
        break;
      default:
        break;
    }
    auto* item = new QListWidgetItem(DifferenceText(difference), listDiff);
    if (colour.isValid()) item->setForeground(colour);
  }
  if (shown_->Differences.empty()) {
    auto* item = new QListWidgetItem(tr("Различий нет"), listDiff);
    item->setFlags(Qt::NoItemFlags);
  }
}

void ItemCompareWidget::RelabelDifferences() {
  // The same lines in other words: the selection and the scrolling stay.
  const std::vector<CardDifference>& differences = shown_->Differences;
  if (differences.empty()) {
    if (listDiff->count() == 1) listDiff->item(0)->setText(tr("Различий нет"));
    return;
  }
  for (int row = 0; row < listDiff->count() && row < static_cast<int>(differences.size()); ++row)
    listDiff->item(row)->setText(DifferenceText(differences[static_cast<std::size_t>(row)]));
}

void ItemCompareWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

int DiffListHeight(int lines, int rowHeight, int frame, int least, int room) {
  const int all = lines * rowHeight + frame;
  return std::max(least, std::min(all, room));
}

QRect ItemCompareWidget::HomeScreen() const {
  const QScreen* screen = mainWindow_ ? mainWindow_->screen() : this->screen();
  return screen ? screen->availableGeometry() : QRect();
}

QMargins ItemCompareWidget::FrameMargins() const {
  const auto around = [](const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
  };
  // A window that has not been shown has no frame yet: it will get one like the main window's.
  if (isVisible() || !mainWindow_) return around(this);
  return around(mainWindow_);
}

void ItemCompareWidget::MoveFrameTo(QPoint at) {
  // Placed by its inner rectangle, which means the same before and after the window has a
  // frame, whatever the window manager makes of a position given for the frame.
  const QMargins margins = FrameMargins();
  setGeometry(QRect(at + QPoint(margins.left(), margins.top()), size()));
}

void ItemCompareWidget::FitList() {
  const int rows = listDiff->count();
  const int rowHeight = rows > 0 ? listDiff->sizeHintForRow(0) : 0;
  int room = std::numeric_limits<int>::max();
  const QRect free = HomeScreen();
  const QMargins margins = FrameMargins();
  // Before the window has been shown its frame is not known: a title bar's worth is kept free.
  constexpr int kTitleRoom = 40;
  const int decoration = std::max(kTitleRoom, margins.top() + margins.bottom());
  if (!free.isEmpty()) room = free.height() - decoration - listDiff->y() - kMargin;
  int height = DiffListHeight(rows, rowHeight, 2 * listDiff->frameWidth(), kListHeight, room);
  // While it is open the window only grows, so it does not jump with every item shown.
  if (isVisible()) height = std::max(height, listDiff->height());
  listDiff->resize(listDiff->width(), height);
  setFixedSize(width(), listDiff->geometry().bottom() + 1 + kMargin);
  if (isVisible() && !free.isEmpty()) {
    // Grown past the screen's foot: up as far as it must, never above the screen's top.
    const QRect frame = frameGeometry();
    if (frame.bottom() > free.bottom())
      MoveFrameTo(QPoint(frame.left(), std::max(free.top(), free.bottom() + 1 - frame.height())));
  }
}

void ItemCompareWidget::PlaceBeside(const QWidget* mainWindow, const QRect& keepClear) {
  mainWindow_ = mainWindow;
  // The list's room is that screen's, which may not be the one this window was made on.
  FitList();
  const QRect main = mainWindow->frameGeometry();
  const QMargins margins = FrameMargins();
  const QSize frame = size().grownBy(margins);
  QRect free = HomeScreen();
  // No screen to go by: beside the main window, on its right.
  if (free.isEmpty()) free = main.adjusted(0, 0, frame.width() + 2 * kCompareGap, 0);
  const auto rect = [](const QRect& r) {
    return ScreenRect{r.left(), r.top(), r.width(), r.height()};
  };
  const ScreenPoint at =
      PlaceCompareWindow(rect(free), rect(main), rect(keepClear), frame.width(), frame.height());
  MoveFrameTo(QPoint(at.X, at.Y));
}

void ItemCompareWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ItemCompareWidget::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit Closed();
}

}  // namespace velmora
