// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QAccessible>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "app/composition.h"
#include "engine/system_sources.h"
#include "fakes/engine_fakes.h"
#include "fakes/url_catcher.h"
#include "shell/sites/desktop_links.h"
#include "screens/link_window.h"
#include "shell/settings.h"
#include "shell/sites/process_browser_host.h"
#include "shell/sites/site_windows.h"
#include "support/patience.h"

using namespace zelmo;
using test::kPatienceMs;

namespace {

// A stand-in helper: a shell script that does what the test needs of it.
QString script(const QTemporaryDir& dir, const QString& name, const QByteArray& body, const QByteArray& interpreter = "/bin/sh")
{
    // A repeated name in the same directory overwrites the earlier script, because opening for
    // writing truncates. Tests that share a directory therefore need distinct names unless they
    // mean to replace a script.
    const QString path = dir.filePath(name);
    QFile file(path);
    // The interpreter line must be the first bytes of the file, since the system reads it to
    // decide what runs the script. A write error returns -1 and aborts the whole run: without its
    // helper a test would report something unrelated.
    if (!file.open(QIODevice::WriteOnly) || file.write("#!" + interpreter + "\n" + body + "\n") < 0)
        qFatal("cannot write %s", qPrintable(path));
    // Without the execute bit the system refuses to start the script. The file is closed, and so
    // flushed, when this function returns; Linux will not execute a file that is still open for
    // writing.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// What the process writes to its own standard output and error while work runs,
// as the terminal would get it.
QByteArray terminalDuring(const QTemporaryDir& dir, const std::function<void()>& work)
{
    // The redirection works on the descriptors, not on stdio, so that child processes started by
    // the work inherit it and their output is caught as well.
    const QString terminal = dir.filePath(QStringLiteral("terminal"));
    // Text still in the stdio buffers belongs to the real terminal. Unflushed, it would come out
    // after the switch and count as output of the work.
    std::fflush(stdout);
    std::fflush(stderr);
    // These copies are the way back: dup2 below closes what descriptors 1 and 2 referred to, and
    // the test's own report needs them again afterwards.
    const int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
    // Truncation matters because every call with the same directory uses the same file name, and a
    // shorter output would otherwise keep the tail of the previous one.
    const int file = open(QFile::encodeName(terminal).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    work();
    // Flushed before the descriptors are switched back, or buffered output of the work would reach
    // the real terminal and be absent from the file.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(file);
    close(savedOut);
    close(savedErr);
    QFile out(terminal);
    // The fallback is deliberately not empty: tests compare the result with an empty array to
    // prove silence, and an unreadable file must not pass for that.
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray("(no terminal file)");
}

// What a helper says once its window is up, as a shell command.
const QByteArray kShown = "printf '" + QByteArray(kHelperWindowShown).replace("\n", "\\n") + "'; ";

// The whole game, started, with every site window run by this helper.
struct HelperGame {
    // The game gets a factory, not a host, and calls it when it wants a site window. The factory
    // captures this object's address, so a HelperGame must stay where it was built.
    explicit HelperGame(const QString& helper, std::chrono::milliseconds startTimeout = kHelperStartTimeout)
        : game(messages, random, clock, [this, helper, startTimeout] {
              auto host = std::make_unique<ProcessBrowserHost>(helper, startTimeout);
              // Ownership goes to the game with the returned pointer; the list merely watches. A
              // QPointer turns null when its host is destroyed, but the entry stays, so the size
              // of the list counts hosts made, not hosts alive.
              hosts.push_back(host.get());
              return host;
          })
    {
        game.start();
    }
    fakes::FakeMessages messages;
    SystemRandom random;
    fakes::FixedClock clock;
    std::vector<QPointer<ProcessBrowserHost>> hosts; // every host made, until the game lets it go
    // Declared last so that it is built after the fakes, the random source and the host list, and
    // destroyed before them. The factory and the game can then use those members for the game's
    // whole life.
    Composition game;
};

// The lines of a file that a helper script appends to, one a start.
QByteArrayList linesOf(const QString& path)
{
    // A missing file gives an empty list, so a test can poll for the first line before the helper
    // has written it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList lines = file.readAll().split('\n');
    // The newline after the last line leaves an empty piece when split: "12\n34\n" gives "12",
    // "34" and "". Without this the number of starts would be one too high.
    lines.removeAll(QByteArray());
    return lines;
}

// Signal 0 delivers nothing and just tells whether the process can be signalled. A process that
// has ended but has not been reaped still counts as alive, so callers poll instead of asking once.
// The text must be a real process id: anything unreadable becomes 0, which means the caller's own
// process group and yields true.
bool processAlive(const QByteArray& pid)
{
    return kill(pid_t(pid.toLong()), 0) == 0;
}

} // namespace


// Drives the site windows with shell scripts in place of the browser helper, first through a bare
// ProcessBrowserHost and then through the whole game. QTest runs the slots in this order and calls
// each _data slot before its test. URL handlers and environment variables belong to the process,
// not to one test, so tests that set them also put them back.
class BrowserHostTest : public QObject {
    Q_OBJECT

private slots:
    void passesOnlyTheWindowName();
    void theHelperIsTheGamesOwn();
    void aCrashEmptiesTheSlotAndTheGameGoesOn_data();
    void aCrashEmptiesTheSlotAndTheGameGoesOn();
    void closeEndsARunningHelper();
    void desktopBrowserWithoutWebEngine();
    void desktopBrowserWhenTheHelperCannotStart_data();
    void desktopBrowserWhenTheHelperCannotStart();
    void aHelperThatShowsNoWindowIsEndedAndTheDesktopTakesOver_data();
    void aHelperThatShowsNoWindowIsEndedAndTheDesktopTakesOver();
    void aSlowHelperKeepsItsWindow();
    void aCrashLeavesTheMailWindowAlone();
    void theMailWindowSaysWhatItIs();
    void helperOutputStaysOutOfTheTerminal_data();
    void helperOutputStaysOutOfTheTerminal();
    void aLinkThatCannotBeOpenedSaysSo_data();
    void aLinkThatCannotBeOpenedSaysSo();
    void theOpenerGetsTheAddressEncoded_data();
    void theOpenerGetsTheAddressEncoded();

private:
    // One directory for all tests, removed with the object. Scripts and flag files of earlier
    // tests are still there when a later one runs, hence the distinct file names.
    QTemporaryDir dir;
};

// The script prints each argument it receives on a line of its own, so the file shows both their
// text and their number: a second argument would add a second line after Form1.
void BrowserHostTest::passesOnlyTheWindowName()
{
    const QString out = dir.filePath(QStringLiteral("args"));
    ProcessBrowserHost host(script(dir, QStringLiteral("echo-args"), "printf '%s\\n' \"$@\" > '" + out.toUtf8() + "'; " + kShown));
    // The spy has to exist before open, or a quick end of the helper could be missed. The script
    // reports its window before it exits, so its end is an ordinary close.
    QSignalSpy closed(&host, &BrowserHost::closed);
    host.open(siteWindow(ScreenId::Site1));
    QVERIFY(closed.wait(kPatienceMs));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Form1\n"));
}

// Plants a decoy in both places where a careless lookup would find one, asks for the path, clears
// the decoys away and checks the answer afterwards.
void BrowserHostTest::theHelperIsTheGamesOwn()
{
    // A program of that name beside the game, or on PATH, is not the game's helper.
    QTemporaryDir onPath;
    script(onPath, QStringLiteral("zelmo-browser"), "exit 0");
    // The decoy's directory goes in front of the old value, so a search of PATH would meet it
    // first.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(onPath.path()) + ':' + path);
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/zelmo-browser");
    // The copy below needs a free place, and the clean-up deletes whatever has that name. The
    // check keeps the test from removing a file that it did not put there.
    QVERIFY(!QFileInfo::exists(beside));
    QFile::copy(onPath.filePath(QStringLiteral("zelmo-browser")), beside);
    const QString helper = ProcessBrowserHost::defaultHelperPath();
    // Both decoys go before the checks: a failing QVERIFY returns from the function at once and
    // would leave the file and the changed PATH to later tests.
    QFile::remove(beside);
    qputenv("PATH", path);

    QVERIFY2(helper.endsWith(QStringLiteral("/libexec/zelmo/zelmo-browser")), qPrintable(helper));
    QVERIFY2(QFileInfo(helper).isAbsolute(), qPrintable(helper));
    QVERIFY(!helper.startsWith(onPath.path()));
    QCOMPARE_NE(QFileInfo(helper).absolutePath(), QCoreApplication::applicationDirPath());
}

void BrowserHostTest::aCrashEmptiesTheSlotAndTheGameGoesOn_data()
{
    // Each helper gets its window up first: what ends it then is no failure to start.
    QTest::addColumn<QString>("helper");
    QTest::newRow("closed by the user") << script(dir, QStringLiteral("closed"), kShown + "sleep 0.3; exit 0");
    // The shell sends the signal to itself, so the process really dies by a signal instead of
    // returning an exit code.
    QTest::newRow("crash") << script(dir, QStringLiteral("crash"), kShown + "kill -SEGV $$");
    QTest::newRow("error") << script(dir, QStringLiteral("error-later"), kShown + "exit 1");
    // The line can reach the game in two reads.
    const QByteArray line = QByteArray(kHelperWindowShown).replace("\n", "\\n");
    // The newline is escaped for printf as two characters at the very end, so a cut in the middle
    // cannot split the escape. For "zelmo-browser: window shown" plus the escape, 29 characters,
    // half is 14 and the first piece is "zelmo-browser:". The pause between the pieces keeps them
    // from arriving in one read.
    const qsizetype half = line.size() / 2;
    QTest::newRow("error after a split line")
        << script(dir, QStringLiteral("split-then-error"),
                  "printf '" + line.left(half) + "'; sleep 0.3; printf '" + line.mid(half) + "'; sleep 0.3; exit 1");
}

// Follows one site window from opening to the end of its helper, for every kind of ending in the
// table, and then opens it a second time in the same game.
void BrowserHostTest::aCrashEmptiesTheSlotAndTheGameGoesOn()
{
    QFETCH(QString, helper);
    fakes::UrlCatcher catcher;
    // From here on https addresses go to the catcher's handle slot rather than to a real browser.
    // An unwanted hand-over becomes visible as an entry in its list.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    HelperGame rig(helper);
    Composition& game = rig.game;
    game.screens.show(ScreenId::Site2);
    // The macro runs the event loop while it polls, which the game needs to notice that the
    // process has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!game.screens.exists(ScreenId::Site2), kPatienceMs);
    QVERIFY(game.screens.isVisible(ScreenId::MainMenu));
    QCOMPARE(catcher.urls, QList<QUrl>()); // the window was there: no desktop browser takes over
    game.screens.show(ScreenId::Site2); // and the link works again
    QVERIFY(game.screens.exists(ScreenId::Site2));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// The exec makes sleep take over the shell's process, so ending the helper ends the sleep too and
// leaves no orphan. The script never reports a window, so close has to work on a helper that is
// still starting.
void BrowserHostTest::closeEndsARunningHelper()
{
    ProcessBrowserHost host(script(dir, QStringLiteral("linger"), "exec sleep 60"));
    host.open(siteWindow(ScreenId::Site2));
    QTRY_VERIFY_WITH_TIMEOUT(host.isOpen(), kPatienceMs);
    QElapsedTimer timer;
    timer.start();
    host.close();
    // Checked with no event loop in between: the host must count as closed by the time close
    // returns.
    QVERIFY(!host.isOpen());
    // Ended, not waited for: the helper would sleep on for a minute.
    QVERIFY(timer.elapsed() < 30000);
}

// This host has no process to watch. The address must have been handed over when open returns,
// while closed has to come later from the event loop: the spy's wait counts only signals that
// arrive after it begins.
void BrowserHostTest::desktopBrowserWithoutWebEngine()
{
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    DesktopBrowserHost host;
    QSignalSpy closed(&host, &BrowserHost::closed);
    host.open(siteWindow(ScreenId::Site1));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(siteWindow(ScreenId::Site1).url)});
    QVERIFY(closed.wait(kPatienceMs));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void BrowserHostTest::desktopBrowserWhenTheHelperCannotStart_data()
{
    QTest::addColumn<QString>("helper");
    QTest::newRow("not installed") << dir.filePath(QStringLiteral("no-such-helper"));
    // The script helper sets the execute bit, so it is taken away again here. The file exists and
    // is readable, which separates this row from the one before it.
    const QString plain = script(dir, QStringLiteral("not-executable"), "exit 0");
    QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTest::newRow("not executable") << plain;
    // An interpreter that is not there: the system refuses to run it.
    QTest::newRow("fails to start") << script(dir, QStringLiteral("broken"), "exit 0", "/nonexistent/interpreter");
    // It runs, and ends before its window is up: a library missing, no display, run as root.
    QTest::newRow("exits at once with an error")
        << script(dir, QStringLiteral("exit-at-once"), "echo 'error while loading shared libraries' >&2; exit 127");
    // Even a clean exit code counts as a failed start here, because what decides is whether the
    // window was reported, not how the process ended.
    QTest::newRow("exits at once with no error") << script(dir, QStringLiteral("leave-at-once"), "exit 0");
    QTest::newRow("crashes before its window is up") << script(dir, QStringLiteral("crash-at-once"), "kill -ABRT $$");
}

// The counterpart of the crash test: here no window was ever reported, so the address must reach
// the desktop's browser, once for each click.
void BrowserHostTest::desktopBrowserWhenTheHelperCannotStart()
{
    QFETCH(QString, helper);
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    HelperGame rig(helper);
    Composition& game = rig.game;
    game.screens.show(ScreenId::Site2);
    // The window's place must be free again before the second click below, or that click would
    // meet the old window instead of starting a new attempt.
    QTRY_VERIFY_WITH_TIMEOUT(!game.screens.exists(ScreenId::Site2), kPatienceMs);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(siteWindow(ScreenId::Site2).url)});
    QCOMPARE(game.screens.isVisible(ScreenId::MainMenu), true);
    game.screens.show(ScreenId::Site2); // each click hands the site over again
    QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 2, kPatienceMs);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void BrowserHostTest::aHelperThatShowsNoWindowIsEndedAndTheDesktopTakesOver_data()
{
    // Each helper notes its process id, one line a start, and then never puts its window up.
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("starts");
    // The row name doubles as the script's file name and may hold spaces, which is why the path
    // inside the script is quoted. Since each script goes on with exec, the id it wrote stays that
    // of the sleeping process.
    const auto row = [this](const char* name, const QByteArray& then) {
        // Every row has its own file of starts, so that the counts of one row do not add to
        // another's.
        const QString starts = dir.filePath(QStringLiteral("%1.starts").arg(QString::fromLatin1(name)));
        QTest::newRow(name) << script(dir, QString::fromLatin1(name), "echo $$ >> '" + starts.toUtf8() + "'; " + then) << starts;
    };
    row("sleeps", "exec sleep 600");
    // The second line is a mere beginning of the real report, so a comparison that accepts a
    // prefix or any output at all would wrongly take the window as shown.
    row("talks of other things", "echo 'GPU process starting'; echo 'zelmo-browser: window'; exec sleep 600");
    // An ignored signal stays ignored across exec, so the sleep is deaf to SIGTERM as well and has
    // to be killed outright.
    row("deaf to a polite end", "trap '' TERM; exec sleep 600");
}

// Checks three things on each click: the address goes to the desktop, the helper is started
// exactly once, and its process is really gone afterwards.
void BrowserHostTest::aHelperThatShowsNoWindowIsEndedAndTheDesktopTakesOver()
{
    QFETCH(QString, helper);
    QFETCH(QString, starts);
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    // A time-out that the test can wait for; the game's own is longer.
    HelperGame rig(helper, std::chrono::milliseconds(300));
    Composition& game = rig.game;
    const QUrl site(siteWindow(ScreenId::Site2).url);

    game.screens.show(ScreenId::Site2);
    QTRY_COMPARE_WITH_TIMEOUT(catcher.urls, QList<QUrl>{site}, kPatienceMs);
    // Not polled: once the address has been handed over, the window's place must already be empty.
    QVERIFY(!game.screens.exists(ScreenId::Site2));
    QVERIFY(game.screens.isVisible(ScreenId::MainMenu));
    QTRY_COMPARE_WITH_TIMEOUT(linesOf(starts).size(), 1, kPatienceMs);
    const QByteArray first = linesOf(starts).front();
    // The process may outlive the hand-over a little, for instance while a polite request to end
    // goes unheard, so its death is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(first), kPatienceMs);

    // The next click tries the helper again.
    game.screens.show(ScreenId::Site2);
    QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 2, kPatienceMs);
    // Two lines after two clicks: a failed start is not retried behind the player's back.
    QCOMPARE(linesOf(starts).size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(linesOf(starts).back()), kPatienceMs);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// The script reports its window after three seconds. From then on the start time-out must no
// longer apply, which shows only if the test waits beyond it.
void BrowserHostTest::aSlowHelperKeepsItsWindow()
{
    // Slower than any helper on an idle machine, and well inside the game's time-out.
    const QString slow = script(dir, QStringLiteral("slow"), "sleep 3; " + kShown + "exec sleep 600");
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    HelperGame rig(slow);
    Composition& game = rig.game;
    QElapsedTimer sinceStart;
    // Started before the window is opened, so the time already spent can be taken off the wait
    // below and the test does not run longer than it must.
    sinceStart.start();
    game.screens.show(ScreenId::Site2);
    // The host is made during show itself, so it can be watched from the start.
    QCOMPARE(rig.hosts.size(), 1u);
    QSignalSpy closed(rig.hosts.front().data(), &BrowserHost::closed);

    // Past the game's time-out, and then some: the window stays, and nothing goes to the desktop.
    const qint64 past = std::chrono::milliseconds(kHelperStartTimeout).count() + 2000 - sinceStart.elapsed();
    // A wait that returns false is the success here: no close came in the whole span. With 40 ms
    // gone, the span is the time-out plus 1960 ms, which ends two seconds past the time-out
    // counted from the start.
    QVERIFY(!closed.wait(int(past)));
    QVERIFY(game.screens.isVisible(ScreenId::Site2));
    QCOMPARE(catcher.urls, QList<QUrl>());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// The site is opened from the About window, which is then hidden, and the mail window follows. The
// end of the helper must then remove the site window and leave the rest as it is.
void BrowserHostTest::aCrashLeavesTheMailWindowAlone()
{
    // The helper crashes once the test says so, after the e-mail link.
    const QString flag = dir.filePath(QStringLiteral("crash-now"));
    const QString crashing =
        script(dir, QStringLiteral("crash-later"), kShown + "while [ ! -e '" + flag.toUtf8() + "' ]; do sleep 0.05; done; kill -SEGV $$");
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
    HelperGame rig(crashing);
    Composition& game = rig.game;
    game.screens.hide(ScreenId::MainMenu);
    game.screens.show(ScreenId::About);
    game.screens.show(ScreenId::Site1);
    game.screens.hide(ScreenId::About);
    game.screens.show(ScreenId::Mail);
    QTRY_VERIFY_WITH_TIMEOUT(game.screens.isVisible(ScreenId::Site1), kPatienceMs);
    // Opening for writing creates the empty file, and its existence alone is the signal; the
    // script looks for it every 0.05 seconds.
    QFile crashNow(flag);
    QVERIFY(crashNow.open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(!game.screens.exists(ScreenId::Site1), kPatienceMs);
    // Delivers what the closing may have left in the event queue, so that a late effect on the
    // other windows would show in the checks below.
    QCoreApplication::processEvents();
    QVERIFY(game.screens.isVisible(ScreenId::Mail));
    // True while the mail window is visible, so that window does not count as a form screen, and
    // neither the menu nor About has been brought back.
    QVERIFY(!game.screens.anyFormScreenVisible());
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void BrowserHostTest::theMailWindowSaysWhatItIs()
{
    // Its caption is empty by design; a screen reader hears a window, and what it did.
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
    MailWindow mail;
    // The handler above has to be in place first, since a mailto address opened here would
    // otherwise start a real mail program.
    mail.showScreen();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&mail);
    QCOMPARE(window->role(), QAccessible::Window);
    // Trimmed because a name of blanks would be as silent to a screen reader as none.
    QVERIFY(!window->text(QAccessible::Name).trimmed().isEmpty());
    // The fragment is the stem of a Russian word for mail, without its ending, so the sentence
    // around it may change its grammar.
    QVERIFY(window->text(QAccessible::Description).contains(QStringLiteral("почтов")));
    QCOMPARE(mail.windowTitle(), QString());
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void BrowserHostTest::helperOutputStaysOutOfTheTerminal_data()
{
    QTest::addColumn<bool>("debugging");
    QTest::newRow("as played") << false;
    QTest::newRow("ZELMO_BROWSER_OUTPUT set") << true;
}

// The helper talks on both output streams, and the same script runs in both rows. The environment
// variable alone decides whether that text reaches the game's own streams.
void BrowserHostTest::helperOutputStaysOutOfTheTerminal()
{
    QFETCH(bool, debugging);
    if (debugging)
        qputenv("ZELMO_BROWSER_OUTPUT", "1");
    else
        qunsetenv("ZELMO_BROWSER_OUTPUT");
    const QString talker =
        script(dir, QStringLiteral("talker"), kShown + "echo 'Sandboxing disabled by user.' >&2; echo 'GPU process' ");

    // Kept outside the lambda so that the result is checked after the streams are restored; a
    // failure reported during the capture would go into the file.
    bool finished = false;
    const QByteArray said = terminalDuring(dir, [&] {
        // The host is made inside the capture, so the process it starts inherits the redirected
        // descriptors, and it is destroyed before they are switched back.
        ProcessBrowserHost host(talker);
        QSignalSpy closed(&host, &BrowserHost::closed);
        host.open(siteWindow(ScreenId::Site1));
        finished = closed.wait(kPatienceMs);
    });
    qunsetenv("ZELMO_BROWSER_OUTPUT");

    QVERIFY(finished);
    if (debugging) {
        QVERIFY2(said.contains("Sandboxing disabled by user.") && said.contains("GPU process"), said.constData());
    } else {
        // Entirely empty, so the line that reports the window must not leak out either.
        QCOMPARE(said, QByteArray());
    }
}

void BrowserHostTest::aLinkThatCannotBeOpenedSaysSo_data()
{
    // The desktop's opener, as xdg-open is called: with the address alone.
    QTest::addColumn<ScreenId>("link");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("debugging"); // ZELMO_BROWSER_OUTPUT set
    // The opener complains on standard error and echoes its first argument on standard output, so
    // that captured text shows both streams and the address it was given.
    const QByteArray noise = "echo 'xdg-open: no method available for opening' >&2; echo \"$1\"; ";
    const QString opens = script(dir, QStringLiteral("opens"), noise + "exit 0");
    // The opener does start here and fails by its exit code, unlike the absent one, which cannot
    // start at all. The player must be told in both cases.
    const QString fails = script(dir, QStringLiteral("fails"), noise + "exit 3");
    const QString absent = dir.filePath(QStringLiteral("absent"));
    QTest::newRow("a browser takes it") << ScreenId::Site2 << opens << true << false;
    QTest::newRow("no browser behind xdg-open") << ScreenId::Site2 << fails << false << false;
    QTest::newRow("no xdg-open") << ScreenId::Site2 << absent << false << false;
    QTest::newRow("a mail program takes it") << ScreenId::Mail << opens << true << false;
    QTest::newRow("mail, no xdg-open") << ScreenId::Mail << absent << false << false;
    QTest::newRow("a browser takes it, debugging") << ScreenId::Site2 << opens << true << true;
    QTest::newRow("no browser behind xdg-open, debugging") << ScreenId::Site2 << fails << false << true;
}

// Opens one link through a scripted opener and compares three things: the number of messages, what
// reached the terminal, and whether the message names the address.
void BrowserHostTest::aLinkThatCannotBeOpenedSaysSo()
{
    QFETCH(ScreenId, link);
    QFETCH(QString, opener);
    QFETCH(bool, opened);
    QFETCH(bool, debugging);
    if (debugging)
        qputenv("ZELMO_BROWSER_OUTPUT", "1");
    else
        qunsetenv("ZELMO_BROWSER_OUTPUT");
    const QString address = link == ScreenId::Mail ? QString::fromUtf8(settings::MailUrl) : siteWindow(link).url;
    // The whole game with no helper to run: the site link goes to the desktop.
    HelperGame rig(dir.filePath(QStringLiteral("no-helper")));
    const QString ran = dir.filePath(QStringLiteral("opener-ran"));
    QFile::remove(ran);
    const QByteArray said = terminalDuring(dir, [&] {
        // It reports to the same fake messages as the game, so one count covers whatever either of
        // them shows.
        DesktopLinks links(rig.messages, opener);
        if (link == ScreenId::Mail) {
            rig.game.screens.hide(ScreenId::MainMenu);
            rig.game.screens.show(ScreenId::Mail);
        } else {
            rig.game.screens.show(link);
            // With no helper to run, the site window closes again once its address has been handed
            // to the desktop.
            QTRY_VERIFY_WITH_TIMEOUT(!rig.game.screens.exists(link), kPatienceMs);
        }
        // The opener has had its time to answer: its process is done.
        QTRY_VERIFY_WITH_TIMEOUT(links.findChildren<QProcess*>().isEmpty(), kPatienceMs);
        // Exactly one message on failure and none on success, counted after the opener's process
        // object is gone, so its outcome is already known.
        QCOMPARE(rig.messages.shown.size(), opened ? 0u : 1u);
    });
    qunsetenv("ZELMO_BROWSER_OUTPUT");
    // An opener that does not exist can print nothing, so its rows expect silence whatever the
    // variable says.
    if (debugging && QFileInfo::exists(opener)) {
        QVERIFY2(said.contains("xdg-open: no method available") && said.contains(address.toUtf8()), said.constData());
    } else {
        QCOMPARE(said, QByteArray());
    }
    if (link != ScreenId::Mail)
        QVERIFY(rig.game.screens.isVisible(ScreenId::MainMenu));
    if (!opened) {
        const QString text = QString::fromStdString(rig.messages.shown[0].text);
        QVERIFY2(text.contains(address), qPrintable(text));
    }
}

void BrowserHostTest::theOpenerGetsTheAddressEncoded_data()
{
    // What the desktop's opener must get: a character that a shell, a mail
    // program or a browser would split or take for the end goes percent-encoded.
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<QByteArray>("argument");
    QTest::newRow("a space") << QUrl(QStringLiteral("https://play.zelmo.test/new game")) << QByteArray("https://play.zelmo.test/new%20game");
    QTest::newRow("a quote") << QUrl(QStringLiteral("https://play.zelmo.test/say\"hi\"")) << QByteArray("https://play.zelmo.test/say%22hi%22");
    // Non-Latin letters go as the bytes of their UTF-8 form: the first letter, U+0438, is D0 B8
    // and becomes %D0%B8.
    QTest::newRow("Cyrillic") << QUrl(QStringLiteral("https://play.zelmo.test/игра"))
                              << QByteArray("https://play.zelmo.test/%D0%B8%D0%B3%D1%80%D0%B0");
    // Just the space and the quotes inside the subject are encoded, along with the Cyrillic; the
    // at sign, the question mark and the equals sign keep their meaning in the address and stay as
    // they are.
    QTest::newRow("mail, a space and a quote") << QUrl(QStringLiteral("mailto:team@mail.zelmo.example?subject=Привет \"Зорвинка\""))
                                               << QByteArray("mailto:team@mail.zelmo.example?subject=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82%20%22"
                                                             "%D0%97%D0%BE%D1%80%D0%B2%D0%B8%D0%BD%D0%BA%D0%B0%22");
}

// Sends the address through QDesktopServices, as the program's links go, so the check covers the
// whole way to the opener's argument list.
void BrowserHostTest::theOpenerGetsTheAddressEncoded()
{
    QFETCH(QUrl, link);
    QFETCH(QByteArray, argument);
    const QString got = dir.filePath(QStringLiteral("argument"));
    // Removed first, or an opener that never ran could pass on the file of the previous row.
    QFile::remove(got);
    const QString opener = script(dir, QStringLiteral("records"), "printf '%s\\n' \"$@\" > '" + got.toUtf8() + "'");
    fakes::FakeMessages messages;
    DesktopLinks links(messages, opener);
    QVERIFY(QDesktopServices::openUrl(link));
    QTRY_VERIFY_WITH_TIMEOUT(links.findChildren<QProcess*>().isEmpty(), kPatienceMs);
    // The script prints one line per argument, so a single equal line also proves that the address
    // was not split in two.
    QCOMPARE(linesOf(got), QByteArrayList{argument});
    QCOMPARE(messages.shown.size(), 0u);
}

// This variant of the main function creates a QApplication, which the windows and the
// accessibility query need.
QTEST_MAIN(BrowserHostTest)
#include "browser_host_test.moc"
