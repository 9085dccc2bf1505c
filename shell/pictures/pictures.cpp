// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/pictures/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <lz4frame.h>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include "shell/pictures/pixels_format.h"

namespace zelmo {
namespace {

// A picture's ready pixels as stored: rows read in place, or an LZ4 frame
// decoded a band at a time, as they are asked for.
class ReadyRowReader {
public:
    // `whole`: the whole picture's size at its ratio, of which the rows may be a keptPart.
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
        if (end - next < qint64(sizeof(PixelsHeader)))
            return;
        const PixelsHeader header = readPixelsHeader(next);
        next += sizeof header;
        keptPart = QRect(int(header.left), int(header.top), int(header.width), int(header.height));
        framed = (header.flags & kPixelsLz4Frame) != 0;
        rowsPerBand = framed ? int(header.bandRows) : 0;
        if (std::memcmp(header.magic, kPixelsMagic, sizeof header.magic) != 0 || keptPart.isEmpty()
            || !QRect(QPoint(), whole).contains(keptPart) || (framed ? rowsPerBand <= 0 : end - next != rowsBytes(keptPart.height())))
            return;
        if (framed) {
            LZ4F_dctx* context = nullptr;
            if (LZ4F_isError(LZ4F_createDecompressionContext(&context, LZ4F_VERSION)))
                return;
            decoder.reset(context);
            // The frame's header, read on its own: from here on, each call
            // is given one block, and decodes it alone.
            LZ4F_frameInfo_t frame;
            size_t in = size_t(end - next);
            nextBlock = LZ4F_getFrameInfo(decoder.get(), &frame, next, &in);
            if (LZ4F_isError(nextBlock) || frame.blockSizeID != LZ4F_max64KB)
                return;
            next += in;
        }
        pixelFormat = (header.flags & kPixelsOpaque) != 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        valid = true;
    }

    bool isValid() const { return valid; }
    QImage::Format format() const { return pixelFormat; }
    // Where the rows lie in the whole picture.
    QRect part() const { return keptPart; }
    qsizetype rowsBytes(int rows) const { return qsizetype(keptPart.width()) * 4 * rows; }
    // The rows themselves where they lie in the stored data, raw and in this
    // machine's order for QImage.
    const uchar* rowsInPlace() const
    {
        return !framed && held.isNull() && QSysInfo::ByteOrder == QSysInfo::LittleEndian ? next : nullptr;
    }
    // How many rows each read() gives, but the last.
    int bandRows() const { return framed ? std::min(rowsPerBand, keptPart.height()) : keptPart.height(); }
    // How many rows the buffer that read() fills must hold: liblz4 decodes a
    // block straight into a buffer with room for its largest, 64 KB, and
    // otherwise through one of its own, and copies.
    int bufferRows() const
    {
        return framed ? std::max(bandRows(), int((kLargestBlock + rowsBytes(1) - 1) / rowsBytes(1))) : bandRows();
    }
    // The next rows, at most bandRows(), into `rows`, a buffer of bufferRows();
    // how many, or 0 at a fault.
    int read(uchar* rows)
    {
        const int count = std::min(bandRows(), keptPart.height() - done);
        if (count <= 0)
            return 0;
        const size_t bytes = size_t(rowsBytes(count));
        if (!framed) {
            std::memcpy(rows, next, bytes);
            next += bytes;
        } else {
            // What liblz4 asks for next, a block's header or the block and
            // the next one's header, until the block is decoded.
            size_t out = 0;
            while (out == 0) {
                out = size_t(rowsBytes(bufferRows()));
                size_t in = std::min(nextBlock, size_t(end - next));
                nextBlock = LZ4F_decompress(decoder.get(), rows, &out, next, &in, nullptr);
                if (LZ4F_isError(nextBlock) || (in == 0 && out == 0))
                    return 0; // damaged, or cut short
                next += in;
            }
            if (out != bytes)
                return 0; // not the band that the header promised
        }
        // Stored as little-endian words: blue, green, red, alpha.
        qFromLittleEndian<quint32>(rows, qsizetype(bytes / 4), rows);
        done += count;
        return count;
    }

private:
    struct FreeDecoder {
        void operator()(LZ4F_dctx* context) const { LZ4F_freeDecompressionContext(context); }
    };
    QRect keptPart;
    QByteArray held;
    static constexpr qsizetype kLargestBlock = qsizetype{64} * 1024;
    std::unique_ptr<LZ4F_dctx, FreeDecoder> decoder;
    size_t nextBlock = 0;
    const uchar* next = nullptr;
    const uchar* end = nullptr;
    int rowsPerBand = 0;
    int done = 0;
    bool framed = false;
    bool valid = false;
    QImage::Format pixelFormat = QImage::Format_Invalid;
};

// Where the pictures that the program does not carry are (the board's).
QString foundPictureData()
{
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString installed = QFileInfo(dir + QLatin1String(ZELMO_INSTALLED_PICTURE_DATA)).absoluteFilePath();
    const QString built = QFileInfo(dir + QLatin1String(ZELMO_BUILT_PICTURE_DATA)).absoluteFilePath();
    return QFileInfo::exists(installed) || !QFileInfo::exists(built) ? installed : built;
}

std::optional<bool>& pictureDataOpened()
{
    static std::optional<bool> opened;
    return opened;
}

// The resource of a picture's ready pixels at a ratio, in the program or, once
// it is mapped, in the data file.
QString readyPixelsResource(const QString& name, qreal ratio)
{
    QString path = QLatin1String(":/pictures/") + readyPixelsPath(name, ratio);
    if (!pictureDataOpened().has_value() && !QResource(path).isValid())
        openPictureData();
    return path;
}

// Read only, over the stored data: painting from it copies nothing.
QImage inPlaceRows(const uchar* rows, QSize pixels, QImage::Format format)
{
    const QImage image(rows, pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4, format);
    return reinterpret_cast<quintptr>(rows) % alignof(quint32) == 0 ? image : image.copy();
}

QImage readyRows(const QResource& resource, QSize whole)
{
    ReadyRowReader reader(resource, whole);
    if (!reader.isValid())
        return {};
    const QRect part = reader.part();
    const bool all = part.size() == whole;
    if (const uchar* rows = reader.rowsInPlace(); rows && all)
        return inPlaceRows(rows, whole, reader.format());
    QImage image(whole, reader.format());
    if (image.isNull())
        return {};
    if (!all)
        image.fill(Qt::transparent); // only what the picture's box shows was kept
    QByteArray band(reader.rowsBytes(reader.bufferRows()), Qt::Uninitialized);
    for (int y = part.top(); y <= part.bottom();) {
        const int rows = reader.read(reinterpret_cast<uchar*>(band.data()));
        if (rows == 0)
            return {};
        for (int row = 0; row < rows; ++row, ++y)
            std::memcpy(image.scanLine(y) + qsizetype(part.left()) * 4, band.constData() + reader.rowsBytes(row),
                        size_t(reader.rowsBytes(1)));
    }
    return image;
}

QImage readyPixels(const QString& name, QSize size, qreal ratio)
{
    const QSize pixels = readyPixelsSize(size, ratio);
    const QResource rows(readyPixelsResource(name, ratio));
    return rows.isValid() ? readyRows(rows, pixels) : QImage();
}

qreal screenRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

QString pictureDataPath()
{
    static const QString path = foundPictureData();
    return path;
}

bool openPictureData(const QString& path)
{
    std::optional<bool>& opened = pictureDataOpened();
    if (opened.has_value())
        return *opened;
    // Mapped, not read: the pixels are drawn from the file's pages.
    static QFile file;
    file.setFileName(path);
    uchar* data = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
#ifdef Q_OS_LINUX
    // Mapped a page at a time as drawn, not in the pieces of up to 2 MB that
    // the kernel may keep a large file's cache in, which would make all seven
    // ratios resident for one; but read from the disk ahead all the same.
    if (data) {
        madvise(data, size_t(file.size()), MADV_RANDOM);
        madvise(data, size_t(file.size()), MADV_WILLNEED);
    }
#endif
    opened = data && QResource::registerResource(data);
    if (!*opened) {
        const char* why = QFileInfo::exists(path) ? "cannot read" : "cannot find";
        std::fprintf(stderr, "zelmo: %s %s: the board's picture is left out\n", why,
                     qPrintable(QDir::toNativeSeparators(path)));
    }
    return *opened;
}

bool drawReadyPixels(QPainter& painter, QPoint topLeft, const QString& name, QSize logicalSize, qreal ratio)
{
    if (std::find_if(kReadyPictureRatios.begin(), kReadyPictureRatios.end(),
                     [ratio](qreal ready) { return qFuzzyCompare(ready, ratio); })
        == kReadyPictureRatios.end())
        return false;
    const QSize pixels = readyPixelsSize(logicalSize, ratio);
    const QResource resource(readyPixelsResource(name, ratio));
    if (!resource.isValid())
        return false;
    ReadyRowReader reader(resource, pixels);
    if (!reader.isValid())
        return false;
    const QRect part = reader.part().translated(topLeft); // where the kept rows land
    if (const uchar* rows = reader.rowsInPlace()) {
        painter.drawImage(part.topLeft(), inPlaceRows(rows, part.size(), reader.format()));
        return true;
    }
    // Bands above the clip are decoded and dropped; below it, not decoded at all.
    const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : part;
    const int firstRow = std::clamp(clip.top() - part.top(), 0, part.height());
    const int endRow = std::clamp(clip.bottom() + 1 - part.top(), firstRow, part.height());
    QImage band(part.width(), reader.bufferRows(), reader.format());
    if (band.isNull())
        return false;
    for (int row = 0; row < endRow;) {
        const int rows = reader.read(band.bits());
        if (rows == 0)
            return true; // what was read is drawn; the rest stays the window's colour
        if (row + rows > firstRow)
            painter.drawImage(part.topLeft() + QPoint(0, row), band, QRect(0, 0, part.width(), rows));
        row += rows;
    }
    return true;
}

QImage picturePixels(const QString& name, QSize logicalSize, qreal devicePixelRatio)
{
    for (qreal ready : kReadyPictureRatios) {
        if (ready < devicePixelRatio && !qFuzzyCompare(ready, devicePixelRatio))
            continue;
        QImage image = readyPixels(name, logicalSize, ready);
        if (image.isNull())
            return image; // its data file is missing: left out, not drawn from the SVG at a cost
        if (qFuzzyCompare(ready, devicePixelRatio))
            return image;
        // Scaled down, never up: each pixel averages those it covers.
        return image.scaled(readyPixelsSize(logicalSize, devicePixelRatio), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation);
    }
    QImage image = renderSvg(QStringLiteral(":/assets/%1.svg").arg(name), logicalSize, devicePixelRatio).toImage();
    image.setDevicePixelRatio(1.0);
    return image;
}

QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    QImageReader reader(resource, "svg");
    reader.setScaledSize(readyPixelsSize(logicalSize, devicePixelRatio));
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap picturePixmap(const QString& name, QSize logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap = QPixmap::fromImage(picturePixels(name, logicalSize, devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon pictureIcon(std::initializer_list<std::pair<QString, int>> pictures)
{
    QIcon icon;
    const qreal ratio = screenRatio();
    for (const auto& [picture, size] : pictures) {
        icon.addPixmap(picturePixmap(picture, {size, size}, 1.0));
        if (ratio > 1.0)
            icon.addPixmap(picturePixmap(picture, {size, size}, ratio));
    }
    return icon;
}

QCursor pictureCursor(const QString& picture, int hotX, int hotY)
{
    return QCursor(picturePixmap(picture, {32, 32}, screenRatio()), hotX, hotY);
}

} // namespace zelmo
