#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QEvent;
class QShowEvent;
class QWidget;

namespace velmora {

// A label at its place on a page, in the given font and colour on a transparent ground.
// A place without a width gives a label sized to its text at the place's top-left.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                 const QFont& font, const QString& colour);

// Names a control and puts it at its place.
template <class Control>
Control* Place(Control* control, const char* name, QRect place) {
  control->setObjectName(name);
  control->setGeometry(place);
  return control;
}

// Chains the tab order of a page's controls as listed, the first right after the page itself:
// Tab reaches them in this order, coming into the page at the first (a disabled or hidden one
// is passed over).
void SetTabOrder(QWidget* page, const QList<QWidget*>& controls);

// Says that a button's action was done ("Код скопирован"): a tip beside the button, and the
// button's accessible description, which screen readers read with its name, for a few seconds.
void ShowDoneNote(QWidget* button, const QString& note);

// Whether the event is a press of Enter (the main one or the keypad's).
bool IsEnterPress(const QEvent* event);

// A label showing a picture that is drawn only when the label is first shown, so that a
// window can be built before its costlier pictures are needed on the screen.
class DeferredPictureLabel : public QLabel {
 public:
  DeferredPictureLabel(std::function<QImage()> draw, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<QImage()> draw_;
};

}  // namespace velmora
