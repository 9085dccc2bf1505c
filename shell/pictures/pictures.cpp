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
        if (end - next < qint64(sizeof(PixelsHeader)))
            return;
        const PixelsHeader header = ReadPixelsHeader(next);
        next += sizeof header;
        part = QRect(int(header.left), int(header.top), int(header.width), int(header.height));
        framed = (header.flags & kPixelsLz4Frame) != 0;
        bandRows = framed ? int(header.bandRows) : 0;
        if (std::memcmp(header.magic, kPixelsMagic, sizeof header.magic) != 0 || part.isEmpty()
            || !QRect(QPoint(), whole).contains(part) || (framed ? bandRows <= 0 : end - next != RowsBytes(part.height())))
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
        format = (header.flags & kPixelsOpaque) != 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        valid = true;
    }

    bool IsValid() const { return valid; }
    QImage::Format Format() const { return format; }
    // Where the rows lie in the whole picture.
    QRect Part() const { return part; }
    qsizetype RowsBytes(int rows) const { return qsizetype(part.width()) * 4 * rows; }
    // The rows themselves where they lie in the stored data, raw and in this
    // machine's order for QImage.
    const uchar* RowsInPlace() const
    {
        return !framed && held.isNull() && QSysInfo::ByteOrder == QSysInfo::LittleEndian ? next : nullptr;
    }
    // How many rows each Read() gives, but the last.
    int BandRows() const { return framed ? std::min(bandRows, part.height()) : part.height(); }
    // How many rows the buffer that Read() fills must hold: liblz4 decodes a
    // block straight into a buffer with room for its largest, 64 KB, and
    // otherwise through one of its own, and copies.
    int BufferRows() const
    {
        return framed ? std::max(BandRows(), int((kLargestBlock + RowsBytes(1) - 1) / RowsBytes(1))) : BandRows();
    }
    // The next rows, at most BandRows(), into `rows`, a buffer of BufferRows();
    // how many, or 0 at a fault.
    int Read(uchar* rows)
    {
        const int count = std::min(BandRows(), part.height() - done);
        if (count <= 0)
            return 0;
        const size_t bytes = size_t(RowsBytes(count));
        if (!framed) {
            std::memcpy(rows, next, bytes);
            next += bytes;
        } else {
            // What liblz4 asks for next, a block's header or the block and
            // the next one's header, until the block is decoded.
            size_t out = 0;
            while (out == 0) {
                out = size_t(RowsBytes(BufferRows()));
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
    QRect part;
    QByteArray held;
    static constexpr qsizetype kLargestBlock = qsizetype{64} * 1024;
    std::unique_ptr<LZ4F_dctx, FreeDecoder> decoder;
    size_t nextBlock = 0;
    const uchar* next = nullptr;
    const uchar* end = nullptr;
    int bandRows = 0;
    int done = 0;
    bool framed = false;
    bool valid = false;
    QImage::Format format = QImage::Format_Invalid;
};

// Where the pictures that the program does not carry are (the board's).
QString FoundPictureData()
{
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString installed = QFileInfo(dir + QLatin1String(ZELMO_INSTALLED_PICTURE_DATA)).absoluteFilePath();
    const QString built = QFileInfo(dir + QLatin1String(ZELMO_BUILT_PICTURE_DATA)).absoluteFilePath();
    return QFileInfo::exists(installed) || !QFileInfo::exists(built) ? installed : built;
}

std::optional<bool>& PictureDataOpened()
{
    static std::optional<bool> opened;
    return opened;
}

// The resource of a picture's ready pixels at a ratio, in the program or, once
// it is mapped, in the data file.
QString ReadyPixelsResource(const QString& name, qreal ratio)
{
    QString path = QLatin1String(":/pictures/") + ReadyPixelsPath(name, ratio);
    if (!PictureDataOpened().has_value() && !QResource(path).isValid())
        OpenPictureData();
    return path;
}

// Read only, over the stored data: painting from it copies nothing.
QImage InPlaceRows(const uchar* rows, QSize pixels, QImage::Format format)
{
    const QImage image(rows, pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4, format);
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
    QByteArray band(reader.RowsBytes(reader.BufferRows()), Qt::Uninitialized);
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
    const QResource rows(ReadyPixelsResource(name, ratio));
    return rows.isValid() ? ReadyRows(rows, pixels) : QImage();
}

qreal ScreenRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

QString PictureDataPath()
{
    static const QString path = FoundPictureData();
    return path;
}

bool OpenPictureData(const QString& path)
{
    std::optional<bool>& opened = PictureDataOpened();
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

bool DrawReadyPixels(QPainter& painter, QPoint topLeft, const QString& name, QSize logicalSize, qreal ratio)
{
    if (std::find_if(kReadyPictureRatios.begin(), kReadyPictureRatios.end(),
                     [ratio](qreal ready) { return qFuzzyCompare(ready, ratio); })
        == kReadyPictureRatios.end())
        return false;
    const QSize pixels = ReadyPixelsSize(logicalSize, ratio);
    const QResource resource(ReadyPixelsResource(name, ratio));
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
    QImage band(part.width(), reader.BufferRows(), reader.Format());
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
            return image; // its data file is missing: left out, not drawn from the SVG at a cost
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
