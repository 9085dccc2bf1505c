// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The site link: time from the click to the site window on screen, the game's
// own peak memory before and while the window is open, and what a second
// click on the open link costs. Run under an X server (bench/run-link).
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/composition.h"
#include "app/run.h"
#include "bench/proc_status.h"
#include "shell/settings.h"
#include "tests/support/names.h"

namespace {

bool siteWindowMapped(const QString& title)
{
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    tree.waitForFinished();
    return tree.readAllStandardOutput().contains(("\"" + title + "\"").toUtf8());
}

qint64 medianClickNs(QWidget* target)
{
    std::vector<qint64> samples;
    for (int i = 0; i < 101; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(target, Qt::LeftButton);
        samples.push_back(timer.nsecsElapsed());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    return zelmo::runZelmo(argc, argv, [](zelmo::Composition& game) {
        QTimer::singleShot(500, [&game] {
            QWidget* menu = game.screens.instance(zelmo::ScreenId::MainMenu).localWindow();
            auto* link = menu->findChild<QWidget*>(QLatin1String(zelmo::names::menu.siteLink.objectName));
            const long before = procStatusKiB("VmHWM");
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(link, Qt::LeftButton);
            const qint64 clickNs = clock.nsecsElapsed();
            while (!siteWindowMapped(QString::fromUtf8(zelmo::settings::Site2Title)) && clock.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qint64 shownMs = clock.elapsed();
            if (!siteWindowMapped(QString::fromUtf8(zelmo::settings::Site2Title))) {
                std::fprintf(stderr, "link_bench: no site window within a minute of the click\n");
                QCoreApplication::exit(1);
                return;
            }
            // Let the page settle, then measure the open window and a second click.
            QTest::qWait(2000);
            const long during = procStatusKiB("VmHWM");
            // Further clicks on the open link, against clicks on the title label, which does nothing.
            const qint64 secondNs = medianClickNs(link);
            const qint64 baselineNs = medianClickNs(menu->findChild<QWidget*>(QLatin1String(zelmo::names::menu.title.objectName)));

            std::printf("link click to site window on screen: %lld ms (the click handler itself: %.2f ms)\n", shownMs, clickNs / 1e6);
            std::printf("game peak RSS: before %.1f MiB, with the site window open %.1f MiB, ratio %.3f\n", before / 1024.0,
                        during / 1024.0, double(during) / double(before));
            std::printf("further clicks on the open link: %.1f us, a click on a label that does nothing: %.1f us, ratio %.2f (median of 101)\n",
                        secondNs / 1e3, baselineNs / 1e3, double(secondNs) / double(baselineNs));
            std::fflush(stdout);
            game.screens.endProgram();
        });
    });
}
