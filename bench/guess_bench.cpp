// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// One committed guess, from the Return key to the verdict in the box, against
// the baseline of the same keys in a bare line edit that does nothing with them.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "fakes/game_rig.h"

namespace {

double medianMicroseconds(QLineEdit* edit, int rounds)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        edit->selectAll();
        QTest::keyClicks(edit, i % 2 ? QStringLiteral("1243") : QStringLiteral("5678"));
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(edit, Qt::Key_Return);
        samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = 2000;

    QLineEdit bare;
    bare.show();
    const double baseline = medianMicroseconds(&bare, rounds);

    zelmo::fakes::GameRig rig;
    rig.click(zelmo::names::menu.newGameButton);
    auto* inp = rig.find<QLineEdit>(zelmo::names::board.entryBox);
    inp->setFocus();
    double game = 0;
    // New games now and then keep the attempts within the history rows.
    for (int batch = 0; batch < 10; ++batch) {
        rig.game.engine.newGame(zelmo::kFourDigits);
        game += medianMicroseconds(inp, 25) / 10;
    }
    std::printf("one committed guess: %.1f us (median); bare line edit Return: %.1f us; ratio %.2f; frame budget 16000 us\n",
                game, baseline, game / baseline);
    return 0;
}
