// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/look/pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <cstring>

#include <lz4.h>

#include "shell/look/pixels_format.h"

namespace zelmo {
namespace {

// A picture's ready pixels as stored in the program: rows read in place, or
// LZ4 bands decoded one at a time, as they are asked for.
class ReadyRowReader {
public:
    // `whole`: the whole picture's size at its ratio, of which the rows may be a part.
    ReadyRowReader(const QResource& resource, QSize whole)
    {
        // The build stores the pixels as they are; should a resource file
        // compress them after all, they still read, unpacked first.
        if (resource.compressionAlgorithm() == QResource::NoCompression) {
            next = resource.data();
            end = next + resource.size();
        } else {
            held = resource.uncompressedData();
            next = reinterpret_cast<const uchar*>(held.constData());
            end = next + held.size();
        }
        PixelsHeader header;
        if (end - next < qint64(sizeof header))
            return;
        std::memcpy(&header, next, sizeof header);
        next += sizeof header;
        part = QRect(int(header.left), int(header.top), int(header.width), int(header.height));
        bandRows = int(header.bandRows);
        if (std::memcmp(header.magic, kPixelsMagic, sizeof header.magic) != 0 || part.isEmpty()
            || !QRect(QPoint(), whole).contains(part) || (bandRows == 0 && end - next != RowsBytes(part.height())))
            return;
        format = QImage::Format(header.format);
        valid = true;
    }

    bool IsValid() const { return valid; }
    QImage::Format Format() const { return format; }
    // Where the rows lie in the whole picture.
    QRect Part() const { return part; }
    qsizetype RowsBytes(int rows) const { return qsizetype(part.width()) * 4 * rows; }
    // The rows themselves where they lie in the program's data, stored raw.
    const uchar* RowsInPlace() const { return bandRows == 0 && held.isNull() ? next : nullptr; }
    // How many rows each Read() gives, but the last.
    int BandRows() const { return bandRows == 0 ? part.height() : std::min(bandRows, part.height()); }
    // The next band's rows, at most BandRows(), into `rows`; how many, or 0 at a fault.
    int Read(uchar* rows)
    {
        const int count = std::min(BandRows(), part.height() - done);
        if (count <= 0)
            return 0;
        const qsizetype bytes = RowsBytes(count);
        if (bandRows == 0) {
            std::memcpy(rows, next, size_t(bytes));
            next += bytes;
        } else {
            quint32 size = 0;
            if (end - next < qint64(sizeof size))
                return 0;
            std::memcpy(&size, next, sizeof size);
            next += sizeof size;
            if (end - next < qint64(size)
                || LZ4_decompress_safe(reinterpret_cast<const char*>(next), reinterpret_cast<char*>(rows), int(size),
                                       int(bytes))
                       != bytes)
                return 0;
            next += size;
        }
        done += count;
        return count;
    }

private:
    QRect part;
    QByteArray held;
    const uchar* next = nullptr;
    const uchar* end = nullptr;
    int bandRows = 0;
    int done = 0;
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
    QByteArray band(reader.RowsBytes(reader.BandRows()), Qt::Uninitialized);
    for (int y = part.top(); y <= part.bottom();) {
        const int rows = reader.Read(reinterpret_cast<uchar*>(band.data()));
        if (rows == 0)
            return {};
        for (int row = 0; row < rows; ++row, ++y)
            std::memcpy(image.scanLine(y) + qsizetype(part.left()) * 4, band.constData() + reader.RowsBytes(row),
                        size_t(reader.RowsBytes(1)));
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
    // Bands above the clip are decoded and dropped; below it, not decoded at all.
    const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : part;
    const int firstRow = std::clamp(clip.top() - part.top(), 0, part.height());
    const int endRow = std::clamp(clip.bottom() + 1 - part.top(), firstRow, part.height());
    QImage band(part.width(), reader.BandRows(), reader.Format());
    if (band.isNull())
        return false;
    for (int row = 0; row < endRow;) {
        const int rows = reader.Read(band.bits());
        if (rows == 0)
            return true; // what was read is drawn; the rest stays the window's colour
        if (row + rows > firstRow)
            painter.drawImage(part.topLeft() + QPoint(0, row), band, QRect(0, 0, part.width(), rows));
        row += rows;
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
