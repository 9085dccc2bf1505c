// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The version that the running game reports is the one that the manual
// pages, the metainfo and the Windows version record state, as this build
// wrote them (the packages' changelog is checked with the packages); and
// --version and --help print and end the game with no display to open.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "app/run.h"

class VersionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void filesStateTheGamesVersion_data();
    void filesStateTheGamesVersion();
    void informationOptionsPrintAndExit_data();
    void informationOptionsPrintAndExit();

private:
    QString version_;
};

void VersionTest::initTestCase()
{
    // The game itself, started and stopped before its event loop does anything.
    int argc = 1;
    char name[] = "zelmo";
    char* argv[] = {name, nullptr};
    zelmo::runZelmo(argc, argv, [this](zelmo::Composition&) {
        version_ = QCoreApplication::applicationVersion();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    QVERIFY(!version_.isEmpty());
}

void VersionTest::filesStateTheGamesVersion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("numbers");
    QTest::newRow("manual page") << "packaging/zelmo.6" << R"re(^\.TH ZELMO 6 "[^"]*" "Zelmo ([^"]+)")re" << false;
    QTest::newRow("Russian manual page") << "packaging/zelmo.ru.6" << R"re(^\.TH ZELMO 6 "[^"]*" "Zelmo ([^"]+)")re" << false;
    QTest::newRow("metainfo") << "assets/" ZELMO_APP_ID ".metainfo.xml" << R"re(<release version="([^"]+)")re" << false;
    QTest::newRow("FileVersion") << "assets/zelmo.rc" << R"re(VALUE "FileVersion", "([^"]+)")re" << false;
    QTest::newRow("ProductVersion") << "assets/zelmo.rc" << R"re(VALUE "ProductVersion", "([^"]+)")re" << false;
    QTest::newRow("FILEVERSION") << "assets/zelmo.rc" << R"re(^FILEVERSION (\S+)$)re" << true;
    QTest::newRow("PRODUCTVERSION") << "assets/zelmo.rc" << R"re(^PRODUCTVERSION (\S+)$)re" << true;
}

void VersionTest::filesStateTheGamesVersion()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    QFETCH(bool, numbers);
    QFile in(QStringLiteral(ZELMO_BINARY_DIR "/") + file);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(in.fileName()));
    const QString text = QString::fromUtf8(in.readAll());
    // Multiline lets ^ and $ match at each line. The first hit counts, so in the changelog the
    // topmost zelmo entry is compared.
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    QVERIFY(expression.isValid());
    const QRegularExpressionMatch match = expression.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(pattern));

    QString expected = version_;
    if (numbers) {
        // The version record's four numbers: "1.00" is 1,0,0,0.
        QStringList parts;
        // toInt drops leading zeros: "1.02.3" gives 1, 2, 3, which the padding below makes
        // "1,2,3,0".
        for (const QString& part : version_.split(u'.'))
            parts << QString::number(part.toInt());
        while (parts.size() < 4)
            parts << QStringLiteral("0");
        expected = parts.join(u',');
    }
    QCOMPARE(match.captured(1), expected);
}

void VersionTest::informationOptionsPrintAndExit_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    const QString versionLine = QStringLiteral("Zelmo ") + version_ + u'\n';
    QTest::newRow("--version") << "--version" << versionLine;
    QTest::newRow("-v") << "-v" << versionLine;
    QTest::newRow("--help") << "--help" << "-v, --version";
    QTest::newRow("-h") << "-h" << "-h, --help";
}

void VersionTest::informationOptionsPrintAndExit()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    // Where the game went on to open its windows, X would have no display to give it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(ZELMO_GAME), {option});
    QVERIFY2(game.waitForFinished(60000), "the game did not end");
    const QString output = QString::fromLocal8Bit(game.readAllStandardOutput());
    QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0,
             qPrintable(QString::fromLocal8Bit(game.readAllStandardError())));
    QVERIFY2(option.startsWith(QLatin1String("-v")) ? output == expected : output.contains(expected), qPrintable(output));
}

QTEST_APPLESS_MAIN(VersionTest)
#include "version_test.moc"
