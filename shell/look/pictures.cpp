// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/look/pictures.h"

#include <QImageReader>
#include <QResource>

#include <cstring>

#include "shell/look/pixels_format.h"

namespace zelmo {
namespace {

QImage ReadyPixels(const QString& name, QSize size, int ratio)
{
    const QResource resource(QStringLiteral(":/pictures/%1@%2x.pixels").arg(name).arg(ratio));
    if (!resource.isValid())
        return {};
    const bool inPlace = resource.compressionAlgorithm() == QResource::NoCompression;
    const QByteArray inflated = inPlace ? QByteArray() : resource.uncompressedData();
    const uchar* data = inPlace ? resource.data() : reinterpret_cast<const uchar*>(inflated.constData());
    const qint64 bytes = inPlace ? resource.size() : inflated.size();
    PixelsHeader header;
    const QSize pixels = size * ratio;
    if (bytes != qint64(sizeof header) + qint64(pixels.width()) * pixels.height() * 4)
        return {};
    std::memcpy(&header, data, sizeof header);
    if (std::memcmp(header.magic, kPixelsMagic, sizeof header.magic) != 0 || int(header.width) != pixels.width()
        || int(header.height) != pixels.height())
        return {};
    const uchar* rows = data + sizeof header;
    if (reinterpret_cast<quintptr>(rows) % alignof(quint32) != 0)
        return QImage(rows, pixels.width(), pixels.height(), pixels.width() * 4, QImage::Format(header.format)).copy();
    // A read-only image over the program's own data, or over the inflated
    // bytes, which it then keeps: painting from it copies nothing.
    QByteArray* kept = inPlace ? nullptr : new QByteArray(inflated);
    return QImage(rows, pixels.width(), pixels.height(), pixels.width() * 4, QImage::Format(header.format),
                  [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
}

} // namespace

QImage PicturePixels(const QString& name, QSize logicalSize, qreal devicePixelRatio)
{
    if (devicePixelRatio == 1.0 || devicePixelRatio == 2.0) {
        QImage image = ReadyPixels(name, logicalSize, int(devicePixelRatio));
        if (!image.isNull())
            return image;
    }
    QImage image = RenderSvg(QStringLiteral(":/assets/%1.svg").arg(name), logicalSize, devicePixelRatio).toImage();
    image.setDevicePixelRatio(1.0);
    return image;
}

QPixmap RenderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    QImageReader reader(resource, "svg");
    reader.setScaledSize(logicalSize * devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap PicturePixmap(const QString& name, QSize logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap = QPixmap::fromImage(PicturePixels(name, logicalSize, devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace zelmo
