// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Renders the artwork's SVG sources into ready pixels at every pixel ratio a
// desktop offers, so that the game parses no SVG at those ratios:
//   export-pictures OUTDIR PICTURE... [--raw PICTURE...]
//   PICTURE: NAME:WIDTHxHEIGHT[:BOXWIDTHxBOXHEIGHT]
// writes OUTDIR/Rx/NAME.pixels for each :/assets/NAME.svg and each ratio R in
// kReadyPictureRatios, in the layout of shell/look/pixels_format.h: in LZ4
// bands, or raw for the pictures after --raw. A picture that the game only shows centred in a smaller box keeps
// just the part that the box shows.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <cstring>

#include "shell/look/pixels_format.h"

namespace {

QImage Render(const QString& name, QSize size, qreal ratio)
{
    QImage image(zelmo::ReadyPixelsSize(size, ratio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(name));
    if (!renderer.isValid() || renderer.defaultSize() != size)
        qFatal("%s.svg is not a valid picture of %dx%d", qPrintable(name), size.width(), size.height());
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // Pictures without a transparent pixel are copied, not blended, when drawn.
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width() && opaque; ++x)
            opaque = qAlpha(row[x]) == 255;
    }
    return opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
}

// `banded`: the rows go in LZ4 bands, which decode at a fraction of inflating's
// cost; otherwise raw, to be read in place.
bool WritePixels(const QString& path, const QImage& image, QPoint topLeft, bool banded)
{
    const int bandRows = banded ? zelmo::PixelsBandRows(image.width()) : 0;
    const zelmo::PixelsHeader header = zelmo::MakePixelsHeader(image, topLeft, bandRows);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    if (!banded) {
        for (int y = 0; y < image.height(); ++y)
            file.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
        return file.error() == QFileDevice::NoError;
    }
    QByteArray rows;
    QByteArray block;
    for (int y = 0; y < image.height(); y += bandRows) {
        const int count = std::min(bandRows, image.height() - y);
        rows.resize(rowBytes * count);
        for (int row = 0; row < count; ++row)
            std::memcpy(rows.data() + rowBytes * row, image.constScanLine(y + row), size_t(rowBytes));
        block.resize(LZ4_compressBound(int(rows.size())));
        const quint32 size = quint32(LZ4_compress_HC(rows.constData(), block.data(), int(rows.size()), int(block.size()),
                                                     LZ4HC_CLEVEL_MAX));
        if (size == 0)
            return false;
        file.write(reinterpret_cast<const char*>(&size), sizeof size);
        file.write(block.constData(), size);
    }
    return file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: export-pictures OUTDIR NAME:WIDTHxHEIGHT[:BOXWIDTHxBOXHEIGHT]... [--raw PICTURE...]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    bool banded = true;
    for (int i = 2; i < argc; ++i) {
        if (argv[i] == QByteArrayView("--raw")) {
            banded = false;
            continue;
        }
        const QStringList parts = QString::fromLocal8Bit(argv[i]).split(QLatin1Char(':'));
        const QStringList size = parts.value(1).split(QLatin1Char('x'));
        const QStringList boxSize = parts.value(2, parts.value(1)).split(QLatin1Char('x'));
        if (parts.size() < 2 || parts.size() > 3 || size.size() != 2 || boxSize.size() != 2) {
            fprintf(stderr, "export-pictures: bad picture %s\n", argv[i]);
            return 2;
        }
        const QSize logical(size[0].toInt(), size[1].toInt());
        const QSize box(boxSize[0].toInt(), boxSize[1].toInt());
        for (qreal ratio : zelmo::kReadyPictureRatios) {
            const QString path = out + QLatin1Char('/') + zelmo::ReadyPixelsPath(parts[0], ratio);
            QDir().mkpath(QFileInfo(path).path());
            const QRect part = zelmo::ShownPart(logical, box, ratio);
            if (!WritePixels(path, Render(parts[0], logical, ratio).copy(part), part.topLeft(), banded)) {
                fprintf(stderr, "export-pictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
