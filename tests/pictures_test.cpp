// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The pictures as their boxes draw them: at their own size, centred and cut,
// pixel for pixel the SVG's at any ratio.

#include <QPainter>
#include <QTest>

#include "fakes/game_rig.h"
#include "shell/pictures/pictures.h"
#include "support/names.h"

using namespace zelmo;
using fakes::GameRig;


class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
};

void PicturesTest::pictures_data()
{
    QTest::addColumn<names::Control>("control");
    QTest::addColumn<Picture>("picture");

    QTest::newRow("main menu") << names::menu.picture << pictures::menuPicture;
    QTest::newRow("board") << names::board.picture << pictures::boardPicture;
}

void PicturesTest::pictures()
{
    QFETCH(names::Control, control);
    QFETCH(Picture, picture);

    // Drawn at its own size, centred and cut to the box: inside the border,
    // the box shows the middle of the picture, pixel for pixel, at any ratio.
    GameRig rig;
    QWidget* box = rig.find(control);
    QVERIFY(box);
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    QImage svg = renderSvg(QStringLiteral(":/assets/%1.svg").arg(QLatin1String(picture.name)), picture.size, ratio).toImage();
    svg.setDevicePixelRatio(1);
    // Centred in the grab's own pixels, where the box starts on a whole one.
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(box->palette().color(QPalette::Window));
    {
        QPainter painter(&expected);
        painter.drawImage(QPoint((expected.width() - svg.width()) / 2, (expected.height() - svg.height()) / 2), svg);
    }
    expected.setDevicePixelRatio(ratio);
    // Inside the 1 px border, in the grab's own pixels.
    const int border = qCeil(ratio);
    const QRect inside = QRect(QPoint(), shown.size()).adjusted(border, border, -border, -border);
    QCOMPARE(shown.copy(inside), expected.copy(inside));
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
