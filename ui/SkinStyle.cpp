/*
 * Redraws part of Fusion through a proxy style: tabs and their pane, group boxes, progress bars,
 * header sections and tooltips become flat fills with one-pixel dark edges, and fields, buttons,
 * item views, spin boxes and combo boxes get a bright focus frame over Fusion's. The geometry
 * overrides (pixelMetric, sizeFromContents, subElementRect, subControlRect) and the drawing
 * overrides share the same padding constants and the helpers TabFrame, TabCaption, SectionCaption
 * and GroupTitleText, so the size a widget asks for matches where it is painted; a padding change
 * has to hold on both sides. DrawEdges and FillRounded share one corner geometry, so a fill sits
 * under its edges.
 */
#include "ui/SkinStyle.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "ui/SkinColours.h"

namespace velmora {
namespace {

// Aliases of the shared theme colours, so the palette and this style change together; only the
// groove ground is this file's own.
const QColor& kEdge = skin::kDark;
const QColor& kPaneGround = skin::kWindow;
const QColor& kTitleText = skin::kSilver;
const QColor kGrooveGround(0x0E, 0x11, 0x16);
const QColor& kGrooveText = skin::kSilver;
const QColor& kSectionGround = skin::kButton;
const QColor& kSectionText = skin::kSilver;
const QColor& kTipGround = skin::kTipGround;
const QColor& kTipEdge = skin::kLight;
const QColor& kFocusFrame = skin::kFocus;
// Corner radius of the focus frames on line edits, spin boxes, combo boxes and push buttons.
constexpr int kInputRadius = 2;

struct TabLook {
  QColor ground;
  QColor text;
};
// LookOf picks one of these per tab, selected before hovered before plain, so a selected tab under
// the mouse keeps the selected look.
const TabLook kTab{skin::kMid, QColor(0xA8, 0xAD, 0xB5)};
const TabLook kTabSelected{skin::kMidlight, QColor(0xE0, 0xE0, 0xE0)};
const TabLook kTabHovered{skin::kButton, skin::kSilver};

// A tab: an edge on the left, top and right, open at the bottom, a gap to its right neighbour.
constexpr int kTabPaddingX = 12;
// The vertical padding lies above and below the caption, the horizontal one on each side, both
// besides the edge pixels.
constexpr int kTabPaddingY = 3;
constexpr int kTabGap = 1;
// A group box frame starts this far down, so that the title sits across its top edge.
constexpr int kGroupTop = 7;
// kGroupTitleLeft places the title gap from the box's left side; kGroupTitlePadding widens that
// gap beyond the text on each side.
constexpr int kGroupRadius = 3;
constexpr int kGroupTitleLeft = 7;
constexpr int kGroupTitlePadding = 3;
constexpr int kGrooveRadius = 2;
constexpr int kSectionPaddingX = 4;
constexpr int kSectionPaddingY = 2;

// One-pixel edges around `rect`, the corners rounded by `radius` and smoothed: each side with
// its halves of the neighbouring corners, bottom, right, left and top in this order.
void DrawEdges(QPainter* painter, const QRect& rect, const QColor& colour, int radius) {
  // A radius that doesn't fit, e.g. 3 on a rect 5 wide (6 > 5), falls back to square corners,
  // since the sides would get a negative length. Sides are filled one-pixel rectangles without a
  // pen, so they stay sharp; each corner is two antialiased 45-degree arcs of a one-pixel pen in a
  // box d = 2r - 1 wide, offset by half a pixel so the pen runs on pixel centres. For r = 2: d =
  // 3, and the bottom side spans x + 2 to x + w - 2.
  if (2 * radius > rect.width() || 2 * radius > rect.height()) radius = 0;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height(), r = radius;
  const qreal d = 2 * r - 1;
  const QPen arcPen(colour, 1, Qt::SolidLine, Qt::SquareCap);
  const auto side = [&](const QRectF& line) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRect(line);
  };
  // Qt arcs count in sixteenths of a degree, counter-clockwise from three o'clock: -90 is the
  // bottom, so (-90, -45) runs from the bottom toward the lower left and (-90, 45) toward the
  // lower right.
  const auto arc = [&](qreal left, qreal top, int start, int span) {
    if (radius == 0) return;
    painter->setPen(arcPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(QRectF(left, top, d, d), start * 16, span * 16);
  };
  // Bottom side first, then the halves of the bottom-left and bottom-right corners that meet it;
  // the other sides follow the same pattern.
  side(QRectF(x + r, y + h - 1, w - 2 * r, 1));
  arc(x + 0.5, y + h - 2 * r + 0.5, -90, -45);
  arc(x + w - 2 * r + 0.5, y + h - 2 * r + 0.5, -90, 45);
  side(QRectF(x + w - 1, y + r, 1, h - 2 * r));
  arc(x + w - 2 * r + 0.5, y + 0.5, 45, -45);
  arc(x + w - 2 * r + 0.5, y + h - 2 * r + 0.5, 315, 45);
  side(QRectF(x, y + r, 1, h - 2 * r));
  arc(x + 0.5, y + 0.5, 135, 45);
  arc(x + 0.5, y + h - 2 * r + 0.5, 180, 45);
  side(QRectF(x + r, y, w - 2 * r, 1));
  arc(x + 0.5, y + 0.5, 135, -45);
  arc(x + w - 2 * r + 0.5, y + 0.5, 45, 45);
  painter->restore();
}

// The ground inside one-pixel rounded edges: the path runs along the middle of the edges.
void FillRounded(QPainter* painter, const QRect& rect, const QBrush& brush, int radius) {
  // A zero radius, or one too large for the rect as in DrawEdges, gives a plain rectangle.
  if (radius == 0 || 2 * radius > rect.width() || 2 * radius > rect.height()) {
    painter->fillRect(rect, brush);
    return;
  }
  const QRectF r(rect);
  const qreal d = 2 * radius - 1;
  // The outline sits half a pixel in from the rect, on the centres of the edge pixels DrawEdges
  // paints, and its corner arcs use the same box size d, so the fill's rounded corners follow the
  // edges' arcs.
  const qreal right = r.x() + r.width() - 0.5, bottom = r.y() + r.height() - 0.5;
  const qreal left = r.x() + 0.5, top = r.y() + 0.5;
  QPainterPath path;
  path.moveTo(r.x() + radius, top);
  path.lineTo(r.x() + r.width() - radius, top);
  path.arcTo(right - d, top, d, d, 90, -90);
  path.lineTo(right, r.y() + r.height() - radius);
  path.arcTo(right - d, bottom - d, d, d, 0, -90);
  path.lineTo(r.x() + radius, bottom);
  path.arcTo(left, bottom - d, d, d, 270, -90);
  path.lineTo(left, r.y() + radius);
  path.arcTo(left, top, d, d, 180, -90);
  path.closeSubpath();
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->fillPath(path, brush);
  painter->restore();
}

const TabLook& LookOf(const QStyleOption& option) {
  if (option.state & QStyle::State_Selected) return kTabSelected;
  if (option.state & QStyle::State_MouseOver) return kTabHovered;
  return kTab;
}

// The tab without its gap, and the place of its caption.
QRect TabFrame(const QRect& rect) { return rect.adjusted(0, 0, -kTabGap, 0); }
// Inside the left, top and right edges plus the padding; at the bottom only the padding, as the
// tab has no bottom edge. For a tab rect 100 by 24 at the origin the frame is 99 wide and the
// caption runs from x 13 to 85 and y 4 to 20, so a tab sized by sizeFromContents without an icon
// leaves its caption the text's own size.
QRect TabCaption(const QRect& rect) {
  return TabFrame(rect).adjusted(1 + kTabPaddingX, 1 + kTabPaddingY, -1 - kTabPaddingX,
                                 -kTabPaddingY);
}

// The extra pixel at the right and bottom keeps the caption off the section's right and bottom
// edge lines drawn by CE_HeaderSection; sizeFromContents adds 2 * padding + 1 each way to match.
QRect SectionCaption(const QRect& rect) {
  return rect.adjusted(kSectionPaddingX, kSectionPaddingY, -1 - kSectionPaddingX,
                       -1 - kSectionPaddingY);
}

// True for the tab widget itself or any direct child of one, such as its tab bar; null gives
// false.
bool InTabWidget(const QWidget* widget) {
  return widget && (qobject_cast<const QTabWidget*>(widget) ||
                    qobject_cast<const QTabWidget*>(widget->parentWidget()));
}

// The title of a group box: its text place and, wider by the padding, the gap in the frame.
QRect GroupTitleText(const QStyleOptionGroupBox& box) {
  // Width is the larger of the text measured with its mnemonic shown plus a trailing space and its
  // bare advance; height is one line. The rect starts at the box's top, not the frame's, and
  // drawComplexControl widens it by kGroupTitlePadding each side for the gap in the frame.
  const QSize text(box.fontMetrics.size(Qt::TextShowMnemonic, box.text + u' ').width(),
                   box.fontMetrics.height());
  const QSize tight(box.fontMetrics.horizontalAdvance(box.text), box.fontMetrics.height());
  return QRect(box.rect.topLeft() + QPoint(kGroupTitleLeft + kGroupTitlePadding, 0),
               tight.expandedTo(text));
}

void DrawProgressBar(const QStyle& style, const QStyleOptionProgressBar& bar, QPainter* painter) {
  // The dark groove ground first, then its edges over the ground's outer pixels.
  FillRounded(painter, bar.rect, kGrooveGround, kGrooveRadius);
  DrawEdges(painter, bar.rect, kEdge, kGrooveRadius);

  const QRect inside = bar.rect.adjusted(1, 1, -1, -1);
  const bool vertical = !(bar.state & QStyle::State_Horizontal);
  // Computed in 64 bits so maximum - minimum can't overflow an int (e.g. minimum INT_MIN, maximum
  // INT_MAX); an empty range fills half. For minimum 0, maximum 200, progress 50 and an inside 98
  // pixels long: ratio 0.25, filled int(24.5) = 24.
  const qint64 span = qint64(bar.maximum) - bar.minimum;
  const qreal ratio = span == 0 ? 0.5 : qreal(qint64(bar.progress) - bar.minimum) / span;
  const int length = vertical ? inside.height() : inside.width();
  // The clamp keeps a progress outside the range between empty and full.
  const int filled = std::clamp(int(length * ratio), 0, length);
  if (filled > 0) {
    // A vertical bar fills from the bottom, a horizontal one from the leading side (the right in
    // right-to-left layouts); invertedAppearance flips either.
    bool reverse = vertical || bar.direction == Qt::RightToLeft;
    if (bar.invertedAppearance) reverse = !reverse;
    QRect chunk = inside;
    if (vertical) {
      chunk.setHeight(filled);
      if (reverse) chunk.moveBottom(inside.bottom());
    } else {
      chunk.setWidth(filled);
      if (reverse) chunk.moveRight(inside.right());
    }
    // In ObjectBoundingMode the points are fractions of the chunk, so the gradient runs across the
    // bar's thickness, top to bottom on a horizontal bar and left to right on a vertical one,
    // lighter blue to darker.
    QLinearGradient gradient(0, 0, vertical ? 1 : 0, vertical ? 0 : 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(0x6F, 0x95, 0xC8));
    gradient.setColorAt(0.5, skin::kHighlight);
    gradient.setColorAt(1, QColor(0x2A, 0x40, 0x60));
    painter->save();
    painter->setClipRect(inside);
    painter->fillRect(chunk, gradient);
    painter->restore();
  }
  if (bar.textVisible) {
    QPalette palette = bar.palette;
    // The text is silver whatever the widget's palette says, since it sits on the dark groove, and
    // kept to one line inside the edges.
    palette.setColor(QPalette::Text, kGrooveText);
    style.drawItemText(painter, inside, int(bar.textAlignment) | Qt::TextSingleLine, palette,
                       bar.state & QStyle::State_Enabled, bar.text, QPalette::Text);
  }
}

bool HasFocus(const QStyleOption& option) { return option.state & QStyle::State_HasFocus; }

// Buttons and lists show the focus once the keyboard has moved it, as Fusion does; a field to
// type in shows it whenever it has it.
bool KeyboardFocus(const QStyleOption& option) {
  return HasFocus(option) && (option.state & QStyle::State_KeyboardFocusChange);
}

}  // namespace

// QProxyStyle takes ownership of the Fusion style it wraps.
SkinStyle::SkinStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

QIcon SkinStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                              const QWidget* widget) const {
  // Every other icon comes from the base style on each call; only the line edit's clear button is
  // cached.
  if (icon != SP_LineEditClearButton) return QProxyStyle::standardIcon(icon, option, widget);
  // The base style tells the directions apart the same way.
  const bool rightToLeft =
      option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
  // Slot 0 is left-to-right, 1 right-to-left; the first request per direction fills it and later
  // ones return it, whatever option or widget they come with.
  QIcon& cached = clearIcons_[rightToLeft ? 1 : 0];
  if (cached.isNull()) cached = QProxyStyle::standardIcon(icon, option, widget);
  return cached;
}

void SkinStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  // Hover has to be on for a tab bar to get State_MouseOver in its tab options, which LookOf needs
  // for the hovered look.
  if (qobject_cast<QTabBar*>(widget)) widget->setAttribute(Qt::WA_Hover);
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
  switch (metric) {
    // Zero, as sizeFromContents adds the tabs' whole padding itself and TabCaption places the
    // caption; with no shift a selected tab's caption stays put.
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
      return 0;
    case PM_TabBarBaseOverlap:
      // Inside a tab widget the pane's own rect from subElementRect makes the one-pixel overlap
      // with the tabs; elsewhere Fusion's overlap stands.
      if (InTabWidget(widget)) return 0;
      break;
    case PM_ToolTipLabelFrameWidth:
      return 2;  // the edge and a pixel of air around the text
    default:
      break;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
  switch (type) {
    case CT_TabBarTab: {
      const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
      // A tab with an icon gets 12 more pixels; across, both edges, both paddings and the gap are
      // added, down the top edge and both paddings.
      const int icon = tab && !tab->icon.isNull() ? 12 : 0;
      return size + QSize(icon + 2 + 2 * kTabPaddingX + kTabGap, 1 + 2 * kTabPaddingY);
    }
    case CT_HeaderSection:
      // Rebuilds the section's content size from margins, icon and text, a null text dropping its
      // margin. With no icon, text 40 by 14 and margin m: (m + 40 + m) by (2m + 14), grown to the
      // given size if smaller, plus 9 by 5 for padding and edges.
      if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
        const int margin = proxy()->pixelMetric(PM_HeaderMargin, header, widget);
        const bool noIcon = header->icon.isNull();
        const int icon = noIcon ? 0 : proxy()->pixelMetric(PM_SmallIconSize, header, widget);
        const QSize text = header->fontMetrics.size(0, header->text);
        const QSize contents((noIcon ? 0 : margin) + icon + (header->text.isNull() ? 0 : margin) +
                                 text.width() + margin,
                             2 * margin + std::max(icon, text.height()));
        return contents.expandedTo(size) +
               QSize(2 * kSectionPaddingX + 1, 2 * kSectionPaddingY + 1);
      }
      break;
    case CT_GroupBox:
      // Two across for the side edges; down, the frame's drop plus its top and bottom edges,
      // matching SC_GroupBoxContents.
      return size + QSize(2, kGroupTop + 2);
    case CT_ProgressBar:
      // Fusion's size plus the one-pixel edge on every side, which the contents and label rects
      // leave out.
      return QProxyStyle::sizeFromContents(type, option, size, widget) + QSize(2, 2);
    default:
      break;
  }
  return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
  switch (element) {
    case SE_TabBarTabText:
      // The same caption rect drawControl paints into, so layout and painting agree.
      return TabCaption(option->rect);
    case SE_TabWidgetTabPane:
    case SE_TabWidgetTabContents:
      if (const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option)) {
        // Only tabs along the top get this pane; other tab positions keep Fusion's.
        if (frame->shape != QTabBar::RoundedNorth) break;
        // The pane reaches one pixel up under the tabs, so the chosen tab opens into it.
        const int top = std::max(frame->tabBarSize.height() - 1, 0);
        const QRect pane(0, top, frame->rect.width(), frame->rect.height() - top);
        return element == SE_TabWidgetTabPane ? pane : pane.adjusted(1, 1, -1, -1);
      }
      break;
    case SE_ProgressBarGroove:
      // The groove is the whole rect; contents and label stay inside its edges, where
      // DrawProgressBar fills and writes.
      return option->rect;
    case SE_ProgressBarContents:
    case SE_ProgressBarLabel:
      return option->rect.adjusted(1, 1, -1, -1);
    case SE_HeaderLabel:
      return SectionCaption(option->rect);
    default:
      break;
  }
  return QProxyStyle::subElementRect(element, option, widget);
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl sub, const QWidget* widget) const {
  if (control == CC_GroupBox) {
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
      // The frame starts kGroupTop below the box and contents lie inside its one-pixel edges; any
      // other sub-control, or an option of another type, is Fusion's.
      const QRect frame = box->rect.adjusted(0, kGroupTop, 0, 0);
      switch (sub) {
        case SC_GroupBoxFrame:
          return frame;
        case SC_GroupBoxContents:
          return frame.adjusted(1, 1, -1, -1);
        case SC_GroupBoxLabel:
          return GroupTitleText(*box);
        default:
          break;
      }
    }
  }
  return QProxyStyle::subControlRect(control, option, sub, widget);
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_FrameTabWidget:
      // The tab pane gets a flat ground with square edges; group box frames get edges only,
      // tooltips a ground and a lighter edge.
      painter->fillRect(option->rect, kPaneGround);
      DrawEdges(painter, option->rect, kEdge, 0);
      return;
    case PE_FrameGroupBox:
      DrawEdges(painter, option->rect, kEdge, kGroupRadius);
      return;
    case PE_PanelTipLabel:
      painter->fillRect(option->rect, kTipGround);
      DrawEdges(painter, option->rect, kTipEdge, 0);
      return;
    case PE_FrameFocusRect:
      // Fusion's own is a faint tint of the highlight, lost on the dark grounds.
      if (KeyboardFocus(*option)) DrawEdges(painter, option->rect, kFocusFrame, 0);
      return;
    case PE_FrameLineEdit:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      // Line edits show the frame whenever focused, rounded like the field.
      if (HasFocus(*option)) DrawEdges(painter, option->rect, kFocusFrame, kInputRadius);
      return;
    case PE_Frame:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      // Among PE_Frame users only item views get the frame, and on any focus, not only keyboard
      // focus.
      if (HasFocus(*option) && qobject_cast<const QAbstractItemView*>(widget))
        DrawEdges(painter, option->rect, kFocusFrame, 0);
      return;
    default:
      break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  switch (element) {
    case CE_TabBarTabShape: {
      const QRect frame = TabFrame(option->rect);
      painter->fillRect(frame, LookOf(*option).ground);
      // Left, right and top edges only; the bottom stays open onto the pane.
      painter->fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), kEdge);
      painter->fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), kEdge);
      painter->fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), kEdge);
      return;
    }
    case CE_TabBarTabLabel:
      if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
        const QRect caption = TabCaption(option->rect);
        QPalette palette = tab->palette;
        palette.setColor(QPalette::WindowText, LookOf(*option).text);
        // Mnemonics are hidden unless the style hint asks to underline shortcuts.
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget))
          flags |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, caption, flags, palette, tab->state & State_Enabled,
                              tab->text, QPalette::WindowText);
        if (tab->state & State_HasFocus) {
          // Around the caption in the tab's padding, clear of every letter and of the edges.
          QStyleOptionFocusRect focus;
          // Copies only the common option fields, such as state, palette, direction and font
          // metrics, from the tab.
          focus.QStyleOption::operator=(*tab);
          // With a 99-wide frame the focus frame runs from x 3 to 95 while the caption spans 13 to
          // 85. Drawn through PE_FrameFocusRect, it appears only for keyboard focus.
          focus.rect = TabFrame(option->rect).adjusted(3, 2, -3, -1);
          proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
      }
      break;
    case CE_PushButton:
      QProxyStyle::drawControl(element, option, painter, widget);
      // Over Fusion's outline, whose focus tint the dark ground swallows.
      if (KeyboardFocus(*option))
        DrawEdges(painter, option->rect.adjusted(0, 1, -1, 0), kFocusFrame, kInputRadius);
      return;
    case CE_ProgressBar:
      if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
        // The proxy is passed so the label goes through whichever style draws item text here.
        DrawProgressBar(*proxy(), *bar, painter);
        return;
      }
      break;
    case CE_HeaderSection:
      // Flat ground with edges only at the bottom and right, so neighbouring sections are parted
      // by a single line.
      painter->fillRect(option->rect, kSectionGround);
      painter->fillRect(QRect(option->rect.left(), option->rect.bottom(), option->rect.width(), 1),
                        kEdge);
      painter->fillRect(QRect(option->rect.right(), option->rect.top(), 1, option->rect.height()),
                        kEdge);
      return;
    case CE_Header:
      if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
        painter->save();
        // Clipped to the section so its ground, label and arrow stay within it; restore drops the
        // clip again.
        painter->setClipRect(option->rect, Qt::IntersectClip);
        proxy()->drawControl(CE_HeaderSection, header, painter, widget);
        QStyleOptionHeaderV2 label;
        // A V2 option is copied whole so its extra fields reach the label; otherwise only the base
        // header part is.
        if (const auto* v2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(option))
          label = *v2;
        else
          static_cast<QStyleOptionHeader&>(label) = *header;
        label.rect = SectionCaption(option->rect);
        label.palette.setColor(QPalette::ButtonText, kSectionText);
        // A section at most 9 pixels wide or 5 high gets an empty caption rect and no label.
        if (label.rect.isValid()) proxy()->drawControl(CE_HeaderLabel, &label, painter, widget);
        if (header->sortIndicator != QStyleOptionHeader::None) {
          // The sort arrow's place comes from the base style's own rect, not from the caption.
          label.rect = QProxyStyle::subElementRect(SE_HeaderArrow, option, widget);
          proxy()->drawPrimitive(PE_IndicatorHeaderArrow, &label, painter, widget);
        }
        painter->restore();
        return;
      }
      break;
    default:
      break;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  if (control == CC_GroupBox) {
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
      const bool titled = !box->text.isEmpty();
      const QRect text = GroupTitleText(*box);
      // The clip cuts this gap out of the frame, so the edge line breaks under the title.
      const QRect gap = text.adjusted(-kGroupTitlePadding, 0, kGroupTitlePadding, 0);
      painter->save();
      // An untitled box keeps a whole frame and draws no title and no focus frame.
      if (titled) painter->setClipRegion(QRegion(box->rect) - gap, Qt::IntersectClip);
      DrawEdges(painter, box->rect.adjusted(0, kGroupTop, 0, 0), kEdge, kGroupRadius);
      painter->restore();
      if (titled) {
        QPalette palette = box->palette;
        palette.setColor(QPalette::WindowText, kTitleText);
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget))
          flags |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, text, flags, palette, box->state & State_Enabled, box->text,
                              QPalette::WindowText);
        if (box->state & State_HasFocus) {
          QStyleOptionFocusRect focus;
          focus.QStyleOption::operator=(*box);
          // The focus frame goes around the gap through PE_FrameFocusRect, so only keyboard focus
          // shows it.
          focus.rect = gap;
          proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
      }
      return;
    }
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  // Spin boxes show the frame on any focus, being fields to type in; combo boxes only after
  // keyboard focus; other controls get none.
  const bool framed = control == CC_SpinBox    ? HasFocus(*option)
                      : control == CC_ComboBox ? KeyboardFocus(*option)
                                               : false;
  if (framed) DrawEdges(painter, option->rect, kFocusFrame, kInputRadius);
}

}  // namespace velmora
