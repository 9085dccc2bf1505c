// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Where the forms and message boxes go: on the screen's free area, scrolling
// where they do not fit, following their monitor, under real window managers.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QDebug>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "fakes/game_rig.h"
#include "screens/main_menu.h"
#include "shell/kit/form_screen.h"
#include "shell/kit/message_dialog.h"
#include "shell/kit/placement.h"
#include "shell/sites/desktop_links.h"
#include "support/names.h"
#include "support/window_manager.h"
#include "support/wayland_safe_main.h"

using namespace zelmo;
using namespace zelmo::windowManager;
using fakes::GameRig;

namespace {

// The form screens, by window name, and the client sizes they are made at.
void addFormRows(bool withAbout)
{
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QSize>("designed");

    QTest::newRow("main menu") << ScreenId::MainMenu << QSize(276, 290);
    QTest::newRow("board") << ScreenId::GameBoard << QSize(431, 492);
    if (withAbout)
        QTest::newRow("about") << ScreenId::About << QSize(187, 215);
    QTest::newRow("options") << ScreenId::Options << QSize(195, 215);
}

// The scroll bars shown in a form's window, and the part of the window that
// shows its controls, in the window's coordinates.
struct Scrolling {
    QList<QScrollBar*> bars;
    QRect view;
};
Scrolling scrolling(QWidget* window)
{
    auto* area = window->findChild<QAbstractScrollArea*>();
    if (!area)
        return {{}, window->rect()};
    Scrolling seen{{}, QRect(area->viewport()->mapTo(window, QPoint()), area->viewport()->size())};
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        if (bar->isVisible())
            seen.bars << bar;
    }
    return seen;
}

// How tall a label's text would be at another width. A label of a fixed
// width gives its own height whatever width it is asked about.
int heightOfText(const QLabel* label, int width)
{
    QLabel probe(label->text());
    probe.setFont(label->font());
    probe.setIndent(label->indent());
    probe.setWordWrap(true);
    probe.setTextInteractionFlags(label->textInteractionFlags());
    return probe.heightForWidth(width);
}

// Every place the window manager showed the window at, frame included, lies
// in the free area that it names, from the first moment on; or, for the first
// of our windows, whose frame nothing foretells, once it has been framed.
enum class Since { FirstShown, Framed };
bool keptToTheWorkArea(QWidget* window, XWatch& x, Since since = Since::FirstShown)
{
    const QRect free = x.workArea();
    const QList<QRect> shown = since == Since::FirstShown ? x.everShown(window) : QList<QRect>{x.outer(window)};
    if (free.isEmpty() || shown.isEmpty()) {
        qWarning("no work area, or the window was never seen shown");
        return false;
    }
    for (const QRect& framed : shown) {
        if (!free.contains(framed)) {
            qWarning("shown at %s in %s", qPrintable(describe(framed)), qPrintable(describe(free)));
            return false;
        }
    }
    return true;
}

// A form cut to its screen scrolls: every control comes whole into view at one
// end of the scrolling or the other, by the wheel and by the bars, the board's
// last row and page arrow too; and a control that takes the keyboard's focus
// is brought wholly into view, clear of the bars.
void checkScrolling(QWidget* window, GameRig& rig)
{
    // A scroll area shows its bars once it has heard of their range, at the next turn of the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!scrolling(window).bars.isEmpty(), kPatience);
    const auto [bars, view] = scrolling(window);
    for (QScrollBar* bar : bars) {
        const QRect placed(bar->mapTo(window, QPoint()), bar->size());
        QVERIFY(window->rect().contains(placed));
        QVERIFY(!view.intersects(placed));
    }
    QHash<QWidget*, bool> seen;
    QList<QWidget*> controls;
    auto* scroller = window->findChild<QAbstractScrollArea*>();
    QVERIFY(scroller);
    for (QWidget* control : scroller->viewport()->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && control->isVisibleTo(window))
            controls << control;
    }
    QVERIFY(!controls.isEmpty());
    // A frame taller than the view, or one that the form itself cuts, comes into view in parts: its controls are checked on their own.
    QWidget* surface = qobject_cast<QScrollArea*>(scroller) ? static_cast<QScrollArea*>(scroller)->widget() : window;
    controls.removeIf([&](const QWidget* control) {
        return control->width() > view.width() || control->height() > view.height()
            || !surface->rect().contains(QRect(control->mapTo(surface, QPoint()), control->size()));
    });
    auto look = [&] {
        for (QWidget* control : controls) {
            if (view.contains(QRect(control->mapTo(window, QPoint()), control->size())))
                seen[control] = true;
        }
    };
    QScrollBar* down = nullptr;
    QScrollBar* across = nullptr;
    for (QScrollBar* bar : bars)
        (bar->orientation() == Qt::Vertical ? down : across) = bar;
    // The wheel takes it to either end; a form that scrolls only across goes there with the common, vertical wheel alone.
    scrollByWheel(window, {0, -120});
    if (!down)
        QCOMPARE(across->value(), across->maximum());
    scrollByWheel(window, {-120, 0});
    for (QScrollBar* bar : bars)
        QCOMPARE(bar->value(), bar->maximum());
    scrollByWheel(window, {0, 120});
    if (!down)
        QCOMPARE(across->value(), 0);
    scrollByWheel(window, {120, 0});
    for (QScrollBar* bar : bars)
        QCOMPARE(bar->value(), 0);
    // Down a step of the scroll bar's arrow at a time, at the left and at the right.
    auto scan = [&] {
        look();
        while (down && down->value() < down->maximum()) {
            down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            look();
        }
    };
    scan();
    if (across) {
        across->triggerAction(QAbstractSlider::SliderToMaximum);
        if (down)
            down->triggerAction(QAbstractSlider::SliderToMinimum);
        scan();
    }
    for (QWidget* control : controls)
        QVERIFY2(seen.value(control), qPrintable(control->objectName()));
    if (window != rig.window(ScreenId::GameBoard))
        return;
    for (const names::Control& name : {names::board.historyRow(13), names::board.nextPageButton, names::board.verdictBox})
        QVERIFY2(seen.value(rig.find(name)), name.label);
    // Every row's number has the one font that the rows take, those first out of view too.
    const int rowFont = QFontInfo(rig.find(names::board.rowLabel(1))->font()).pixelSize();
    for (int row = 2; row <= names::kRowsPerPage; ++row)
        QCOMPARE(QFontInfo(rig.find(names::board.rowLabel(row))->font()).pixelSize(), rowFont);
    // The page arrow at the bottom, the entry at the top, the buttons beside the picture.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window, kPatience));
    for (const names::Control& name : {names::board.nextPageButton, names::board.entryBox, names::board.giveUpButton, names::board.exitButton}) {
        QWidget* control = rig.find(name);
        control->setFocus(Qt::TabFocusReason);
        QVERIFY2(view.contains(QRect(control->mapTo(window, QPoint()), control->size())), name.label);
    }
}

// A box shown within the part of the screen that it keeps to, all of its
// text there to read, laid out by its rules, its button within reach.
void checkBoxShowsItsText(MessageDialog* box, const QString& text)
{
    // Where the box keeps to, and the frame that it allows for.
    const auto [area, frame] = roomFor(box, box->screen()->availableGeometry());
    const QRect placed = box->geometry().marginsAdded(frame);
    // Under icewm, Qt may keep a position for the box that X does not have: there, X's figures above count.
    // A desktop that names no free area places windows itself, as Weston does.
    const bool placedByItself = area == box->screen()->availableGeometry();
    QVERIFY2(managed() || !placedByItself || area.contains(placed), qPrintable(describe(placed)));
    // The text is all there to read: whole within the box, or in an area that scrolls to it.
    QLabel* shown = nullptr;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == text)
            shown = label;
    }
    QVERIFY(shown);
    QVERIFY2(shown->height() >= heightOfText(shown, shown->width()), qPrintable(QString::number(shown->height())));
    // No word is cut: an address longer than the box scrolls across.
    QVERIFY2(shown->width() >= shown->minimumSizeHint().width(), qPrintable(QString::number(shown->width())));
    auto* scroller = qobject_cast<QAbstractScrollArea*>(shown->parentWidget() ? shown->parentWidget()->parentWidget() : nullptr);
    if (scroller) {
        QVERIFY(box->rect().contains(QRect(scroller->mapTo(box, QPoint()), scroller->size())));
        QVERIFY(shown->height() >= heightOfText(shown, shown->width()));
        // Each way that the text is larger than the area, a bar scrolls to the rest of it.
        if (shown->width() > scroller->viewport()->width())
            QTRY_VERIFY_WITH_TIMEOUT(scroller->horizontalScrollBar()->isVisible(), kPatience);
        if (shown->height() > scroller->viewport()->height())
            QTRY_VERIFY_WITH_TIMEOUT(scroller->verticalScrollBar()->isVisible(), kPatience);
    } else {
        QVERIFY(box->rect().contains(QRect(shown->mapTo(box, QPoint()), shown->size())));
    }
    const QFontMetrics metrics(shown->font());
    const int aside = box->width() - shown->width();
    QLabel unwrapped(text);
    unwrapped.setFont(shown->font());
    unwrapped.setIndent(shown->indent());
    unwrapped.setTextInteractionFlags(shown->textInteractionFlags());
    const int oneLine = unwrapped.sizeHint().width();
    // As wide as half the screen, its longest word, or its title and the title bar's buttons take.
    const int titled = std::min(QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()) + 6 * (box->geometry().top() - placed.top()),
                                area.width() - (placed.width() - box->width()));
    // Room for its title, centred between the title bar's buttons.
    QVERIFY2(box->width() >= titled, qPrintable(QString::number(box->width())));
    const int least = std::max({area.width() / 2, aside + shown->minimumSizeHint().width(), titled});
    if (!scroller && box->width() > least) {
        // Wider only to fit the screen's height: one pixel narrower, its text
        // would not have left room for the button.
        const int room = area.height() - (placed.height() - box->height());
        QVERIFY2(box->height() - shown->height() + heightOfText(shown, shown->width() - 1) > room, qPrintable(QString::number(box->width())));
    } else if (!scroller && aside + oneLine <= area.width() / 2 && metrics.horizontalAdvance(text) <= 75 * metrics.averageCharWidth()) {
        // A text that fits on a line of half the screen is on one line.
        QCOMPARE(shown->height(), heightOfText(shown, QWIDGETSIZE_MAX));
    }
    // And its button is within reach.
    QAbstractButton* ok = box->buttons()->button(QDialogButtonBox::Ok);
    QVERIFY(ok && ok->isVisible());
    QVERIFY(box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size())));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box->isVisible());
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placementStaysOnSmallScreens_data();
    void placementStaysOnSmallScreens();
    void formsFitTheirRoom_data();
    void formsFitTheirRoom();
    void formsKeepToTheFreeArea_data();
    void formsKeepToTheFreeArea();
    void formsFollowTheirScreen_data();
    void formsFollowTheirScreen();
    void formsFollowTheirScreenSize();
    void formsLeaveRoomForAPanel();
    void messageBoxesKeepToTheScreen_data();
    void messageBoxesKeepToTheScreen();
    void messageBoxesCentreOnTheirForm();
    void messageBoxesShowALongAddress();
    void messageBoxesFollowTheFont();
    void messageBoxesDrawTheirIconForTheirScreen();
};

void PlacementTest::placementStaysOnSmallScreens_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");

    const QRect desk(0, 0, 1024, 768);
    QTest::newRow("fits") << QPoint(308, 208) << desk << desk << QPoint(308, 208);
    QTest::newRow("too far right and down") << QPoint(308, 208) << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 300) << QPoint(213, 85);
    QTest::newRow("screen smaller than the window") << QPoint(308, 208) << QRect(0, 0, 100, 100) << QRect(0, 0, 100, 100) << QPoint(0, 0);
    QTest::newRow("panel at the top") << QPoint(11, 22) << desk << QRect(0, 30, 1024, 738) << QPoint(11, 30);
    // Several monitors: the primary one need not start at the desktop's corner.
    QTest::newRow("primary screen right of another") << QPoint(308, 208) << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 1280, 1024)
                                                     << QPoint(2228, 208);
    QTest::newRow("primary screen below another") << QPoint(11, 22) << QRect(0, 1080, 1920, 1080) << QRect(0, 1110, 1920, 1050)
                                                  << QPoint(11, 1110);
    QTest::newRow("primary screen left of the origin") << QPoint(230, 169) << QRect(-1280, 0, 1280, 1024) << QRect(-1280, 0, 1280, 1024)
                                                       << QPoint(-1050, 169);
    QTest::newRow("small primary screen right of another") << QPoint(308, 208) << QRect(1920, 0, 400, 300) << QRect(1920, 0, 400, 300)
                                                           << QPoint(2133, 85);
}

void PlacementTest::placementStaysOnSmallScreens()
{
    QFETCH(QPoint, wanted);
    QFETCH(QRect, screen);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);
    QCOMPARE(placeOnScreen(wanted, QSize(187, 215), screen, area), placed);
}

void PlacementTest::formsFitTheirRoom_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");

    // The board, with scroll bars 16 pixels wide.
    QTest::newRow("room to spare") << QSize(1024, 744) << QSize(431, 492) << false << false;
    QTest::newRow("just room") << QSize(431, 492) << QSize(431, 492) << false << false;
    QTest::newRow("too tall") << QSize(780, 417) << QSize(447, 417) << false << true;
    QTest::newRow("too wide") << QSize(300, 800) << QSize(300, 508) << true << false;
    QTest::newRow("too small") << QSize(300, 300) << QSize(300, 300) << true << true;
    // A scroll bar along one side takes room from the other.
    QTest::newRow("a pixel short, as wide as the room") << QSize(431, 491) << QSize(431, 491) << true << true;
    QTest::newRow("too wide, the bar makes it too tall") << QSize(400, 500) << QSize(400, 500) << true << true;
}

void PlacementTest::formsFitTheirRoom()
{
    QFETCH(QSize, room);
    QFETCH(QSize, window);
    QFETCH(bool, across);
    QFETCH(bool, down);
    const FittedSize fitted = fitInRoom(QSize(431, 492), room, 16);
    QCOMPARE(fitted.window, window);
    QCOMPARE(fitted.across, across);
    QCOMPARE(fitted.down, down);
}

void PlacementTest::formsKeepToTheFreeArea_data()
{
    addFormRows(true);
}

void PlacementTest::formsKeepToTheFreeArea()
{
    QFETCH(ScreenId, screen);
    QFETCH(QSize, designed);

    XWatch x;
    GameRig rig;
    const ScreenId id = screen;
    rig.game.screens.show(id);
    QWidget* window = rig.window(id);
    QVERIFY(waitForWindowManager(window, x));

    // Title bar included, in the part of the screen that it keeps to.
    const auto [area, frame] = roomFor(window, window->screen()->availableGeometry());
    const QRect framed = window->geometry().marginsAdded(frame);
    QVERIFY2(area.contains(framed), qPrintable(describe(framed) + QStringLiteral(" in ") + describe(area)));
    // Down to the device pixel, where Qt's own figures are rounded to logical ones.
    if (managed())
        QVERIFY(keptToTheWorkArea(window, x, id == ScreenId::MainMenu ? Since::Framed : Since::FirstShown));
    const auto [bars, view] = scrolling(window);
    if (designed.width() <= area.width() - frame.left() - frame.right() && designed.height() <= area.height() - frame.top() - frame.bottom()) {
        // Exactly its size: a window manager that sizes in steps would take a pixel off.
        QCOMPARE(window->size(), designed);
        QVERIFY(bars.isEmpty());
        return;
    }
    checkScrolling(window, rig);
}

void PlacementTest::formsFollowTheirScreen_data()
{
    addFormRows(false);
}

void PlacementTest::formsFollowTheirScreen()
{
    QFETCH(ScreenId, screen);
    QFETCH(QSize, designed);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server, where the window system moves the window between screens");
    XWatch x;
    GameRig rig;
    const ScreenId id = screen;
    rig.game.screens.show(id);
    QWidget* window = rig.window(id);
    // A window manager that is still placing the window may not take a move yet.
    QVERIFY(waitForWindowManager(window, x));
    QScreen* home = window->screen();
    QScreen* other = nullptr;
    for (QScreen* candidate : QGuiApplication::screens()) {
        if (!qFuzzyCompare(candidate->devicePixelRatio(), home->devicePixelRatio()))
            other = candidate;
    }
    if (!other)
        QSKIP("needs two screens of different scales");
    for (QScreen* target : {other, home}) {
        // Moved from outside, as a player drags it: a screen's corner is the same in device pixels.
        const QPoint corner = target->geometry().topLeft() + QPoint(40, 40);
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(window->winId()),
                                                               QString::number(corner.x()), QString::number(corner.y())}),
                 0);
        QTRY_COMPARE_WITH_TIMEOUT(window->screen(), target, kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), designed, kPatience);
        QCOMPARE(window->devicePixelRatio(), target->devicePixelRatio());
        QCOMPARE(window->minimumSize(), designed);
        QCOMPARE(window->maximumSize(), designed);
        // What the window manager is told: no step leads away from the fixed size.
        QCOMPARE(window->windowHandle()->baseSize(), designed);
    }
}

void PlacementTest::formsFollowTheirScreenSize()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server, whose resolution the test changes");
    XWatch x;
    GameRig rig;
    rig.game.screens.show(ScreenId::GameBoard);
    QWidget* board = rig.window(ScreenId::GameBoard);
    QVERIFY(waitForWindowManager(board, x));
    QVERIFY(scrolling(board).bars.isEmpty());
    // The screen goes over to a resolution too small for the board, as with xrandr --output ... --mode.
    const QString mode = QStringLiteral("1024x600_zelmo");
    const QStringList modeline{QStringLiteral("49"), QStringLiteral("1024"), QStringLiteral("1072"), QStringLiteral("1168"),
                               QStringLiteral("1312"), QStringLiteral("600"), QStringLiteral("603"), QStringLiteral("613"), QStringLiteral("624")};
    QCOMPARE(QProcess::execute(QStringLiteral("xrandr"), QStringList{QStringLiteral("--newmode"), mode} + modeline), 0);
    QCOMPARE(QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--addmode"), QStringLiteral("screen"), mode}), 0);
    QCOMPARE(QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--mode"), mode}), 0);
    const QRect small(0, 0, 1024, 600);
    QVERIFY(QTest::qWaitFor([&] { return small.contains(x.workArea()) && !x.workArea().isEmpty(); }, kPatience));
    // The board refits to the new free area: cut to it, its title bar on the screen, and scrolling.
    QVERIFY2(QTest::qWaitFor([&] { return x.workArea().contains(x.outer(board)) && x.agreesWithQt(board); }, kPatience),
             qPrintable(describe(x.outer(board)) + QStringLiteral(" in ") + describe(x.workArea())));
    qInfo("board shown at %s in %s", qPrintable(describe(x.outer(board))), qPrintable(describe(x.workArea())));
    checkScrolling(board, rig);
}

// On a desktop that names no free area, with a panel along the top of the
// screen whose height, in the screen's pixels, the test is told: the board
// keeps clear of it, its title bar and borders included, and scrolls.
void PlacementTest::formsLeaveRoomForAPanel()
{
    const int panel = qEnvironmentVariableIntValue("ZELMO_TEST_PANEL_HEIGHT");
    if (panel <= 0)
        QSKIP("needs a desktop with a panel whose height ZELMO_TEST_PANEL_HEIGHT gives");
    XWatch x;
    GameRig rig;
    rig.game.screens.show(ScreenId::GameBoard);
    QWidget* board = rig.window(ScreenId::GameBoard);
    QVERIFY(QTest::qWaitForWindowExposed(board, kPatience));
    const qreal ratio = board->devicePixelRatioF();
    int framedHeight = 0;
    if (x.isWatching()) {
        // The X window manager's frame, title bar included, as the X server has it.
        QVERIFY(QTest::qWaitFor([&] { return !x.outer(board).isEmpty(); }, kPatience));
        framedHeight = x.client(board).bottom() + 1 - x.outer(board).top();
    } else {
        // The toolkit's own decoration.
        const QMargins decoration = board->windowHandle()->frameMargins();
        framedHeight = qRound((board->height() + decoration.top() + decoration.bottom()) * ratio);
    }
    const int screenHeight = qRound(board->screen()->geometry().height() * ratio);
    QVERIFY2(framedHeight <= screenHeight - panel, qPrintable(QStringLiteral("%1 of %2").arg(framedHeight).arg(screenHeight)));
    checkScrolling(board, rig);
}

void PlacementTest::messageBoxesKeepToTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<qreal>("points"); // the system font; 0 keeps the toolkit's own

    const QString rules = MainMenu::rulesText(), reveal = QStringLiteral("Я задумал число 12345");
    const int information = int(MessageIcon::Information), none = int(MessageIcon::None);
    QTest::newRow("rules, system font") << rules << information << 0.0;
    QTest::newRow("reveal, system font") << reveal << none << 0.0;
    QTest::newRow("rules, 20 pt") << rules << information << 20.0;
    QTest::newRow("reveal, 20 pt") << reveal << none << 20.0;
    QTest::newRow("rules, 40 pt") << rules << information << 40.0;
}

void PlacementTest::messageBoxesKeepToTheScreen()
{
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(qreal, points);

    XWatch x;
    GameRig rig;
    // The system font comes back even when a check below fails.
    struct SystemFont {
        QFont saved = QApplication::font();
        ~SystemFont() { QApplication::setFont(saved); }
    } systemFont;
    QFont large = systemFont.saved;
    if (points > 0)
        large.setPointSizeF(points);
    QApplication::setFont(large);
    QWidget* menu = rig.window(ScreenId::MainMenu);
    const char* title = icon == int(MessageIcon::Information) ? "Правила" : "Ха-ха-ха";
    // Under a window manager, over the menu as the game shows it, and opened
    // again and again: each box is framed anew, and each is shown, from the
    // first moment on, with its frame, title bar included, in the free area.
    if (managed()) {
        rig.game.screens.show(ScreenId::MainMenu);
        QVERIFY(waitForWindowManager(menu, x));
    }
    for (int opening = 1; managed() && opening < 5; ++opening) {
        auto again = makeMessageBox(text.toStdString(), title, MessageIcon(icon), menu);
        again->show();
        QVERIFY2(waitForWindowManager(again.get(), x), qPrintable(QStringLiteral("opening %1").arg(opening)));
        QVERIFY2(keptToTheWorkArea(again.get(), x), qPrintable(QStringLiteral("opening %1").arg(opening)));
    }
    auto box = makeMessageBox(text.toStdString(), title, MessageIcon(icon), menu);
    box->show();
    QVERIFY(waitForWindowManager(box.get(), x));
    // Down to the device pixel, where Qt's own figures are rounded to logical ones.
    if (managed())
        QVERIFY(keptToTheWorkArea(box.get(), x));
    checkBoxShowsItsText(box.get(), text);
}

// Where it has room, a box stands centred on the form it belongs to, frame to frame.
void PlacementTest::messageBoxesCentreOnTheirForm()
{
    GameRig rig;
    QWidget* menu = rig.window(ScreenId::MainMenu);
    QVERIFY(QTest::qWaitForWindowExposed(menu, kPatience));
    for (const auto& [text, icon] : {std::pair{MainMenu::rulesText(), MessageIcon::Information},
                                     std::pair{QStringLiteral("Я задумал число 12345"), MessageIcon::None}}) {
        auto box = makeMessageBox(text.toStdString(), "Зорвинка", icon, menu);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get(), kPatience));
        const QPoint form = menu->geometry().marginsAdded(menu->windowHandle()->frameMargins()).center();
        const QRect framed = box->geometry().marginsAdded(box->windowHandle()->frameMargins());
        if (!box->screen()->availableGeometry().contains(framed.adjusted(-1, -1, 1, 1)))
            QSKIP("needs a screen with room around the box");
        const QPoint off = framed.center() - form;
        QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1, qPrintable(QStringLiteral("%1,%2 off").arg(off.x()).arg(off.y())));
    }
}

// The box that says a link could not be opened, with an address longer than any line.
void PlacementTest::messageBoxesShowALongAddress()
{
    GameRig rig;
    QWidget* menu = rig.window(ScreenId::MainMenu);
    QVERIFY(QTest::qWaitForWindowExposed(menu, kPatience));
    const QUrl address(QStringLiteral("https://www.zelmo.example/") + QString(400, QLatin1Char('a')));
    {
        DesktopLinks links(rig.messages, QStringLiteral("false"));
        links.open(address);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.messages.shown.empty(), kPatience);
    }
    const QString text = QString::fromStdString(rig.messages.shown.back().text);
    QVERIFY(text.contains(address.toString()));
    auto box = makeMessageBox(rig.messages.shown.back().text, rig.messages.shown.back().title, rig.messages.shown.back().icon, menu);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get(), kPatience));
    checkBoxShowsItsText(box.get(), text);
}

// The desktop's font grows while a box is open: the box refits, its text still whole and on the screen.
void PlacementTest::messageBoxesFollowTheFont()
{
    GameRig rig;
    struct SystemFont {
        QFont saved = QApplication::font();
        ~SystemFont() { QApplication::setFont(saved); }
    } systemFont;
    QWidget* menu = rig.window(ScreenId::MainMenu);
    QVERIFY(QTest::qWaitForWindowExposed(menu, kPatience));
    const QString text = MainMenu::rulesText();
    auto box = makeMessageBox(text.toStdString(), "Правила", MessageIcon::Information, menu);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get(), kPatience));
    const QSize before = box->size();
    QFont large = systemFont.saved;
    large.setPointSizeF(systemFont.saved.pointSizeF() * 2.5);
    QApplication::setFont(large);
    // Refitted once every control has the new font.
    QTRY_VERIFY_WITH_TIMEOUT(box->size() != before, kPatience);
    QCoreApplication::processEvents();
    checkBoxShowsItsText(box.get(), text);
}

// A box over a form on the sharper of two screens draws its icon for that screen.
void PlacementTest::messageBoxesDrawTheirIconForTheirScreen()
{
    QScreen* sharp = nullptr;
    for (QScreen* candidate : QGuiApplication::screens()) {
        if (candidate->devicePixelRatio() > QGuiApplication::primaryScreen()->devicePixelRatio())
            sharp = candidate;
    }
    if (!sharp)
        QSKIP("needs a second screen sharper than the primary one");
    GameRig rig;
    QWidget* menu = rig.window(ScreenId::MainMenu);
    menu->setScreen(sharp);
    menu->move(sharp->availableGeometry().topLeft() + QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu, kPatience));
    QTRY_COMPARE_WITH_TIMEOUT(menu->screen(), sharp, kPatience);
    auto box = makeMessageBox(MainMenu::rulesText().toStdString(), "Правила", MessageIcon::Information, menu);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get(), kPatience));
    QCOMPARE(box->screen(), sharp);
    QCOMPARE(box->iconPixmap().devicePixelRatio(), sharp->devicePixelRatio());
}

ZELMO_WAYLAND_SAFE_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
