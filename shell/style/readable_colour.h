// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QColor>

namespace zelmo {

// The contrast of two colours as WCAG measures it, from 1:1 to 21:1.
double contrastRatio(const QColor& a, const QColor& b);

// A desktop colour drawn on one of the forms' fixed backgrounds: the colour
// itself where it reads at better than 3:1, else the nearest shade of its hue,
// darker on a light background and lighter on a dark one, that does.
QColor readableOn(const QColor& colour, const QColor& background);

} // namespace zelmo
