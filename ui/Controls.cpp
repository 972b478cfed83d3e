/*
 * Helpers for building pages from Qt widgets: placing labels, showing a timed note on a button
 * that was used, chaining the tab order, spotting Enter presses, and a label that renders its
 * picture only when first shown.
 */
#include "ui/Controls.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>
#include <utility>

#include "ui/Skin.h"

namespace velmora {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                 const QFont& font, const QString& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  SetTextColour(label, QColor(colour));
  // A positive width gives a fixed box. Otherwise QRect(10, 20, 0, 0), for example, puts the
  // label's top-left at (10, 20) and adjustSize fits the label to its text.
  if (place.width() > 0) {
    label->setGeometry(place);
  } else {
    label->move(place.topLeft());
    label->adjustSize();
  }
  return label;
}

void ShowDoneNote(QWidget* button, const QString& note) {
  constexpr int kNoteMilliseconds = 4000;
  // Each button gets one timer, found again by its name among the button's direct children.
  // Repeated notes restart the same countdown, so no stray timer can clear a newer note early.
  auto* timer = button->findChild<QTimer*>(QStringLiteral("doneNote"), Qt::FindDirectChildrenOnly);
  if (!timer) {
    timer = new QTimer(button);
    timer->setObjectName(QStringLiteral("doneNote"));
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, button, [button] {
      button->setAccessibleDescription({});
      QAccessibleEvent changed(button, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&changed);
    });
  }
  button->setAccessibleDescription(note);
  // The accessibility event is sent both when the note is set and when it is cleared, so each
  // change is announced.
  QAccessibleEvent changed(button, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), note, button, {},
                     kNoteMilliseconds);
  timer->start(kNoteMilliseconds);
}

void SetTabOrder(QWidget* page, const QList<QWidget*>& controls) {
  if (controls.isEmpty()) return;
  // Chaining the controls alone would leave them where the first was made, after controls made
  // before it. Qt chains only widgets that take the focus, so the page takes it for a moment.
  const Qt::FocusPolicy policy = page->focusPolicy();
  page->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(page, controls.front());
  page->setFocusPolicy(policy);
  for (qsizetype i = 1; i < controls.size(); ++i)
    QWidget::setTabOrder(controls[i - 1], controls[i]);
}

bool IsEnterPress(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

DeferredPictureLabel::DeferredPictureLabel(std::function<QImage()> draw, QWidget* parent)
    : QLabel(parent), draw_(std::move(draw)) {}

void DeferredPictureLabel::showEvent(QShowEvent* event) {
  // std::exchange empties draw_ before the drawing runs. The picture is therefore drawn on the
  // first show only, and later shows keep the pixmap.
  if (draw_) setPixmap(QPixmap::fromImage(std::exchange(draw_, {})()));
  QLabel::showEvent(event);
}

}  // namespace velmora
