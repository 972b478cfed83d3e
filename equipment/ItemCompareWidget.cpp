#include "equipment/ItemCompareWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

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
}

void ItemCompareWidget::PlaceBeside(const QWidget* mainWindow) {
  const QRect frame = mainWindow->frameGeometry();
  QPoint at(frame.right() + 1 + kGapBeside, frame.top());
  if (const QScreen* screen = mainWindow->screen()) {
    const QRect room = screen->availableGeometry();
    // No room on the right: the left side, else as far right as the screen allows.
    if (at.x() + width() > room.right() + 1) {
      const int left = frame.left() - kGapBeside - width();
      at.setX(left >= room.left() ? left : std::max(room.left(), room.right() + 1 - width()));
    }
  }
  move(at);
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
