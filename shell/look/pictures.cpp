// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/look/pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "shell/look/pixels_format.h"

namespace zelmo {
namespace {

// A picture's ready pixels as stored in the program: in place when stored raw,
// otherwise inflated a run of rows at a time, as they are asked for.
class ReadyRowReader {
public:
    ReadyRowReader(const QResource& resource, QSize pixels) : pixels(pixels)
    {
        const uchar* data = resource.data();
        qint64 size = resource.size();
        switch (resource.compressionAlgorithm()) {
        case QResource::NoCompression:
            inPlace = data;
            break;
        case QResource::ZlibCompression:
            // The toolkit's layout: the inflated size, big-endian, then a zlib
            // stream. It is the program's own data, so the stream's checksum
            // (two fifths of the inflating) is not computed.
            if (size < 6 || qFromBigEndian<quint32>(data) != quint32(RowsBytes(pixels.height()) + sizeof(PixelsHeader))
                || (data[4] & 0x0f) != Z_DEFLATED || (data[5] & 0x20) != 0 || (data[4] * 256 + data[5]) % 31 != 0
                || inflateInit2(&stream, -MAX_WBITS) != Z_OK)
                return;
            streaming = true;
            stream.next_in = const_cast<uchar*>(data + 6);
            stream.avail_in = uInt(size - 6);
            break;
        default:
            held = resource.uncompressedData();
            inPlace = reinterpret_cast<const uchar*>(held.constData());
            size = held.size();
            break;
        }
        PixelsHeader header;
        if (inPlace && size != qint64(sizeof header) + RowsBytes(pixels.height()))
            return;
        if (!Take(reinterpret_cast<uchar*>(&header), sizeof header))
            return;
        if (std::memcmp(header.magic, kPixelsMagic, sizeof header.magic) != 0 || int(header.width) != pixels.width()
            || int(header.height) != pixels.height())
            return;
        format = QImage::Format(header.format);
        valid = true;
    }
    ~ReadyRowReader()
    {
        if (streaming)
            inflateEnd(&stream);
    }
    ReadyRowReader(const ReadyRowReader&) = delete;
    ReadyRowReader& operator=(const ReadyRowReader&) = delete;

    bool IsValid() const { return valid; }
    QImage::Format Format() const { return format; }
    qsizetype RowsBytes(int rows) const { return qsizetype(pixels.width()) * 4 * rows; }
    // The rows themselves where they lie in the program's data, stored raw.
    const uchar* RowsInPlace() const { return streaming || !held.isNull() ? nullptr : inPlace; }
    // The next `count` rows, into `rows`.
    bool Read(uchar* rows, int count) { return Take(rows, RowsBytes(count)); }

private:
    bool Take(uchar* out, qsizetype bytes)
    {
        if (!streaming) {
            std::memcpy(out, inPlace, size_t(bytes));
            inPlace += bytes;
            return true;
        }
        stream.next_out = out;
        stream.avail_out = uInt(bytes);
        const int result = inflate(&stream, Z_NO_FLUSH);
        return stream.avail_out == 0 && (result == Z_OK || result == Z_STREAM_END);
    }

    QSize pixels;
    QByteArray held;
    const uchar* inPlace = nullptr;
    z_stream stream{};
    bool streaming = false;
    bool valid = false;
    QImage::Format format = QImage::Format_Invalid;
};

// Read only, over the program's own data: painting from it copies nothing.
QImage InPlaceRows(const uchar* rows, QSize pixels, QImage::Format format)
{
    const QImage image(rows, pixels.width(), pixels.height(), pixels.width() * 4, format);
    return reinterpret_cast<quintptr>(rows) % alignof(quint32) == 0 ? image : image.copy();
}

QImage ReadyRows(const QResource& resource, QSize pixels)
{
    ReadyRowReader reader(resource, pixels);
    if (!reader.IsValid())
        return {};
    if (const uchar* rows = reader.RowsInPlace())
        return InPlaceRows(rows, pixels, reader.Format());
    QImage image(pixels, reader.Format());
    return !image.isNull() && reader.Read(image.bits(), pixels.height()) ? image : QImage();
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

bool DrawReadyPixels(QPainter& painter, QPoint topLeft, const QString& name, QSize logicalSize, qreal ratio)
{
    if (std::find_if(kReadyPictureRatios.begin(), kReadyPictureRatios.end(),
                     [ratio](qreal ready) { return qFuzzyCompare(ready, ratio); })
        == kReadyPictureRatios.end())
        return false;
    const QSize pixels = ReadyPixelsSize(logicalSize, ratio);
    const QResource resource(QLatin1String(":/pictures/") + ReadyPixelsPath(name, ratio));
    if (!resource.isValid())
        return false;
    ReadyRowReader reader(resource, pixels);
    if (!reader.IsValid())
        return false;
    if (const uchar* rows = reader.RowsInPlace()) {
        painter.drawImage(topLeft, InPlaceRows(rows, pixels, reader.Format()));
        return true;
    }
    // Rows above the clip are inflated and dropped; below it, not inflated at all.
    const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : QRect(topLeft, pixels);
    const int firstRow = std::clamp(clip.top() - topLeft.y(), 0, pixels.height());
    const int endRow = std::clamp(clip.bottom() + 1 - topLeft.y(), firstRow, pixels.height());
    // A band of about 32 KB: small enough to come from the heap's free space.
    const int bandRows = std::max(1, int(32768 / reader.RowsBytes(1)));
    QImage band(pixels.width(), bandRows, reader.Format());
    if (band.isNull())
        return false;
    for (int row = 0; row < endRow; row += bandRows) {
        const int rows = std::min(bandRows, pixels.height() - row);
        if (!reader.Read(band.bits(), rows))
            return true; // what was read is drawn; the rest stays the window's colour
        if (row + rows > firstRow)
            painter.drawImage(topLeft + QPoint(0, row), band, QRect(0, 0, pixels.width(), rows));
    }
    return true;
}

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
