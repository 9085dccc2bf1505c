// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>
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
// read by shell/look/pictures.cpp: this header, then the rows, 4 bytes a pixel,
// in QImage's own layout for `format` and this machine's byte order. The rows
// are the part of the picture at (left, top), width x height: all of it, or
// for a picture shown only through a smaller box, what the box shows.
// With `bandRows` 0 the rows follow raw, to be read in place. Otherwise they
// follow in bands of that many rows (the last band may have fewer), each an
// LZ4 block on its own after its size in bytes, 4 bytes in this machine's
// order: a band decodes straight into a band's buffer, with no history kept.
struct PixelsHeader {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 format;
    quint32 left;
    quint32 top;
    quint32 bandRows;
};
static_assert(sizeof(PixelsHeader) == 28, "the rows after the header stay 4-byte aligned");

constexpr char kPixelsMagic[4] = {'Z', 'P', 'X', '3'};

// How many rows of `width` pixels make a band of about 32 KB: small enough to
// come from the heap's free space when drawn.
inline int PixelsBandRows(int width)
{
    return std::max(1, 32768 / (width * 4));
}

inline PixelsHeader MakePixelsHeader(const QImage& part, QPoint topLeft, int bandRows)
{
    PixelsHeader header{};
    std::memcpy(header.magic, kPixelsMagic, sizeof header.magic);
    header.width = quint32(part.width());
    header.height = quint32(part.height());
    header.format = quint32(part.format());
    header.left = quint32(topLeft.x());
    header.top = quint32(topLeft.y());
    header.bandRows = quint32(bandRows);
    return header;
}

} // namespace zelmo
