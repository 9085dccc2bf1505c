// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Renders the artwork's SVG sources into ready pixels at every pixel ratio a
// desktop offers, so that the game parses no SVG at those ratios:
//   export-pictures OUTDIR PICTURE... [--raw PICTURE...]
//   PICTURE: NAME:WIDTHxHEIGHT[:BOXWIDTHxBOXHEIGHT]
// writes OUTDIR/Rx/NAME.pixels for each :/assets/NAME.svg and each ratio R in
// kReadyPictureRatios, in the layout of shell/pictures/pixels_format.h: as an LZ4
// frame, or raw for the pictures after --raw. A picture that the game only
// shows centred in a smaller box keeps just the part that the box shows.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <lz4frame.h>
#include <lz4hc.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "shell/pictures/pixels_format.h"

namespace {

QImage render(const QString& name, QSize size, qreal ratio)
{
    QImage image(zelmo::readyPixelsSize(size, ratio), QImage::Format_ARGB32_Premultiplied);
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

// `banded`: the rows go in an LZ4 frame, a block for each band, which decodes
// at a fraction of inflating's cost; otherwise raw, to be read in place.
bool writePixels(const QString& path, const QImage& image, QPoint topLeft, bool banded)
{
    const bool opaque = image.format() == QImage::Format_RGB32;
    const int bandRows = banded ? zelmo::pixelsBandRows(image.width()) : 0;
    const zelmo::PixelsHeader header = zelmo::makePixelsHeader(image.size(), topLeft, opaque, bandRows);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    // Blue, green, red, alpha, whatever this machine's order.
    const QImage bytes = image.convertToFormat(opaque ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888_Premultiplied)
                             .rgbSwapped();
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    if (!banded) {
        for (int y = 0; y < bytes.height(); ++y)
            file.write(reinterpret_cast<const char*>(bytes.constScanLine(y)), rowBytes);
        return file.error() == QFileDevice::NoError;
    }
    LZ4F_preferences_t preferences{};
    preferences.frameInfo.blockSizeID = LZ4F_max64KB;
    preferences.frameInfo.blockMode = LZ4F_blockIndependent;
    preferences.frameInfo.contentSize = quint64(rowBytes) * quint64(image.height());
    preferences.compressionLevel = LZ4HC_CLEVEL_MAX;
    LZ4F_cctx* context = nullptr;
    if (LZ4F_isError(LZ4F_createCompressionContext(&context, LZ4F_VERSION)))
        return false;
    const std::unique_ptr<LZ4F_cctx, decltype(&LZ4F_freeCompressionContext)> owner(context, LZ4F_freeCompressionContext);
    const size_t bandBytes = size_t(rowBytes) * size_t(bandRows);
    QByteArray frame(qsizetype(LZ4F_compressBound(bandBytes, &preferences) + LZ4F_HEADER_SIZE_MAX), Qt::Uninitialized);
    auto written = [&](size_t size) {
        if (LZ4F_isError(size))
            return false;
        file.write(frame.constData(), qint64(size));
        return true;
    };
    if (!written(LZ4F_compressBegin(context, frame.data(), size_t(frame.size()), &preferences)))
        return false;
    QByteArray band;
    for (int y = 0; y < bytes.height(); y += bandRows) {
        const int count = std::min(bandRows, bytes.height() - y);
        band.resize(rowBytes * count);
        for (int row = 0; row < count; ++row)
            std::memcpy(band.data() + rowBytes * row, bytes.constScanLine(y + row), size_t(rowBytes));
        // Flushed, so that the band is a block of its own.
        if (!written(LZ4F_compressUpdate(context, frame.data(), size_t(frame.size()), band.constData(),
                                         size_t(band.size()), nullptr))
            || !written(LZ4F_flush(context, frame.data(), size_t(frame.size()), nullptr)))
            return false;
    }
    return written(LZ4F_compressEnd(context, frame.data(), size_t(frame.size()), nullptr))
        && file.error() == QFileDevice::NoError;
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
            const QString path = out + QLatin1Char('/') + zelmo::readyPixelsPath(parts[0], ratio);
            QDir().mkpath(QFileInfo(path).path());
            const QRect part = zelmo::shownPart(logical, box, ratio);
            if (!writePixels(path, render(parts[0], logical, ratio).copy(part), part.topLeft(), banded)) {
                fprintf(stderr, "export-pictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
