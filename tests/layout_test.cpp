// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QtMath>
#include <QWindow>

#include <cmath>

#include "fakes/game_rig.h"
#include "fakes/url_catcher.h"
#include "screens/main_menu.h"
#include "shell/kit/appearance.h"
#include "shell/kit/controls.h"
#include "shell/kit/form_screen.h"
#include "shell/kit/message_box.h"
#include "shell/pictures/pictures.h"
#include "shell/settings.h"
#include "shell/style/classic_style.h"
#include "shell/style/readable_colour.h"

using namespace zelmo;
using fakes::GameRig;

namespace {

// Colours named after a system colour are resolved against the palette, in
// the shade that reads on the form's fixed background.
QColor resolve(const QString& colour, const QWidget* widget, const QColor& background)
{
    auto system = [&](QPalette::ColorRole role) {
        const QColor desktop = widget->palette().color(role);
        return background.isValid() ? readableOn(desktop, background) : desktop;
    };
    if (colour == QLatin1String("highlight"))
        return system(QPalette::Highlight);
    if (colour == QLatin1String("window-text"))
        return system(QPalette::Text);
    if (colour == QLatin1String("button-text"))
        return system(QPalette::ButtonText);
    return QColor(colour);
}

QString textOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return QString();
}

// How far apart two colours are: the largest difference of one channel.
int distance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// A pixel of a grab, in logical pixels of the widget.
QColor pixelAt(const QImage& grab, QPointF logical)
{
    const qreal ratio = grab.devicePixelRatio();
    return grab.pixelColor(int(logical.x() * ratio), int(logical.y() * ratio));
}

// Where the drawn interior of a frame begins: past the run of border pixels
// that a scan meets first, from the left edge across and from the top edge down
// (right of the caption, which sits in the top line).
QPoint drawnInterior(QWidget* frame)
{
    const QImage grab = frame->grab().toImage();
    const qreal ratio = grab.devicePixelRatio();
    const QColor background = frame->palette().color(QPalette::Window);
    auto pastBorder = [&](QPoint start, QPoint step) {
        QPoint p = start;
        while (grab.valid(p) && grab.pixelColor(p) == background)
            p += step;
        while (grab.valid(p) && grab.pixelColor(p) != background)
            p += step;
        return p;
    };
    const int x = pastBorder({0, grab.height() / 2}, {1, 0}).x();
    const int y = pastBorder({grab.width() - int(10 * ratio), 0}, {0, 1}).y();
    return QPoint(qRound(x / ratio), qRound(y / ratio));
}

// The dark pixels that a text leaves in a font: its ink.
int inkOf(const QString& text, const QFont& font, qreal ratio)
{
    const QFontMetrics metrics(font);
    QImage image(QSize(metrics.horizontalAdvance(text) + 8, metrics.height() + 8) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    }
    return ink;
}

// The same images at both icon sizes.
bool sameIcon(const QIcon& shown, const QIcon& expected)
{
    for (int side : {16, 32}) {
        if (shown.pixmap(side).toImage() != expected.pixmap(side).toImage())
            return false;
    }
    return true;
}

} // namespace

class LayoutTest : public QObject {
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
    void cursors();
    void pictures_data();
    void pictures();
    void everyControlHasAnAccessibleName();
    void placementStaysOnSmallScreens_data();
    void placementStaysOnSmallScreens();
    void formsFitTheirRoom_data();
    void formsFitTheirRoom();
    // On the screen the test runs on, and on a real desktop under its window manager.
    void formsKeepToTheFreeArea_data();
    void formsKeepToTheFreeArea();
    // Needs an X screen split into monitors of two scales.
    void formsFollowTheirScreen_data();
    void formsFollowTheirScreen();
    void darkDesktopPalette_data();
    void darkDesktopPalette();
    void systemColoursReadOnFixedBackgrounds_data();
    void systemColoursReadOnFixedBackgrounds();
    void focusMarkShows();
    void lightDesktopPaletteIsFollowed();
    void classicEdges_data();
    void classicEdges();
    void edgeColoursByRole_data();
    void edgeColoursByRole();
    void chosenDotScales();
    void halfDarkPalettesCountAsDark_data();
    void halfDarkPalettesCountAsDark();
    void greyedOutText_data();
    void greyedOutText();
    void informationIconIsSharp();
    // Message boxes under a large system font.
    void messageBoxesKeepToTheScreen_data();
    void messageBoxesKeepToTheScreen();

private:
    fakes::UrlCatcher catcher;
};

void LayoutTest::initTestCase()
{
    // The e-mail window hands its address over on showing: nothing reaches a real mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
}

void LayoutTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void LayoutTest::everyControlHasAnAccessibleName()
{
    GameRig rig;
    for (ScreenId id : {ScreenId::MainMenu, ScreenId::GameBoard, ScreenId::About, ScreenId::Options}) {
        QWidget* window = rig.window(id);
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(screen->role(), QAccessible::Window);
        QCOMPARE(screen->text(QAccessible::Name), window->windowTitle());
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->objectName().isEmpty())
                continue; // a control's own parts
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(child);
            QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(child->objectName()));
        }
    }
    // The options keep their exclusivity by hand; a screen reader still hears option buttons.
    for (const char* name : {"OptionButton1", "OptionButton2", "OptionButton3"}) {
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(rig.find(ScreenId::Options, name));
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QCOMPARE(bool(option->state().checked), QByteArray(name) == "OptionButton2");
    }
    // Where the caption alone says too little, a description says what it is for.
    for (const char* name : {"Button3", "Button4", "TextBox1", "TextBox26", "pri", "inp"}) {
        QWidget* control = rig.find(ScreenId::GameBoard, name);
        QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description).isEmpty(), name);
    }
}

void LayoutTest::placementStaysOnSmallScreens_data()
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

void LayoutTest::placementStaysOnSmallScreens()
{
    QFETCH(QPoint, wanted);
    QFETCH(QRect, screen);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);
    QCOMPARE(placeOnScreen(wanted, QSize(187, 215), screen, area), placed);
}

void LayoutTest::formsFitTheirRoom_data()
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

void LayoutTest::formsFitTheirRoom()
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

namespace {

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Under a window manager, until it has framed the window and the window's size has settled.
void waitForWindowManager(QWidget* window)
{
    const QByteArray manager = qgetenv("ZELMO_TEST_WINDOW_MANAGER");
    if (manager.isEmpty() || manager == "none")
        return;
    QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry() != window->geometry(), 10000);
    QSize settled;
    do {
        settled = window->size();
        QTest::qWait(200);
    } while (window->size() != settled);
}

// The numbers that an X tool prints after `label`, as it prints them.
QList<int> numbersAfter(const QString& label, const QStringList& command)
{
    QProcess tool;
    tool.start(command.first(), command.mid(1));
    tool.waitForFinished();
    const QString out = QString::fromLocal8Bit(tool.readAllStandardOutput());
    QList<int> numbers;
    const qsizetype at = out.indexOf(label);
    if (at < 0)
        return numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    const QString line = out.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0);
    for (const QRegularExpressionMatch& match : number.globalMatch(line))
        numbers << match.captured().toInt();
    return numbers;
}

// Under a window manager, in device pixels as the X server has them: the
// window with its frame, and the free area that the window manager names.
std::pair<QRect, QRect> frameAndFreeAreaOnX(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    auto one = [&](const char* label) {
        const QList<int> numbers = numbersAfter(QLatin1String(label), {QStringLiteral("xwininfo"), QStringLiteral("-id"), id});
        return numbers.isEmpty() ? 0 : numbers.first();
    };
    const QRect client(one("Absolute upper-left X:"), one("Absolute upper-left Y:"), one("Width:"), one("Height:"));
    const QList<int> extents = numbersAfter(QStringLiteral("="), {QStringLiteral("xprop"), QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QList<int> work = numbersAfter(QStringLiteral("="), {QStringLiteral("xprop"), QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    if (extents.size() < 4 || work.size() < 4)
        return {};
    return {client.marginsAdded(QMargins(extents[0], extents[2], extents[1], extents[3])), QRect(work[0], work[1], work[2], work[3])};
}

// The same once the window manager has done with the window: two readings
// in a row agree, however loaded the machine is (ten seconds at most).
std::pair<QRect, QRect> settledFrameAndFreeAreaOnX(const QWidget* window)
{
    std::pair<QRect, QRect> last = frameAndFreeAreaOnX(window);
    for (int reading = 0; reading < 50; ++reading) {
        QTest::qWait(200);
        const std::pair<QRect, QRect> now = frameAndFreeAreaOnX(window);
        if (now == last && !now.first.isEmpty())
            return now;
        last = now;
    }
    return last;
}

void scrollByWheel(QWidget* window, QPoint step, int turns = 60)
{
    const QPointF inside(4, 4);
    for (int turn = 0; turn < turns; ++turn) {
        QWheelEvent wheel(inside, window->mapToGlobal(inside), QPoint(), step, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &wheel);
    }
}

// The form screens, by window name, and the client sizes they are made at.
void addFormRows(bool withAbout)
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("designed");

    QTest::newRow("main menu") << "UserForm1" << QSize(276, 290);
    QTest::newRow("board") << "UserForm2" << QSize(431, 492);
    if (withAbout)
        QTest::newRow("about") << "UserForm3" << QSize(187, 215);
    QTest::newRow("options") << "Form3" << QSize(195, 215);
}

} // namespace

void LayoutTest::formsKeepToTheFreeArea_data()
{
    addFormRows(true);
}

void LayoutTest::formsKeepToTheFreeArea()
{
    QFETCH(QString, screen);
    QFETCH(QSize, designed);

    GameRig rig;
    const ScreenId id = GameRig::idNamed(screen);
    rig.game.screens.show(id);
    QWidget* window = rig.window(id);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    waitForWindowManager(window);

    // Title bar included.
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(describe(window->frameGeometry()) + QStringLiteral(" in ") + describe(area)));
    // Down to the device pixel, where Qt's own figures are rounded to logical ones.
    if (qEnvironmentVariable("ZELMO_TEST_WINDOW_MANAGER", QStringLiteral("none")) != QLatin1String("none")) {
        const auto [framed, free] = settledFrameAndFreeAreaOnX(window);
        QVERIFY(!framed.isEmpty() && !free.isEmpty());
        QVERIFY2(free.contains(framed), qPrintable(describe(framed) + QStringLiteral(" in ") + describe(free)));
    }
    QList<QScrollBar*> bars;
    for (QScrollBar* bar : window->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible())
            bars << bar;
    }
    const QSize frame = window->frameGeometry().size() - window->size();
    if (designed.width() <= area.width() - frame.width() && designed.height() <= area.height() - frame.height()) {
        // Exactly its size: a window manager that sizes in steps would take a pixel off.
        QCOMPARE(window->size(), designed);
        QVERIFY(bars.isEmpty());
        return;
    }
    QVERIFY(!bars.isEmpty());
    QRect view = window->rect();
    for (QScrollBar* bar : bars) {
        QVERIFY(window->rect().contains(bar->geometry()));
        if (bar->orientation() == Qt::Vertical)
            view.setRight(bar->x() - 1);
        else
            view.setBottom(bar->y() - 1);
    }
    // Every control comes whole into view at one end of the scrolling or the other, the last row too.
    QHash<QWidget*, bool> seen;
    QList<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && control->isVisibleTo(window))
            controls << control;
    }
    QVERIFY(!controls.isEmpty());
    // A frame taller than the view comes into it in parts: its controls are checked on their own.
    controls.removeIf([&](const QWidget* control) { return control->width() > view.width() || control->height() > view.height(); });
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
    // The wheel takes it to either end.
    scrollByWheel(window, {0, -120});
    scrollByWheel(window, {-120, 0});
    for (QScrollBar* bar : bars)
        QCOMPARE(bar->value(), bar->maximum());
    scrollByWheel(window, {0, 120});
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
    if (id != ScreenId::GameBoard)
        return;
    QVERIFY(seen.value(rig.find(id, "TextBox13")));
    QVERIFY(seen.value(rig.find(id, "Button3")));
    // A control that takes the keyboard's focus scrolls into view: the page arrow at the bottom, the entry at the top.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (const char* name : {"Button3", "inp"}) {
        QWidget* control = rig.find(id, name);
        control->setFocus(Qt::TabFocusReason);
        QVERIFY2(view.contains(QRect(control->mapTo(window, QPoint()), control->size())), name);
    }
}

void LayoutTest::formsFollowTheirScreen_data()
{
    addFormRows(false);
}

void LayoutTest::formsFollowTheirScreen()
{
    QFETCH(QString, screen);
    QFETCH(QSize, designed);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server, where the window system moves the window between screens");
    GameRig rig;
    const ScreenId id = GameRig::idNamed(screen);
    rig.game.screens.show(id);
    QWidget* window = rig.window(id);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A window manager that is still placing the window may not take a move yet.
    waitForWindowManager(window);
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
        QTRY_COMPARE_WITH_TIMEOUT(window->screen(), target, 10000);
        QTRY_COMPARE(window->size(), designed);
        QCOMPARE(window->devicePixelRatio(), target->devicePixelRatio());
        QCOMPARE(window->minimumSize(), designed);
        QCOMPARE(window->maximumSize(), designed);
        // What the window manager is told: no step leads away from the fixed size.
        QCOMPARE(window->windowHandle()->baseSize(), designed);
    }
}

namespace {

enum Placement { AtCorner, Centred, ByWindowSystem };
// The rest keep the platform's own set of title-bar buttons.
constexpr Qt::WindowFlags kCloseOnly = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

void LayoutTest::windows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<int>("placement");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<bool>("closeOnly");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QIcon>("icon");

    const bool standard = false, closeOnly = true;
    QTest::newRow("main menu") << "UserForm1" << " Зорвинка" << QRect(230, 169, 276, 290) << int(AtCorner) << true << standard
                               << QColor(0x80, 0xFF, 0x80) << programIcon();
    QTest::newRow("board") << "UserForm2" << "Зорвинка" << QRect(11, 22, 431, 492) << int(AtCorner) << true << standard
                           << QColor(0xFF, 0xFF, 0x80) << sunIcon();
    QTest::newRow("about") << "UserForm3" << " Авторы" << QRect(308, 208, 187, 215) << int(AtCorner) << true << closeOnly
                           << QColor(0xFF, 0x80, 0x80) << sunIcon();
    // No owner to centre on: centred on the screen.
    QTest::newRow("options") << "Form3" << "Опции" << QRect(0, 0, 195, 215) << int(Centred) << true << closeOnly
                             << QColor(0, 0xC0, 0xC0) << sunIcon();
    QTest::newRow("e-mail") << "Form4" << "" << QRect(0, 0, 104, 1) << int(ByWindowSystem) << false << standard << QColor() << globeIcon();
}

void LayoutTest::windows()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QRect, client);
    QFETCH(int, placement);
    QFETCH(bool, fixedSize);
    QFETCH(bool, closeOnly);
    QFETCH(QColor, background);
    QFETCH(QIcon, icon);

    GameRig rig;
    rig.game.screens.show(GameRig::idNamed(screen));
    QWidget* window = rig.windowNamed(screen);
    QVERIFY(window);
    QCOMPARE(window->objectName(), screen);
    QCOMPARE(window->windowTitle(), caption);
    // What the window system is handed: Qt puts the application's name in place of an empty title.
    const QString handed = window->windowHandle()->title();
    QVERIFY2(!handed.isEmpty(), "an empty title reaches the window manager as the application's name");
    QCOMPARE(handed.trimmed(), caption.trimmed());
    if (closeOnly)
        QCOMPARE(window->windowFlags(), kCloseOnly);
    else
        QVERIFY(!window->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QCOMPARE(window->size(), client.size());
    if (fixedSize) {
        QCOMPARE(window->minimumSize(), client.size());
        QCOMPARE(window->maximumSize(), client.size());
    } else {
        QVERIFY(window->minimumSize() != window->maximumSize());
    }
    // Fixed corners count from the primary screen's top-left corner, where the
    // screen has room for the window (a 2x test screen has not).
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect area = primary->availableGeometry();
    const QRect wanted = client.translated(primary->geometry().topLeft());
    if (placement == AtCorner && area.contains(wanted))
        QCOMPARE(window->geometry().topLeft(), wanted.topLeft());
    else if (placement == Centred)
        QCOMPARE(window->geometry().center(), area.center());
    if (background.isValid())
        QCOMPARE(window->palette().color(QPalette::Window), background);
    QVERIFY(sameIcon(window->windowIcon(), icon));
}

void LayoutTest::controls_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");

    struct Row {
        const char* screen;
        const char* control;
        QRect geometry;
        QString text;
        const char* family;
        double points;
        int weight;
        const char* foreground;
        const char* background;
    };
    const int normal = QFont::Normal, bold = QFont::Bold, demi = QFont::DemiBold;
    const QString site1 = QString::fromUtf8(settings::Site1LinkText), site2 = QString::fromUtf8(settings::Site2LinkText);
    const std::vector<Row> rows{
        {"UserForm1", "qwerty", {8, 8, 224, 32}, "Зорвинка", "Bookman Old Style", 15.75, demi, "#400000", "#80FF80"},
        {"UserForm1", "CommandButton1", {8, 48, 120, 40}, "Новая игра", "Comic Sans MS", 14.25, normal, "highlight", "#FFFFC0"},
        {"UserForm1", "Button4", {8, 96, 120, 40}, "Опции", "Comic Sans MS", 14.25, normal, "highlight", "#FFFFC0"},
        {"UserForm1", "CommandButton2", {8, 144, 120, 40}, "Правила", "Comic Sans MS", 14.25, normal, "#000080", "#FFFFC0"},
        {"UserForm1", "CommandButton4", {8, 192, 120, 40}, "Авторы", "Comic Sans MS", 14.25, normal, "highlight", "#FFFFC0"},
        {"UserForm1", "CommandButton3", {8, 240, 120, 40}, "Выход", "Comic Sans MS", 14.25, normal, "highlight", "#FFFFC0"},
        {"UserForm1", "Image1", {136, 64, 120, 184}, "", nullptr, 0, 0, nullptr, nullptr},
        {"UserForm1", "Label6", {144, 264, 120, 24}, site2, "Tahoma", 9, normal, "#FF0000", "#80FF80"},

        {"UserForm2", "rew", {0, 40, 176, 480}, "Попытки", "Times New Roman", 9.75, normal, "#800000", "#FFFF80"},
        {"UserForm2", "Image1", {192, 264, 224, 200}, "", nullptr, 0, 0, nullptr, nullptr},
        {"UserForm2", "inp", {256, 80, 96, 41}, "", "Tahoma", 20.25, normal, "window-text", "#FFFFFF"},
        {"UserForm2", "Zelmo", {112, 0, 208, 40}, "Зорвинка", "Tahoma", 18, normal, "#004040", "#FFFF80"},
        {"UserForm2", "infO", {184, 128, 208, 24}, "Информация", "Times New Roman", 12, normal, "#0000FF", "#FFFF80"},
        {"UserForm2", "pri", {184, 160, 240, 34}, "", "Tahoma", 9, normal, "#FF0000", nullptr},
        {"UserForm2", "CommandButton1", {192, 216, 80, 32}, "Выход", "Tahoma", 9, bold, "#C00000", "#FFC080"},
        {"UserForm2", "inputT", {184, 48, 208, 24}, "Ввод числа", "Times New Roman", 12, normal, "#0000FF", "#FFFF80"},
        {"UserForm2", "Button2", {328, 216, 80, 32}, "Сдаюсь!", "Tahoma", 9, bold, "#C00000", "#FFC080"},
        // Inside the frame rew: from its interior.
        {"UserForm2", "Label1", {8, 16, 24, 24}, "1", "Tahoma", 12, normal, "#400040", "#FFFF80"},
        {"UserForm2", "Label13", {8, 400, 24, 24}, "13", "Tahoma", 12, normal, "#400040", "#FFFF80"},
        {"UserForm2", "TextBox1", {32, 16, 96, 24}, "", "Tahoma", 8.25, normal, "#0000FF", "#FFE0C0"},
        {"UserForm2", "TextBox2", {32, 48, 96, 24}, "", "Tahoma", 8.25, normal, "window-text", "#FFE0C0"},
        {"UserForm2", "TextBox13", {32, 400, 96, 24}, "", "Tahoma", 8.25, normal, "window-text", "#FFE0C0"},
        {"UserForm2", "TextBox14", {32, 16, 96, 24}, "", "Tahoma", 8.25, normal, "#0000FF", "#FFE0C0"},
        {"UserForm2", "TextBox26", {32, 400, 96, 24}, "", "Tahoma", 8.25, normal, "window-text", "#FFE0C0"},
        {"UserForm2", "Button3", {136, 392, 30, 34}, nullptr, nullptr, 0, 0, "button-text", "#FFC080"},
        {"UserForm2", "Button4", {136, 16, 30, 34}, nullptr, nullptr, 0, 0, "button-text", "#FFC080"},

        {"Form3", "qwerty1", {16, 16, 232, 32}, "Играть с числами:", "Comic Sans MS", 14.25, normal, "#FFFF00", "#00C0C0"},
        {"Form3", "OptionButton1", {16, 64, 144, 24}, "Трёхзначными", "Times New Roman", 12, bold, "#000040", "#00C0C0"},
        {"Form3", "OptionButton2", {16, 96, 166, 24}, "Четырёхзначными", "Times New Roman", 12, bold, "#000040", "#00C0C0"},
        {"Form3", "OptionButton3", {16, 128, 144, 24}, "Пятизначными", "Times New Roman", 12, bold, "#000040", "#00C0C0"},
        {"Form3", "Button1", {40, 168, 118, 31}, "К главному меню", "Times New Roman", 9.75, bold, "#FFFF00", "#000080"},

        {"UserForm3", "CommandButton1", {64, 168, 64, 30}, "Ok", "Tahoma", 9, bold, "#400000", "#FFC0C0"},
        {"UserForm3", "Label1", {16, 16, 160, 32}, "Авторы:", "Comic Sans MS", 18, normal, "#800000", "#FF8080"},
        {"UserForm3", "Label3", {8, 56, 160, 24}, QString::fromUtf8(settings::AuthorsText), "Times New Roman", 11.25, normal, "highlight", "#FF8080"},
        {"UserForm3", "Label4", {8, 80, 56, 24}, "E-mail:", "Times New Roman", 11.25, normal, "highlight", "#FF8080"},
        {"UserForm3", "Label5", {8, 104, 120, 24}, "Посетите сайты:   ", "Times New Roman", 11.25, normal, "highlight", "#FF8080"},
        {"UserForm3", "Label6", {56, 80, 120, 24}, QString::fromUtf8(settings::MailText), "Tahoma", 9, normal, "#C00000", "#FF8080"},
        {"UserForm3", "Label7", {32, 120, 120, 24}, site1, "Tahoma", 9, normal, "#C00000", "#FF8080"},
        {"UserForm3", "Label8", {24, 128, 8, 16}, "и", "Tahoma", 9, normal, "highlight", "#FF8080"},
        {"UserForm3", "Label9", {32, 144, 144, 24}, site2, "Tahoma", 9, normal, "#C00000", "#FF8080"},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s.%s", row.screen, row.control)
            << row.screen << row.control << row.geometry << row.text << (row.family ? row.family : "") << row.points << row.weight
            << (row.foreground ? row.foreground : "") << (row.background ? row.background : "");
    }
}

void LayoutTest::controls()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(int, weight);
    QFETCH(QString, foreground);
    QFETCH(QString, background);

    GameRig rig;
    QWidget* window = rig.windowNamed(screen);
    window->show();
    auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget);
    // Controls in the history frame are placed from its drawn interior, below the caption's line.
    QWidget* parent = widget->parentWidget();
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
        const int boldInk = inkOf(text, widget->font(), ratio), regularInk = inkOf(text, regular, ratio);
        QVERIFY2(boldInk > regularInk * 1.2, qPrintable(QStringLiteral("ink %1 against %2").arg(boldInk).arg(regularInk)));
    }
    const QPalette palette = widget->palette();
    if (!foreground.isEmpty()) {
        const QColor expected = resolve(foreground, window, QColor(background));
        QVERIFY(palette.color(QPalette::Active, QPalette::WindowText) == expected
                || palette.color(QPalette::Active, QPalette::Text) == expected);
    }
    if (!background.isEmpty())
        QCOMPARE(palette.color(QPalette::Button), QColor(background));

    const QImage grab = widget->grab().toImage();
    const QSizeF size = widget->size();
    auto lightness = [&](qreal x, qreal y) { return pixelAt(grab, {x, y}).lightness(); };
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // A solid face in the row's colour, 5 px inside each corner.
        for (QPointF corner : {QPointF(5, 5), QPointF(size.width() - 6, 5), QPointF(5, size.height() - 6),
                               QPointF(size.width() - 6, size.height() - 6)}) {
            const QColor face = pixelAt(grab, corner);
            QVERIFY2(distance(face, QColor(background)) <= 12, qPrintable(face.name() + QLatin1String(" at corner")));
        }
        // Raised: light above and left, dark below and right.
        QVERIFY(lightness(0, size.height() / 2) > lightness(size.width() - 1, size.height() / 2));
        QVERIFY(lightness(size.width() / 2, 0) > lightness(size.width() / 2, size.height() - 1));
        // The caption fits inside the raised edge.
        const QFontMetrics metrics(button->font());
        QVERIFY(metrics.horizontalAdvance(button->text()) <= button->width() - 8);
        QVERIFY(metrics.height() <= button->height() - 4);
    } else if (qobject_cast<QLineEdit*>(widget)) {
        // Sunken: dark above and left, light below and right.
        QVERIFY(lightness(0, size.height() / 2) < lightness(size.width() - 1, size.height() / 2));
        QVERIFY(lightness(size.width() / 2, 0) < lightness(size.width() / 2, size.height() - 1));
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        const QRectF circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
        // A sunken circle: its left and top darker than its right and bottom, around the window-background colour.
        const QColor around = palette.color(QPalette::Window);
        auto edge = [&](QPointF from, QPointF step) {
            while (circle.contains(from) && pixelAt(grab, from) == around)
                from += step;
            return pixelAt(grab, from).lightness();
        };
        const QPointF centre = circle.center();
        const qreal pixel = 1 / ratio;
        QVERIFY(edge({circle.left(), centre.y()}, {pixel, 0}) < edge({circle.right(), centre.y()}, {-pixel, 0}));
        QVERIFY(edge({centre.x(), circle.top()}, {0, pixel}) < edge({centre.x(), circle.bottom()}, {0, -pixel}));
        // Inside the ring, around the dot, the window-background colour.
        QColor inside = Qt::black;
        for (qreal dy = -4; dy <= 4; dy += pixel) {
            for (qreal dx = -4; dx <= 4; dx += pixel) {
                const QColor here = pixelAt(grab, centre + QPointF(dx, dy));
                if (dx * dx + dy * dy <= 16 && here.lightness() > inside.lightness())
                    inside = here;
            }
        }
        QVERIFY2(distance(inside, window->palette().color(QPalette::Base)) <= 12, qPrintable(inside.name()));
    } else if (widget->inherits("zelmo::PictureBox")) {
        // Screen readers skip fillers; a picture is an image with a name.
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY(!picture->text(QAccessible::Name).isEmpty());
    }
}

void LayoutTest::tabOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("main menu") << "UserForm1" << QStringList{"CommandButton1", "CommandButton2", "CommandButton3", "Button4", "CommandButton4"};
    QTest::newRow("board") << "UserForm2" << QStringList{"Button3", "inp", "CommandButton1", "Button2"};
    QTest::newRow("options") << "Form3" << QStringList{"OptionButton1", "OptionButton2", "OptionButton3", "Button1"};
    QTest::newRow("about") << "UserForm3" << QStringList{"CommandButton1"};
}

void LayoutTest::tabOrder()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);

    GameRig rig;
    QWidget* window = rig.windowNamed(screen);
    for (ScreenId id : kAllScreens) {
        if (rig.game.screens.isVisible(id))
            rig.game.screens.hide(id);
    }
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->findChild<QWidget*>(order.front())->setFocus(Qt::TabFocusReason);
    // Walk the whole cycle: it visits exactly these controls, in this order.
    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.front());
}

void LayoutTest::cursors()
{
    GameRig rig;
    // Once a screen has been drawn: link labels show the hand; every other
    // control the standard pointer; the bare surface the screen cursor.
    for (ScreenId id : {ScreenId::MainMenu, ScreenId::GameBoard, ScreenId::About, ScreenId::Options}) {
        QWidget* window = rig.window(id);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(window->cursor().hotSpot(), QPoint(0, 0));
        for (QWidget* child : window->findChildren<QWidget*>()) {
            const bool link = child->inherits("zelmo::LinkLabel");
            if (link) {
                QCOMPARE(child->cursor().shape(), Qt::BitmapCursor);
                QCOMPARE(child->cursor().hotSpot(), QPoint(12, 1));
            } else if (!qobject_cast<QLineEdit*>(child)) {
                QCOMPARE(child->cursor().shape(), Qt::ArrowCursor);
            }
        }
    }
}

void LayoutTest::pictures_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("pictureSize");

    QTest::newRow("main menu") << "UserForm1" << "Image1" << ":/assets/menu-picture.svg" << QSize(120, 200);
    QTest::newRow("board") << "UserForm2" << "Image1" << ":/assets/board-picture.svg" << QSize(415, 303);
}

void LayoutTest::pictures()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, picture);
    QFETCH(QSize, pictureSize);

    // Drawn at its own size, centred and cut to the box: inside the border,
    // the box shows the middle of the picture, pixel for pixel, at any ratio.
    GameRig rig;
    QWidget* box = rig.windowNamed(screen)->findChild<QWidget*>(control);
    QVERIFY(box);
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    QImage svg = renderSvg(picture, pictureSize, ratio).toImage();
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

// ---- Desktop palettes: the forms stay readable under a dark one ----
namespace {

double luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well a text reads as drawn: its commonest pixel is the ground, the pixel
// that stands out most from it is the ink.
double inkContrast(const QImage& grab, QRect logical)
{
    const qreal ratio = grab.devicePixelRatio();
    const QRect area(QPoint(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio)),
                     QPoint(int(logical.right() * ratio), int(logical.bottom() * ratio)));
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[grab.pixel(x, y)];
    }
    const QRgb ground = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                         [](auto a, auto b) { return a.second < b.second; })->first;
    double best = 1;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        best = std::max(best, contrast(QColor(*it), QColor(ground)));
    return best;
}

// The texts and marks whose colours the desktop's palette names.
enum class Mark { TypedDigits, HistoryRow, PageArrow, Verdict, ChosenDot, ButtonEdge };

// How well one mark reads, from the drawn pixels; a button edge that is not
// raised (light above, dark below) counts as unreadable.
double legibility(GameRig& rig, Mark mark)
{
    auto inside = [](QWidget* control) { return control->rect().adjusted(3, 3, -3, -3); };
    auto grab = [](QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    rig.window(ScreenId::GameBoard)->show();
    switch (mark) {
    case Mark::TypedDigits: {
        auto* inp = rig.find<QLineEdit>(ScreenId::GameBoard, "inp");
        inp->setText(QStringLiteral("1234"));
        inp->deselect();
        return inkContrast(grab(inp), inside(inp).adjusted(0, 0, -40, 0)); // clear of the cursor
    }
    case Mark::HistoryRow: {
        auto* row = rig.find<QLineEdit>(ScreenId::GameBoard, "TextBox2");
        row->setText(QStringLiteral("5678 - 0; 2"));
        return inkContrast(grab(row), inside(row));
    }
    case Mark::PageArrow: {
        QWidget* arrow = rig.find(ScreenId::GameBoard, "Button3");
        return inkContrast(grab(arrow), inside(arrow));
    }
    case Mark::Verdict: {
        auto* pri = rig.find<QLineEdit>(ScreenId::GameBoard, "pri");
        pri->setText(QStringLiteral("Неправильный ввод"));
        return inkContrast(grab(pri), inside(pri));
    }
    case Mark::ChosenDot: {
        auto centre = [&](const char* name) {
            auto* option = rig.find<QRadioButton>(ScreenId::Options, name);
            QStyleOptionButton styleOption;
            styleOption.initFrom(option);
            const QRectF circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
            return pixelAt(grab(option), circle.center());
        };
        return contrast(centre("OptionButton2"), centre("OptionButton1"));
    }
    case Mark::ButtonEdge: {
        QWidget* button = rig.find(ScreenId::GameBoard, "CommandButton1");
        const QImage image = grab(button);
        const QColor top = pixelAt(image, {button->width() / 2.0, 0}), bottom = pixelAt(image, {button->width() / 2.0, button->height() - 0.5});
        return top.lightness() > bottom.lightness() ? contrast(top, bottom) : 1.0;
    }
    }
    return 0;
}

// A dark desktop palette, as dark desktop themes give one.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
    for (auto [role, colour] : {std::pair{QPalette::WindowText, QColor(0xee, 0xee, 0xee)}, {QPalette::Text, QColor(0xff, 0xff, 0xff)},
                                {QPalette::ButtonText, QColor(0xee, 0xee, 0xee)}, {QPalette::Base, QColor(0x1e, 0x1e, 0x1e)},
                                {QPalette::Highlight, QColor(0x15, 0x53, 0x9e)}, {QPalette::Light, QColor(0x50, 0x50, 0x50)},
                                {QPalette::Midlight, QColor(0x40, 0x40, 0x40)}, {QPalette::Dark, QColor(0x18, 0x18, 0x18)},
                                {QPalette::Mid, QColor(0x25, 0x25, 0x25)}, {QPalette::Shadow, QColor(0, 0, 0)}})
        dark.setColor(role, colour);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The application's palette for one scope.
struct DesktopPalette {
    explicit DesktopPalette(const QPalette& palette) : saved(QApplication::palette()) { QApplication::setPalette(palette); }
    ~DesktopPalette() { QApplication::setPalette(saved); }
    QPalette saved;
};

} // namespace

void LayoutTest::darkDesktopPalette_data()
{
    QTest::addColumn<int>("mark");
    QTest::newRow("typed digits in inp") << int(Mark::TypedDigits);
    QTest::newRow("history row 2") << int(Mark::HistoryRow);
    QTest::newRow("page arrow") << int(Mark::PageArrow);
    QTest::newRow("pri's verdict") << int(Mark::Verdict);
    QTest::newRow("chosen option's dot against an unchosen circle") << int(Mark::ChosenDot);
    QTest::newRow("button edges") << int(Mark::ButtonEdge);
}

void LayoutTest::darkDesktopPalette()
{
    QFETCH(int, mark);
    double standard = 0, dark = 0;
    {
        GameRig rig;
        standard = legibility(rig, Mark(mark));
    }
    {
        DesktopPalette desktop(darkPalette());
        GameRig rig;
        dark = legibility(rig, Mark(mark));
    }
    const QByteArray figures = QByteArray::number(dark, 'f', 1) + ":1 under the dark palette, " + QByteArray::number(standard, 'f', 1)
        + ":1 under the default one";
    QVERIFY2(dark >= 0.8 * standard && dark >= std::min(3.0, standard), figures);
    // The desktop turns dark while the game runs.
    {
        GameRig rig;
        DesktopPalette desktop(darkPalette());
        dark = legibility(rig, Mark(mark));
    }
    QVERIFY2(dark >= 0.8 * standard && dark >= std::min(3.0, standard), QByteArray::number(dark, 'f', 1) + ":1 after turning dark");
    // The light scheme is the toolkit's own, which this test platform gives.
    const QPalette light = formPalette(darkPalette()), toolkit = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QColor mine = light.color(group, QPalette::ColorRole(role)), own = toolkit.color(group, QPalette::ColorRole(role));
            QVERIFY2(mine.rgba() == own.rgba(), qPrintable(QStringLiteral("group %1 role %2: %3 against %4").arg(group).arg(role).arg(mine.name(QColor::HexArgb), own.name(QColor::HexArgb))));
        }
    }
}

void LayoutTest::systemColoursReadOnFixedBackgrounds_data()
{
    // Desktop palettes as their themes give them: window, text, highlight.
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("Qt's own") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << QColor(0x30, 0x8c, 0xc6);
    QTest::newRow("Adwaita") << QColor(0xf6, 0xf5, 0xf4) << QColor(0x2e, 0x34, 0x36) << QColor(0x35, 0x84, 0xe4);
    QTest::newRow("Adwaita dark") << QColor(0x35, 0x35, 0x35) << QColor(0xee, 0xee, 0xec) << QColor(0x15, 0x53, 0x9e);
    QTest::newRow("HighContrast") << QColor(Qt::white) << QColor(Qt::black) << QColor(0x1a, 0x5f, 0xb4);
    QTest::newRow("a pale highlight") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << QColor(0xff, 0xd0, 0xd0);
}

void LayoutTest::systemColoursReadOnFixedBackgrounds()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    QPalette desktop(text, window);
    desktop.setColor(QPalette::Highlight, highlight);
    DesktopPalette scope(desktop);
    GameRig rig;
    // The texts drawn in the highlight colour, as they are drawn.
    const std::pair<ScreenId, const char*> texts[] = {
        {ScreenId::About, "Label3"}, {ScreenId::About, "Label4"}, {ScreenId::About, "Label5"}, {ScreenId::About, "Label8"},
        {ScreenId::MainMenu, "CommandButton1"}, {ScreenId::MainMenu, "Button4"}, {ScreenId::MainMenu, "CommandButton4"},
        {ScreenId::MainMenu, "CommandButton3"},
    };
    for (const auto& [id, name] : texts) {
        QWidget* control = rig.find(id, name);
        const QImage grab = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double contrast = inkContrast(grab, control->rect());
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(name)).arg(contrast, 0, 'f', 2)));
    }
}

void LayoutTest::focusMarkShows()
{
    GameRig rig;
    rig.game.screens.show(ScreenId::Options);
    QWidget* options = rig.window(ScreenId::Options);
    QApplication::setActiveWindow(options);
    auto* option = rig.find<QRadioButton>(ScreenId::Options, "OptionButton1");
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
    // Along the mark's left side, which lies clear of the text; a pixel either way
    // allows for where the ratio rounds its line.
    double best = 1;
    for (qreal x = mark.left() - 1; x <= mark.left() + 1; x += 0.5) {
        for (qreal y = mark.top() + 2; y <= mark.bottom() - 2; y += 0.5)
            best = std::max(best, contrastRatio(pixelAt(grab, {x, y}), ground));
    }
    QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1:1").arg(best, 0, 'f', 2)));
}

void LayoutTest::lightDesktopPaletteIsFollowed()
{
    // A light palette of the desktop's own: the design's highlight text takes its highlight.
    QPalette green = QApplication::palette();
    green.setColor(QPalette::Highlight, QColor(0, 0x80, 0));
    DesktopPalette desktop(green);
    GameRig rig;
    QWidget* button = rig.find(ScreenId::MainMenu, "CommandButton1");
    const QImage grab = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int nearGreen = 0;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x)
            nearGreen += distance(grab.pixelColor(x, y), QColor(0, 0x80, 0)) <= 16;
    }
    QVERIFY2(nearGreen > 20, qPrintable(QString::number(nearGreen)));
}
// ---- end of desktop palettes ----

// ---- 3-D edges at every scale ----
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

void LayoutTest::classicEdges_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("inside");

    const int raised = int(EdgeKind::Raised), sunken = int(EdgeKind::Sunken), circle = int(EdgeKind::Circle);
    QTest::newRow("inp") << "UserForm2" << "inp" << sunken << QColor(Qt::white);
    QTest::newRow("pri") << "UserForm2" << "pri" << sunken << QColor(Qt::white);
    QTest::newRow("history row") << "UserForm2" << "TextBox1" << sunken << QColor(0xFF, 0xE0, 0xC0);
    QTest::newRow("rew") << "UserForm2" << "rew" << sunken << QColor(0xFF, 0xFF, 0x80);
    QTest::newRow("board button") << "UserForm2" << "CommandButton1" << raised << QColor(0xFF, 0xC0, 0x80);
    QTest::newRow("menu button") << "UserForm1" << "CommandButton1" << raised << QColor(0xFF, 0xFF, 0xC0);
    QTest::newRow("options button") << "Form3" << "Button1" << raised << QColor(0, 0, 0x80);
    QTest::newRow("option circle") << "Form3" << "OptionButton1" << circle << QColor(Qt::white);
}

void LayoutTest::classicEdges()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, kind);
    QFETCH(QColor, inside);

    // Read in the window's own grab, where a control may begin mid-pixel at fractional scales.
    GameRig rig;
    QWidget* window = rig.windowNamed(screen);
    window->show();
    QWidget* widget = window->findChild<QWidget*>(control);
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
    const qreal column = kind == int(EdgeKind::Sunken) && control == "rew" ? area.right() - 10 : area.center().x();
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
// ---- end of 3-D edges ----

// ---- Greyed-out text of the disabled boxes, as drawn ----
void LayoutTest::edgeColoursByRole_data()
{
    // The palette roles of the outer and inner lines, top-left and bottom-right.
    QTest::addColumn<int>("edge");
    QTest::addColumn<QList<int>>("roles"); // outer top-left, outer bottom-right, inner top-left, inner bottom-right
    QTest::newRow("raised") << int(Edge::Raised) << QList<int>{QPalette::Light, QPalette::Shadow, QPalette::Button, QPalette::Dark};
    QTest::newRow("pressed") << int(Edge::Pressed) << QList<int>{QPalette::Shadow, QPalette::Light, QPalette::Dark, QPalette::Button};
    QTest::newRow("sunken") << int(Edge::Sunken) << QList<int>{QPalette::Dark, QPalette::Light, QPalette::Shadow, QPalette::Button};
}

void LayoutTest::edgeColoursByRole()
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

void LayoutTest::chosenDotScales()
{
    GameRig rig;
    auto* option = rig.find<QRadioButton>(ScreenId::Options, "OptionButton2");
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

void LayoutTest::halfDarkPalettesCountAsDark_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("dark");
    const QColor black(Qt::black), white(Qt::white), grey(0x30, 0x30, 0x30), light(0xee, 0xee, 0xee);
    QTest::newRow("light") << light << black << white << black << false;
    QTest::newRow("dark") << grey << light << grey << light << true;
    QTest::newRow("dark windows, white fields") << grey << light << white << black << true;
    QTest::newRow("light windows, dark fields") << light << black << grey << light << true;
}

void LayoutTest::halfDarkPalettesCountAsDark()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(bool, dark);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    QCOMPARE(isDarkPalette(palette), dark);
    // Under any dark one, the forms' system colours come from the light scheme.
    if (dark)
        QCOMPARE(formPalette(palette).color(QPalette::WindowText), QColor(Qt::black));
}

void LayoutTest::greyedOutText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("ink");

    // Halfway from the box's own text colour to grey: readable, and of its own hue.
    QTest::newRow("first row of a page, blue") << "TextBox1" << QColor(0x40, 0x40, 0xBF);
    QTest::newRow("other rows, window-text") << "TextBox2" << QColor(0x40, 0x40, 0x40);
    QTest::newRow("second page's first row") << "TextBox14" << QColor(0x40, 0x40, 0xBF);
    QTest::newRow("pri, red") << "pri" << QColor(0xBF, 0x40, 0x40);
}

void LayoutTest::greyedOutText()
{
    QFETCH(QString, control);
    QFETCH(QColor, ink);

    GameRig rig;
    QWidget* board = rig.window(ScreenId::GameBoard);
    board->show();
    auto* box = board->findChild<QLineEdit*>(control);
    QVERIFY(!box->isEnabled());
    box->setText(QStringLiteral("1111 - 0; 1"));
    const QImage grab = box->grab(box->rect().adjusted(3, 3, -3, -3)).toImage().convertToFormat(QImage::Format_RGB32); // inside the edge
    // The stems of the digits cover whole pixels: the pixel that stands out most
    // from the box's face is the ink itself.
    const QColor face = box->palette().color(QPalette::Disabled, QPalette::Base);
    QColor drawn = face;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            if (distance(grab.pixelColor(x, y), face) > distance(drawn, face))
                drawn = grab.pixelColor(x, y);
        }
    }
    QVERIFY2(distance(drawn, ink) <= 8, qPrintable(drawn.name()));
}
// ---- end of greyed-out text ----

// ---- The message box's icon at the screen's resolution ----
void LayoutTest::informationIconIsSharp()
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
// ---- end of the message box's icon ----
// --- Message boxes under a large system font ---------------------------------

void LayoutTest::messageBoxesKeepToTheScreen_data()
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

void LayoutTest::messageBoxesKeepToTheScreen()
{
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(qreal, points);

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
    // again and again: each box is framed anew, and each must be asked to sit
    // where its frame, title bar included, is in the free area.
    const bool managed = qEnvironmentVariable("ZELMO_TEST_WINDOW_MANAGER", QStringLiteral("none")) != QLatin1String("none");
    if (managed) {
        rig.game.screens.show(ScreenId::MainMenu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        waitForWindowManager(menu);
    }
    for (int opening = 1; managed && opening < 5; ++opening) {
        auto again = makeMessageBox(text.toStdString(), title, MessageIcon(icon), menu);
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        waitForWindowManager(again.get());
        const auto [framed, free] = settledFrameAndFreeAreaOnX(again.get());
        QVERIFY(!framed.isEmpty() && !free.isEmpty());
        QVERIFY2(free.contains(framed), qPrintable(QStringLiteral("opening %1: ").arg(opening) + describe(framed) + QStringLiteral(" in ") + describe(free)));
    }
    auto box = makeMessageBox(text.toStdString(), title, MessageIcon(icon), menu);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    waitForWindowManager(box.get());
    // Down to the device pixel, where Qt's own figures are rounded to logical ones.
    if (managed) {
        const auto [framed, free] = settledFrameAndFreeAreaOnX(box.get());
        QVERIFY(!framed.isEmpty() && !free.isEmpty());
        QVERIFY2(free.contains(framed), qPrintable(describe(framed) + QStringLiteral(" in ") + describe(free)));
    }
    // Where the toolkit's own box fits, this one is the same.
    QMessageBox plain(box->icon() == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon, box->windowTitle(), text,
                      QMessageBox::Ok, menu);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QApplication::setFont(systemFont.saved);

    const QRect area = box->screen()->availableGeometry();
    const QRect placed = box->frameGeometry();
    // Under icewm, Qt may keep a position for the box that X does not have: there, X's figures above count.
    QVERIFY2(managed || area.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
    if (area.contains(plain.frameGeometry()))
        QCOMPARE(box->size(), plain.size());
    // The text is all there to read: whole within the box, or in an area that scrolls to it.
    QLabel* shown = nullptr;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == text)
            shown = label;
    }
    QVERIFY(shown);
    auto* scroller = qobject_cast<QAbstractScrollArea*>(shown->parentWidget() ? shown->parentWidget()->parentWidget() : nullptr);
    if (scroller) {
        QVERIFY(box->rect().contains(QRect(scroller->mapTo(box.get(), QPoint()), scroller->size())));
        QCOMPARE(shown->height(), shown->heightForWidth(shown->width()));
    } else {
        QVERIFY(box->rect().contains(QRect(shown->mapTo(box.get(), QPoint()), shown->size())));
    }
    // Widened to fit the screen's height: one pixel narrower, its text would not have left room for the button.
    if (!scroller && box->width() > plain.width()) {
        const int room = area.height() - (placed.height() - box->height());
        QVERIFY2(box->layout()->totalHeightForWidth(box->width() - 1) > room, qPrintable(QString::number(box->width())));
    }
    // And its button is within reach.
    QAbstractButton* ok = box->buttons()->button(QDialogButtonBox::Ok);
    QVERIFY(ok && ok->isVisible());
    QVERIFY(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint()), ok->size())));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box->isVisible());
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
