// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Starts the real browser helper on a local page, under the X server that the
// test set-up starts, and waits until the page has loaded.
#include <QProcess>
#include <QTest>

#include "shell/settings.h"

class BrowserSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void loadsALocalPageAndEndsWithItsParent();
};

void BrowserSmokeTest::loadsALocalPageAndEndsWithItsParent()
{
    QProcess helper;
    // Its report comes on standard output; what the web engine says on standard
    // error goes to the test's own log, where a pipe nobody reads cannot fill and stall it.
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.setProgram(QStringLiteral(ZELMO_BROWSER_HELPER));
    helper.setArguments({QStringLiteral("--report-load"), QStringLiteral("--url"),
                         QStringLiteral("data:text/html,<title>Zelmo</title><p>Зорвинка</p>"), QStringLiteral("Form2")});
    helper.start();
    QVERIFY(helper.waitForStarted(10000));

    QByteArray report;
    QTRY_VERIFY_WITH_TIMEOUT((report += helper.readAllStandardOutput()).contains('\n'), 90000);
    QCOMPARE(report.trimmed(), "loaded: ok; window: 312x213 \"" + QByteArray(zelmo::settings::Site2Title) + "\"; browser: -8,0 801x577");

    // The game's end of the helper's input closing is how the helper learns that the game is gone.
    helper.closeWriteChannel();
    QVERIFY(helper.waitForFinished(20000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
}

QTEST_GUILESS_MAIN(BrowserSmokeTest)
#include "browser_smoke_test.moc"
