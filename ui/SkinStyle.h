#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace velmora {

// Fusion with the dark theme's own tabs, tab pane, group boxes, progress bars, header sections
// and tooltips: flat fills and thin dark edges instead of Fusion's gradients and bevels.
class SkinStyle : public QProxyStyle {
  Q_OBJECT

 public:
  SkinStyle();

  void polish(QWidget* widget) override;
  void polish(QPalette& palette) override { QProxyStyle::polish(palette); }
  void polish(QApplication* app) override { QProxyStyle::polish(app); }

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  // The clear button's icon of each search field, by layout direction (left-to-right first):
  // finding it in the icon theme costs thousands of file lookups, so it is looked up once.
  mutable QIcon clearIcons_[2];
};

}  // namespace velmora
