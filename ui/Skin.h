#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QString>

class QApplication;

namespace velmora {

// The program's one dark theme: Fusion style with flat dark tabs, group boxes, progress bars,
// header sections and tooltips (SkinStyle), a blue-grey palette with silver text, black edit
// and list grounds; the faces of the interface font first (AddTahomaMetricFaces).
void ApplyDarkSkin(QApplication& app);
// The same without adding the faces, for a caller that adds them itself later, before the
// first text is measured.
void ApplyDarkSkinLook(QApplication& app);
// The theme's palette, which ApplyDarkSkin gives the application.
QPalette DarkSkinPalette();

// Text of a label (or any control) in the given colour; a label keeps its transparent ground.
void SetTextColour(QWidget* widget, const QColor& colour);

// An input field on black with silver text, its parts (spin buttons, list) alike.
void SetInputLook(QWidget* input);

// A push button that shows a picture (cyan pixels transparent) and has a grayed look, which marks
// the kinds and maps that are not chosen.
class GlyphButton : public QPushButton {
  Q_OBJECT

 public:
  explicit GlyphButton(QWidget* parent = nullptr);

  void SetGlyph(const QImage& glyph);
  // Also names the button for screen readers, since the picture carries its meaning.
  void SetGlyph(const QImage& glyph, const QString& accessibleName);
  const QImage& Glyph() const { return glyph_; }

  void SetGrayed(bool grayed);
  bool Grayed() const { return grayed_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage glyph_;      // as given, with transparency made from its cyan pixels
  QImage grayGlyph_;  // the same in grey, made when first needed
  bool grayed_ = false;
};

}  // namespace velmora
