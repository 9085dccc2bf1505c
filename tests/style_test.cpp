// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The classic style as drawn at every scale: 3-D edges on whole device pixels,
// the chosen option's dot, the focus mark and the message box's icon.

#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "fakes/game_rig.h"
#include "shell/kit/message_dialog.h"
#include "shell/style/classic_style.h"
#include "shell/style/readable_colour.h"
#include "support/drawn.h"
#include "support/names.h"

using namespace zelmo;
using namespace zelmo::drawn;
using fakes::GameRig;

namespace {

enum class EdgeKind { Raised, Sunken, Circle };

// Device pixels from `from` along `step`: past the window's colour, through the
// edge, up to the inside colour. `gap` tells whether the window's colour shows
// between the edge and the inside.
int edgeRun(const QImage& image, QPoint from, QPoint step, const QColor& window, const QColor& inside, bool* gap)
{
    QPoint p = from;
    while (image.valid(p) && image.pixelColor(p) == window)
        p += step;
    int run = 0;
    for (; image.valid(p) && image.pixelColor(p) != inside; p += step, ++run)
        *gap = *gap || image.pixelColor(p) == window;
    return run;
}

} // namespace
class StyleTest : public QObject {
    Q_OBJECT

private slots:
    void classicEdges_data();
    void classicEdges();
    void edgeColoursByRole_data();
    void edgeColoursByRole();
    void chosenDotScales();
    void readableShade_data();
    void readableShade();
    void focusMarkShows();
    void informationIconIsSharp();
};

void StyleTest::classicEdges_data()
{
    QTest::addColumn<names::Control>("control");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("inside");

    const int raised = int(EdgeKind::Raised), sunken = int(EdgeKind::Sunken), circle = int(EdgeKind::Circle);
    QTest::newRow("entry box") << names::board.entryBox << sunken << QColor(Qt::white);
    QTest::newRow("verdict box") << names::board.verdictBox << sunken << QColor(Qt::white);
    QTest::newRow("history row") << names::board.historyRow(1) << sunken << QColor(0xFF, 0xE0, 0xC0);
    QTest::newRow("history frame") << names::board.historyFrame << sunken << QColor(0xFF, 0xFF, 0x80);
    QTest::newRow("board button") << names::board.exitButton << raised << QColor(0xFF, 0xC0, 0x80);
    QTest::newRow("menu button") << names::menu.newGameButton << raised << QColor(0xFF, 0xFF, 0xC0);
    QTest::newRow("options button") << names::options.backButton << raised << QColor(0, 0, 0x80);
    QTest::newRow("option circle") << names::options.threeDigits << circle << QColor(Qt::white);
}

void StyleTest::classicEdges()
{
    QFETCH(names::Control, control);
    QFETCH(int, kind);
    QFETCH(QColor, inside);

    // Read in the window's own grab, where a control may begin mid-pixel at fractional scales.
    GameRig rig;
    QWidget* window = rig.window(control.screen);
    window->show();
    QWidget* widget = rig.find(control);
    const QImage grab = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = grab.devicePixelRatio();
    QRectF area(widget->mapTo(window, QPoint()), widget->size());
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        area = QRectF(option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option)).translated(area.topLeft());
    }
    const QColor around = window->palette().color(QPalette::Window);
    auto device = [&](QPointF logical) { return QPoint(int(logical.x() * ratio), int(logical.y() * ratio)); };
    const qreal middleY = area.intersected(QRectF(window->rect())).center().y(), outside = 2;
    // Right of rew's caption, which sits in its top line.
    const qreal column = kind == int(EdgeKind::Sunken) && widget == rig.find(names::board.historyFrame) ? area.right() - 10 : area.center().x();
    bool gap = false;
    const int left = edgeRun(grab, device({std::max(0.0, area.left() - outside), middleY}), {1, 0}, around, inside, &gap);
    const int top = edgeRun(grab, device({column, area.top() - outside}), {0, 1}, around, inside, &gap);
    const int right = edgeRun(grab, device({area.right() + outside, middleY}), {-1, 0}, around, inside, &gap);
    // rew reaches past the window's bottom edge.
    const bool bottomShown = area.bottom() < window->height();
    const int bottom = bottomShown ? edgeRun(grab, device({column, area.bottom() + outside}), {0, -1}, around, inside, &gap) : -1;
    const QByteArray runs = QByteArray("left, top, right, bottom: ") + QByteArray::number(left) + ", " + QByteArray::number(top) + ", "
        + QByteArray::number(right) + ", " + QByteArray::number(bottom) + " device pixels";
    QVERIFY2(!gap, runs);
    // Two lines of one logical pixel each, as the nearest whole device pixels (the
    // thinner on a tie): the same on all four sides. The line in the face's own colour does not show.
    const int both = std::max(2, qCeil(2 * ratio - 0.5)), outer = (both + 1) / 2;
    if (kind == int(EdgeKind::Circle)) {
        QVERIFY2(left >= both - 1 && top >= both - 1, runs); // smooth, so give or take a pixel
        return;
    }
    // A sunken box's light outer line is lost in a white inside.
    const bool lightInside = widget->palette().color(QPalette::Light) == inside;
    const int darkSide = both, lightSide = kind == int(EdgeKind::Raised) ? both : lightInside ? 0 : outer;
    const int topLeft = kind == int(EdgeKind::Sunken) ? darkSide : outer;
    QVERIFY2(left == topLeft && top == topLeft && right == lightSide && (!bottomShown || bottom == lightSide), runs);
    // Sunken: dark above and left, light below and right; raised the other way.
    const int leftLightness = grab.pixelColor(device({std::max(0.0, area.left()), middleY})).lightness();
    const int rightLightness = grab.pixelColor(device({area.right(), middleY})).lightness();
    QVERIFY(kind == int(EdgeKind::Sunken) ? leftLightness < rightLightness : leftLightness > rightLightness);
}

void StyleTest::edgeColoursByRole_data()
{
    // The palette roles of the outer and inner lines, top-left and bottom-right.
    QTest::addColumn<int>("edge");
    QTest::addColumn<QList<int>>("roles"); // outer top-left, outer bottom-right, inner top-left, inner bottom-right
    QTest::newRow("raised") << int(Edge::Raised) << QList<int>{QPalette::Light, QPalette::Shadow, QPalette::Button, QPalette::Dark};
    QTest::newRow("pressed") << int(Edge::Pressed) << QList<int>{QPalette::Shadow, QPalette::Light, QPalette::Dark, QPalette::Button};
    QTest::newRow("sunken") << int(Edge::Sunken) << QList<int>{QPalette::Dark, QPalette::Light, QPalette::Shadow, QPalette::Button};
}

void StyleTest::edgeColoursByRole()
{
    QFETCH(int, edge);
    QFETCH(QList<int>, roles);
    // A colour of its own for each role, so that a swap shows.
    QPalette palette;
    palette.setColor(QPalette::Light, QColor(0xFF, 0, 0));
    palette.setColor(QPalette::Button, QColor(0, 0xFF, 0));
    palette.setColor(QPalette::Dark, QColor(0, 0, 0xFF));
    palette.setColor(QPalette::Shadow, QColor(0xFF, 0xFF, 0));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawEdge(&painter, image.rect(), palette, Edge(edge));
    }
    auto role = [&](int index) { return palette.color(QPalette::ColorRole(roles[index])); };
    const struct {
        QPoint at;
        int line;
    } lines[] = {{{0, 10}, 0}, {{10, 0}, 0}, {{19, 10}, 1}, {{10, 19}, 1}, {{1, 10}, 2}, {{10, 1}, 2}, {{18, 10}, 3}, {{10, 18}, 3}};
    for (const auto& [at, line] : lines)
        QVERIFY2(QColor(image.pixel(at)) == role(line), qPrintable(QStringLiteral("at %1,%2: %3").arg(at.x()).arg(at.y()).arg(QColor(image.pixel(at)).name())));
}

void StyleTest::chosenDotScales()
{
    GameRig rig;
    auto* option = rig.find<QRadioButton>(names::options.fourDigits);
    QVERIFY(option->isChecked());
    QStyleOptionButton styleOption;
    styleOption.initFrom(option);
    const QRectF circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
    const QImage grab = option->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = grab.devicePixelRatio();
    // The dot's width across the circle's middle, in device pixels of the dot's own colour.
    const QColor dot = option->palette().color(QPalette::Text);
    const int y = int(circle.center().y() * ratio);
    int width = 0;
    for (int x = int(circle.left() * ratio); x < int(circle.right() * ratio); ++x)
        width += QColor(grab.pixel(x, y)) == dot ? 1 : 0;
    // Four logical pixels at any ratio; its antialiased rim does not count.
    QVERIFY2(width >= qRound(4 * ratio) - 2 && width <= qRound(4 * ratio) + 1, qPrintable(QString::number(width)));
}

void StyleTest::readableShade_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    const QColor pink(0xFF, 0x80, 0x80), cream(0xFF, 0xFF, 0xC0), dusk(0x7F, 0x7F, 0x7F), navy(0, 0, 0x40);
    QTest::newRow("Qt's highlight on the about screen's pink") << QColor(0x30, 0x8c, 0xc6) << pink;
    QTest::newRow("a pale highlight on the menu's buttons") << QColor(0xff, 0xd0, 0xd0) << cream;
    QTest::newRow("greyed-out red on dusk's window-background") << QColor(0xBF, 0x40, 0x40) << dusk;
    QTest::newRow("a dark highlight on navy") << QColor(0x15, 0x53, 0x9e) << navy;
    QTest::newRow("a dark olive on navy") << QColor(0x40, 0x40, 0) << navy;
    QTest::newRow("readable as it is") << QColor(0, 0, 0x80) << cream;
    QTest::newRow("white on the menu's buttons") << QColor(Qt::white) << cream;
    QTest::newRow("a near-white on pink") << QColor(0xfd, 0xfd, 0xfc) << pink;
    QTest::newRow("a grey on navy") << QColor(0x30, 0x30, 0x30) << navy;
    QTest::newRow("Adwaita's translucent shadow on the board") << QColor(0, 0, 0, 0x19) << QColor(0xFF, 0xFF, 0x80);
}

void StyleTest::readableShade()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    const QColor shade = readableOn(colour, background);
    auto over = [&](const QColor& drawn) { // as it lands on the background
        const qreal a = drawn.alphaF();
        return QColor::fromRgbF(float(drawn.redF() * a + background.redF() * (1 - a)), float(drawn.greenF() * a + background.greenF() * (1 - a)),
                                float(drawn.blueF() * a + background.blueF() * (1 - a)));
    };
    const double reads = contrastRatio(over(shade), background);
    const QByteArray shown = shade.name(QColor::HexArgb).toLatin1() + " at " + QByteArray::number(reads, 'f', 2) + ":1";
    QVERIFY2(reads >= kReadableContrast, shown);
    if (contrastRatio(over(colour), background) >= kReadableContrast) {
        QCOMPARE(shade, colour);
        return;
    }
    const QColor drawn = over(colour).toHsl();
    const int chroma = std::max({drawn.red(), drawn.green(), drawn.blue()}) - std::min({drawn.red(), drawn.green(), drawn.blue()});
    const bool darker = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    if (chroma < 32) {
        // No hue to keep: a grey would look greyed out.
        QCOMPARE(shade, darker ? QColor(Qt::black) : QColor(Qt::white));
        return;
    }
    // The colour's own hue and saturation, only its lightness moved ...
    const QColor hsl = shade.toHsl();
    QVERIFY2(std::abs(hsl.hslHue() - drawn.hslHue()) <= 1 && std::abs(hsl.hslSaturation() - drawn.hslSaturation()) <= 2, shown);
    QVERIFY2(darker ? hsl.lightness() < drawn.lightness() : hsl.lightness() > drawn.lightness(), shown);
    // ... and no further than it takes: one step back towards the colour reads below the target.
    const QColor back = QColor::fromHsl(drawn.hslHue(), drawn.hslSaturation(), hsl.lightness() + (darker ? 1 : -1));
    QVERIFY2(contrastRatio(back, background) < kReadableContrast,
             shown + ", one step back " + back.name().toLatin1() + " at " + QByteArray::number(contrastRatio(back, background), 'f', 2) + ":1");
}

void StyleTest::focusMarkShows()
{
    GameRig rig;
    rig.game.screens.show(ScreenId::Options);
    QWidget* options = rig.window(ScreenId::Options);
    QApplication::setActiveWindow(options);
    auto* option = rig.find<QRadioButton>(names::options.threeDigits);
    option->setFocus(Qt::OtherFocusReason);
    // From the keyboard, as a player moves there, so that the mark is drawn.
    QTest::keyClick(option, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), option);
    QStyleOptionButton styleOption;
    styleOption.initFrom(option);
    styleOption.text = option->text();
    const QRect mark = option->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &styleOption, option);
    const QImage grab = option->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor ground = option->palette().color(QPalette::Window);
    // Along the mark's left side and its bottom line, which lie clear of the
    // text; a pixel either way allows for where the ratio rounds its line.
    auto bestAlong = [&](QPointF from, QPointF to, QPointF across) {
        double best = 1;
        for (qreal t = 0; t <= 1; t += 1.0 / 64) {
            for (qreal off = -1; off <= 1; off += 0.5)
                best = std::max(best, contrastRatio(pixelAt(grab, from + (to - from) * t + across * off), ground));
        }
        return best;
    };
    const double left = bestAlong(QPointF(mark.left(), mark.top() + 2), QPointF(mark.left(), mark.bottom() - 2), {1, 0});
    const double bottom = bestAlong(QPointF(mark.left() + 2, mark.bottom()), QPointF(mark.right() - 2, mark.bottom()), {0, 1});
    QVERIFY2(left >= 3.0 && bottom >= 3.0, qPrintable(QStringLiteral("left %1:1, bottom %2:1").arg(left, 0, 'f', 2).arg(bottom, 0, 'f', 2)));
}

void StyleTest::informationIconIsSharp()
{
    GameRig rig; // the game's own style
    const auto box = makeMessageBox("Правила", "Правила", MessageIcon::Information, nullptr);
    const QPixmap shown = box->iconPixmap();
    const qreal ratio = qApp->devicePixelRatio();
    // 32 logical pixels, each of them drawn, not a 32 px image scaled up on screen.
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(shown.size(), QSize(qRound(32 * ratio), qRound(32 * ratio)));
    const QImage image = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            blue += image.pixel(x, y) == qRgb(0, 0, 0xFF);
    }
    QVERIFY2(blue >= 30 * ratio * ratio, qPrintable(QString::number(blue))); // the "i", solid at any scale
}

QTEST_MAIN(StyleTest)
#include "style_test.moc"
