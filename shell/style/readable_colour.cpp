// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/style/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace zelmo {
namespace {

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
    const double alpha = colour.alphaF();
    const QColor drawn = QColor::fromRgbF(float(colour.redF() * alpha + background.redF() * (1 - alpha)),
                                          float(colour.greenF() * alpha + background.greenF() * (1 - alpha)),
                                          float(colour.blueF() * alpha + background.blueF() * (1 - alpha)));
    if (contrastRatio(drawn, background) >= kReadableContrast)
        return colour;
    // Black reads on anything lighter than mid-grey, white on the rest.
    const bool darken = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    const QColor end = darken ? QColor(Qt::black) : QColor(Qt::white);
    // Channels within an eighth of their range of each other show no hue to
    // keep, and their shades would be greys.
    const int chroma = std::max({drawn.red(), drawn.green(), drawn.blue()}) - std::min({drawn.red(), drawn.green(), drawn.blue()});
    if (chroma < 32)
        return end;
    const QColor hsl = drawn.toHsl();
    const int hue = hsl.hslHue(), saturation = hsl.hslSaturation();
    // Lightness moves one step of 255 at a time: the first shade that reads is the nearest.
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += darken ? -1 : 1) {
        const QColor shade = QColor::fromHsl(hue, saturation, lightness).toRgb();
        if (contrastRatio(shade, background) >= kReadableContrast)
            return shade;
    }
    return end;
}

} // namespace zelmo
