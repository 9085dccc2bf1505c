// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/style/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace zelmo {
namespace {

// 3:1, with a little to spare for the edges of small antialiased text.
constexpr double kReadable = 3.2;

double luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background)
{
    if (contrastRatio(colour, background) >= kReadable)
        return colour;
    // Black reads on anything lighter than mid-grey, white on the rest.
    const bool darken = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    const QColor hsl = colour.toHsl();
    const int hue = hsl.hslHue(), saturation = hsl.hslSaturation();
    // Lightness moves one step of 255 at a time: the first shade that reads is the nearest.
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += darken ? -1 : 1) {
        const QColor shade = QColor::fromHsl(hue, saturation, lightness, colour.alpha()).toRgb();
        if (contrastRatio(shade, background) >= kReadable)
            return shade;
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace zelmo
