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
    // `whole`: the whole picture's size at its ratio, of which the rows may be a part.
    ReadyRowReader(const QResource& resource, QSize whole)
    {
        const uchar* data = resource.data();
        qint64 size = resource.size();
        qint64 stored = -1; // the header and the rows, as the resource gives their size
        switch (resource.compressionAlgorithm()) {
        case QResource::NoCompression:
            inPlace = data;
            stored = size;
            break;
        case QResource::ZlibCompression:
            // The toolkit's layout: the inflated size, big-endian, then a zlib
            // stream. It is the program's own data, so the stream's checksum
            // (two fifths of the inflating) is not computed.
            if (size < 6 || (data[4] & 0x0f) != Z_DEFLATED || (data[5] & 0x20) != 0 || (data[4] * 256 + data[5]) % 31 != 0
                || inflateInit2(&stream, -MAX_WBITS) != Z_OK)
                return;
            stored = qFromBigEndian<quint32>(data);
            streaming = true;
            stream.next_in = const_cast<uchar*>(data + 6);
            stream.avail_in = uInt(size - 6);
            break;
        default:
            held = resource.uncompressedData();
            inPlace = reinterpret_cast<const uchar*>(held.constData());
            stored = held.size();
            break;
        }
        PixelsHeader header;
        if (stored < qint64(sizeof header) || !Take(reinterpret_cast<uchar*>(&header), sizeof header))
            return;
        part = QRect(int(header.left), int(header.top), int(header.width), int(header.height));
        if (std::memcmp(header.magic, kPixelsMagic, sizeof header.magic) != 0 || part.isEmpty()
            || !QRect(QPoint(), whole).contains(part) || stored != qint64(sizeof header) + RowsBytes(part.height()))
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
    // Where the rows lie in the whole picture.
    QRect Part() const { return part; }
    qsizetype RowsBytes(int rows) const { return qsizetype(part.width()) * 4 * rows; }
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

    QRect part;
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

QImage ReadyRows(const QResource& resource, QSize whole)
{
    ReadyRowReader reader(resource, whole);
    if (!reader.IsValid())
        return {};
    const QRect part = reader.Part();
    const bool all = part.size() == whole;
    if (const uchar* rows = reader.RowsInPlace(); rows && all)
        return InPlaceRows(rows, whole, reader.Format());
    QImage image(whole, reader.Format());
    if (image.isNull())
        return {};
    if (!all)
        image.fill(Qt::transparent); // only what the picture's box shows was kept
    for (int y = part.top(); y <= part.bottom(); ++y) {
        if (!reader.Read(image.scanLine(y) + qsizetype(part.left()) * 4, 1))
            return {};
    }
    return image;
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
    const QRect part = reader.Part().translated(topLeft); // where the kept rows land
    if (const uchar* rows = reader.RowsInPlace()) {
        painter.drawImage(part.topLeft(), InPlaceRows(rows, part.size(), reader.Format()));
        return true;
    }
    // Rows above the clip are inflated and dropped; below it, not inflated at all.
    const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : part;
    const int firstRow = std::clamp(clip.top() - part.top(), 0, part.height());
    const int endRow = std::clamp(clip.bottom() + 1 - part.top(), firstRow, part.height());
    // A band of about 32 KB: small enough to come from the heap's free space.
    const int bandRows = std::max(1, int(32768 / reader.RowsBytes(1)));
    QImage band(part.width(), bandRows, reader.Format());
    if (band.isNull())
        return false;
    for (int row = 0; row < endRow; row += bandRows) {
        const int rows = std::min(bandRows, part.height() - row);
        if (!reader.Read(band.bits(), rows))
            return true; // what was read is drawn; the rest stays the window's colour
        if (row + rows > firstRow)
            painter.drawImage(part.topLeft() + QPoint(0, row), band, QRect(0, 0, part.width(), rows));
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
