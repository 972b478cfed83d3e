#include "equipment/ItemCompareWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "equipment/ItemCard.h"
#include "ui/DrawListPainter.h"
#include "ui/PictureLists.h"

namespace velmora {

namespace {

constexpr int kMargin = 8;
constexpr int kCaptionHeight = 18;
constexpr int kListHeight = 160;
constexpr int kGapBeside = 8;  // between the main window and this one
// Better and worse values on the list's black ground, both above 7:1.
const QColor kBetterColour(0x6E, 0xE0, 0x6E);
const QColor kWorseColour(0xFF, 0xA0, 0x50);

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
  setWindowTitle(QStringLiteral("Сравнение предметов"));
  // Showing it must not take the keyboard from the page the user works on.
  setAttribute(Qt::WA_ShowWithoutActivating);

  const int right = kMargin * 2 + kCardWidth;
  const int cardsTop = kMargin + kCaptionHeight;
  labPinned = Caption(this, "labPinned", QStringLiteral("Закреплённый предмет"),
                      QRect(kMargin, kMargin, kCardWidth, kCaptionHeight));
  labShown = Caption(this, "labShown", QStringLiteral("Показанный предмет"),
                     QRect(right, kMargin, kCardWidth, kCaptionHeight));
  pbPinned = CardBox(this, "pbPinned", QStringLiteral("Карточка закреплённого предмета"),
                     QPoint(kMargin, cardsTop));
  pbShown = CardBox(this, "pbShown", QStringLiteral("Карточка показанного предмета"),
                    QPoint(right, cardsTop));

  const int listTop = cardsTop + kCardHeight + kMargin;
  const int width = right + kCardWidth + kMargin;
  labDiff = Caption(this, "labDiff", QStringLiteral("Различия:"),
                    QRect(kMargin, listTop, width - 2 * kMargin, kCaptionHeight));
  listDiff = new QListWidget(this);
  listDiff->setObjectName("listDiff");
  listDiff->setGeometry(kMargin, listTop + kCaptionHeight, width - 2 * kMargin, kListHeight);
  listDiff->setAccessibleName(QStringLiteral("Различия"));
  labDiff->setBuddy(listDiff);
  setFixedSize(width, listTop + kCaptionHeight + kListHeight + kMargin);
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
  // The names in text, for the eye and for a screen reader alike.
  labPinned->setText(QStringLiteral("Закреплённый предмет: ") + pinnedName);
  labShown->setText(QStringLiteral("Показанный предмет: ") + shownName);
  pbPinned->setAccessibleName(QStringLiteral("Карточка закреплённого предмета: ") + pinnedName);
  pbShown->setAccessibleName(QStringLiteral("Карточка показанного предмета: ") + shownName);
  Paint(pbPinned, pinned);
  Paint(pbShown, shown);
  listDiff->clear();
  using Kind = CardDifference::Kind;
  for (const CardDifference& difference : differences) {
    QString text = QString::fromStdString(difference.Text);
    QColor colour;
    switch (difference.What) {
      case Kind::kHigher:
      case Kind::kLessNeeded:
        text += QStringLiteral(" — лучше");
        colour = kBetterColour;
        break;
      case Kind::kLower:
      case Kind::kMoreNeeded:
        text += QStringLiteral(" — хуже");
        colour = kWorseColour;
        break;
      case Kind::kUnmetPinned:
      case Kind::kUnmetShown:
        colour = QColor(kRed.R, kRed.G, kRed.B);
        break;
      default:
        break;
    }
    auto* item = new QListWidgetItem(text, listDiff);
    if (colour.isValid()) item->setForeground(colour);
  }
  if (differences.empty()) {
    auto* item = new QListWidgetItem(QStringLiteral("Различий нет"), listDiff);
    item->setFlags(Qt::NoItemFlags);
  }
  FitList();
}

QPoint PlaceBesideWindow(const QRect& mainFrame, const QSize& size, const QRect& keepClear,
                         const QRect& screen) {
  const auto clampX = [&](int x) {
    return std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
  };
  const auto clampY = [&](int y) {
    return std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
  };
  const auto fits = [&](QPoint at) { return screen.contains(QRect(at, size)); };
  const QPoint beside[] = {
      {mainFrame.right() + 1 + kGapBeside, clampY(mainFrame.top())},
      {mainFrame.left() - kGapBeside - size.width(), clampY(mainFrame.top())},
      {clampX(mainFrame.left()), mainFrame.bottom() + 1 + kGapBeside},
      {clampX(mainFrame.left()), mainFrame.top() - kGapBeside - size.height()},
  };
  for (const QPoint at : beside)
    if (fits(at)) return at;
  // Over the main window, right or left of what must stay clear.
  const QPoint over[] = {
      {keepClear.right() + 1 + kGapBeside, clampY(mainFrame.top())},
      {keepClear.left() - kGapBeside - size.width(), clampY(mainFrame.top())},
  };
  for (const QPoint at : over)
    if (fits(at)) return at;
  // The screen is too small: the place inside it that covers the least of it.
  const auto covered = [&](QPoint at) {
    const QRect part = QRect(at, size).intersected(keepClear);
    return part.isEmpty() ? 0LL : static_cast<long long>(part.width()) * part.height();
  };
  QPoint best(clampX(screen.right() + 1 - size.width()), clampY(mainFrame.top()));
  for (const QPoint at : {QPoint(clampX(screen.left()), clampY(mainFrame.top())),
                          QPoint(clampX(screen.right()), clampY(screen.bottom())),
                          QPoint(clampX(screen.left()), clampY(screen.bottom()))})
    if (covered(at) < covered(best)) best = at;
  return best;
}

int DiffListHeight(int lines, int rowHeight, int frame, int least, int room) {
  const int all = lines * rowHeight + frame;
  return std::max(least, std::min(all, room));
}

void ItemCompareWidget::FitList() {
  const int rows = listDiff->count();
  const int rowHeight = rows > 0 ? listDiff->sizeHintForRow(0) : 0;
  int room = std::numeric_limits<int>::max();
  const QScreen* screen = this->screen();
  // The window's frame is not known before it is shown: a title bar's worth is kept free.
  constexpr int kTitleRoom = 40;
  if (screen) room = screen->availableGeometry().height() - kTitleRoom - listDiff->y() - kMargin;
  int height = DiffListHeight(rows, rowHeight, 2 * listDiff->frameWidth(), kListHeight, room);
  // While it is open the window only grows, so it does not jump with every item shown.
  if (isVisible()) height = std::max(height, listDiff->height());
  listDiff->resize(listDiff->width(), height);
  setFixedSize(width(), listDiff->geometry().bottom() + 1 + kMargin);
  if (isVisible() && screen) {
    const QRect free = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.bottom() > free.bottom())
      move(frame.left(), std::max(free.top(), free.bottom() + 1 - frame.height()));
  }
}

void ItemCompareWidget::PlaceBeside(const QWidget* mainWindow, const QRect& keepClear) {
  const QRect frame = mainWindow->frameGeometry();
  // This window's frame as the main window's is, until it has one of its own.
  const QSize decoration = frame.size() - mainWindow->size();
  const QSize size = isVisible() ? frameGeometry().size() : this->size() + decoration;
  const QScreen* screen = mainWindow->screen();
  const QRect room = screen ? screen->availableGeometry() : frame.adjusted(-size.width() - 100, 0,
                                                                         size.width() + 100, 0);
  move(PlaceBesideWindow(frame, size, keepClear, room));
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
