#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QString>
#include <functional>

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
