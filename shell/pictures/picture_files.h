// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "shell/pictures/catalogue.h"

// What the build's tool, which writes the pictures' files, and the game, which
// reads them, agree on: their names and the part of each picture they hold.
namespace zelmo {

// A picture's size in device pixels at a ratio, rounded as Qt rounds sizes.
inline QSize pixelSize(QSize logicalSize, qreal ratio)
{
    return (QSizeF(logicalSize) * ratio).toSize();
}

// Where a picture of `picture` device pixels lies on a box of `box` device
// pixels that shows it centred and cut: its top left, from the box's.
inline QPoint centredOffset(QSize box, QSize picture)
{
    return QPoint((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2);
}

// The part of a picture that its file at a ratio holds, in the whole picture's
// device pixels: all of it, or of a cut one what its box shows, and two more
// on every side, for a box whose edges round to other pixels at a fractional
// position, and for scaling down between the ratios.
inline QRect keptPart(const Picture& picture, qreal ratio)
{
    const QSize whole = pixelSize(picture.size, ratio);
    if (!picture.cut)
        return QRect(QPoint(), whole);
    const QSize box = pixelSize(picture.box, ratio);
    return QRect(-centredOffset(box, whole), box).adjusted(-2, -2, 2, 2) & QRect(QPoint(), whole);
}

// Where a picture's file at a ratio is in its folder, RATIOx/NAME.png, as in
// 1.25x/board-picture.png: each ratio's files lie together.
inline QString pictureFileName(const Picture& picture, qreal ratio)
{
    return QStringLiteral("%1x/%2.png").arg(QString::number(ratio), QLatin1String(picture.name));
}

} // namespace zelmo
