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

#include "shell/kit/appearance.h"
#include "shell/pictures/pictures.h"
#include "shell/pictures/picture_files.h"

#include <QGuiApplication>

#ifdef ZELMO_TEST_XFIXES
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#endif

using namespace zelmo;


class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsAtDeclaredSize_data();
    void loadsAtDeclaredSize();
    void filesMatchTheirSvg_data();
    void filesMatchTheirSvg();
    void otherRatiosScaleDownOrDrawTheSvg();
    void iconsCarryTheirSizes();
    void cursorsFollowTheDesktop_data();
    void cursorsFollowTheDesktop();
    void designFontsResolve_data();
    void designFontsResolve();
    void toolkitSpeaksRussian();
    void exportedIcons_data();
    void exportedIcons();
};

void AssetsTest::initTestCase()
{
    // The board's files are not in the program but in the data folder, found
    // from the program's folder as the build tree has it.
    QVERIFY(QFileInfo(pictureDataFolder()).isDir());
}

void AssetsTest::loadsAtDeclaredSize_data()
{
    QTest::addColumn<Picture>("picture");
    for (const Picture& picture : pictures::all)
        QTest::newRow(picture.name) << picture;
}

void AssetsTest::loadsAtDeclaredSize()
{
    QFETCH(Picture, picture);
    const QString svg = QStringLiteral(":/assets/%1.svg").arg(QLatin1String(picture.name));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), picture.size);
    // Something is drawn, and it is crisp at the screen's ratio.
    const QPixmap pixmap = renderSvg(svg, picture.size, qApp->devicePixelRatio());
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), picture.size);
    QCOMPARE(pixmap.size(), picture.size * qApp->devicePixelRatio());
    const QImage image = pixmap.toImage();
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0
            || QByteArrayView(picture.name).contains("cursor"));
}

void AssetsTest::filesMatchTheirSvg_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<qreal>("ratio");
    for (const Picture& picture : pictures::all) {
        for (qreal ratio : kPictureRatios)
            QTest::addRow("%s at %gx", picture.name, ratio) << picture << ratio;
    }
}

void AssetsTest::filesMatchTheirSvg()
{
    QFETCH(Picture, picture);
    QFETCH(qreal, ratio);
    // The files made at build time exist for every ratio a desktop offer, and
    // hold the SVG's own rendering at that ratio, its last row too: a changed
    // SVG cannot leave stale pixels behind. Of a large picture they hold only
    // what its box shows.
    const QString path = pictureFilePath(picture, ratio);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    // Read as they lie, not inflated by the resource system first.
    if (path.startsWith(QLatin1Char(':')))
        QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    const PicturePixels read = readPicture(picture, ratio);
    QVERIFY(!read.pixels.isNull());
    QCOMPARE(read.pixels.devicePixelRatio(), 1.0);
    // Drawn over a colour that no picture has: a pixel left undrawn shows.
    const QSize size = pixelSize(picture.size, ratio);
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied), expected(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::magenta);
    expected.fill(Qt::magenta);
    QPainter(&drawn).drawImage(read.origin, read.pixels);
    QImage svg = renderSvg(QStringLiteral(":/assets/%1.svg").arg(QLatin1String(picture.name)), picture.size, ratio).toImage();
    svg.setDevicePixelRatio(1.0);
    {
        QPainter painter(&expected);
        painter.setClipRect(keptPart(picture, ratio));
        painter.drawImage(0, 0, svg);
    }
    QCOMPARE(drawn, expected);
}

void AssetsTest::otherRatiosScaleDownOrDrawTheSvg()
{
    // Between the ready ratios the next higher pixels are scaled down, never
    // lower ones up; above the highest, the SVG is drawn at that ratio.
    const Picture& menu = pictures::menuPicture;
    QCOMPARE(picturePixels(menu, 1.1),
             picturePixels(menu, 1.25).scaled(QSize(132, 220), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QImage drawn = renderSvg(QStringLiteral(":/assets/menu-picture.svg"), menu.size, 3.5).toImage();
    drawn.setDevicePixelRatio(1.0);
    QCOMPARE(picturePixels(menu, 3.5).convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void AssetsTest::iconsCarryTheirSizes()
{
    QVERIFY(programIcon().availableSizes().contains(QSize(32, 32)));
    for (const QIcon& icon : {sunIcon(), globeIcon()}) {
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    }
}

void AssetsTest::cursorsFollowTheDesktop_data()
{
    QTest::addColumn<QCursor>("cursor");
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QPoint>("hotspot"); // in the design's 32 x 32
    QTest::newRow("screen cursor") << screenCursor() << pictures::screenCursor << QPoint(0, 0);
    QTest::newRow("link cursor") << linkCursor() << pictures::linkCursor << QPoint(12, 1);
    QTest::newRow("globe cursor") << globeCursor() << pictures::globeIcon << QPoint(16, 16);
}

void AssetsTest::cursorsFollowTheDesktop()
{
    QFETCH(QCursor, cursor);
    QFETCH(Picture, picture);
    QFETCH(QPoint, hotspot);
    // 32 x 32 at the screen's ratio, or as large as the desktop asks, by
    // XCURSOR_SIZE or, on X, by the Xcursor.size resource, which the run that
    // sets it also gives as ZELMO_TEST_CURSOR_SIZE: drawn from the picture's
    // pixels at that size, and its hotspot where it falls on them.
    const qreal screen = qApp->devicePixelRatio();
    const int asked = qEnvironmentVariableIsSet("ZELMO_TEST_CURSOR_SIZE") ? qEnvironmentVariableIntValue("ZELMO_TEST_CURSOR_SIZE")
                                                                           : qEnvironmentVariableIntValue("XCURSOR_SIZE");
    const int size = std::max(qRound(picture.size.width() * screen), asked);
    const qreal ratio = qreal(size) / picture.size.width();
    QCOMPARE(cursor.pixmap().size(), QSize(size, size));
    QCOMPARE(cursor.pixmap().devicePixelRatio(), screen);
    QImage drawn = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(1);
    QCOMPARE(drawn, picturePixels(picture, ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // In logical pixels, but on X in the pixmap's own, which Qt's X platform hands on as they stand.
    const qreal spotScale = QGuiApplication::platformName() == QLatin1String("xcb") ? 1.0 : screen;
    const QPointF spot = QPointF(cursor.hotSpot()) * spotScale - QPointF(hotspot) * ratio;
    QVERIFY2(qAbs(spot.x()) <= spotScale / 2 && qAbs(spot.y()) <= spotScale / 2,
             qPrintable(QStringLiteral("%1,%2").arg(cursor.hotSpot().x()).arg(cursor.hotSpot().y())));
#ifdef ZELMO_TEST_XFIXES
    // What the X server shows over a window with that cursor.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return;
    QWidget window;
    window.setCursor(cursor);
    window.setGeometry(0, 0, 200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Display* display = x11->display();
    XWarpPointer(display, None, Window(window.winId()), 0, 0, 0, 0, 100, 100);
    XSync(display, False);
    XFixesCursorImage* shown = XFixesGetCursorImage(display);
    QVERIFY(shown);
    const QSize shownSize(shown->width, shown->height);
    const QPoint shownSpot(shown->xhot, shown->yhot);
    XFree(shown);
    QCOMPARE(shownSize, QSize(size, size));
    QVERIFY2((QPointF(shownSpot) - QPointF(hotspot) * ratio).manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(shownSpot.x()).arg(shownSpot.y())));
#endif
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
