// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QImage>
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

// The layout of a picture's ready pixels, written by tools/export-pictures and
// read in place by PicturePixels(): this header, then the rows, 4 bytes a pixel,
// in QImage's own layout for `format` and this machine's byte order.
struct PixelsHeader {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 format;
};
static_assert(sizeof(PixelsHeader) == 16, "the rows after the header stay 4-byte aligned");

constexpr char kPixelsMagic[4] = {'Z', 'P', 'X', '1'};

inline PixelsHeader MakePixelsHeader(const QImage& image)
{
    PixelsHeader header{};
    std::memcpy(header.magic, kPixelsMagic, sizeof header.magic);
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.format = quint32(image.format());
    return header;
}

} // namespace zelmo
