// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Each screen as built: its window, its controls' places, texts, fonts and
// colours, its tab order and what screen readers hear of it.

#include <QAccessible>
#include <QDesktopServices>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include "fakes/game_rig.h"
#include "fakes/url_catcher.h"
#include "shell/kit/appearance.h"
#include "shell/settings.h"
#include "support/drawn.h"
#include "support/names.h"

using namespace zelmo;
using namespace zelmo::drawn;
using fakes::GameRig;

namespace {

// Compares the built screens with tables of expected values, starting each check from a fresh
// GameRig so that nothing carries over from the one before. Window and control properties are read
// back from the widgets first; controls() then also grabs the widget as an image and samples its
// pixels, because a palette or font can be set correctly while the style draws something else. Tab
// order is tested with real key presses, and the accessible tree is walked node by node. Mail
// addresses go to a catcher that is registered before the first test and removed after the last.
enum Placement { AtCorner, Centred, ByWindowSystem };
// The rest keep the platform's own set of title-bar buttons.
constexpr Qt::WindowFlags kCloseOnly = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace
// Qt Test runs the private slots in order, with initTestCase first and cleanupTestCase last. A
// slot ending in _data fills the table for its namesake, which then runs once for each row; the
// names given to addColumn must match those in QFETCH, and so must the types.
class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void tabOrder_data();
    void tabOrder();
    void everyControlHasAnAccessibleName();

private:
    // A member rather than a local, so that it outlives every test function while it is registered
    // as the handler.
    fakes::UrlCatcher catcher;
};

void ScreensTest::initTestCase()
{
    // The e-mail window hands its address over on showing: nothing reaches a real mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
}

void ScreensTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void ScreensTest::windows_data()
{
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("client");
    // Holds a Placement as a plain int; windows() compares it with the enumerators directly.
    QTest::addColumn<int>("placement");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<bool>("closeOnly");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QIcon>("icon");

    const bool standard = false, closeOnly = true;
    QTest::newRow("main menu") << ScreenId::MainMenu << " Зорвинка" << QRect(230, 169, 276, 290) << int(AtCorner) << true << standard
                               << QColor(0x80, 0xFF, 0x80) << programIcon();
    QTest::newRow("board") << ScreenId::GameBoard << "Зорвинка" << QRect(11, 22, 431, 492) << int(AtCorner) << true << standard
                           << QColor(0xFF, 0xFF, 0x80) << sunIcon();
    QTest::newRow("about") << ScreenId::About << " Авторы" << QRect(308, 208, 187, 215) << int(AtCorner) << true << closeOnly
                           << QColor(0xFF, 0x80, 0x80) << sunIcon();
    // No owner to centre on: centred on the screen.
    QTest::newRow("options") << ScreenId::Options << "Опции" << QRect(0, 0, 195, 215) << int(Centred) << true << closeOnly
                             << QColor(0, 0xC0, 0xC0) << sunIcon();
    // The invalid colour turns off the background check, and ByWindowSystem the position check.
    // The empty caption is what the widget itself reports; the title handed to the window system
    // is tested separately.
    QTest::newRow("e-mail") << ScreenId::Mail << "" << QRect(0, 0, 104, 1) << int(ByWindowSystem) << false << standard << QColor() << globeIcon();
}

void ScreensTest::windows()
{
    QFETCH(ScreenId, screen);
    QFETCH(QString, caption);
    QFETCH(QRect, client);
    QFETCH(int, placement);
    QFETCH(bool, fixedSize);
    QFETCH(bool, closeOnly);
    QFETCH(QColor, background);
    QFETCH(QIcon, icon);

    GameRig rig;
    rig.game.screens.show(screen);
    QWidget* window = rig.window(screen);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QLatin1String(names::window(screen).objectName));
    QCOMPARE(window->windowTitle(), caption);
    // What the window system is handed: Qt puts the application's name in place of an empty title.
    const QString handed = window->windowHandle()->title();
    // Together with the trimmed comparison below, this means that a window with an empty caption
    // must hand over blanks: a single space passes, an empty title does not. Trimming also evens
    // out the leading space that some captions have.
    QVERIFY2(!handed.isEmpty(), "an empty title reaches the window manager as the application's name");
    QCOMPARE(handed.trimmed(), caption.trimmed());
    // Close-only windows must match the whole set of flags, so one extra button hint fails. The
    // others need only be free of the customize hint.
    if (closeOnly)
        QCOMPARE(window->windowFlags(), kCloseOnly);
    else
        QVERIFY(!window->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QCOMPARE(window->size(), client.size());
    if (fixedSize) {
        QCOMPARE(window->minimumSize(), client.size());
        QCOMPARE(window->maximumSize(), client.size());
    } else {
        // Differing limits are enough to show that the window can be resized.
        QVERIFY(window->minimumSize() != window->maximumSize());
    }
    // Fixed corners count from the primary screen's top-left corner, where the
    // screen has room for the window (a 2x test screen has not).
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect area = primary->availableGeometry();
    // With a primary screen starting at (1920, 0), the board's corner (11, 22) becomes (1931, 22).
    // If the available area cannot hold the whole window there, its position is not compared.
    const QRect wanted = client.translated(primary->geometry().topLeft());
    if (placement == AtCorner && area.contains(wanted))
        QCOMPARE(window->geometry().topLeft(), wanted.topLeft());
    else if (placement == Centred)
        QCOMPARE(window->geometry().center(), area.center());
    if (background.isValid())
        QCOMPARE(window->palette().color(QPalette::Window), background);
    QVERIFY(sameIcon(window->windowIcon(), icon));
}

void ScreensTest::controls_data()
{
    QTest::addColumn<names::Control>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");

    // Unset fields switch checks off. A null text is not compared, while an empty one must really
    // be empty; a null family skips the font checks, and a null colour skips that colour. Keep
    // nullptr and "" apart in the text column for this reason.
    struct Row {
        names::Control control;
        QRect geometry;
        QString text;
        const char* family;
        // Every size used here is a whole number of pixels at 4/3 pixel to a point: 14.25 gives 19
        // and 8.25 gives 11. The rounding in controls() therefore only removes floating-point
        // error.
        double points;
        int weight;
        const char* foreground;
        const char* background;
    };
    const int normal = QFont::Normal, bold = QFont::Bold, demi = QFont::DemiBold;
    const QString site1 = QString::fromUtf8(settings::Site1LinkText), site2 = QString::fromUtf8(settings::Site2LinkText);
    // Positions count from the window, except for row labels and history rows, which count from
    // the frame's interior. History rows 1 and 14 share one place because they belong to different
    // pages. Colours are either hex values or names such as "highlight", which controls() passes
    // through resolve().
    const std::vector<Row> rows{
        {names::menu.title, {8, 8, 224, 32}, "Зорвинка", "Bookman Old Style", 15.75, demi, "#400000", "#80FF80"},
        {names::menu.newGameButton, {8, 48, 120, 40}, "Новая игра", "Comic Sans MS", 14.25, normal, "highlight", "#FFFFC0"},
        {names::menu.optionsButton, {8, 96, 120, 40}, "Опции", "Comic Sans MS", 14.25, normal, "highlight", "#FFFFC0"},
        {names::menu.rulesButton, {8, 144, 120, 40}, "Правила", "Comic Sans MS", 14.25, normal, "#000080", "#FFFFC0"},
        {names::menu.authorsButton, {8, 192, 120, 40}, "Авторы", "Comic Sans MS", 14.25, normal, "highlight", "#FFFFC0"},
        {names::menu.exitButton, {8, 240, 120, 40}, "Выход", "Comic Sans MS", 14.25, normal, "highlight", "#FFFFC0"},
        {names::menu.picture, {136, 64, 120, 184}, "", nullptr, 0, 0, nullptr, nullptr},
        {names::menu.siteLink, {144, 264, 120, 24}, site2, "Tahoma", 9, normal, "#FF0000", "#80FF80"},

        {names::board.historyFrame, {0, 40, 176, 480}, "Попытки", "Times New Roman", 9.75, normal, "#800000", "#FFFF80"},
        {names::board.picture, {192, 264, 224, 200}, "", nullptr, 0, 0, nullptr, nullptr},
        {names::board.entryBox, {256, 80, 96, 41}, "", "Tahoma", 20.25, normal, "window-text", "#FFFFFF"},
        {names::board.title, {112, 0, 208, 40}, "Зорвинка", "Tahoma", 18, normal, "#004040", "#FFFF80"},
        {names::board.verdictHeading, {184, 128, 208, 24}, "Информация", "Times New Roman", 12, normal, "#0000FF", "#FFFF80"},
        {names::board.verdictBox, {184, 160, 240, 34}, "", "Tahoma", 9, normal, "#FF0000", nullptr},
        {names::board.exitButton, {192, 216, 80, 32}, "Выход", "Tahoma", 9, bold, "#C00000", "#FFC080"},
        {names::board.entryHeading, {184, 48, 208, 24}, "Ввод числа", "Times New Roman", 12, normal, "#0000FF", "#FFFF80"},
        {names::board.giveUpButton, {328, 216, 80, 32}, "Сдаюсь!", "Tahoma", 9, bold, "#C00000", "#FFC080"},
        // Inside the frame rew: from its interior.
        {names::board.rowLabel(1), {8, 16, 24, 24}, "1", "Tahoma", 12, normal, "#400040", "#FFFF80"},
        {names::board.rowLabel(13), {8, 400, 24, 24}, "13", "Tahoma", 12, normal, "#400040", "#FFFF80"},
        {names::board.historyRow(1), {32, 16, 96, 24}, "", "Tahoma", 8.25, normal, "#0000FF", "#FFE0C0"},
        {names::board.historyRow(2), {32, 48, 96, 24}, "", "Tahoma", 8.25, normal, "window-text", "#FFE0C0"},
        {names::board.historyRow(13), {32, 400, 96, 24}, "", "Tahoma", 8.25, normal, "window-text", "#FFE0C0"},
        {names::board.historyRow(14), {32, 16, 96, 24}, "", "Tahoma", 8.25, normal, "#0000FF", "#FFE0C0"},
        {names::board.historyRow(26), {32, 400, 96, 24}, "", "Tahoma", 8.25, normal, "window-text", "#FFE0C0"},
        {names::board.nextPageButton, {136, 392, 30, 34}, nullptr, nullptr, 0, 0, "button-text", "#FFC080"},
        {names::board.previousPageButton, {136, 16, 30, 34}, nullptr, nullptr, 0, 0, "button-text", "#FFC080"},

        {names::options.heading, {16, 16, 232, 32}, "Играть с числами:", "Comic Sans MS", 14.25, normal, "#FFFF00", "#00C0C0"},
        {names::options.threeDigits, {16, 64, 144, 24}, "Трёхзначными", "Times New Roman", 12, bold, "#000040", "#00C0C0"},
        {names::options.fourDigits, {16, 96, 166, 24}, "Четырёхзначными", "Times New Roman", 12, bold, "#000040", "#00C0C0"},
        {names::options.fiveDigits, {16, 128, 144, 24}, "Пятизначными", "Times New Roman", 12, bold, "#000040", "#00C0C0"},
        {names::options.backButton, {40, 168, 118, 31}, "К главному меню", "Times New Roman", 9.75, bold, "#FFFF00", "#000080"},

        {names::about.okButton, {64, 168, 64, 30}, "Ok", "Tahoma", 9, bold, "#400000", "#FFC0C0"},
        {names::about.heading, {16, 16, 160, 32}, "Авторы:", "Comic Sans MS", 18, normal, "#800000", "#FF8080"},
        {names::about.authors, {8, 56, 160, 24}, QString::fromUtf8(settings::AuthorsText), "Times New Roman", 11.25, normal, "highlight", "#FF8080"},
        {names::about.mailHeading, {8, 80, 56, 24}, "E-mail:", "Times New Roman", 11.25, normal, "highlight", "#FF8080"},
        {names::about.sitesHeading, {8, 104, 120, 24}, "Посетите сайты:   ", "Times New Roman", 11.25, normal, "highlight", "#FF8080"},
        {names::about.mailLink, {56, 80, 120, 24}, QString::fromUtf8(settings::MailText), "Tahoma", 9, normal, "#C00000", "#FF8080"},
        {names::about.site1Link, {32, 120, 120, 24}, site1, "Tahoma", 9, normal, "#C00000", "#FF8080"},
        {names::about.andLabel, {24, 128, 8, 16}, "и", "Tahoma", 9, normal, "highlight", "#FF8080"},
        {names::about.site2Link, {32, 144, 144, 24}, site2, "Tahoma", 9, normal, "#C00000", "#FF8080"},
    };
    for (const Row& row : rows) {
        // Null pointers become empty strings here, and controls() takes an empty string as nothing
        // to compare.
        QTest::addRow("%s", row.control.label)
            << row.control << row.geometry << row.text << (row.family ? row.family : "") << row.points << row.weight
            << (row.foreground ? row.foreground : "") << (row.background ? row.background : "");
    }
}

// Checks one control in three stages: its properties against the row, then the ink of bold
// captions, then the look of its kind in a grabbed image. Kinds without a branch of their own,
// such as labels, end after the properties and ink.
void ScreensTest::controls()
{
    QFETCH(names::Control, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(int, weight);
    QFETCH(QString, foreground);
    QFETCH(QString, background);

    GameRig rig;
    QWidget* window = rig.window(control.screen);
    window->show();
    QWidget* widget = rig.find(control);
    // Controls in the history frame are placed from its drawn interior, below the caption's line.
    QWidget* parent = widget->parentWidget();
    // The table's offsets stay free of the frame's caption height this way. If the interior began
    // at (2, 12), row label 1 at (8, 16) would be expected at (10, 28), its size unchanged.
    const QPoint origin = parent == window ? QPoint() : drawnInterior(parent);
    QCOMPARE(widget->geometry(), geometry.translated(origin));
    // The frame reaches past the window's bottom edge; what it holds lies in the client area.
    if (parent != window)
        QVERIFY(window->rect().contains(QRect(widget->mapTo(window, QPoint()), widget->size())));
    if (!text.isNull())
        QCOMPARE(textOf(widget), text);
    if (!family.isEmpty()) {
        QCOMPARE(widget->font().family(), resolvedFamily(family, weight));
        // In the forms' pixels, whatever the font DPI: a point is 4/3 of one.
        QCOMPARE(QFontInfo(widget->font()).pixelSize(), qRound(points * 4 / 3));
        QCOMPARE(widget->font().weight(), weight);
    }
    const qreal ratio = window->devicePixelRatioF();
    if (weight >= QFont::DemiBold && !text.isEmpty()) {
        // Bold draws heavier than the same family at regular weight.
        QFont regular = widget->font();
        regular.setWeight(QFont::Normal);
        // A font can report a bold weight and still be drawn with a regular face, so the drawn
        // pixels are counted. The copy differs in weight only, and the margin is a fifth: against
        // 100 regular pixels, 120 bold ones are not yet enough.
        const int boldInk = inkOf(text, widget->font(), ratio), regularInk = inkOf(text, regular, ratio);
        QVERIFY2(boldInk > regularInk * 1.2, qPrintable(QStringLiteral("ink %1 against %2").arg(boldInk).arg(regularInk)));
    }
    const QPalette palette = widget->palette();
    if (!foreground.isEmpty()) {
        // Either text role may hold the colour, since Qt draws a label's text with WindowText and
        // a line edit's with Text.
        const QColor expected = resolve(foreground, window, QColor(background));
        QVERIFY(palette.color(QPalette::Active, QPalette::WindowText) == expected
                || palette.color(QPalette::Active, QPalette::Text) == expected);
    }
    if (!background.isEmpty())
        QCOMPARE(palette.color(QPalette::Button), QColor(background));

    // A grab renders the widget even when it is hidden, so history rows and the arrow of the page
    // not showing can be examined too. On a 2x screen the image has twice as many pixels each way,
    // while the positions below are in widget units.
    const QImage grab = widget->grab().toImage();
    const QSizeF size = widget->size();
    auto lightness = [&](qreal x, qreal y) { return pixelAt(grab, {x, y}).lightness(); };
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // A solid face in the row's colour, 5 px inside each corner.
        for (QPointF corner : {QPointF(5, 5), QPointF(size.width() - 6, 5), QPointF(5, size.height() - 6),
                               QPointF(size.width() - 6, size.height() - 6)}) {
            // The far corners mirror the near ones: in a button 120 wide the last column is 119,
            // and five further in is 114. The allowed distance of 12 leaves room for slight
            // shading by the style.
            const QColor face = pixelAt(grab, corner);
            QVERIFY2(distance(face, QColor(background)) <= 12, qPrintable(face.name() + QLatin1String(" at corner")));
        }
        // Raised: light above and left, dark below and right.
        QVERIFY(lightness(0, size.height() / 2) > lightness(size.width() - 1, size.height() / 2));
        QVERIFY(lightness(size.width() / 2, 0) > lightness(size.width() / 2, size.height() - 1));
        // The caption fits inside the raised edge.
        const QFontMetrics metrics(button->font());
        // A button 120 by 40 leaves 112 across and 36 down for its caption; a longer text or a
        // larger font needs a larger button.
        QVERIFY(metrics.horizontalAdvance(button->text()) <= button->width() - 8);
        QVERIFY(metrics.height() <= button->height() - 4);
    } else if (qobject_cast<QLineEdit*>(widget)) {
        // Sunken: dark above and left, light below and right.
        QVERIFY(lightness(0, size.height() / 2) < lightness(size.width() - 1, size.height() / 2));
        QVERIFY(lightness(size.width() / 2, 0) < lightness(size.width() / 2, size.height() - 1));
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        // The style decides where the indicator sits inside the widget, so its rectangle is asked
        // for instead of being assumed.
        const QRectF circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
        // A sunken circle: its left and top darker than its right and bottom, around the window-background colour.
        const QColor around = palette.color(QPalette::Window);
        // Walks inward from the indicator's rectangle until a pixel differs from the form's
        // colour, and returns the lightness of that first pixel of the ring. The bounds test ends
        // the walk even if nothing was drawn.
        auto edge = [&](QPointF from, QPointF step) {
            while (circle.contains(from) && pixelAt(grab, from) == around)
                from += step;
            return pixelAt(grab, from).lightness();
        };
        const QPointF centre = circle.center();
        // One device pixel in widget units, 0.5 on a 2x screen, so that the walk cannot step over
        // a thin ring.
        const qreal pixel = 1 / ratio;
        QVERIFY(edge({circle.left(), centre.y()}, {pixel, 0}) < edge({circle.right(), centre.y()}, {-pixel, 0}));
        QVERIFY(edge({centre.x(), circle.top()}, {0, pixel}) < edge({centre.x(), circle.bottom()}, {0, -pixel}));
        // Inside the ring, around the dot, the window-background colour.
        QColor inside = Qt::black;
        // Searches a disc of radius 4 around the centre for its lightest pixel: offset (3, 2)
        // gives 13 and counts, (3, 3) gives 18 and does not. Taking the lightest lets the fill be
        // found even when a darker dot covers the middle.
        for (qreal dy = -4; dy <= 4; dy += pixel) {
            for (qreal dx = -4; dx <= 4; dx += pixel) {
                const QColor here = pixelAt(grab, centre + QPointF(dx, dy));
                if (dx * dx + dy * dy <= 16 && here.lightness() > inside.lightness())
                    inside = here;
            }
        }
        // The fill is compared with the form's Base colour, not with the Window colour that
        // surrounds the ring.
        QVERIFY2(distance(inside, window->palette().color(QPalette::Base)) <= 12, qPrintable(inside.name()));
    } else if (widget->inherits("zelmo::PictureBox")) {
        // Screen readers skip fillers; a picture is an image with a name.
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY(!picture->text(QAccessible::Name).isEmpty());
    }
}

void ScreensTest::tabOrder_data()
{
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QList<names::Control>>("order");

    QTest::newRow("main menu") << ScreenId::MainMenu << QList<names::Control>{names::menu.newGameButton, names::menu.rulesButton, names::menu.exitButton, names::menu.optionsButton, names::menu.authorsButton};
    // The previous-page arrow and the history boxes are absent, so a Tab stop on one of them fails
    // the test.
    QTest::newRow("board") << ScreenId::GameBoard << QList<names::Control>{names::board.nextPageButton, names::board.entryBox, names::board.exitButton, names::board.giveUpButton};
    // Each option is a Tab stop of its own, unlike in an auto-exclusive group, where Qt gives the
    // group a single stop.
    QTest::newRow("options") << ScreenId::Options << QList<names::Control>{names::options.threeDigits, names::options.fourDigits, names::options.fiveDigits, names::options.backButton};
    QTest::newRow("about") << ScreenId::About << QList<names::Control>{names::about.okButton};
}

void ScreensTest::tabOrder()
{
    QFETCH(ScreenId, screen);
    QFETCH(QList<names::Control>, order);

    GameRig rig;
    QWidget* window = rig.window(screen);
    // Any screen the rig already shows is hidden first, so that it cannot compete with the tested
    // window for activation.
    for (ScreenId id : kAllScreens) {
        if (rig.game.screens.isVisible(id))
            rig.game.screens.hide(id);
    }
    window->show();
    QApplication::setActiveWindow(window);
    // Qt reports a focus widget only while one of its windows is active, so the walk below has to
    // wait for this.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QList<QWidget*> expected;
    for (const names::Control& control : order)
        expected << rig.find(control);
    expected.front()->setFocus(Qt::TabFocusReason);
    // Walk the whole cycle: it visits exactly these controls, in this order.
    QList<QWidget*> visited;
    // Notes the focus before each Tab, so the board's four stops take four presses and the last
    // must lead back to the first. A surplus stop at the end would leave this list correct and is
    // caught by the final focus check instead.
    for (qsizetype i = 0; i < order.size(); ++i) {
        visited << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
    QCOMPARE(QApplication::focusWidget(), expected.front());
}

namespace {

// Everything that screen readers meet below `node`, as they walk the accessible tree.
void walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& met)
{
    // Lists each node before its descendants and passes over children that come back null. Qt owns
    // the interfaces, so the list must not delete them.
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            met << child;
            walk(child, met);
        }
    }
}

} // namespace

// Works in both directions: what the accessible tree contains must have a name, and the named
// widgets of a form must appear in the tree. Afterwards it checks the option buttons' role and
// state, and the extra descriptions.
void ScreensTest::everyControlHasAnAccessibleName()
{
    GameRig rig;
    for (ScreenId id : {ScreenId::MainMenu, ScreenId::GameBoard, ScreenId::About, ScreenId::Options}) {
        QWidget* window = rig.window(id);
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(screen->role(), QAccessible::Window);
        QCOMPARE(screen->text(QAccessible::Name), window->windowTitle());
        QList<QAccessibleInterface*> met;
        walk(screen, met);
        QSet<QObject*> controls;
        for (QAccessibleInterface* node : met) {
            const QString objectName = node->object() ? node->object()->objectName() : QString();
            // Recorded before the skip below, so the set holds every object met. A node without an
            // object is not skipped and must therefore have a name.
            controls << node->object();
            // A control's own parts, and the notice, which is named by what it says, go unnamed.
            if (node->object() && objectName.isEmpty())
                continue;
            QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(objectName));
        }
        // Every control is met, but the history's boxes and their numbers, whose places speak for them.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            const QString name = child->objectName();
            // The exemption goes by object name and holds on the board only; a label with such a
            // name on another form must be met. It waives being met, not being named: a row that
            // does appear in the tree still needs a name.
            const bool row = id == ScreenId::GameBoard && (name.startsWith(QLatin1String("TextBox")) || name.startsWith(QLatin1String("Label")));
            if (!name.isEmpty() && !row)
                QVERIFY2(controls.contains(child), qPrintable(name));
        }
    }
    // The options keep their exclusivity by hand; a screen reader still hears option buttons.
    for (const names::Control& name : names::kDigitOptions) {
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(rig.find(name));
        QCOMPARE(option->role(), QAccessible::RadioButton);
        // On a fresh rig exactly the four-digit option is checked, so changing the default means
        // changing this line. The state is a one-bit field, and the cast gives QCOMPARE two values
        // of the same type.
        QCOMPARE(bool(option->state().checked), name.objectName == names::options.fourDigits.objectName);
    }
    // Where the caption alone says too little, a description says what it is for.
    for (const names::Control& name : {names::board.nextPageButton, names::board.previousPageButton, names::board.verdictBox,
                                       names::board.entryBox}) {
        QWidget* control = rig.find(name);
        QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description).isEmpty(), name.label);
    }
}

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
