// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// What each way of storing a picture costs to turn into pixels, against the
// baseline of parsing and rendering its SVG: PNG, JPEG, and Qt's own pixel
// layout (QImage's ARGB32 rows), which the game reads in place.
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "shell/look/pictures.h"

namespace {

double MedianMs(const std::function<void()>& work, int rounds = 15)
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

QByteArray Encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

volatile int sink = 0;

void Report(const QString& name, QSize size, int ratio)
{
    const QImage pixels = zelmo::PicturePixels(name, size, ratio);
    const double svg = MedianMs([&] {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(name));
        QPainter painter(&image);
        renderer.render(&painter);
        sink = sink + image.constBits()[0];
    }, 5);
    std::printf("%s at %dx (%dx%d px): SVG parse and render %.2f ms (the baseline)\n", qPrintable(name), ratio,
                pixels.width(), pixels.height(), svg);
    struct Candidate {
        const char* label;
        const char* format;
        int quality;
    };
    for (const Candidate& c : {Candidate{"PNG", "PNG", -1}, Candidate{"JPEG, quality 90", "JPEG", 90}}) {
        const QByteArray bytes = Encode(pixels, c.format, c.quality);
        const double ms = MedianMs([&] { sink = sink + QImage::fromData(bytes, c.format).constBits()[0]; });
        std::printf("  %-34s %8lld bytes, decode %.2f ms, ratio to SVG %.3f\n", c.label, qlonglong(bytes.size()), ms,
                    ms / svg);
    }
    const qsizetype raw = qsizetype(pixels.width()) * pixels.height() * 4;
    const QResource stored(QStringLiteral(":/pictures/%1@%2x.pixels").arg(name).arg(ratio));
    const bool inflated = stored.compressionAlgorithm() != QResource::NoCompression;
    const char* how = inflated ? "Qt's own layout, zlib, inflated" : "Qt's own layout, read in place";
    const double inPlace = MedianMs([&] { sink = sink + zelmo::PicturePixels(name, size, ratio).constBits()[0]; });
    const double copied = MedianMs([&] { sink = sink + zelmo::PicturePixels(name, size, ratio).copy().constBits()[0]; });
    std::printf("  %-34s %8lld bytes, decode %.3f ms, ratio to SVG %.4f (what the game does)\n", how,
                qlonglong(inflated ? stored.size() : raw), inPlace, inPlace / svg);
    std::printf("  %-34s %8lld bytes, decode %.3f ms, ratio to SVG %.4f\n", "Qt's own layout, copied to the heap",
                qlonglong(raw), copied, copied / svg);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int ratio : {1, 2}) {
        Report(QStringLiteral("board-picture"), {415, 303}, ratio);
        Report(QStringLiteral("menu-picture"), {120, 200}, ratio);
    }
    return 0;
}
