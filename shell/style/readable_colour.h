// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QColor>

namespace zelmo {

// The contrast of two colours as WCAG measures it, from 1:1 to 21:1.
double contrastRatio(const QColor& a, const QColor& b);

// What readableOn keeps to: 3:1, with a little to spare for the edges of small
// antialiased text.
inline constexpr double kReadableContrast = 3.2;

// A colour drawn on another, where one of them is the desktop's: the colour as
// drawn (a translucent one over the background) where it reads at
// kReadableContrast, else the nearest shade of its hue, darker on a light
// background and lighter on a dark one, that does. A grey at that contrast
// looks like greyed-out text: a colour with next to no hue becomes black or white.
QColor readableOn(const QColor& colour, const QColor& background);

} // namespace zelmo
