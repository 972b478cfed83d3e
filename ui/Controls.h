#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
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

}  // namespace velmora
