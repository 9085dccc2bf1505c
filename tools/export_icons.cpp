// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Writes the platform forms of the icons from their SVG sources:
//   export-icons OUTDIR APP_ID
// OUTDIR/hicolor/<size>x<size>/apps/APP_ID.png and scalable/apps/APP_ID.svg for
// the freedesktop icon theme, and OUTDIR/<name>.ico for Windows: classic
// 4-bit images in the 16-colour palette, 32 x 32 and 16 x 16.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace {

// The order matters: the position of a colour here is the 4-bit value stored for a pixel, and
// iconImage writes the table out in the same order. Black has to stay first, since transparent
// pixels are stored as index 0 and Windows expects black under the mask.
const std::array<QRgb, 16> kPalette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage render(const QString& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the SVG covers only part of them.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    // Straight alpha gives a half-transparent edge pixel its full colour again, which nearest()
    // would otherwise see darkened.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Smallest squared RGB distance, ignoring alpha. A tie keeps the lower index: grey 160 is 3072
// from both 192 (index 7) and 128 (index 8), so 7 wins.
int nearest(QRgb colour)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 16; ++i) {
        const long dr = qRed(colour) - qRed(kPalette[i]), dg = qGreen(colour) - qGreen(kPalette[i]), db = qBlue(colour) - qBlue(kPalette[i]);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Low byte first, as the icon format wants it, whatever the byte order of the building machine.
void put16(QByteArray& out, quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); }
void put32(QByteArray& out, quint32 v) { put16(out, quint16(v & 0xFFFF)); put16(out, quint16(v >> 16)); }

// One icon image: BITMAPINFOHEADER, palette, 4-bit colour rows and the 1-bit mask, bottom-up.
QByteArray iconImage(const QImage& image)
{
    const int size = image.width();
    // Rows are padded to whole 32-bit words: 16 pixels take 8 bytes of colour and 4 of mask, 32
    // pixels take 16 and 4.
    const int colourStride = ((size * 4 + 31) / 32) * 4;
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(size));
    // An icon's header counts the colour rows and the mask rows together, hence twice the height.
    put32(out, quint32(size * 2));
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, quint32((colourStride + maskStride) * size));
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    for (QRgb c : kPalette) {
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    QByteArray colours, mask;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray colourRow(colourStride, '\0'), maskRow(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool opaque = qAlpha(pixel) >= 128;
            const int index = opaque ? nearest(pixel) : 0;
            // Two pixels share a byte, the left one in the high half: x = 5 goes into the low half
            // of byte 2.
            colourRow[x / 2] = char(colourRow[x / 2] | (x % 2 ? index : index << 4));
            // A set mask bit means transparent, leftmost pixel in the highest bit: x = 5 sets 0x04
            // in byte 0.
            if (!opaque)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
        colours += colourRow;
        mask += maskRow;
    }
    return out + colours + mask;
}

bool writeIco(const QString& path, const QList<QImage>& images)
{
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(images.size()));
    QList<QByteArray> bodies;
    for (const QImage& image : images)
        bodies << iconImage(image);
    // Image data starts after the 6-byte header and a 16-byte entry per image, so at 38 for two. A
    // 32 x 32 body takes 40 + 64 + 640 = 744 bytes, which puts the next at 782.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // Width and height have one byte each in the entry.
        out.append(char(images[i].width())).append(char(images[i].height())).append(char(16)).append('\0');
        put16(out, 1);
        put16(out, 4);
        put32(out, quint32(bodies[i].size()));
        put32(out, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out += body;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to precede the application object, which picks its platform on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        fprintf(stderr, "usage: export-icons OUTDIR APP_ID\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    const QString program = QStringLiteral(":/assets/program-icon.svg");

    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size);
        QDir().mkpath(dir);
        if (!render(program, size).save(dir + QLatin1Char('/') + id + QStringLiteral(".png")))
            return 1;
    }
    QDir().mkpath(out + QStringLiteral("/hicolor/scalable/apps"));
    const QString scalable = out + QStringLiteral("/hicolor/scalable/apps/") + id + QStringLiteral(".svg");
    // QFile::copy refuses to overwrite, so a second run would fail without this.
    QFile::remove(scalable);
    if (!QFile::copy(program, scalable))
        return 1;
    // The copy takes on the read-only permissions of the embedded resource.
    QFile::setPermissions(scalable, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    // The first failure stops the chain, leaving the files already written.
    const bool written = writeIco(out + QStringLiteral("/zelmo.ico"), {render(program, 32), render(program, 16)})
        && writeIco(out + QStringLiteral("/sun.ico"), {render(QStringLiteral(":/assets/sun-icon.svg"), 32), render(QStringLiteral(":/assets/sun-icon-16.svg"), 16)})
        && writeIco(out + QStringLiteral("/globe.ico"), {render(QStringLiteral(":/assets/globe-icon.svg"), 32), render(QStringLiteral(":/assets/globe-icon-16.svg"), 16)});
    return written ? 0 : 1;
}
