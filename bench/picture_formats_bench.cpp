// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// What each way of storing a picture's pixels costs, at each pixel ratio a
// desktop offers, against the baseline of parsing and rendering its SVG:
// decode time, bytes stored in the program, resident bytes once shown (the
// pixels, in the program's pages or on the heap, plus the stored bytes read
// to decode them), and how far the pixels stray from the SVG drawn at that
// ratio. The candidates: raw rows read in place, zlib, PNG, JPEG (Qt's
// writer), and the next higher ratio's pixels scaled down; then what the game
// itself does, picturePixels() from its own resources, and its picture
// boxes' drawing band by band.
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "shell/pictures/pictures.h"
#include "shell/pictures/pixels_format.h"

namespace {

const auto& kRatios = zelmo::kReadyPictureRatios;

double medianMs(const std::function<void()>& work, int rounds = 9)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QImage renderedSvg(const QString& name, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(name));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The mean and the largest difference of any channel from the SVG's own
// pixels, over `part` of them, or all.
QString stray(const QImage& candidate, const QImage& svg, QRect part = {})
{
    const QImage a = candidate.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != svg.size())
        return QStringLiteral("size differs");
    if (part.isNull())
        part = a.rect();
    double sum = 0;
    int worst = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(svg.constScanLine(y));
        for (int x = part.left(); x <= part.right(); ++x) {
            for (int shift : {0, 8, 16, 24}) {
                const int d = std::abs(int((p[x] >> shift) & 0xFF) - int((q[x] >> shift) & 0xFF));
                sum += d;
                worst = std::max(worst, d);
            }
        }
    }
    return QStringLiteral("stray mean %1 max %2").arg(sum / (4.0 * part.width() * part.height()), 0, 'f', 2).arg(worst);
}

volatile int sink = 0;

// `box`: what the game shows the picture through, centred and cut; the game
// keeps only that part of it.
void report(const QString& name, QSize size, QSize box, qreal ratio, qreal higher)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    const QImage svg = renderedSvg(name, pixels);
    const double svgMs = medianMs([&] { sink = sink + renderedSvg(name, pixels).constBits()[0]; }, 3);
    const qsizetype raw = qsizetype(pixels.width()) * pixels.height() * 4;
    std::printf("%s at %gx (%dx%d px, %lld bytes raw): SVG parse and render %.2f ms (the baseline)\n", qPrintable(name),
                ratio, pixels.width(), pixels.height(), qlonglong(raw), svgMs);
    auto line = [&](const char* label, qsizetype stored, double ms, qsizetype resident, const QString& stray) {
        std::printf("  %-30s %8lld bytes stored, decode %6.2f ms (%.3f of SVG), resident %8lld, %s\n", label,
                    qlonglong(stored), ms, ms / svgMs, qlonglong(resident), qPrintable(stray));
    };
    const QImage opaque = name == QLatin1String("board-picture") ? svg.convertToFormat(QImage::Format_RGB32) : svg;
    line("raw, read in place", raw, 0.0, raw, stray(opaque, svg));
    const QByteArray z = qCompress(opaque.constBits(), int(raw), 9);
    line("zlib 9, inflated", z.size(), medianMs([&] { sink = sink + qUncompress(z).at(0); }), raw + z.size(),
         stray(opaque, svg));
    struct Candidate {
        const char* label;
        const char* format;
        int quality;
    };
    for (const Candidate& c : {Candidate{"PNG", "PNG", -1}, Candidate{"JPEG, quality 90", "JPEG", 90},
                               Candidate{"JPEG, quality 95", "JPEG", 95}}) {
        if (c.format == QByteArray("JPEG") && name != QLatin1String("board-picture"))
            continue;  // transparent pictures: JPEG has no alpha
        const QByteArray bytes = encode(opaque, c.format, c.quality);
        const double ms = medianMs([&] { sink = sink + QImage::fromData(bytes, c.format).constBits()[0]; });
        line(c.label, bytes.size(), ms, raw + bytes.size(), stray(QImage::fromData(bytes, c.format), svg));
    }
    if (higher > ratio) {
        const QImage above = renderedSvg(name, (QSizeF(size) * higher).toSize());
        const double ms = medianMs([&] {
            sink = sink + above.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).constBits()[0];
        });
        const QString label = QStringLiteral("%1x raw, scaled down smooth").arg(higher);
        const qsizetype aboveBytes = qsizetype(above.width()) * above.height() * 4;
        line(qPrintable(label), 0, ms, raw + aboveBytes,
             stray(above.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), svg));
    }
    const QRect kept = zelmo::shownPart(size, box, ratio);
    const qsizetype keptBytes = qsizetype(kept.width()) * kept.height() * 4;
    const double game = medianMs([&] { sink = sink + zelmo::picturePixels(name, size, ratio).constBits()[0]; });
    const QResource own(QLatin1String(":/pictures/") + zelmo::readyPixelsPath(name, ratio));
    const bool decoded = own.size() >= qint64(sizeof(zelmo::PixelsHeader))
        && (zelmo::readPixelsHeader(own.data()).flags & zelmo::kPixelsLz4Frame) != 0; // not rows read in place
    const bool whole = kept.size() == pixels;
    line(decoded ? "the game: LZ4 frame decoded" : whole ? "the game: read in place" : "the game: box's part, made whole",
         own.size(), game, raw + (decoded || !whole ? own.size() : 0), stray(zelmo::picturePixels(name, size, ratio), svg, kept));
    // What its picture boxes do: draw the rows as they are decoded, a band at
    // a time, so that only a band is held (the time includes the drawing).
    QImage window(pixels, QImage::Format_ARGB32_Premultiplied);
    const double banded = medianMs([&] {
        QPainter painter(&window);
        zelmo::drawReadyPixels(painter, {}, name, size, ratio);
    });
    const qsizetype band = decoded ? qsizetype(kept.width()) * 4 * std::min(zelmo::pixelsBandRows(kept.width()), kept.height()) : 0;
    line("the game's box: drawn in bands", own.size(), banded, decoded ? own.size() + band : keptBytes,
         stray(window, svg, kept));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (size_t i = 0; i < kRatios.size(); ++i) {
        const qreal higher = i + 1 < kRatios.size() ? kRatios[i + 1] : 0;
        report(QStringLiteral("board-picture"), {415, 303}, {224, 200}, kRatios[i], higher);
        report(QStringLiteral("menu-picture"), {120, 200}, {120, 200}, kRatios[i], higher);
    }
    return 0;
}
