// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The game board's cost, in the game exactly as main() starts it: its first
// show against a later one, and the resident memory that it adds to the menu's.
// Prints one line of names and values: milliseconds and kilobytes.
// bench/run-board runs it in fresh processes, at each scale a desktop offers.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/composition.h"
#include "app/run.h"
#include "bench/proc_status.h"
#include "shell/pictures/catalogue.h"
#include "tests/support/names.h"

namespace {

using zelmo::ScreenId;

// Lets the event loop run, so that deferred work is done before a reading.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until a window's first frame after `act` is on the screen.
class FrameWaiter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // After the paint and the flush that follow this event, and until the
            // display server has drawn what was flushed: a window whose first
            // paint is followed by another (the board's caret, once it has the
            // focus) waits for that anyway, and a bare window would not.
            QTimer::singleShot(0, &loop, [this] {
                QGuiApplication::sync();
                loop.quit();
            });
        }
        return false;
    }
    bool painted = false;
    QEventLoop loop;
};

QWidget* window(zelmo::Composition& game, ScreenId id)
{
    return game.screens.instance(id).localWindow();
}

QAbstractButton* button(zelmo::Composition& game, const zelmo::names::Control& control)
{
    return window(game, control.screen)->findChild<QAbstractButton*>(QString::fromLatin1(control.objectName));
}

// The CPU time that the display server has spent so far, in milliseconds, read
// from the process that ZELMO_BENCH_SERVER_PID names; 0 without it.
double serverCpuMs()
{
    static const QByteArray pid = qgetenv("ZELMO_BENCH_SERVER_PID");
    QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(QString::fromLatin1(pid)));
    if (pid.isEmpty() || !schedstat.open(QIODevice::ReadOnly))
        return 0;
    return schedstat.readAll().split(' ').first().toDouble() / 1e6;
}

// A first show's time, and the display server's CPU time within it.
struct Shown {
    double ms = 0;
    double serverMs = 0;
};

// From the menu's "Новая игра" to the board's first frame: the time, and the display server's CPU time in it.
Shown showBoard(zelmo::Composition& game)
{
    FrameWaiter waiter;
    const double server = serverCpuMs();
    QElapsedTimer timer;
    timer.start();
    button(game, zelmo::names::menu.newGameButton)->click();
    window(game, ScreenId::GameBoard)->installEventFilter(&waiter);
    if (!waiter.painted)
        waiter.loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    window(game, ScreenId::GameBoard)->removeEventFilter(&waiter);
    return {ms, serverCpuMs() - server};
}

// Apart, so that callgrind's --toggle-collect=*FirstShow* can count it alone.
[[gnu::noinline]] Shown firstShow(zelmo::Composition& game)
{
    return showBoard(game);
}

void backToMenu(zelmo::Composition& game)
{
    FrameWaiter waiter;
    window(game, ScreenId::MainMenu)->installEventFilter(&waiter);
    button(game, zelmo::names::board.exitButton)->click();
    if (!waiter.painted)
        waiter.loop.exec();
    window(game, ScreenId::MainMenu)->removeEventFilter(&waiter);
}

// The baseline: a bare window of the board's size and place, whose first show
// pays for a new native window and its backing store, as the board's does.
Shown showBare(QWidget& window)
{
    FrameWaiter waiter;
    window.installEventFilter(&waiter);
    const double server = serverCpuMs();
    QElapsedTimer timer;
    timer.start();
    window.show();
    if (!waiter.painted)
        waiter.loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    window.removeEventFilter(&waiter);
    return {ms, serverCpuMs() - server};
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void measure(zelmo::Composition& game)
{
    settle(300);
    const long menuRss = procStatusKiB("VmRSS");
    const Shown first = firstShow(game);
    // One guess scored, as a player would have it.
    auto* inp = window(game, ScreenId::GameBoard)->findChild<QLineEdit*>(QLatin1String(zelmo::names::board.entryBox.objectName));
    inp->setFocus();
    inp->setText(QStringLiteral("1234"));
    emit inp->textEdited(inp->text());
    emit inp->returnPressed();
    settle(300);
    const long boardRss = procStatusKiB("VmRSS");

    std::vector<double> later;
    for (int i = 0; i < 7; ++i) {
        backToMenu(game);
        settle(20);
        later.push_back(showBoard(game).ms);
        settle(20);
    }
    backToMenu(game);

    QWidget bare;
    bare.setFixedSize(window(game, ScreenId::GameBoard)->size());
    bare.move(window(game, ScreenId::GameBoard)->pos());
    const Shown bareFirst = showBare(bare);
    std::vector<double> bareLater;
    for (int i = 0; i < 7; ++i) {
        bare.hide();
        settle(20);
        bareLater.push_back(showBare(bare).ms);
    }
    // The board's own pixels at 1x, 4 bytes each: its window's and its whole picture's.
    const QSize board = window(game, ScreenId::GameBoard)->size(), picture = zelmo::pictures::boardPicture.size;
    const long ownPixels = 4L * (board.width() * board.height() + picture.width() * picture.height());
    std::printf("first %.2f first_server %.2f later %.2f bare_first %.2f bare_first_server %.2f bare_later %.2f "
                "menu_rss %ld board_rss %ld own_pixels %ld\n",
                first.ms, first.serverMs, median(later), bareFirst.ms, bareFirst.serverMs, median(bareLater), menuRss,
                boardRss, ownPixels);
    std::fflush(stdout);
    QApplication::exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    return zelmo::runZelmo(argc, argv, [](zelmo::Composition& game) {
        QTimer::singleShot(0, [&game] { measure(game); });
    });
}
