// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QtEndian>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace zelmo {

// The pixel ratios that desktops offer, for each of which the pictures' pixels
// are made at build time, lowest first.
constexpr std::array<qreal, 7> kReadyPictureRatios = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

// "1", "1.25", ...: as the ratio appears in a ready picture's file name.
inline QString ratioName(qreal ratio)
{
    return QString::number(ratio);
}

// Where a picture's ready pixels at a ratio are, below the build's picture
// folder and below :/pictures/: a folder for each ratio, so that each ratio's
// pixels lie together in the program and start-up pages in one ratio's alone.
inline QString readyPixelsPath(const QString& name, qreal ratio)
{
    return QStringLiteral("%1x/%2.pixels").arg(ratioName(ratio), name);
}

// A picture's size in device pixels at a ratio, rounded as Qt rounds sizes.
inline QSize readyPixelsSize(QSize logicalSize, qreal ratio)
{
    return (QSizeF(logicalSize) * ratio).toSize();
}

// Where a picture of `picture` device pixels lies on a box of `box` device
// pixels that shows it centred and cut: its top left, from the box's.
inline QPoint centredOffset(QSize box, QSize picture)
{
    return QPoint((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2);
}

// The part of a picture that a box of `boxLogical` shows at `ratio`, centred
// and cut, in the picture's device pixels; two more on every side, for a box
// whose edges round to other pixels at a fractional position, and for scaling
// down between the ratios.
inline QRect shownPart(QSize pictureLogical, QSize boxLogical, qreal ratio)
{
    const QSize picture = readyPixelsSize(pictureLogical, ratio);
    const QSize box = readyPixelsSize(boxLogical, ratio);
    return QRect(-centredOffset(box, picture), box).adjusted(-2, -2, 2, 2) & QRect(QPoint(), picture);
}

// The layout of a picture's ready pixels, written by tools/export_pictures.cpp and
// read by shell/pictures/pictures.cpp: a header of seven 32-bit unsigned fields,
// little-endian (PixelsHeader), then the rows of the part of the picture at
// (left, top), width x height: all of it, or for a picture shown only through
// a smaller box, what the box shows. Each pixel is 4 bytes, blue, green, red
// and alpha, with the colours premultiplied by alpha: on a little-endian
// machine, QImage's ARGB32_Premultiplied as it lies in memory, and RGB32 for a
// picture whose every alpha is 255 (kPixelsOpaque).
// With kPixelsLz4Frame the rows are one frame in LZ4's frame format (liblz4's
// lz4frame.h), of independent blocks, each `bandRows` rows but the last: a band
// decodes on its own into a band's buffer. Without it they follow raw, to be
// read in place.
struct PixelsHeader {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 left;
    quint32 top;
    quint32 flags;
    quint32 bandRows;
};
static_assert(sizeof(PixelsHeader) == 28, "the rows after the header stay 4-byte aligned");

constexpr char kPixelsMagic[4] = {'Z', 'P', 'X', '4'};
constexpr quint32 kPixelsOpaque = 1;
constexpr quint32 kPixelsLz4Frame = 2;

// How many rows of `width` pixels make a band of about 32 KB: small enough to
// come from the heap's free space when drawn.
inline int pixelsBandRows(int width)
{
    return std::max(1, 32768 / (width * 4));
}

inline PixelsHeader makePixelsHeader(QSize size, QPoint topLeft, bool opaque, int bandRows)
{
    PixelsHeader header{};
    std::memcpy(header.magic, kPixelsMagic, sizeof header.magic);
    header.width = qToLittleEndian(quint32(size.width()));
    header.height = qToLittleEndian(quint32(size.height()));
    header.left = qToLittleEndian(quint32(topLeft.x()));
    header.top = qToLittleEndian(quint32(topLeft.y()));
    header.flags = qToLittleEndian((opaque ? kPixelsOpaque : 0) | (bandRows > 0 ? kPixelsLz4Frame : 0));
    header.bandRows = qToLittleEndian(quint32(bandRows));
    return header;
}

// The header's fields in this machine's order, from `bytes` (at least
// sizeof(PixelsHeader) of them).
inline PixelsHeader readPixelsHeader(const void* bytes)
{
    PixelsHeader header;
    std::memcpy(&header, bytes, sizeof header);
    for (quint32* field : {&header.width, &header.height, &header.left, &header.top, &header.flags, &header.bandRows})
        *field = qFromLittleEndian(*field);
    return header;
}

} // namespace zelmo
