// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/composition.h"
#include "engine/system_sources.h"
#include "fakes/engine_fakes.h"
#include "fakes/url_catcher.h"
#include "shell/process_browser_host.h"
#include "shell/site_windows.h"

using namespace zelmo;

namespace {

// A stand-in helper: a shell script that does what the test needs of it.
QString Script(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body + "\n") < 0)
        qFatal("cannot write %s", qPrintable(path));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace


class BrowserHostTest : public QObject {
    Q_OBJECT

private slots:
    void passesOnlyTheWindowName();
    void aCrashEmptiesTheSlotAndTheGameGoesOn();
    void closeEndsARunningHelper();
    void desktopBrowserWithoutWebEngine();

private:
    QTemporaryDir dir;
};

void BrowserHostTest::passesOnlyTheWindowName()
{
    const QString out = dir.filePath(QStringLiteral("args"));
    ProcessBrowserHost host(Script(dir, QStringLiteral("echo-args"), "printf '%s\\n' \"$@\" > '" + out.toUtf8() + "'"));
    QSignalSpy closed(&host, &BrowserHost::closed);
    host.Open(SiteWindow(ScreenId::Form1));
    QVERIFY(closed.wait(10000));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Form1\n"));
}

void BrowserHostTest::aCrashEmptiesTheSlotAndTheGameGoesOn()
{
    const QString crashing = Script(dir, QStringLiteral("crash"), "kill -SEGV $$");
    fakes::FakeMessages messages;
    SystemRandom random;
    fakes::FixedClock clock;
    Composition game(messages, random, clock, [crashing] { return std::make_unique<ProcessBrowserHost>(crashing); });
    game.Start();
    game.screens.Show(ScreenId::Form2);
    QTRY_VERIFY_WITH_TIMEOUT(!game.screens.Exists(ScreenId::Form2), 10000);
    QVERIFY(game.screens.IsVisible(ScreenId::UserForm1));
    game.screens.Show(ScreenId::Form2); // and the link works again
    QVERIFY(game.screens.Exists(ScreenId::Form2));
}

void BrowserHostTest::closeEndsARunningHelper()
{
    ProcessBrowserHost host(Script(dir, QStringLiteral("linger"), "exec sleep 60"));
    host.Open(SiteWindow(ScreenId::Form2));
    QTRY_VERIFY(host.IsOpen());
    QElapsedTimer timer;
    timer.start();
    host.Close();
    QVERIFY(!host.IsOpen());
    QVERIFY(timer.elapsed() < 5000);
}

void BrowserHostTest::desktopBrowserWithoutWebEngine()
{
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
    DesktopBrowserHost host;
    QSignalSpy closed(&host, &BrowserHost::closed);
    host.Open(SiteWindow(ScreenId::Form1));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(SiteWindow(ScreenId::Form1).url)});
    QVERIFY(closed.wait(1000));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

QTEST_MAIN(BrowserHostTest)
#include "browser_host_test.moc"
