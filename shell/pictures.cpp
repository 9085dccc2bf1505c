// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pictures.h"

#include <QResource>

#include "shell/appearance.h"
#include "shell/pixels_format.h"

namespace zelmo {
namespace {

// Gives a null image on a missing resource or a failed check, which sends PicturePixels() to the
// SVG instead.
QImage ReadyPixels(const QString& name, QSize size, int ratio)
{
    const QResource resource(QStringLiteral(":/pictures/%1@%2x.pixels").arg(name).arg(ratio));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < qint64(sizeof(PixelsHeader)))
        return {};
    // Copied out, since the resource's bytes need not be aligned for the struct.
    PixelsHeader header;
    std::memcpy(&header, resource.data(), sizeof header);
    const QSize pixels = size * ratio;
    // The length must match exactly, so that QImage never reads past the data: 32x32 at ratio 2
    // takes 64 * 64 * 4 = 16384 bytes after the header.
    if (std::memcmp(header.magic, kPixelsMagic, sizeof header.magic) != 0 || int(header.width) != pixels.width()
        || int(header.height) != pixels.height()
        || resource.size() != qint64(sizeof header) + qint64(pixels.width()) * pixels.height() * 4)
        return {};
    const uchar* rows = resource.data() + sizeof header;
    // A read-only image over the program's own data: painting from it copies nothing.
    QImage image(rows, pixels.width(), pixels.height(), pixels.width() * 4, QImage::Format(header.format));
    // QImage needs 32-bit aligned rows; the copy has its own, aligned.
    if (reinterpret_cast<quintptr>(rows) % alignof(quint32) != 0)
        image = image.copy();
    return image;
}

} // namespace

QImage PicturePixels(const QString& name, QSize logicalSize, qreal devicePixelRatio)
{
    // Other ratios, such as 1.5, go straight to the SVG.
    if (devicePixelRatio == 1.0 || devicePixelRatio == 2.0) {
        QImage image = ReadyPixels(name, logicalSize, int(devicePixelRatio));
        if (!image.isNull())
            return image;
    }
    QImage image = RenderSvg(QStringLiteral(":/assets/%1.svg").arg(name), logicalSize, devicePixelRatio).toImage();
    // Both paths return plain device pixels at ratio 1; PicturePixmap() sets the real ratio.
    image.setDevicePixelRatio(1.0);
    return image;
}

QPixmap PicturePixmap(const QString& name, QSize logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap = QPixmap::fromImage(PicturePixels(name, logicalSize, devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace zelmo
