// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <initializer_list>

#include "shell/pictures/catalogue.h"

namespace zelmo {

// Some of a picture's pixels for one pixel ratio, whose top left lies at
// `origin` in the whole picture's device pixels.
struct PicturePixels {
    QImage pixels;
    QPoint origin;
};

// A picture's pixels for one pixel ratio, with the image's own ratio left at 1.
// At the ratios of kPictureRatios they are read from its PNG file, made at
// build time: from the data folder, but the globe's from the programs, and of
// a cut picture only what its box shows. Between those, the next higher ratio's are scaled down; above the
// highest, its SVG is drawn. Where a file is missing or damaged, the pixels are
// null and standard error says so in one line, naming the file, once.
PicturePixels readPicture(const Picture& picture, qreal devicePixelRatio);

// The same at the whole picture's size, clear where its file holds nothing.
QImage picturePixels(const Picture& picture, qreal devicePixelRatio);

// Where a picture's file for one of kPictureRatios is: in the data folder, or
// the globe's in the programs' resources.
QString pictureFilePath(const Picture& picture, qreal ratio);

// The data folder, which holds the game's pictures' files: share/zelmo from the
// program's own folder's parent, as installed (the data folder, from bin or
// games) or, where that has none, as in the build tree.
QString pictureDataFolder();
// Reads the data folder's pictures from another folder from now on, as tests do.
void setPictureDataFolder(const QString& folder);

// An SVG resource drawn crisp at the given logical size and pixel ratio, by
// Qt's SVG image plugin: the game does not link Qt SVG, whose loading would
// cost every start-up.
QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

// An icon of square pictures, each at its own size and, on HiDPI screens, at
// the screen's ratio too.
QIcon pictureIcon(std::initializer_list<Picture> pictures);

// A cursor of a picture at the screen's ratio, or as large as the desktop's
// own cursors where those are larger; the hotspot is in the picture's logical
// pixels, and moves with its size.
QCursor pictureCursor(const Picture& picture, QPoint hotspot);

} // namespace zelmo
