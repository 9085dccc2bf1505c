// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// What each standard way of storing the board's and the menu's pictures costs,
// at each pixel ratio a desktop offers, against the baseline of parsing and
// rendering their SVG: bytes stored, decode time, and how far the pixels stray
// from the SVG drawn at that ratio. The candidates, all of the part that the
// game keeps: PNG and JPEG as Qt's writer makes them, then the game's own file
// as it reads it.
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "shell/pictures/picture_files.h"
#include "shell/pictures/pictures.h"

namespace {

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
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QImage renderedSvg(const zelmo::Picture& picture, qreal ratio)
{
    QImage image(zelmo::pixelSize(picture.size, ratio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(QLatin1String(picture.name)));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The mean and the largest difference of any channel from the SVG's own pixels.
QString stray(const QImage& candidate, const QImage& svg)
{
    const QImage a = candidate.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != svg.size())
        return QStringLiteral("size differs");
    double sum = 0;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(svg.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {0, 8, 16, 24}) {
                const int d = std::abs(int((p[x] >> shift) & 0xFF) - int((q[x] >> shift) & 0xFF));
                sum += d;
                worst = std::max(worst, d);
            }
        }
    }
    return QStringLiteral("stray mean %1 max %2").arg(sum / (4.0 * a.width() * a.height()), 0, 'f', 2).arg(worst);
}

volatile int sink = 0;

void report(const zelmo::Picture& picture, qreal ratio)
{
    const QRect kept = zelmo::keptPart(picture, ratio);
    const QImage whole = renderedSvg(picture, ratio);
    const QImage svg = whole.copy(kept);
    const double svgMs = medianMs([&] { sink = sink + renderedSvg(picture, ratio).constBits()[0]; }, 3);
    std::printf("%s at %gx (%dx%d px kept): SVG parse and render %.2f ms (the baseline)\n", picture.name, ratio,
                kept.width(), kept.height(), svgMs);
    auto line = [&](const QString& label, qint64 stored, double ms, const QString& strayed) {
        std::printf("  %-34s %8lld bytes, decode %6.2f ms (%.3f of SVG), %s\n", qPrintable(label), qlonglong(stored), ms,
                    ms / svgMs, qPrintable(strayed));
    };
    const bool opaque = svg.pixelColor(0, 0).alpha() == 255 && svg.pixelColor(svg.width() - 1, svg.height() - 1).alpha() == 255;
    const QImage source = opaque ? svg.convertToFormat(QImage::Format_RGB32) : svg;
    struct Candidate {
        const char* label;
        const char* format;
        int quality;
    };
    for (const Candidate& c : {Candidate{"PNG, Qt's writer", "png", -1}, Candidate{"PNG, Qt's writer, quality 100", "png", 100},
                               Candidate{"JPEG, quality 95", "jpeg", 95}, Candidate{"JPEG, quality 100", "jpeg", 100}}) {
        if (!opaque && c.format == QByteArrayView("jpeg"))
            continue; // JPEG has no alpha
        const QByteArray bytes = encode(source, c.format, c.quality);
        const double ms = medianMs([&] { sink = sink + QImage::fromData(bytes, c.format).constBits()[0]; });
        line(QLatin1String(c.label), bytes.size(), ms, stray(QImage::fromData(bytes, c.format), svg));
    }
    const QString path = zelmo::pictureFilePath(picture, ratio);
    const qint64 size = path.startsWith(QLatin1Char(':')) ? QResource(path).size() : QFileInfo(path).size();
    const double ms = medianMs([&] { sink = sink + zelmo::readPicture(picture, ratio).pixels.constBits()[0]; });
    line(QStringLiteral("the game's file, as it reads it"), size, ms, stray(zelmo::readPicture(picture, ratio).pixels, svg));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (qreal ratio : zelmo::kPictureRatios) {
        report(zelmo::pictures::boardPicture, ratio);
        report(zelmo::pictures::menuPicture, ratio);
    }
    return 0;
}
