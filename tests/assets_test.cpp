// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

#include <tuple>
#include <utility>

#include "shell/kit/appearance.h"
#include "shell/pictures/pictures.h"
#include "shell/pictures/pixels_format.h"

using namespace zelmo;

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsAtDeclaredSize_data();
    void loadsAtDeclaredSize();
    void readyPixelsMatchTheirSvg_data();
    void readyPixelsMatchTheirSvg();
    void otherRatiosScaleDownOrDrawTheSvg();
    void readyPixelsDrawnInBands_data();
    void readyPixelsDrawnInBands();
    void storedBytesHaveOneOrderOnEveryMachine();
    void iconsCarryTheirSizes();
    void cursorsKeepTheirHotspotAtEveryScale_data();
    void cursorsKeepTheirHotspotAtEveryScale();
    void designFontsResolve_data();
    void designFontsResolve();
    void toolkitSpeaksRussian();
    void exportedIcons_data();
    void exportedIcons();
};

void AssetsTest::initTestCase()
{
    // The board's pixels are not in the program but in the data file, found
    // from the program's folder as the build tree has it.
    QVERIFY(QFileInfo(pictureDataPath()).isFile());
    QVERIFY(openPictureData());
}

void AssetsTest::loadsAtDeclaredSize_data()
{
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QSize>("size");
    QTest::newRow("program icon") << "program-icon" << QSize(32, 32);
    QTest::newRow("sun icon") << "sun-icon" << QSize(32, 32);
    QTest::newRow("sun icon, small") << "sun-icon-16" << QSize(16, 16);
    QTest::newRow("globe icon") << "globe-icon" << QSize(32, 32);
    QTest::newRow("globe icon, small") << "globe-icon-16" << QSize(16, 16);
    QTest::newRow("screen cursor") << "screen-cursor" << QSize(32, 32);
    QTest::newRow("link cursor") << "link-cursor" << QSize(32, 32);
    QTest::newRow("main menu picture") << "menu-picture" << QSize(120, 200);
    QTest::newRow("board picture") << "board-picture" << QSize(415, 303);
}

void AssetsTest::loadsAtDeclaredSize()
{
    QFETCH(QString, asset);
    QFETCH(QSize, size);
    QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(asset));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), size);
    // Something is drawn, and it is crisp at the screen's ratio.
    const QPixmap pixmap = renderSvg(QStringLiteral(":/assets/%1.svg").arg(asset), size, qApp->devicePixelRatio());
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
    QCOMPARE(pixmap.size(), size * qApp->devicePixelRatio());
    const QImage image = pixmap.toImage();
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0 || asset.contains(QLatin1String("cursor")));
}

void AssetsTest::readyPixelsMatchTheirSvg_data()
{
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("box"); // what the game shows it through, centred and cut
    QTest::addColumn<qreal>("ratio");
    const QList<std::tuple<QString, QSize, QSize>> assets = {
        {"program-icon", {32, 32}, {32, 32}},     {"sun-icon", {32, 32}, {32, 32}},
        {"sun-icon-16", {16, 16}, {16, 16}},      {"globe-icon", {32, 32}, {32, 32}},
        {"globe-icon-16", {16, 16}, {16, 16}},    {"screen-cursor", {32, 32}, {32, 32}},
        {"link-cursor", {32, 32}, {32, 32}},      {"menu-picture", {120, 200}, {120, 200}},
        {"board-picture", {415, 303}, {224, 200}}};
    for (const auto& [asset, size, box] : assets) {
        for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
            QTest::addRow("%s at %gx", qPrintable(asset), ratio) << asset << size << box << ratio;
    }
}

void AssetsTest::readyPixelsMatchTheirSvg()
{
    QFETCH(QString, asset);
    QFETCH(QSize, size);
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    // The pixels made at build time exist for every ratio a desktop offers,
    // and are the SVG's own rendering at that ratio: a changed SVG cannot
    // leave stale pixels behind. A picture seen through a smaller box keeps
    // only what the box shows, and is clear around it.
    const QResource stored(QLatin1String(":/pictures/") + readyPixelsPath(asset, ratio));
    QVERIFY(stored.isValid());
    // As the build stored them, not inflated by the resource system first.
    QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
    const QImage ready = picturePixels(asset, size, ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // Drawn from the ready pixels themselves, which never falls back on the SVG.
        QImage canvas(ready.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        QVERIFY(drawReadyPixels(painter, {}, asset, size, ratio));
    }
    const QImage drawn = renderSvg(QStringLiteral(":/assets/%1.svg").arg(asset), size, ratio)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(ready.size(), (QSizeF(size) * ratio).toSize());
    QCOMPARE(drawn.size(), ready.size());
    const QRect kept = shownPart(size, box, ratio);
    int differing = 0, keptOutside = 0;
    for (int y = 0; y < ready.height(); ++y) {
        for (int x = 0; x < ready.width(); ++x) {
            if (kept.contains(x, y))
                differing += ready.pixel(x, y) != drawn.pixel(x, y);
            else
                keptOutside += qRed(ready.pixel(x, y)) + qGreen(ready.pixel(x, y)) + qBlue(ready.pixel(x, y)) != 0;
        }
    }
    QCOMPARE(differing, 0);
    QCOMPARE(keptOutside, 0);
}

void AssetsTest::otherRatiosScaleDownOrDrawTheSvg()
{
    // Between the ready ratios the next higher pixels are scaled down, never
    // lower ones up; above the highest, the SVG is drawn at that ratio.
    const QSize size(120, 200);
    QCOMPARE(picturePixels(QStringLiteral("menu-picture"), size, 1.1),
             picturePixels(QStringLiteral("menu-picture"), size, 1.25)
                 .scaled(QSize(132, 220), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Those have no bands to draw: their pixels are made whole.
    QImage canvas(200, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    QVERIFY(!drawReadyPixels(painter, {}, QStringLiteral("menu-picture"), size, 1.1));
    QVERIFY(!drawReadyPixels(painter, {}, QStringLiteral("menu-picture"), size, 3.5));
    QImage drawn = renderSvg(QStringLiteral(":/assets/menu-picture.svg"), size, 3.5).toImage();
    drawn.setDevicePixelRatio(1.0);
    QCOMPARE(picturePixels(QStringLiteral("menu-picture"), size, 3.5).convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void AssetsTest::readyPixelsDrawnInBands_data()
{
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("clip"); // within the picture, in device pixels
    // Compressed: the last band is a part one at 1x and 3x; the clip starts and
    // ends mid-band. Raw, read in place.
    QTest::newRow("menu at 1x, whole") << "menu-picture" << QSize(120, 200) << 1.0 << QRect(0, 0, 120, 200);
    QTest::newRow("menu at 1.5x, cut as its box cuts it")
        << "menu-picture" << QSize(120, 200) << 1.5 << QRect(0, 12, 180, 276);
    QTest::newRow("menu at 3x, a strip") << "menu-picture" << QSize(120, 200) << 3.0 << QRect(30, 25, 100, 47);
    // A repaint whose last row is a band's first: that row is drawn too.
    const int band1x = pixelsBandRows(120), band15x = pixelsBandRows(180);
    QTest::newRow("menu at 1x, ending on a band's first row") << "menu-picture" << QSize(120, 200) << 1.0 << QRect(0, 0, 120, band1x + 1);
    QTest::newRow("menu at 1.5x, from mid-band to a band's first row")
        << "menu-picture" << QSize(120, 200) << 1.5 << QRect(0, 10, 180, 2 * band15x + 1 - 10);
    QTest::newRow("board at 2x, cut as its box cuts it") << "board-picture" << QSize(415, 303) << 2.0 << QRect(191, 103, 448, 400);
}

void AssetsTest::readyPixelsDrawnInBands()
{
    QFETCH(QString, asset);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QRect, clip);
    // Drawn band by band and cut to the clip, the picture is what its whole
    // pixels give, and nothing lands outside the clip.
    const QPoint topLeft(3, 2);
    const QSize canvasSize = readyPixelsSize(size, ratio) + QSize(6, 4);
    QImage banded(canvasSize, QImage::Format_ARGB32_Premultiplied), whole(banded.size(), banded.format());
    banded.fill(Qt::magenta);
    whole.fill(Qt::magenta);
    {
        QPainter painter(&banded);
        painter.setClipRect(clip.translated(topLeft));
        QVERIFY(drawReadyPixels(painter, topLeft, asset, size, ratio));
    }
    {
        QPainter painter(&whole);
        painter.setClipRect(clip.translated(topLeft));
        painter.drawImage(topLeft, picturePixels(asset, size, ratio));
    }
    QCOMPARE(banded, whole);
    QVERIFY(banded.pixelColor(clip.translated(topLeft).bottomRight() + QPoint(1, 1)) == QColor(Qt::magenta));
}

void AssetsTest::storedBytesHaveOneOrderOnEveryMachine()
{
    // The board's rows, stored raw: little-endian header fields, and each
    // pixel blue, green, red, alpha, whatever the machine that built them.
    const QSize size(415, 303);
    const qreal ratio = 2;
    const QResource stored(QLatin1String(":/pictures/") + readyPixelsPath(QStringLiteral("board-picture"), ratio));
    QVERIFY(stored.isValid() && stored.size() > qint64(sizeof(PixelsHeader)));
    const uchar* bytes = stored.data();
    const auto field = [bytes](int n) {
        const uchar* at = bytes + 4 + 4 * n;
        return int(at[0] | at[1] << 8 | at[2] << 16 | quint32(at[3]) << 24);
    };
    const QRect kept = shownPart(size, {224, 200}, ratio);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), 4), QByteArray("ZPX4"));
    QCOMPARE(QRect(field(2), field(3), field(0), field(1)), kept);
    const QImage drawn = renderSvg(QStringLiteral(":/assets/board-picture.svg"), size, ratio).toImage();
    const QPoint last(kept.width() - 1, kept.height() - 1);
    for (const QPoint at : {QPoint(0, 0), QPoint(kept.width() / 2, kept.height() / 3), last}) {
        const uchar* pixel = bytes + sizeof(PixelsHeader) + (qsizetype(at.y()) * kept.width() + at.x()) * 4;
        const QRgb expected = drawn.pixel(kept.topLeft() + at);
        QCOMPARE(QList<int>({pixel[0], pixel[1], pixel[2], pixel[3]}),
                 QList<int>({qBlue(expected), qGreen(expected), qRed(expected), qAlpha(expected)}));
    }
}

void AssetsTest::iconsCarryTheirSizes()
{
    QVERIFY(programIcon().availableSizes().contains(QSize(32, 32)));
    for (const QIcon& icon : {sunIcon(), globeIcon()}) {
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    }
}

void AssetsTest::cursorsKeepTheirHotspotAtEveryScale_data()
{
    QTest::addColumn<QCursor>("cursor");
    QTest::addColumn<QPoint>("hotspot");
    QTest::newRow("screen cursor") << screenCursor() << QPoint(0, 0);
    QTest::newRow("link cursor") << linkCursor() << QPoint(12, 1);
}

void AssetsTest::cursorsKeepTheirHotspotAtEveryScale()
{
    QFETCH(QCursor, cursor);
    QFETCH(QPoint, hotspot);
    const qreal ratio = qApp->devicePixelRatio();
    QCOMPARE(cursor.hotSpot(), hotspot);
    QCOMPARE(cursor.pixmap().devicePixelRatio(), ratio);
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32) * ratio);
}

void AssetsTest::designFontsResolve_data()
{
    // With the packages that tools/install-deps installs.
    QTest::addColumn<QString>("design");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("drawnWith");
    const int normal = QFont::Normal, bold = QFont::Bold;
    QTest::newRow("Tahoma") << "Tahoma" << normal << "Tahoma";
    // Wine's Tahoma Bold has no fit Cyrillic bold; a real bold face, not a thickened regular.
    QTest::newRow("Tahoma bold") << "Tahoma" << bold << "DejaVu Sans Condensed";
    QTest::newRow("Times New Roman") << "Times New Roman" << normal << "Liberation Serif";
    QTest::newRow("Comic Sans MS, with Cyrillic") << "Comic Sans MS" << normal << "URW Gothic";
    QTest::newRow("Bookman Old Style") << "Bookman Old Style" << normal << "URW Bookman";
}

void AssetsTest::designFontsResolve()
{
    QFETCH(QString, design);
    QFETCH(int, weight);
    QFETCH(QString, drawnWith);
    installFonts();
    const QFont font = formFont(design, 12, weight);
    // What Qt really draws with, not only what was asked for; every text is Russian.
    const QFontInfo drawn(font);
    QCOMPARE(drawn.family().section(QLatin1String(" ["), 0, 0), drawnWith);
    QVERIFY(QFontDatabase::writingSystems(drawn.family()).contains(QFontDatabase::Cyrillic));
    if (weight >= QFont::Bold)
        QVERIFY2(drawn.styleName().contains(QLatin1String("Bold")), qPrintable(drawn.styleName()));
    QVERIFY(hasWebdings());
}

void AssetsTest::toolkitSpeaksRussian()
{
    // Qt's own texts: the edit menu of the entry, the buttons of the message boxes.
    installAppearance(*qApp);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Копировать"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
}

void AssetsTest::exportedIcons_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("program") << "zelmo.ico";
    QTest::newRow("sun") << "sun.ico";
    QTest::newRow("globe") << "globe.ico";
}

void AssetsTest::exportedIcons()
{
    QFETCH(QString, file);
    QFile ico(QStringLiteral(ZELMO_ICON_DIR "/") + file);
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray data = ico.readAll();
    // Two classic images, 32 x 32 and 16 x 16 at 16 colours: 1078 bytes in all.
    QCOMPARE(data.size(), 1078);
    QCOMPARE(data.mid(0, 6), QByteArray("\0\0\1\0\2\0", 6));
    QCOMPARE(int(quint8(data[6])), 32);
    QCOMPARE(int(quint8(data[22])), 16);
    QCOMPARE(int(quint8(data[8])), 16);

    const QImage large(QStringLiteral(ZELMO_ICON_DIR "/hicolor/256x256/apps/" ZELMO_APP_ID ".png"));
    QCOMPARE(large.size(), QSize(256, 256));
}

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
