// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Starts the real browser helper under the X server that the test set-up
// starts, and waits for its report on the page it was sent to.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "shell/settings.h"
#include "support/names.h"
#include "support/patience.h"

using zelmo::ScreenId;
using zelmo::test::kPatienceMs;
namespace names = zelmo::names;

namespace {

// A local address where nothing listens: the port was free a moment ago.
QString refusingAddress()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (probe < 0 || bind(probe, reinterpret_cast<sockaddr*>(&address), length) != 0
        || getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        qFatal("no free local port");
    close(probe);
    return QStringLiteral("http://127.0.0.1:%1/").arg(ntohs(address.sin_port));
}

} // namespace

class BrowserSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void reportsItsWindowAndEndsWithItsParent_data();
    void reportsItsWindowAndEndsWithItsParent();
};

void BrowserSmokeTest::reportsItsWindowAndEndsWithItsParent_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("language"); // the desktop's
    QTest::addColumn<QByteArray>("report"); // how the first line of it begins

    const QString page = QStringLiteral("data:text/html,<title>Zelmo</title><p>Зорвинка</p>");
    const QStringList load{QStringLiteral("--report-load"), QStringLiteral("--url"), page};
    QTest::newRow("first site") << QString::fromLatin1(names::window(ScreenId::Site1).objectName) << load << "C"
                                << "loaded: ok; window: 312x213 \"" + QByteArray(zelmo::settings::Site1Title)
            + "\"; browser: 0,0 793x577; cursor: arrow";
    QTest::newRow("second site") << QString::fromLatin1(names::window(ScreenId::Site2).objectName) << load << "C"
                                 << "loaded: ok; window: 312x213 \"" + QByteArray(zelmo::settings::Site2Title)
            + "\"; browser: -8,0 801x577; cursor: globe";

    // The web engine's own page and menu speak Russian on any desktop.
    const QStringList text{QStringLiteral("--report-text"), QStringLiteral("--url"), refusingAddress()};
    const QByteArray russian("menu: Назад, Перезагрузить, Копировать; text: Не удается получить доступ к сайту");
    for (const char* language : {"C", "en_US.UTF-8", "de_DE.UTF-8"})
        QTest::addRow("site not reached, %s", language) << QString::fromLatin1(names::window(ScreenId::Site1).objectName) << text << language << russian;
}

void BrowserSmokeTest::reportsItsWindowAndEndsWithItsParent()
{
    QFETCH(QString, window);
    QFETCH(QStringList, options);
    QFETCH(QString, language);
    QFETCH(QByteArray, report);

    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.insert(QString::fromLatin1(name), language);
    helper.setProcessEnvironment(environment);
    // Its report comes on standard output; what the web engine says on standard
    // error goes to the test's own log, where a pipe nobody reads cannot fill and stall it.
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.setProgram(QStringLiteral(ZELMO_BROWSER_PROBE));
    helper.setArguments(options << window);
    helper.start();
    QVERIFY(helper.waitForStarted(kPatienceMs));

    // First the line that tells the game that the window is up, then the report.
    const QByteArray shown("zelmo-browser: window shown\n");
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += helper.readAllStandardOutput()).indexOf('\n', shown.size()) > 0, kPatienceMs);
    QVERIFY2(said.startsWith(shown), said.constData());
    const QByteArray line = said.mid(shown.size(), said.indexOf('\n', shown.size()) - shown.size());
    QVERIFY2(line.startsWith(report), line.constData());

    // The game's end of the helper's input closing is how the helper learns that the game is gone.
    helper.closeWriteChannel();
    QVERIFY(helper.waitForFinished(kPatienceMs));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
}

QTEST_GUILESS_MAIN(BrowserSmokeTest)
#include "browser_smoke_test.moc"
