// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QAbstractButton>
#include <QAccessible>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "fakes/game_rig.h"
#include "fakes/url_catcher.h"
#include "shell/kit/first_frame.h"
#include "shell/kit/message_dialog.h"
#include "shell/settings.h"
#include "shell/sites/site_windows.h"
#include "support/patience.h"
#include "support/wayland_safe_main.h"

using namespace zelmo;
using fakes::GameRig;

using fakes::UrlCatcher;
using test::kPatienceMs;

namespace {

// Runs `work` with the first MessageDialog shown from now on, once the event
// loop that shows it (a modal box's own) takes up its next event.
class OnMessageDialogShown : public QObject {
public:
    // The filter sits on the application object, so it sees the events of every widget, including
    // a box that does not exist yet when this object is built.
    explicit OnMessageDialogShown(std::function<void(MessageDialog*)> work) : work(std::move(work))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast goes through Qt's meta-object, so other objects give null and are passed over
        // whatever the event is.
        if (auto* box = qobject_cast<MessageDialog*>(watched); box && event->type() == QEvent::Show) {
            // The filter comes off at the first box, so `work` runs at most once for each object
            // of this class.
            qApp->removeEventFilter(this);
            // Show arrives before the box's modal loop has started, so the work is queued for that
            // loop instead of being run here. With `this` as the timer's context, the call is
            // dropped if this object is destroyed first.
            QTimer::singleShot(0, this, [this, box] { work(box); });
        }
        // False lets the event go on to its receiver; true would swallow the box's own Show.
        return false;
    }

private:
    std::function<void(MessageDialog*)> work;
};

// Writes down, in order, each screen that is shown or hidden, each new game and the end.
class StepLog : public QObject {
public:
    // The rig comes in already built, so the menu's first appearance is not written down: the
    // "start-up" row expects an empty order.
    explicit StepLog(GameRig& rig)
    {
        // A read of the clock stands for a new game. Each read adds an entry, so a second read in
        // the same step would make the row fail.
        rig.clock.onRead = [this] { steps << QStringLiteral("new game"); };
        // Site windows are written down by their host's opening. Nothing is hooked to their
        // closing, so rows that end with a site being closed expect an empty order.
        rig.hosts.onOpen = [this](ScreenId id) { steps << QStringLiteral("Show ") + QLatin1String(names::window(id).label); };
        // The handler sets `rig.ended` itself, as steps() compares that flag with the row's
        // `ended` column.
        rig.game.screens.setQuitHandler([this, &rig] {
            steps << QStringLiteral("end");
            rig.ended = true;
        });
        qApp->installEventFilter(this);
    }
    // steps() empties this before each step, so after the run it holds only what the last step
    // did.
    QStringList steps;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Child widgets get Show and Hide too, so only top-level windows count. The widget test
        // has to come before the cast, since the filter also sees objects that are not widgets.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            // Windows are recognised by object name; one whose name is not in the table adds no
            // entry.
            for (const names::Window& window : names::kWindows) {
                if (watched->objectName() == QLatin1String(window.objectName))
                    steps << (event->type() == QEvent::Show ? QStringLiteral("Show ") : QStringLiteral("Hide ")) + QLatin1String(window.label);
            }
        }
        return false;
    }
};

} // namespace

// Qt Test runs each private slot as a test, apart from init() and cleanup(), which it calls around
// each test and each data row, and the slots ending in _data, which fill the table for the test of
// the same name. Each test builds its own game, so no screen or score carries over from one to the
// next.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void steps_data();
    void steps();
    void startUpMakesTheMenuAlone();
    void newGameBeforeOptionsPlaysFourDigits();
    void rulesBoxOverTheMenu();
    void giveUpRevealsOverTheVisibleBoard();
    void realMessageBoxes_data();
    void realMessageBoxes();
    void linkWindowsOpenOnceAndReopenAfterClose();
    void endProgramClosesLinkWindows();
    void mailLinkHandsOverMailUrlOnce();

private:
    // A member, not a local of init(), because the URL handlers point to it until cleanup()
    // removes them.
    UrlCatcher catcher;
};

void NavigationTest::init()
{
    // Qt calls the handler by its name, so UrlCatcher must keep an invokable method called
    // "handle". Until cleanup(), links of these two schemes reach the catcher instead of the
    // desktop's mail program or browser.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    // The catcher outlives each test. Without this, mailLinkHandsOverMailUrlOnce(), which compares
    // the whole list, would also count URLs from earlier tests.
    catcher.urls.clear();
}

void NavigationTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void NavigationTest::steps_data()
{
    // Each step is "screen.control" for a click, "screen.control:Key" for that key
    // pressed on the focused control (Return, Enter or Space), or "screen.close"
    // for a close request from the window's title bar (for a site window: the
    // user closes it), in the tests' names of screens and controls.
    // The last column is what the last step did, in order.
    QTest::addColumn<QStringList>("steps");
    // Compared as a list, so order matters, and it is not the order of opening: in "menu site
    // link, then a game" the board is opened after site2 but stands before it.
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<QStringList>("order");

    // `ended` comes last here so that it can default to false; the values are streamed in the
    // order of the columns above, where it stands before `order`.
    auto row = [](const char* name, QStringList steps, QStringList visible, QStringList order, bool ended = false) {
        QTest::newRow(name) << steps << visible << ended << order;
    };
    const QString backToMenu1 = QStringLiteral("Show menu");
    row("start-up", {}, {"menu"}, {});
    // The order pins three things: the menu goes first, then the game is started, and only then
    // does the board appear.
    row("new game", {"menu.newGameButton"}, {"board"}, {"Hide menu", "new game", "Show board"});
    row("options", {"menu.optionsButton"}, {"options"}, {"Hide menu", "Show options"});
    // Two steps, but the order holds the second one alone: the hiding of the menu by the first
    // click is already cleared.
    row("options and back", {"menu.optionsButton", "options.backButton"}, {"menu"}, {"Hide options", backToMenu1});
    row("authors", {"menu.authorsButton"}, {"about"}, {"Hide menu", "Show about"});
    row("authors and back", {"menu.authorsButton", "about.okButton"}, {"menu"}, {"Hide about", backToMenu1});
    row("board exit", {"menu.newGameButton", "board.exitButton"}, {"menu"}, {"Hide board", backToMenu1});
    // The rig's messages are fakes, so the box that reveals the number leaves no entry between
    // these two.
    row("give up", {"menu.newGameButton", "board.giveUpButton"}, {"menu"}, {"Hide board", backToMenu1});
    row("second game", {"menu.newGameButton", "board.exitButton", "menu.newGameButton"}, {"board"},
        {"Hide menu", "new game", "Show board"});
    // A site window opens beside the screen it was called from, so there is no Hide entry and both
    // stay visible.
    row("menu site link", {"menu.siteLink"}, {"menu", "site2"}, {"Show site2"});
    row("menu site link, then a game", {"menu.siteLink", "menu.newGameButton"}, {"board", "site2"},
        {"Hide menu", "new game", "Show board"});
    row("about first site", {"menu.authorsButton", "about.site1Link"}, {"about", "site1"}, {"Show site1"});
    row("about second site", {"menu.authorsButton", "about.site2Link"}, {"about", "site2"}, {"Show site2"});
    row("both sites, then Ok", {"menu.authorsButton", "about.site1Link", "about.site2Link", "about.okButton"},
        {"menu", "site1", "site2"}, {"Hide about", backToMenu1});
    row("about e-mail", {"menu.authorsButton", "about.mailLink"}, {"mail"}, {"Hide about", "Show mail"});
    // Here the menu shows before the mail window hides, the reverse of the board, options and
    // about rows, where the closing window hides first.
    row("e-mail window closed", {"menu.authorsButton", "about.mailLink", "mail.close"}, {"menu"},
        {backToMenu1, "Hide mail"});
    row("site closed while the e-mail window is open", {"menu.authorsButton", "about.site1Link", "about.mailLink", "site1.close"},
        {"mail"}, {});
    row("e-mail window closed beside a site", {"menu.authorsButton", "about.site2Link", "about.mailLink", "mail.close"},
        {"menu", "site2"}, {backToMenu1, "Hide mail"});
    row("site closed beside the menu", {"menu.siteLink", "site2.close"}, {"menu"}, {});
    row("exit", {"menu.exitButton"}, {}, {"Hide menu", "end"}, true);
    // The site is gone from the visible list as well, though its closing leaves no entry in the
    // order.
    row("exit with a site open", {"menu.siteLink", "menu.exitButton"}, {}, {"Hide menu", "end"}, true);
    row("options by Return", {"menu.optionsButton:Return"}, {"options"}, {"Hide menu", "Show options"});
    row("back by keypad Enter", {"menu.optionsButton:Space", "options.backButton:Enter"}, {"menu"}, {"Hide options", backToMenu1});
    row("new game by Return", {"menu.newGameButton:Return"}, {"board"}, {"Hide menu", "new game", "Show board"});
    row("board exit by Return", {"menu.newGameButton:Space", "board.exitButton:Return"}, {"menu"},
        {"Hide board", backToMenu1});
    row("authors and Ok by Return", {"menu.authorsButton:Return", "about.okButton:Return"}, {"menu"},
        {"Hide about", backToMenu1});
    row("exit by Return", {"menu.exitButton:Return"}, {}, {"Hide menu", "end"}, true);
    // Closing the menu ends the program just as its exit button does, while a close request on the
    // board, options or about window leads back to the menu.
    row("menu close request", {"menu.close"}, {}, {"Hide menu", "end"}, true);
    row("board close request", {"menu.newGameButton", "board.close"}, {"menu"}, {"Hide board", backToMenu1});
    row("options close request", {"menu.optionsButton", "options.close"}, {"menu"}, {"Hide options", backToMenu1});
    row("about close request", {"menu.authorsButton", "about.close"}, {"menu"}, {"Hide about", backToMenu1});
}

// Plays a row's steps on a fresh game, then compares the final screens, the end flag and the
// entries of the last step. The log must be set up before the first step, as it only hears what
// happens from then on.
void NavigationTest::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, visible);
    QFETCH(bool, ended);
    QFETCH(QStringList, order);

    GameRig rig;
    StepLog log(rig);
    for (const QString& step : steps) {
        log.steps.clear();
        // Only the dot splits here: "menu.optionsButton:Return" gives "menu" and
        // "optionsButton:Return", and the colon is dealt with further down.
        const QStringList parts = step.split(QLatin1Char('.'));
        const ScreenId id = names::screenLabelled(parts[0]);
        // Site windows are closed through their fake host, not through a widget as the other
        // screens are.
        if (parts[1] == QLatin1String("close") && (id == ScreenId::Site1 || id == ScreenId::Site2)) {
            for (fakes::FakeBrowserHost* host : rig.hosts.made) {
                // An entry turns null once its host is destroyed, hence the first test. The URL
                // tells the two sites apart.
                if (host && host->isOpen() && host->url == siteWindow(id).url)
                    host->closeByUser();
            }
        } else if (parts[1] == QLatin1String("close")) {
            rig.window(id)->close();
        } else if (const QStringList press = parts[1].split(QLatin1Char(':')); press.size() == 2) {
            // Whatever is neither Return nor Enter is pressed as Space.
            const Qt::Key key = press[1] == QLatin1String("Return") ? Qt::Key_Return
                                : press[1] == QLatin1String("Enter") ? Qt::Key_Enter
                                                                     : Qt::Key_Space;
            // The control's name is put together again without the key, so
            // "menu.optionsButton:Return" looks up "menu.optionsButton".
            QWidget* control = rig.find(names::controlLabelled(parts[0] + QLatin1Char('.') + press[0]));
            control->setFocus();
            // Qt tells the keypad's Enter from the main Return key by its own key code and this
            // modifier.
            QTest::keyClick(control, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        } else {
            rig.click(names::controlLabelled(step));
        }
        // Queued work runs now, so that what it shows or hides is logged under this step and not
        // lost to the next clear.
        QCoreApplication::processEvents();
    }
    QCOMPARE(rig.visibleScreens(), visible);
    QCOMPARE(rig.ended, ended);
    QCOMPARE(log.steps, order);
}

void NavigationTest::startUpMakesTheMenuAlone()
{
    // Also once the menu is on screen and the idle work after its first frame is done:
    // work queued after the same frame, once that frame's own has run, comes after it.
    GameRig rig;
    QWidget* menu = rig.window(ScreenId::MainMenu);
    bool idleWorkDone = false;
    // The timer is started from inside the callback, which puts it behind the work already queued
    // at that moment. Queued directly, it could fire before the menu's own idle work and the check
    // below would come too early.
    afterFirstFrame(menu, [&] { QTimer::singleShot(0, menu, [&] { idleWorkDone = true; }); });
    QVERIFY(QTest::qWaitForWindowExposed(menu, kPatienceMs));
    QTRY_VERIFY_WITH_TIMEOUT(idleWorkDone, kPatienceMs);
    // One comparison covers both sides: the menu must exist, and no other screen may.
    for (ScreenId id : kAllScreens)
        QCOMPARE(rig.game.screens.exists(id), id == ScreenId::MainMenu);
}

// Starting a game without ever opening the options brings the options screen into being, still
// hidden, and plays with four digits.
void NavigationTest::newGameBeforeOptionsPlaysFourDigits()
{
    GameRig rig;
    QVERIFY(!rig.game.screens.exists(ScreenId::Options));
    QVERIFY(!rig.game.screens.exists(ScreenId::GameBoard));
    rig.click(names::menu.newGameButton);
    QVERIFY(rig.game.screens.exists(ScreenId::Options));
    QVERIFY(!rig.game.screens.isVisible(ScreenId::Options));
    // A started game stands at attempt 1, while a variant not yet played stays at 0, so the pair
    // shows that only the four-digit game was started.
    QCOMPARE(rig.game.engine.state(kFourDigits).attempt, 1);
    QCOMPARE(rig.game.engine.state(kThreeDigits).attempt, 0);
}

void NavigationTest::rulesBoxOverTheMenu()
{
    GameRig rig;
    bool menuShownBehind = false;
    // Called while the fake box counts as shown, so it records what was visible behind the box; a
    // look after the click could not tell.
    rig.messages.whileShown = [&](const fakes::ShownMessage&) { menuShownBehind = rig.visibleScreens() == QStringList{"menu"}; };
    rig.click(names::menu.rulesButton);
    QCOMPARE(rig.messages.shown.size(), 1u);
    QCOMPARE(rig.messages.shown[0].title, "Правила");
    QVERIFY(rig.messages.shown[0].icon == MessageIcon::Information);
    const QString rules = QString::fromStdString(rig.messages.shown[0].text);
    QCOMPARE(rules,
             QStringLiteral("Компьютер загадывает четырёхзначное число, которое вам нужно отгадать, для этого вы вводите своё "
                            "четырёхзначное число, где нет одинаковых цифр. Если одна цифра вашего числа совпала с одной цифрой "
                            "числа компьютера и, при этом она стоит на своём месте, то это корова, если не на своём, то это бык. "
                            "После каждой попытки компьютер показывает сколько у вас коров и быков. Постарайтесь угадать число "
                            "за наименьшее количество попыток. По желанию можно играть с трёх или пятизначными числами. Это "
                            "можно сделать в меню-опции."));
    // Counted after the conversion to QString, where each Cyrillic letter is one unit. The same
    // text as UTF-8 in the std::string is longer, at two bytes a letter.
    QCOMPARE(rules.size(), 516);
    QVERIFY(menuShownBehind);
    QCOMPARE(rig.visibleScreens(), QStringList{"menu"});
}

void NavigationTest::giveUpRevealsOverTheVisibleBoard()
{
    GameRig rig;
    rig.click(names::menu.newGameButton);
    QStringList visibleDuringReveal;
    // Taken at the moment of the reveal: the board must still be there, and only afterwards give
    // way to the menu.
    rig.messages.whileShown = [&](const fakes::ShownMessage&) { visibleDuringReveal = rig.visibleScreens(); };
    rig.click(names::board.giveUpButton);
    QCOMPARE(visibleDuringReveal, QStringList{"board"});
    QCOMPARE(rig.messages.shown.back().title, "Ха-ха-ха");
    QCOMPARE(rig.visibleScreens(), QStringList{"menu"});
}

void NavigationTest::realMessageBoxes_data()
{
    // The screen and button that open the box, and what the box itself shows; %1 is the secret.
    QTest::addColumn<names::Control>("button");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("closeKey"); // the key that closes the box; 0 for a click on OK

    const QString rules = QStringLiteral("Компьютер загадывает четырёхзначное число, которое вам нужно отгадать, для этого вы вводите своё "
                                         "четырёхзначное число, где нет одинаковых цифр. Если одна цифра вашего числа совпала с одной цифрой "
                                         "числа компьютера и, при этом она стоит на своём месте, то это корова, если не на своём, то это бык. "
                                         "После каждой попытки компьютер показывает сколько у вас коров и быков. Постарайтесь угадать число "
                                         "за наименьшее количество попыток. По желанию можно играть с трёх или пятизначными числами. Это "
                                         "можно сделать в меню-опции.");
    // The secret is drawn at random in each run, so realMessageBoxes() fills in %1 once the game
    // has started.
    const QString reveal = QStringLiteral("Я задумал число %1");
    const int information = int(MessageIcon::Information), none = int(MessageIcon::None);
    QTest::newRow("rules") << names::menu.rulesButton << information << "Правила" << rules << 0;
    QTest::newRow("reveal") << names::board.giveUpButton << none << "Ха-ха-ха" << reveal << 0;
    QTest::newRow("rules, Return") << names::menu.rulesButton << information << "Правила" << rules << int(Qt::Key_Return);
    QTest::newRow("rules, Space") << names::menu.rulesButton << information << "Правила" << rules << int(Qt::Key_Space);
    QTest::newRow("reveal, keypad Enter") << names::board.giveUpButton << none << "Ха-ха-ха" << reveal << int(Qt::Key_Enter);
    QTest::newRow("reveal, Escape") << names::board.giveUpButton << none << "Ха-ха-ха" << reveal << int(Qt::Key_Escape);
}

// Opens a real box, which holds up the click that opened it until it is closed. The reader
// therefore has to be in place before the click; it notes what the box shows and closes it, and
// the checks follow once the click has returned.
void NavigationTest::realMessageBoxes()
{
    QFETCH(names::Control, button);
    QFETCH(int, icon);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(int, closeKey);

    // The whole game as played, with the program's own message boxes.
    QtMessageService messages;
    SystemRandom random;
    fakes::FixedClock clock;
    fakes::FakeBrowserHosts hosts;
    // Declared after the services and the browser hosts it is built with, so it is destroyed
    // before them.
    Composition game(messages, random, clock, hosts.factory());
    // The static makes this run once for the whole process, although the function runs once for
    // each row and they share one application object.
    static const bool appearance = (installAppearance(*qApp), true);
    Q_UNUSED(appearance);
    game.start();
    auto find = [&](const names::Control& control) {
        return game.screens.instance(control.screen).localWindow()->findChild<QWidget*>(QLatin1String(control.objectName));
    };
    // The give-up button needs a game in progress, so one is started from the menu first.
    if (button.screen == ScreenId::GameBoard) {
        QTest::mouseClick(find(names::menu.newGameButton), Qt::LeftButton);
        const VariantState& state = game.engine.state(kFourDigits);
        QString secret;
        // The digits are stored from index 1. With 4, 0, 7 and 1 at indices 1 to 4, the secret is
        // "4071" and the expected text ends in 4071.
        for (int i = 1; i <= 4; ++i)
            secret += QString::number(state.secretDigits[i]);
        text = text.arg(secret);
    }
    QWidget* window = game.screens.instance(button.screen).localWindow();
    // The box stands over the active window. A Wayland compositor activates none
    // for a test, and Weston's XWayland not always: the owner is then unknown.
    // Under XWayland the window manager answers each window in turn, and after
    // the tours of the steps table it can be seconds behind.
    const bool activates = QGuiApplication::platformName() != QLatin1String("wayland") && QTest::qWaitForWindowActive(window, kPatienceMs);
    QVERIFY(activates || QTest::qWaitForWindowExposed(window, kPatienceMs));
    // The offscreen platform must activate the window. Otherwise a failure there would go
    // unnoticed, since the owner check below is left out whenever `activates` is false.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QVERIFY(activates);

    // Read while it is open, then closed with its one button or a key, as the player does.
    struct Seen {
        // The starting values match no good box, so if none ever appears the checks after the
        // click fail.
        bool box = false;
        int icon = -1;
        bool iconDrawn = false;
        QString caption, text;
        QWidget* owner = nullptr;
        QStringList buttons;
        QAccessible::Role role = QAccessible::NoRole;
        QString spokenName;
        bool focused = false, closed = false;
    } seen;
    // The lambda only records. A failing QVERIFY in here would return from the lambda alone and
    // leave the box open, with the click still waiting for it.
    OnMessageDialogShown reader([&](MessageDialog* box) {
        seen.box = QApplication::activeModalWidget() == box;
        seen.icon = int(box->icon());
        seen.iconDrawn = !box->iconPixmap().isNull();
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        // Number and label together, so the standard OK button reads "1024 OK"; a second button or
        // another label would change the list.
        for (QAbstractButton* each : box->buttons()->buttons())
            seen.buttons << QStringLiteral("%1 %2").arg(int(box->buttons()->standardButton(each))).arg(each->text());
        // Screen readers announce an alert with its title.
        if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box)) {
            seen.role = spoken->role();
            seen.spokenName = spoken->text(QAccessible::Name);
        }
        QAbstractButton* ok = box->buttons()->button(QDialogButtonBox::Ok);
        if (closeKey) {
            // Keys go to the focused button, which the box has once it is the active
            // window itself (its QWindow counts as active while the form under it is).
            if (activates)
                (void)QTest::qWaitFor([box] { return box->isActiveWindow(); }, kPatienceMs);
            seen.focused = box->focusWidget() == ok;
            // With nothing focused the key goes to the box itself, which as a dialog can still act
            // on Return, Enter or Escape.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(closeKey));
        } else if (ok) {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        seen.closed = !box->isVisible();
        // A box left open would keep its modal loop running, and the click below would never
        // return.
        if (!seen.closed)
            box->reject(); // so that the test goes on to fail
    });
    // Returns only after the box is closed, so `seen` is filled in by the next line.
    QTest::mouseClick(find(button), Qt::LeftButton);

    QVERIFY(seen.box);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.iconDrawn, icon != int(MessageIcon::None));
    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.text, text);
    // The owner can only be expected where the window became active, since the box takes the
    // active window as its parent.
    if (activates)
        QCOMPARE(seen.owner, window); // over the window whose button opened it
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("%1 OK").arg(int(QDialogButtonBox::Ok))});
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.spokenName, caption);
    QVERIFY(!QApplication::activeModalWidget());
    // Space works only through a focused button, so this row alone depends on focus. The skip
    // stands after the checks on what the box shows, which therefore count even then.
    if (closeKey == Qt::Key_Space && !seen.focused)
        QSKIP("The window manager did not make the box the active window: no button has the focus for Space");
    QVERIFY(seen.closed);
}

// Three clicks on the same site, one from the menu and two from the authors window, must share one
// host that was opened once. After the user closes it, the next click must make a new one.
void NavigationTest::linkWindowsOpenOnceAndReopenAfterClose()
{
    GameRig rig;
    rig.click(names::menu.siteLink);
    rig.click(names::menu.authorsButton);
    rig.click(names::about.site2Link);
    rig.click(names::about.site2Link);
    QCOMPARE(rig.hosts.made.size(), 1u);
    QCOMPARE(rig.hosts.made[0]->opens, 1);
    QCOMPARE(rig.hosts.made[0]->url, QString::fromUtf8(settings::Site2Url));

    rig.hosts.made[0]->closeByUser();
    QCoreApplication::processEvents();
    QVERIFY(!rig.game.screens.exists(ScreenId::Site2));
    // The closed host stays in the list as a null entry, which is why the reopened site is the
    // second entry below.
    QVERIFY(rig.hosts.made[0].isNull());
    QCOMPARE(rig.visibleScreens(), QStringList{"about"});

    rig.click(names::about.site2Link);
    QCOMPARE(rig.hosts.made.size(), 2u);
    QCOMPARE(rig.hosts.made[1]->opens, 1);
}

void NavigationTest::endProgramClosesLinkWindows()
{
    GameRig rig;
    rig.click(names::menu.siteLink);
    rig.click(names::menu.authorsButton);
    rig.click(names::about.site1Link);
    rig.click(names::about.okButton);
    // Both sites are open at this point, each with its own host; without this the null checks
    // after the exit would prove little.
    QCOMPARE(rig.hosts.made.size(), 2u);
    rig.click(names::menu.exitButton);
    QVERIFY(rig.ended);
    QVERIFY(rig.hosts.made[0].isNull() && rig.hosts.made[1].isNull());
    QCOMPARE(rig.visibleScreens(), QStringList{});
}

void NavigationTest::mailLinkHandsOverMailUrlOnce()
{
    GameRig rig;
    rig.click(names::menu.authorsButton);
    rig.click(names::about.mailLink);
    QWidget* mail = rig.window(ScreenId::Mail);
    // The whole list is compared, so a second hand-over would fail here as well as a wrong
    // address.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QString::fromUtf8(settings::MailUrl))});
    QVERIFY(catcher.urls[0].toString() != QString::fromUtf8(settings::MailText));
    QCOMPARE(mail->size(), QSize(104, 1));
    QCOMPARE(mail->windowTitle(), QString());
    // QIcon has no comparison of its own, so both icons are drawn at the same size and their
    // pixels compared.
    QCOMPARE(mail->windowIcon().pixmap(32).toImage(), globeIcon().pixmap(32).toImage());
    rig.game.screens.show(ScreenId::Mail);
    // Showing the mail screen again while it is open must not hand the URL over a second time.
    QCOMPARE(catcher.urls.size(), 1);
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
ZELMO_WAYLAND_SAFE_TEST_MAIN(NavigationTest)
#include "navigation_test.moc"
