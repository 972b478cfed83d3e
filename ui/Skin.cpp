/*
 * Builds the program's dark look: a palette, a style, font substitutions and the application font.
 * It also has helpers that recolour single widgets, and a push button that draws a masked picture
 * in place of an icon. ApplyDarkSkin registers the metric faces before ApplyDarkSkinLook sets the
 * font. GlyphButton keeps the masked glyph and a grey copy made lazily; a new glyph drops that
 * copy.
 */
#include "ui/Skin.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

#include "ui/Artwork.h"
#include "ui/Fonts.h"
#include "ui/PictureList.h"
#include "ui/SkinColours.h"
#include "ui/SkinStyle.h"

namespace velmora {
namespace {

using namespace skin;

}  // namespace

QPalette DarkSkinPalette() {
  QPalette palette;
  // setColor without a group sets every group, Disabled included, so the Disabled overrides below
  // must come after these lines or they would be overwritten.
  palette.setColor(QPalette::Window, kWindow);
  palette.setColor(QPalette::WindowText, kSilver);
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::AlternateBase, QColor(0x15, 0x19, 0x1F));
  palette.setColor(QPalette::Text, kSilver);
  palette.setColor(QPalette::PlaceholderText, QColor(0x70, 0x78, 0x80));
  palette.setColor(QPalette::Button, kButton);
  palette.setColor(QPalette::ButtonText, kSilver);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::Light, kLight);
  palette.setColor(QPalette::Midlight, kMidlight);
  palette.setColor(QPalette::Mid, kMid);
  palette.setColor(QPalette::Dark, kDark);
  palette.setColor(QPalette::Shadow, QColor(0x0D, 0x0F, 0x13));
  palette.setColor(QPalette::Highlight, kHighlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, kTipGround);
  palette.setColor(QPalette::ToolTipText, QColor(0xD8, 0xD8, 0xD8));
  palette.setColor(QPalette::Link, QColor(0x7A, 0xA7, 0xE0));
  palette.setColor(QPalette::LinkVisited, QColor(0xA0, 0x8C, 0xD0));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, kDisabledText);
  }
  palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x2E, 0x35, 0x41));
  palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0x10, 0x12, 0x16));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x3A, 0x42, 0x50));
  return palette;
}

namespace {

constexpr int kGlyphMargin = 2;

}  // namespace

void ApplyDarkSkin(QApplication& app) {
  // Comes before the look sets Tahoma, so the font finds the faces already registered.
  AddTahomaMetricFaces();
  ApplyDarkSkinLook(app);
}

void ApplyDarkSkinLook(QApplication& app) {
  // The forms ask for Tahoma and Arial. Tahoma's metrics come from Wine's face where no Tahoma
  // is installed; without that face, and for Arial, these are the stand-ins.
  QFont::insertSubstitution("Tahoma", "DejaVu Sans");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  // The application takes ownership of the style.
  app.setStyle(new SkinStyle);
  const QPalette palette = DarkSkinPalette();
  app.setPalette(palette);
  // Tool tips keep a palette of their own, so they get the dark one separately.
  QToolTip::setPalette(palette);
  QFont font = app.font();
  font.setFamily("Tahoma");
  // Only the family changes; the platform's font size stays.
  app.setFont(font);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // Set for every group, so a disabled widget keeps this colour too.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, colour);
  widget->setPalette(palette);
}

void SetInputLook(QWidget* input) {
  QPalette palette = input->palette();
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
    palette.setColor(role, Qt::black);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, kSilver);
  QColor placeholder = kSilver;
  // Half-transparent silver, so the hint reads dimmer than typed text.
  placeholder.setAlpha(128);
  palette.setColor(QPalette::PlaceholderText, placeholder);
  input->setPalette(palette);
  // The drop-down list is black too, its items in the program's own font, not the field's;
  // its frame keeps the window's colours.
  if (auto* combo = qobject_cast<QComboBox*>(input)) {
    QAbstractItemView* list = combo->view();
    // The popup container holds the list and draws its frame.
    if (QWidget* popup = list->parentWidget()) popup->setPalette(QApplication::palette());
    list->setPalette(palette);
    list->setFont(QApplication::font());
  }
}

GlyphButton::GlyphButton(QWidget* parent) : QPushButton(parent) {
  setAttribute(Qt::WA_Hover);  // repaint on enter and leave for the hover frame
}

void GlyphButton::SetGlyph(const QImage& glyph) {
  glyph_ = MaskedPicture(glyph);
  grayGlyph_ = QImage();  // made from glyph_ when first shown grey
  // The size hint depends on the glyph's size.
  updateGeometry();
  update();
}

void GlyphButton::SetGlyph(const QImage& glyph, const QString& accessibleName) {
  SetGlyph(glyph);
  setAccessibleName(accessibleName);
}

void GlyphButton::SetGrayed(bool grayed) {
  // An unchanged state needs no repaint.
  if (grayed_ == grayed) return;
  grayed_ = grayed;
  update();
}

QSize GlyphButton::sizeHint() const {
  if (glyph_.isNull()) return QPushButton::sizeHint();
  // A 16x16 glyph gives 20x20. A caption 40 pixels wide adds 40 + 6, making the button 66 wide,
  // and its height becomes at least the font height plus 4.
  QSize size = glyph_.size() + QSize(2 * kGlyphMargin, 2 * kGlyphMargin);
  if (!text().isEmpty()) {
    size.rwidth() += fontMetrics().horizontalAdvance(text()) + 3 * kGlyphMargin;
    size.setHeight(std::max(size.height(), fontMetrics().height() + 2 * kGlyphMargin));
  }
  return size;
}

QSize GlyphButton::minimumSizeHint() const {
  // With a glyph, layouts cannot shrink the button below its full hint.
  return glyph_.isNull() ? QPushButton::minimumSizeHint() : sizeHint();
}

void GlyphButton::paintEvent(QPaintEvent* event) {
  if (glyph_.isNull()) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Text and icon are cleared so the style paints only the bevel; the glyph and caption are drawn
  // below.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  const bool down = isDown() || isChecked();
  const int shift = down ? 1 : 0;
  const bool captioned = !text().isEmpty();
  // Without a caption the glyph is centred: a 24-wide button with a 16-wide glyph gives 4. A
  // pressed or checked button shifts the glyph and text by one pixel.
  const int left = captioned ? kGlyphMargin : (width() - glyph_.width()) / 2;
  const QPoint at(left + shift, (height() - glyph_.height()) / 2 + shift);
  if (!isEnabled()) painter.setOpacity(0.4);
  if (grayed_ && grayGlyph_.isNull())
    grayGlyph_ = GrayedPicture(glyph_).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  painter.drawImage(at, grayed_ ? grayGlyph_ : glyph_);
  // Reset so the caption and frames are not dimmed; the caption takes its disabled look from the
  // palette instead.
  painter.setOpacity(1.0);

  if (captioned) {
    const QRect textRect(at.x() + glyph_.width() + kGlyphMargin, shift,
                         width() - glyph_.width() - 3 * kGlyphMargin, height());
    style()->drawItemText(&painter, textRect, Qt::AlignVCenter | Qt::AlignLeft, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
  }
  if (isEnabled() && (down || underMouse())) {
    const QColor frame = palette().color(QPalette::Highlight).lighter(down ? 190 : 150);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(frame, down ? 2 : 1));
    // A 1-pixel pen on half-pixel edges covers the outermost pixel ring. The 2-pixel pen, inset by
    // 1, covers the outer two.
    painter.drawRect(down ? QRectF(rect()).adjusted(1, 1, -1, -1)
                          : QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Inset 3 pixels so the focus frame stays clear of the hover frame.
    focus.rect = rect().adjusted(3, 3, -3, -3);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace velmora
