// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstring>

namespace zelmo {

// The pixel ratios that desktops offer, for each of which the pictures' pixels
// are made at build time, lowest first.
constexpr std::array<qreal, 7> kReadyPictureRatios = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

// "1", "1.25", ...: as the ratio appears in a ready picture's file name.
inline QString RatioName(qreal ratio)
{
    return QString::number(ratio);
}

// Where a picture's ready pixels at a ratio are, below the build's picture
// folder and below :/pictures/: a folder for each ratio, so that each ratio's
// pixels lie together in the program and start-up pages in one ratio's alone.
inline QString ReadyPixelsPath(const QString& name, qreal ratio)
{
    return QStringLiteral("%1x/%2.pixels").arg(RatioName(ratio), name);
}

// A picture's size in device pixels at a ratio, rounded as Qt rounds sizes.
inline QSize ReadyPixelsSize(QSize logicalSize, qreal ratio)
{
    return (QSizeF(logicalSize) * ratio).toSize();
}

// Where a picture of `picture` device pixels lies on a box of `box` device
// pixels that shows it centred and cut: its top left, from the box's.
inline QPoint CentredOffset(QSize box, QSize picture)
{
    return QPoint((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2);
}

// The part of a picture that a box of `boxLogical` shows at `ratio`, centred
// and cut, in the picture's device pixels; two more on every side, for a box
// whose edges round to other pixels at a fractional position, and for scaling
// down between the ratios.
inline QRect ShownPart(QSize pictureLogical, QSize boxLogical, qreal ratio)
{
    const QSize picture = ReadyPixelsSize(pictureLogical, ratio);
    const QSize box = ReadyPixelsSize(boxLogical, ratio);
    return QRect(-CentredOffset(box, picture), box).adjusted(-2, -2, 2, 2) & QRect(QPoint(), picture);
}

// The layout of a picture's ready pixels, written by tools/export-pictures and
// read in place by PicturePixels(): this header, then the rows, 4 bytes a pixel,
// in QImage's own layout for `format` and this machine's byte order. The rows
// are the part of the picture at (left, top), width x height: all of it, or
// for a picture shown only through a smaller box, what the box shows.
struct PixelsHeader {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 format;
    quint32 left;
    quint32 top;
};
static_assert(sizeof(PixelsHeader) == 24, "the rows after the header stay 4-byte aligned");

constexpr char kPixelsMagic[4] = {'Z', 'P', 'X', '2'};

inline PixelsHeader MakePixelsHeader(const QImage& part, QPoint topLeft)
{
    PixelsHeader header{};
    std::memcpy(header.magic, kPixelsMagic, sizeof header.magic);
    header.width = quint32(part.width());
    header.height = quint32(part.height());
    header.format = quint32(part.format());
    header.left = quint32(topLeft.x());
    header.top = quint32(topLeft.y());
    return header;
}

} // namespace zelmo
