#include "ui/Controls.h"

#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <utility>

#include "ui/Skin.h"

namespace velmora {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                 const QFont& font, const QString& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  SetTextColour(label, QColor(colour));
  if (place.width() > 0) {
    label->setGeometry(place);
  } else {
    label->move(place.topLeft());
    label->adjustSize();
  }
  return label;
}

DeferredPictureLabel::DeferredPictureLabel(std::function<QImage()> draw, QWidget* parent)
    : QLabel(parent), draw_(std::move(draw)) {}

void DeferredPictureLabel::showEvent(QShowEvent* event) {
  if (draw_) setPixmap(QPixmap::fromImage(std::exchange(draw_, {})()));
  QLabel::showEvent(event);
}

}  // namespace velmora
