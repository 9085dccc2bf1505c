// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include "app/composition.h"
#include "engine/system_sources.h"
#include "fakes/engine_fakes.h"
#include "fakes/url_catcher.h"
#include "shell/sites/desktop_links.h"
#include "shell/sites/process_browser_host.h"
#include "shell/sites/site_windows.h"
#include "support/patience.h"

using namespace zelmo;
using test::kPatienceMs;

namespace {

// A stand-in helper: a shell script that does what the test needs of it.
QString script(const QTemporaryDir& dir, const QString& name, const QByteArray& body, const QByteArray& interpreter = "/bin/sh")
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!" + interpreter + "\n" + body + "\n") < 0)
        qFatal("cannot write %s", qPrintable(path));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// What the process writes to its own standard output and error while work runs,
// as the terminal would get it.
QByteArray terminalDuring(const QTemporaryDir& dir, const std::function<void()>& work)
{
    const QString terminal = dir.filePath(QStringLiteral("terminal"));
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
    const int file = open(QFile::encodeName(terminal).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    work();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(file);
    close(savedOut);
    close(savedErr);
    QFile out(terminal);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray("(no terminal file)");
}

// What a helper says once its window is up, as a shell command.
const QByteArray kShown = "printf '" + QByteArray(kHelperWindowShown).replace("\n", "\\n") + "'; ";

// The whole game, started, with every site window run by this helper.
struct HelperGame {
    explicit HelperGame(const QString& helper)
        : game(messages, random, clock, [helper] { return std::make_unique<ProcessBrowserHost>(helper); })
    {
        game.start();
    }
    fakes::FakeMessages messages;
    SystemRandom random;
    fakes::FixedClock clock;
    Composition game;
};

} // namespace


class BrowserHostTest : public QObject {
    Q_OBJECT

private slots:
    void passesOnlyTheWindowName();
    void aCrashEmptiesTheSlotAndTheGameGoesOn_data();
    void aCrashEmptiesTheSlotAndTheGameGoesOn();
    void closeEndsARunningHelper();
    void desktopBrowserWithoutWebEngine();
    void desktopBrowserWhenTheHelperCannotStart_data();
    void desktopBrowserWhenTheHelperCannotStart();
    void aCrashLeavesTheMailWindowAlone();
    void helperOutputStaysOutOfTheTerminal_data();
    void helperOutputStaysOutOfTheTerminal();
    void aLinkThatCannotBeOpenedSaysSo_data();
    void aLinkThatCannotBeOpenedSaysSo();

private:
    QTemporaryDir dir;
};

void BrowserHostTest::passesOnlyTheWindowName()
{
    const QString out = dir.filePath(QStringLiteral("args"));
    ProcessBrowserHost host(script(dir, QStringLiteral("echo-args"), "printf '%s\\n' \"$@\" > '" + out.toUtf8() + "'"));
    QSignalSpy closed(&host, &BrowserHost::closed);
    host.open(siteWindow(ScreenId::Site1));
    QVERIFY(closed.wait(kPatienceMs));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Form1\n"));
}

void BrowserHostTest::aCrashEmptiesTheSlotAndTheGameGoesOn_data()
{
    // Each helper gets its window up first: what ends it then is no failure to start.
    QTest::addColumn<QString>("helper");
    QTest::newRow("crash") << script(dir, QStringLiteral("crash"), kShown + "kill -SEGV $$");
    QTest::newRow("error") << script(dir, QStringLiteral("error-later"), kShown + "exit 1");
    // The line can reach the game in two reads.
    const QByteArray line = QByteArray(kHelperWindowShown).replace("\n", "\\n");
    const qsizetype half = line.size() / 2;
    QTest::newRow("error after a split line")
        << script(dir, QStringLiteral("split-then-error"),
                  "printf '" + line.left(half) + "'; sleep 0.3; printf '" + line.mid(half) + "'; sleep 0.3; exit 1");
}

void BrowserHostTest::aCrashEmptiesTheSlotAndTheGameGoesOn()
{
    QFETCH(QString, helper);
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    HelperGame rig(helper);
    Composition& game = rig.game;
    game.screens.show(ScreenId::Site2);
    QTRY_VERIFY_WITH_TIMEOUT(!game.screens.exists(ScreenId::Site2), kPatienceMs);
    QVERIFY(game.screens.isVisible(ScreenId::MainMenu));
    QCOMPARE(catcher.urls, QList<QUrl>()); // the window was there: no desktop browser takes over
    game.screens.show(ScreenId::Site2); // and the link works again
    QVERIFY(game.screens.exists(ScreenId::Site2));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void BrowserHostTest::closeEndsARunningHelper()
{
    ProcessBrowserHost host(script(dir, QStringLiteral("linger"), "exec sleep 60"));
    host.open(siteWindow(ScreenId::Site2));
    QTRY_VERIFY_WITH_TIMEOUT(host.isOpen(), kPatienceMs);
    QElapsedTimer timer;
    timer.start();
    host.close();
    QVERIFY(!host.isOpen());
    // Ended, not waited for: the helper would sleep on for a minute.
    QVERIFY(timer.elapsed() < 30000);
}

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
    const QString plain = script(dir, QStringLiteral("not-executable"), "exit 0");
    QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTest::newRow("not executable") << plain;
    // An interpreter that is not there: the system refuses to run it.
    QTest::newRow("fails to start") << script(dir, QStringLiteral("broken"), "exit 0", "/nonexistent/interpreter");
    // It runs, and ends with an error before its window is up: a library missing, no display.
    QTest::newRow("exits at once with an error")
        << script(dir, QStringLiteral("exit-at-once"), "echo 'error while loading shared libraries' >&2; exit 127");
    QTest::newRow("crashes before its window is up") << script(dir, QStringLiteral("crash-at-once"), "kill -ABRT $$");
}

void BrowserHostTest::desktopBrowserWhenTheHelperCannotStart()
{
    QFETCH(QString, helper);
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    HelperGame rig(helper);
    Composition& game = rig.game;
    game.screens.show(ScreenId::Site2);
    QTRY_VERIFY_WITH_TIMEOUT(!game.screens.exists(ScreenId::Site2), kPatienceMs);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(siteWindow(ScreenId::Site2).url)});
    QCOMPARE(game.screens.isVisible(ScreenId::MainMenu), true);
    game.screens.show(ScreenId::Site2); // each click hands the site over again
    QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 2, kPatienceMs);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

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
    QFile crashNow(flag);
    QVERIFY(crashNow.open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(!game.screens.exists(ScreenId::Site1), kPatienceMs);
    QCoreApplication::processEvents();
    QVERIFY(game.screens.isVisible(ScreenId::Mail));
    QVERIFY(!game.screens.anyFormScreenVisible());
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void BrowserHostTest::helperOutputStaysOutOfTheTerminal_data()
{
    QTest::addColumn<bool>("debugging");
    QTest::newRow("as played") << false;
    QTest::newRow("ZELMO_BROWSER_OUTPUT set") << true;
}

void BrowserHostTest::helperOutputStaysOutOfTheTerminal()
{
    QFETCH(bool, debugging);
    if (debugging)
        qputenv("ZELMO_BROWSER_OUTPUT", "1");
    else
        qunsetenv("ZELMO_BROWSER_OUTPUT");
    const QString talker = script(dir, QStringLiteral("talker"), "echo 'Sandboxing disabled by user.' >&2; echo 'GPU process' ");

    bool finished = false;
    const QByteArray said = terminalDuring(dir, [&] {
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
        QCOMPARE(said, QByteArray());
    }
}

void BrowserHostTest::aLinkThatCannotBeOpenedSaysSo_data()
{
    // The desktop's opener, as xdg-open is called: with the address alone.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("opened");
    const QByteArray noise = "echo 'xdg-open: no method available for opening' >&2; echo \"$1\" >&2; ";
    QTest::newRow("a browser takes it") << script(dir, QStringLiteral("opens"), noise + "exit 0") << true;
    QTest::newRow("no browser behind xdg-open") << script(dir, QStringLiteral("fails"), noise + "exit 3") << false;
    QTest::newRow("no xdg-open") << dir.filePath(QStringLiteral("absent")) << false;
}

void BrowserHostTest::aLinkThatCannotBeOpenedSaysSo()
{
    QFETCH(QString, opener);
    QFETCH(bool, opened);
    qunsetenv("ZELMO_BROWSER_OUTPUT");
    // The whole game with no helper to run: the site link goes to the desktop.
    HelperGame rig(dir.filePath(QStringLiteral("no-helper")));
    const QByteArray said = terminalDuring(dir, [&] {
        DesktopLinks links(rig.messages, opener);
        rig.game.screens.show(ScreenId::Site2);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.game.screens.exists(ScreenId::Site2), kPatienceMs);
        // Once the opener has answered and the game has taken its answer, which ends its process.
        QTRY_VERIFY_WITH_TIMEOUT(links.findChildren<QProcess*>().isEmpty(), kPatienceMs);
        QCOMPARE(rig.messages.shown.size(), opened ? 0u : 1u);
    });
    QCOMPARE(said, QByteArray());
    QVERIFY(rig.game.screens.isVisible(ScreenId::MainMenu));
    if (!opened) {
        const QString text = QString::fromStdString(rig.messages.shown[0].text);
        QVERIFY2(text.contains(siteWindow(ScreenId::Site2).url), qPrintable(text));
    }
}

QTEST_MAIN(BrowserHostTest)
#include "browser_host_test.moc"
