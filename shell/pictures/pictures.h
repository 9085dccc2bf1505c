// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <utility>

namespace zelmo {

// The pixels of the picture assets/NAME.svg for one pixel ratio: logicalSize
// times the ratio, with the image's own ratio left at 1. At the ratios that
// desktops offer (1, 1.25, 1.5, 1.75, 2, 2.5, 3) they were made at build time
// and are decoded from the program's resources, or read in place from the
// pictures' data file (where only the part that a box shows was kept, the
// rest is left clear); between
// those, the next higher ratio's pixels are scaled down; above 3, the SVG is
// drawn on demand. Null where they are in the pictures' data file and it is
// missing.
QImage picturePixels(const QString& name, QSize logicalSize, qreal devicePixelRatio);

// Draws NAME's ready pixels for exactly `ratio`, the picture's top left at
// `topLeft` on a painter that paints in device pixels, a band of rows at a
// time: the whole picture is never held in memory, and rows below the clip are
// not even decoded. Of a picture shown through a smaller box only that part
// was kept, and only it is drawn. False where none were made at that ratio.
bool drawReadyPixels(QPainter& painter, QPoint topLeft, const QString& name, QSize logicalSize, qreal ratio);

// The pictures' data file, which holds the board's picture: share/zelmo/pictures.rcc
// from the program's own folder's parent, as installed (the data folder, from
// bin or games) or, where that has none, as in the build tree.
QString pictureDataPath();

// Maps the pictures' data file, once, so that its pictures are read in place;
// the first picture asked for that the program does not carry calls it with
// the default. Where it is missing or damaged, standard error says so, naming
// it, and its pictures are not drawn. Whether it is mapped.
bool openPictureData(const QString& path = pictureDataPath());

// The same as a pixmap with its device pixel ratio set, for icons and cursors.
QPixmap picturePixmap(const QString& name, QSize logicalSize, qreal devicePixelRatio);

// An SVG resource drawn crisp at the given logical size and pixel ratio, by
// Qt's SVG image plugin: the game does not link Qt SVG, whose loading would
// cost every start-up.
QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

// An icon of square pictures, each at its own size and, on HiDPI screens, at
// the screen's ratio too.
QIcon pictureIcon(std::initializer_list<std::pair<QString, int>> pictures);

// A cursor of a 32 x 32 picture at the screen's ratio; the hotspot is in
// logical pixels.
QCursor pictureCursor(const QString& picture, int hotX, int hotY);

} // namespace zelmo
