// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QtMath>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "shell/style/readable_colour.h"

// What the tests read off drawn pixels: colours, texts, contrasts and the ink of a text.
namespace zelmo::drawn {

// Colours named after a system colour are resolved against the palette, in
// the shade that reads on the form's fixed background.
inline QColor resolve(const QString& colour, const QWidget* widget, const QColor& background)
{
    auto system = [&](QPalette::ColorRole role) {
        const QColor desktop = widget->palette().color(role);
        return background.isValid() ? readableOn(desktop, background) : desktop;
    };
    if (colour == QLatin1String("highlight"))
        return system(QPalette::Highlight);
    if (colour == QLatin1String("window-text"))
        return system(QPalette::Text);
    if (colour == QLatin1String("button-text"))
        return system(QPalette::ButtonText);
    return QColor(colour);
}

inline QString textOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return QString();
}

// How far apart two colours are: the largest difference of one channel.
inline int distance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// A pixel of a grab, in logical pixels of the widget.
inline QColor pixelAt(const QImage& grab, QPointF logical)
{
    const qreal ratio = grab.devicePixelRatio();
    return grab.pixelColor(int(logical.x() * ratio), int(logical.y() * ratio));
}

// Where the drawn interior of a frame begins: past the run of border pixels
// that a scan meets first, from the left edge across and from the top edge down
// (right of the caption, which sits in the top line).
inline QPoint drawnInterior(QWidget* frame)
{
    const QImage grab = frame->grab().toImage();
    const qreal ratio = grab.devicePixelRatio();
    const QColor background = frame->palette().color(QPalette::Window);
    auto pastBorder = [&](QPoint start, QPoint step) {
        QPoint p = start;
        while (grab.valid(p) && grab.pixelColor(p) == background)
            p += step;
        while (grab.valid(p) && grab.pixelColor(p) != background)
            p += step;
        return p;
    };
    const int x = pastBorder({0, grab.height() / 2}, {1, 0}).x();
    const int y = pastBorder({grab.width() - int(10 * ratio), 0}, {0, 1}).y();
    return QPoint(qRound(x / ratio), qRound(y / ratio));
}

// The dark pixels that a text leaves in a font: its ink.
inline int inkOf(const QString& text, const QFont& font, qreal ratio)
{
    const QFontMetrics metrics(font);
    QImage image(QSize(metrics.horizontalAdvance(text) + 8, metrics.height() + 8) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    }
    return ink;
}

// The same images at both icon sizes.
inline bool sameIcon(const QIcon& shown, const QIcon& expected)
{
    for (int side : {16, 32}) {
        if (shown.pixmap(side).toImage() != expected.pixmap(side).toImage())
            return false;
    }
    return true;
}

inline double luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well a text reads as drawn: its commonest pixel is the ground, the pixel
// that stands out most from it is the ink.
inline double inkContrast(const QImage& grab, QRect logical)
{
    const qreal ratio = grab.devicePixelRatio();
    const QRect area(QPoint(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio)),
                     QPoint(int(logical.right() * ratio), int(logical.bottom() * ratio)));
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[grab.pixel(x, y)];
    }
    const QRgb ground = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                         [](auto a, auto b) { return a.second < b.second; })->first;
    double best = 1;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        best = std::max(best, contrast(QColor(*it), QColor(ground)));
    return best;
}

// A dark desktop palette, as dark desktop themes give one.
inline QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
    for (auto [role, colour] : {std::pair{QPalette::WindowText, QColor(0xee, 0xee, 0xee)}, {QPalette::Text, QColor(0xff, 0xff, 0xff)},
                                {QPalette::ButtonText, QColor(0xee, 0xee, 0xee)}, {QPalette::Base, QColor(0x1e, 0x1e, 0x1e)},
                                {QPalette::Highlight, QColor(0x15, 0x53, 0x9e)}, {QPalette::Light, QColor(0x50, 0x50, 0x50)},
                                {QPalette::Midlight, QColor(0x40, 0x40, 0x40)}, {QPalette::Dark, QColor(0x18, 0x18, 0x18)},
                                {QPalette::Mid, QColor(0x25, 0x25, 0x25)}, {QPalette::Shadow, QColor(0, 0, 0)}})
        dark.setColor(role, colour);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The application's palette for one scope.
struct DesktopPalette {
    explicit DesktopPalette(const QPalette& palette) : saved(QApplication::palette()) { QApplication::setPalette(palette); }
    ~DesktopPalette() { QApplication::setPalette(saved); }
    QPalette saved;
};

} // namespace zelmo::drawn
