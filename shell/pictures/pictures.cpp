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
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

#include <zlib.h>

#if defined(ZELMO_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/Xlib.h>
#endif

#include "shell/pictures/picture_files.h"

namespace zelmo {
namespace {

QString& dataFolder()
{
    static QString folder;
    return folder;
}

// Says once in one line what is wrong with a picture's file.
void reportFault(const QString& path, const QString& fault)
{
    static QSet<QString> reported;
    const QString line = QStringLiteral("zelmo: %1 %2; the picture is left out").arg(QDir::toNativeSeparators(path), fault);
    if (reported.contains(line))
        return;
    reported.insert(line);
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

// What is wrong with the chunks of a PNG file, read from its start, or nothing
// where each is whole and matches its checksum. Qt's PNG reader stops at the
// same faults, but libpng then says so on standard error itself, without
// naming the file.
QString pngFault(QIODevice& file)
{
    char signature[8];
    if (file.read(signature, 8) != 8 || QByteArrayView(signature, 8) != QByteArrayView("\x89PNG\r\n\x1a\n", 8))
        return QStringLiteral("is not a PNG file");
    QByteArray piece(65536, Qt::Uninitialized);
    for (;;) {
        // Each chunk: its length, its four-letter type, its data and a CRC of type and data.
        char head[8];
        if (file.read(head, 8) != 8)
            return QStringLiteral("is cut short");
        const QByteArrayView type(head + 4, 4);
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
        for (qint64 left = qFromBigEndian<quint32>(head); left > 0;) {
            const qint64 read = file.read(piece.data(), std::min<qint64>(left, piece.size()));
            if (read <= 0)
                return QStringLiteral("is cut short");
            crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.constData()), uInt(read));
            left -= read;
        }
        char stored[4];
        if (file.read(stored, 4) != 4)
            return QStringLiteral("is cut short");
        if (crc != qFromBigEndian<quint32>(stored))
            return QStringLiteral("is damaged: its %1 chunk fails its checksum").arg(QLatin1String(type));
        if (type == "IEND")
            return {};
    }
}

// Decodes the PNG on `device`, which must hold `size` pixels, with Qt's own
// reader, which checks it, told not to load every image plugin to guess at its
// format first. What is wrong, or nothing.
QString readPng(QIODevice* device, QSize size, QImage& image)
{
    QImageReader reader(device, "png");
    reader.setAutoDetectImageFormat(false);
    // Its size is read first: a picture of the wrong size is not decoded.
    if (const QSize stored = reader.size(); stored != size)
        return QStringLiteral("holds %1x%2 pixels, not %3x%4")
            .arg(stored.width())
            .arg(stored.height())
            .arg(size.width())
            .arg(size.height());
    image = reader.read();
    return image.isNull() ? QStringLiteral("cannot be decoded: %1").arg(reader.errorString()) : QString();
}

// Opens a file of the data folder, of at most `largest` bytes, and checks its
// chunks. What is wrong, or nothing, with the file at its start again.
QString openDataFile(QFile& file, qint64 largest)
{
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return QStringLiteral("is missing");
    if (info.isDir())
        return QStringLiteral("is a folder, not a file");
    if (!info.isFile())
        return QStringLiteral("is not a regular file");
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be opened: %1").arg(file.errorString());
    if (file.size() == 0)
        return QStringLiteral("is empty");
    if (file.size() > largest)
        return QStringLiteral("is larger than its picture can be");
    QString fault = pngFault(file);
    if (fault.isEmpty() && file.error() != QFileDevice::NoError)
        fault = QStringLiteral("cannot be read: %1").arg(file.errorString());
    return fault.isEmpty() && !file.seek(0) ? QStringLiteral("cannot be read: %1").arg(file.errorString()) : fault;
}

// A picture's file at one of kPictureRatios, from the program or the data
// folder; null where it cannot be read, said once.
QImage readFile(const Picture& picture, qreal ratio)
{
    const QString path = pictureFilePath(picture, ratio);
    const QSize size = keptPart(picture, ratio).size();
    QImage image;
    QString fault;
    QFile file(path);
    if (picture.inPrograms) {
        if (!file.open(QIODevice::ReadOnly))
            fault = QStringLiteral("is missing");
    } else {
        // Its rows are stored uncompressed, a byte more each: a larger file
        // is not the picture, and is not read.
        const qint64 largest = qint64(size.width() * 4 + 1) * size.height() + 65536;
        fault = openDataFile(file, largest);
    }
    if (fault.isEmpty())
        fault = readPng(&file, size, image);
    if (!fault.isEmpty()) {
        reportFault(path, fault);
        return {};
    }
    return image;
}

// `part` where it lies in a clear image of the whole picture's `size`.
QImage madeWhole(const PicturePixels& part, QSize size)
{
    if (part.pixels.isNull() || (part.origin.isNull() && part.pixels.size() == size))
        return part.pixels;
    QImage whole(size, part.pixels.format());
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(part.origin, part.pixels);
    return whole;
}

qreal screenRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// The size that the desktop asks of cursors, in device pixels, where
// libXcursor looks for it first for every X client: XCURSOR_SIZE, else the
// Xcursor.size resource; 0 where neither says.
int desktopCursorSize()
{
    if (const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE"); size > 0)
        return size;
#if defined(ZELMO_HAVE_X11) && QT_CONFIG(xcb)
    // Qt's offscreen platform offers the interface too, without a display.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display* display = x11 ? x11->display() : nullptr) {
        if (const char* size = XGetDefault(display, "Xcursor", "size"))
            return std::max(0, QByteArray(size).trimmed().toInt());
    }
#endif
    return 0;
}

} // namespace

QString pictureDataFolder()
{
    QString& folder = dataFolder();
    if (folder.isEmpty()) {
        const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        const QString installed = QFileInfo(dir + QLatin1String(ZELMO_INSTALLED_PICTURE_DATA)).absoluteFilePath();
        const QString built = QFileInfo(dir + QLatin1String(ZELMO_BUILT_PICTURE_DATA)).absoluteFilePath();
        folder = QFileInfo::exists(installed) || !QFileInfo::exists(built) ? installed : built;
    }
    return folder;
}

void setPictureDataFolder(const QString& folder)
{
    dataFolder() = folder;
}

QString pictureFilePath(const Picture& picture, qreal ratio)
{
    const QString folder = picture.inPrograms ? QStringLiteral(":/pictures/") : pictureDataFolder() + QLatin1Char('/');
    return folder + pictureFileName(picture, ratio);
}

PicturePixels readPicture(const Picture& picture, qreal devicePixelRatio)
{
    const auto ready = std::find_if(kPictureRatios.begin(), kPictureRatios.end(), [devicePixelRatio](qreal ratio) {
        return ratio > devicePixelRatio || qFuzzyCompare(ratio, devicePixelRatio);
    });
    if (ready == kPictureRatios.end()) {
        QImage image = renderSvg(QStringLiteral(":/assets/%1.svg").arg(QLatin1String(picture.name)), picture.size,
                                 devicePixelRatio)
                           .toImage();
        image.setDevicePixelRatio(1.0);
        return {image, {}};
    }
    PicturePixels pixels{readFile(picture, *ready), keptPart(picture, *ready).topLeft()};
    if (qFuzzyCompare(*ready, devicePixelRatio) || pixels.pixels.isNull())
        return pixels;
    // Scaled down, never up: each pixel averages those it covers.
    return {madeWhole(pixels, pixelSize(picture.size, *ready))
                .scaled(pixelSize(picture.size, devicePixelRatio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            {}};
}

QImage picturePixels(const Picture& picture, qreal devicePixelRatio)
{
    return madeWhole(readPicture(picture, devicePixelRatio), pixelSize(picture.size, devicePixelRatio));
}

namespace {

// A picture's pixels as a pixmap with its device pixel ratio set, for icons.
QPixmap picturePixmap(const Picture& picture, qreal devicePixelRatio)
{
    QPixmap pixmap = QPixmap::fromImage(picturePixels(picture, devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    QImageReader reader(resource, "svg");
    reader.setScaledSize(pixelSize(logicalSize, devicePixelRatio));
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon pictureIcon(std::initializer_list<Picture> pictures)
{
    QIcon icon;
    const qreal ratio = screenRatio();
    for (const Picture& picture : pictures) {
        icon.addPixmap(picturePixmap(picture, 1.0));
        if (ratio > 1.0)
            icon.addPixmap(picturePixmap(picture, ratio));
    }
    return icon;
}

QCursor pictureCursor(const Picture& picture, QPoint hotspot)
{
    // At the screen's ratio, or larger where the desktop's own cursors are:
    // drawn at that size from the picture's files or its SVG, not scaled up.
    const qreal screen = screenRatio();
    const qreal ratio = std::max(screen, qreal(desktopCursorSize()) / picture.size.width());
    QPixmap pixmap = QPixmap::fromImage(picturePixels(picture, ratio));
    pixmap.setDevicePixelRatio(screen);
    // Qt's X platform hands the hotspot to the X server as it stands, in the
    // pixmap's own pixels (Qt 6.4); the others take it in logical pixels.
    const bool inPixmapPixels = QGuiApplication::platformName() == QLatin1String("xcb");
    const QPointF spot = QPointF(hotspot) * ratio / (inPixmapPixels ? 1.0 : screen);
    return QCursor(pixmap, qRound(spot.x()), qRound(spot.y()));
}

} // namespace zelmo
