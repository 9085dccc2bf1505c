// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The game without its pictures' data file, as a broken install leaves it:
// it says once on standard error which file it could not find, and plays on,
// the board's picture box left empty.
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

#include <unistd.h>

#include "fakes/game_rig.h"
#include "shell/pictures/pictures.h"

using namespace zelmo;
using fakes::GameRig;

namespace {

// What the process writes on standard error while it lives.
class StandardErrorCatcher {
public:
    StandardErrorCatcher()
    {
        if (!file.open())
            qFatal("no temporary file");
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        dup2(file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCatcher() { restore(); }
    QByteArray said()
    {
        restore();
        file.seek(0);
        return file.readAll();
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    QTemporaryFile file;
    int saved = -1;
};

} // namespace

class PictureDataTest : public QObject {
    Q_OBJECT

private slots:
    void boardPlaysWithItsPictureBoxEmpty();
};

void PictureDataTest::boardPlaysWithItsPictureBoxEmpty()
{
    const QString missing = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("nowhere/pictures.rcc"));
    StandardErrorCatcher stderrCatcher;
    QVERIFY(!openPictureData(missing));

    GameRig rig;
    rig.click(names::menu.newGameButton);
    QWidget* board = rig.window(ScreenId::GameBoard);
    QVERIFY(QTest::qWaitForWindowExposed(board));
    QWidget* box = rig.find(names::board.picture);
    QVERIFY(box && box->isVisible());
    // Inside its 1 px border the box shows the window's colour, at any ratio.
    const QImage shown =
        board->grab(QRect(box->mapTo(board, QPoint()), box->size())).toImage().convertToFormat(QImage::Format_RGB32);
    const int border = qCeil(shown.devicePixelRatio());
    const QRgb window = box->palette().color(QPalette::Window).rgb();
    int pictured = 0;
    for (int y = border; y < shown.height() - border; ++y) {
        for (int x = border; x < shown.width() - border; ++x)
            pictured += shown.pixel(x, y) != window;
    }
    QCOMPARE(pictured, 0);
    QVERIFY(shown.pixel(0, 0) != window); // the border is still drawn

    // A guess is still scored: it lands in the history's first row.
    auto* entry = rig.find<QLineEdit>(names::board.entryBox);
    auto* firstRow = rig.find<QLineEdit>(names::board.historyRow(1));
    QVERIFY(entry && firstRow);
    QApplication::setActiveWindow(board);
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("1234"));
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY(!firstRow->text().isEmpty());

    // Said once, naming the file, and nothing else.
    const QByteArray said = stderrCatcher.said();
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains(QDir::toNativeSeparators(missing).toLocal8Bit()), said.constData());
}

QTEST_MAIN(PictureDataTest)
#include "picture_data_test.moc"
