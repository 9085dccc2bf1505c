// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Renders the artwork's SVG sources into PNG files at every pixel ratio that a
// desktop offers, so that the game parses no SVG at those ratios:
//   export-pictures PROGRAM_DIR DATA_DIR
// writes RATIOx/NAME.png (shell/pictures/picture_files.h) for each picture of
// the catalogue and each ratio, cut to what its box shows where the catalogue
// says so: the programs' into PROGRAM_DIR, the others into DATA_DIR.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <png.h>

#include <cstdio>

#include "shell/pictures/picture_files.h"

namespace {

QImage render(const zelmo::Picture& picture, qreal ratio)
{
    QImage image(zelmo::pixelSize(picture.size, ratio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(QLatin1String(picture.name)));
    if (!renderer.isValid() || renderer.defaultSize() != picture.size)
        qFatal("%s.svg is not a valid picture of %dx%d", picture.name, picture.size.width(), picture.size.height());
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

void append(png_structp png, png_bytep data, size_t size)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The PNG of `image`, RGB where it is opaque, unfiltered and uncompressed:
// Qt reads it 2.5 times as fast as with the adaptive filters and compression
// of its own writer (bench/picture_formats_bench), which offers no other.
QByteArray encode(const QImage& image)
{
    const bool opaque = isOpaque(image);
    const QImage rows = image.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, append, nullptr);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 0);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: export-pictures PROGRAM_DIR DATA_DIR\n");
        return 2;
    }
    for (const zelmo::Picture& picture : zelmo::pictures::all) {
        const QString dir = QString::fromLocal8Bit(argv[picture.inPrograms ? 1 : 2]);
        for (qreal ratio : zelmo::kPictureRatios) {
            const QString path = dir + QLatin1Char('/') + zelmo::pictureFileName(picture, ratio);
            QDir().mkpath(QFileInfo(path).path());
            const QByteArray png = encode(render(picture, ratio).copy(zelmo::keptPart(picture, ratio)));
            QFile file(path);
            if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
                std::fprintf(stderr, "export-pictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
