// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/style/classic_style.h"

#include <algorithm>

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtMath>

#include "shell/style/device_pixels.h"
#include "shell/style/readable_colour.h"

namespace zelmo {
namespace {

// A one-pixel ring: the top and left in one colour, the bottom and right in the
// other, which also takes the two corners where they meet.
void drawRing(QPainter* painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter->fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), topLeft);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), bottomRight);
}

struct EdgeColours {
    QColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
};

EdgeColours coloursOf(Edge edge, const QPalette& palette)
{
    switch (edge) {
    case Edge::Raised:
        return {palette.light().color(), palette.shadow().color(), palette.button().color(), palette.dark().color()};
    case Edge::Pressed:
        return {palette.shadow().color(), palette.light().color(), palette.dark().color(), palette.button().color()};
    case Edge::Sunken:
        break;
    }
    return {palette.dark().color(), palette.light().color(), palette.shadow().color(), palette.button().color()};
}

// An option's circle: a sunken ring of two lines around its fill, and the dot
// when it is selected; drawn smooth at the screen's own resolution.
void drawOptionCircle(QPainter* painter, const QStyleOption* option, int side)
{
    const QRect& r = option->rect;
    const QRect square(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    DevicePixels device(painter);
    const QRect box = device.map(square);
    const int diameter = std::min(box.width(), box.height());
    const QRectF circle(box.topLeft(), QSizeF(diameter, diameter));
    const int thickness = device.lines(2), outer = (thickness + 1) / 2;
    const QPalette& palette = option->palette;
    EdgeColours colours = coloursOf(Edge::Sunken, palette);
    // The face colour is the window's own around a caption: the circle's inner line keeps a light grey.
    colours.innerBottomRight = palette.midlight().color();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The top-left half over the whole disc: where the halves meet, no background shows through.
    auto disc = [&](qreal inset, const QColor& topLeft, const QColor& bottomRight) {
        const QRectF part = circle.adjusted(inset, inset, -inset, -inset);
        painter->setBrush(bottomRight);
        painter->drawEllipse(part);
        if (topLeft != bottomRight) {
            painter->setBrush(topLeft);
            painter->drawPie(part, 45 * 16, 180 * 16);
        }
    };
    disc(0, colours.outerTopLeft, colours.outerBottomRight);
    disc(outer, colours.innerTopLeft, colours.innerBottomRight);
    const bool pressedOrDisabled = (option->state & QStyle::State_Sunken) || !(option->state & QStyle::State_Enabled);
    const QColor fill = (pressedOrDisabled ? palette.button() : palette.base()).color();
    disc(thickness, fill, fill);
    if (option->state & QStyle::State_On) {
        const qreal dot = std::max(4, qRound(4 * device.ratio()));
        const qreal inset = (diameter - dot) / 2.0;
        disc(inset, palette.text().color(), palette.text().color());
    }
}

// The classic dotted focus mark, one pixel of every two along the inside of
// the rect. The classic colour inverts what is under it, which on the options
// screen's teal is a red that hardly shows; where that reads below 3:1, the
// mark takes the control's text colour instead.
void drawFocusMark(QPainter* painter, const QStyleOptionFocusRect& focus, const QWidget* widget)
{
    const QPalette::ColorRole textRole = widget ? widget->foregroundRole() : QPalette::WindowText;
    const QPalette::ColorRole groundRole = widget ? widget->backgroundRole() : QPalette::Window;
    const QColor ground = focus.backgroundColor.isValid() ? focus.backgroundColor : focus.palette.color(groundRole);
    const QColor inverted(ground.red() ^ 0xFF, ground.green() ^ 0xFF, ground.blue() ^ 0xFF);
    const QColor mark = contrastRatio(inverted, ground) >= 3.0 ? inverted : readableOn(focus.palette.color(textRole), ground);
    const QRect& r = focus.rect;
    painter->save();
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setBrush(QBrush(mark, Qt::Dense4Pattern));
    painter->setBrushOrigin(r.topLeft());
    painter->setPen(Qt::NoPen);
    painter->drawRect(r.left(), r.top(), r.width(), 1);
    painter->drawRect(r.left(), r.bottom(), r.width(), 1);
    painter->drawRect(r.left(), r.top(), 1, r.height());
    painter->drawRect(r.right(), r.top(), 1, r.height());
    painter->restore();
}

// The classic information icon, a speech bubble with a blue "i": the Windows
// style's own 32 px image at its own size, and the same shapes drawn at any other.
class InformationIcon final : public QIconEngine {
public:
    explicit InformationIcon(QIcon classic) : classic(std::move(classic)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        // In the 32 px image's own pixels.
        QPainterPath bubble;
        bubble.addEllipse(QRectF(0.5, 0.5, 29, 24));
        QPainterPath tail;
        tail.moveTo(13.5, 22.5);
        tail.lineTo(18.5, 30);
        tail.lineTo(18.5, 22.5);
        tail.closeSubpath();
        bubble = bubble.united(tail);
        const QColor grey(0x99, 0x99, 0x99);
        painter->setPen(Qt::NoPen);
        painter->setBrush(grey);
        painter->drawPath(bubble.translated(2, 1.5));
        painter->setBrush(Qt::white);
        painter->setPen(QPen(Qt::black, 1));
        painter->drawPath(bubble);
        painter->setPen(QPen(grey, 1));
        painter->drawArc(QRectF(0.5, 0.5, 29, 24), 60 * 16, 150 * 16); // the lit upper left
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0xFF));
        painter->drawEllipse(QRectF(12, 4, 6, 4));
        painter->drawRect(QRectF(13, 10, 5, 10));
        painter->drawRect(QRectF(11, 10, 2, 1));
        painter->drawRect(QRectF(11, 19, 9, 1));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (classic.availableSizes(mode, state).contains(size))
            return classic.pixmap(size, mode, state);
        QPixmap pixels(size);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixels;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new InformationIcon(classic); }

private:
    QIcon classic;
};

// A flat line of one logical pixel along the inside of rect, and the fill it encloses.
void drawOutline(QPainter* painter, const QRect& rect, const QColor& colour, const QBrush* fill = nullptr)
{
    DevicePixels device(painter);
    const QRect box = device.map(rect);
    const int line = device.lines(1);
    for (int i = 0; i < line; ++i)
        drawRing(painter, box.adjusted(i, i, -i, -i), colour, colour);
    if (fill)
        painter->fillRect(box.adjusted(line, line, -line, -line), *fill);
}

} // namespace

void drawEdge(QPainter* painter, const QRect& rect, const QPalette& palette, Edge edge, const QBrush* fill)
{
    DevicePixels device(painter);
    const QRect box = device.map(rect);
    // Two logical lines as whole device pixels: at 1.5x, three; the outer line takes the odd one.
    const int thickness = device.lines(2), outer = (thickness + 1) / 2;
    const EdgeColours colours = coloursOf(edge, palette);
    for (int i = 0; i < thickness; ++i) {
        const QRect ring = box.adjusted(i, i, -i, -i);
        if (i < outer)
            drawRing(painter, ring, colours.outerTopLeft, colours.outerBottomRight);
        else
            drawRing(painter, ring, colours.innerTopLeft, colours.innerBottomRight);
    }
    if (fill)
        painter->fillRect(box.adjusted(thickness, thickness, -thickness, -thickness), *fill);
}

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const State state = option->state;
            const QBrush fill = !(state & State_Sunken) && (state & State_On)
                ? QBrush(option->palette.light().color(), Qt::Dense4Pattern)
                : option->palette.button();
            // A default button pressed goes flat, as the message box's OK does.
            if ((button->features & QStyleOptionButton::DefaultButton) && (state & State_Sunken)) {
                drawOutline(painter, option->rect, option->palette.dark().color(), &fill);
                return;
            }
            if (state & (State_Raised | State_On | State_Sunken)) {
                drawEdge(painter, option->rect, option->palette, state & (State_Sunken | State_On) ? Edge::Pressed : Edge::Raised, &fill);
                return;
            }
        }
        break;
    case PE_FrameDefaultButton:
        drawOutline(painter, option->rect, option->palette.shadow().color());
        return;
    case PE_PanelLineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0) {
            drawEdge(painter, option->rect, option->palette, Edge::Sunken, &option->palette.base());
            return;
        }
        break;
    case PE_FrameLineEdit:
        drawEdge(painter, option->rect, option->palette, Edge::Sunken);
        return;
    case PE_FrameFocusRect:
        if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
            drawFocusMark(painter, *focus, widget);
            return;
        }
        break;
    case PE_IndicatorRadioButton:
        drawOptionCircle(painter, option, proxy()->pixelMetric(PM_ExclusiveIndicatorWidth, option, widget));
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_MessageBoxInformation)
        return QIcon(new InformationIcon(QProxyStyle::standardIcon(icon, option, widget)));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace zelmo
