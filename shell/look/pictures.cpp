// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/look/pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

#include <cstring>

#include "shell/look/pixels_format.h"

namespace zelmo {
namespace {

QImage ReadyRows(const QResource& resource, QSize pixels)
{
    const bool inPlace = resource.compressionAlgorithm() == QResource::NoCompression;
    const QByteArray inflated = inPlace ? QByteArray() : resource.uncompressedData();
    const uchar* data = inPlace ? resource.data() : reinterpret_cast<const uchar*>(inflated.constData());
    const qint64 bytes = inPlace ? resource.size() : inflated.size();
    PixelsHeader header;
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

QImage ReadyPixels(const QString& name, QSize size, qreal ratio)
{
    const QSize pixels = ReadyPixelsSize(size, ratio);
    const QResource rows(QLatin1String(":/pictures/") + ReadyPixelsPath(name, ratio));
    return rows.isValid() ? ReadyRows(rows, pixels) : QImage();
}

qreal ScreenRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

QImage PicturePixels(const QString& name, QSize logicalSize, qreal devicePixelRatio)
{
    for (qreal ready : kReadyPictureRatios) {
        if (ready < devicePixelRatio && !qFuzzyCompare(ready, devicePixelRatio))
            continue;
        QImage image = ReadyPixels(name, logicalSize, ready);
        if (image.isNull())
            break;
        if (qFuzzyCompare(ready, devicePixelRatio))
            return image;
        // Scaled down, never up: each pixel averages those it covers.
        return image.scaled(ReadyPixelsSize(logicalSize, devicePixelRatio), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation);
    }
    QImage image = RenderSvg(QStringLiteral(":/assets/%1.svg").arg(name), logicalSize, devicePixelRatio).toImage();
    image.setDevicePixelRatio(1.0);
    return image;
}

QPixmap RenderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    QImageReader reader(resource, "svg");
    reader.setScaledSize(ReadyPixelsSize(logicalSize, devicePixelRatio));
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

QIcon PictureIcon(std::initializer_list<std::pair<QString, int>> pictures)
{
    QIcon icon;
    const qreal ratio = ScreenRatio();
    for (const auto& [picture, size] : pictures) {
        icon.addPixmap(PicturePixmap(picture, {size, size}, 1.0));
        if (ratio > 1.0)
            icon.addPixmap(PicturePixmap(picture, {size, size}, ratio));
    }
    return icon;
}

QCursor PictureCursor(const QString& picture, int hotX, int hotY)
{
    return QCursor(PicturePixmap(picture, {32, 32}, ScreenRatio()), hotX, hotY);
}

} // namespace zelmo
