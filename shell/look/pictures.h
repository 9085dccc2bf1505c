// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zelmo {

// The pixels of the picture assets/NAME.svg for one pixel ratio: logicalSize
// times the ratio, with the image's own ratio left at 1. At 1x and 2x they
// were made at build time and are read in place from the program's data, so
// that nothing is parsed or allocated; other ratios draw the SVG on demand.
QImage PicturePixels(const QString& name, QSize logicalSize, qreal devicePixelRatio);

// The same as a pixmap with its device pixel ratio set, for icons and cursors.
QPixmap PicturePixmap(const QString& name, QSize logicalSize, qreal devicePixelRatio);

// An SVG resource drawn crisp at the given logical size and pixel ratio, by
// Qt's SVG image plugin: the game does not link Qt SVG, whose loading would
// cost every start-up.
QPixmap RenderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

} // namespace zelmo
