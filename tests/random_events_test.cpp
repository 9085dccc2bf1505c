// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// A few thousand random clicks, keys and close requests across the form
// screens, with a fixed seed; after every step the screens and the board
// must still be in a state that a player can be in.
#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <random>

#include "fakes/game_rig.h"
#include "fakes/url_catcher.h"

using namespace zelmo;
using fakes::GameRig;

// Plays one session through a GameRig the way a player would, drawing each action from a seeded
// generator. A step finds the form that is showing, clicks, types or closes it, lets pending
// events run, and then has checkBoard compare the board's widgets and the engine's counts with the
// rules. If no form is showing, the step only closes the e-mail window, which is accepted only
// after a click on the mail link. Counters kept on the way are tested at the end, so a walk that
// reached too little fails as well.
class RandomEventsTest : public QObject {
    Q_OBJECT

private slots:
    void thousandsOfEvents();
};

namespace {

// Returns an empty string when the board is consistent, otherwise the first fault found, which the
// caller puts in its failure message.
QString checkBoard(GameRig& rig)
{
    QWidget* board = rig.window(ScreenId::GameBoard);
    // isVisibleTo asks whether the control would show if the board did, so the check also works
    // while another form is up.
    auto shown = [&](const names::Control& control) { return rig.find(control)->isVisibleTo(board); };
    const bool second = shown(names::board.previousPageButton);
    if (second == shown(names::board.nextPageButton))
        return QStringLiteral("exactly one page arrow must show");
    for (int n = 1; n <= kHistoryRows; ++n) {
        // With 13 rows to a page, say, row 14 is expected only on the second page, and a row past
        // 26 on neither.
        const bool expected = n <= 2 * names::kRowsPerPage && (n > names::kRowsPerPage) == second;
        if (shown(names::board.historyRow(n)) != expected)
            return QStringLiteral("history row %1 on the wrong page").arg(n);
    }
    for (int row = 1; row <= names::kRowsPerPage; ++row) {
        if (rig.find<QLabel>(names::board.rowLabel(row))->text() != QString::number(second ? row + names::kRowsPerPage : row))
            return QStringLiteral("row label %1 has the other page's number").arg(row);
    }
    for (const GameVariant& variant : kVariants) {
        const VariantState& s = rig.game.engine.state(variant);
        // With three digits, two bulls and two cows would be one match too many.
        if (s.cows < 0 || s.bulls < 0 || s.cows + s.bulls > variant.digits)
            return QStringLiteral("impossible counts");
    }
    return QString();
}

} // namespace

void RandomEventsTest::thousandsOfEvents()
{
    // The e-mail link hands its address to the desktop; here a catcher takes it.
    fakes::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
    GameRig rig;
    QRandomGenerator random(20261222);
    // The e-mail window is not in this list, which is why the loop can find no visible form while
    // it is open.
    const QList<ScreenId> forms{ScreenId::MainMenu, ScreenId::GameBoard, ScreenId::About, ScreenId::Options};
    bool afterMailLink = false;
    int mailWindowsClosed = 0;
    int longestGame = 0;

    for (int step = 0; step < 4000; ++step) {
        QList<ScreenId> visible;
        for (ScreenId id : forms) {
            if (rig.game.screens.isVisible(id))
                visible << id;
        }
        if (visible.isEmpty()) {
            // Only the e-mail window is left; the player closes it.
            QVERIFY2(afterMailLink, qPrintable(QStringLiteral("no screen shown at step %1").arg(step)));
            rig.window(ScreenId::Mail)->close();
            QCoreApplication::processEvents();
            afterMailLink = false;
            ++mailWindowsClosed;
            continue;
        }
        QCOMPARE(visible.size(), 1);
        QWidget* window = rig.window(visible.front());
        const bool onBoard = visible.front() == ScreenId::GameBoard;
        const int action = random.bounded(10);
        // On the board 0 to 2 click, 3 to 8 type and 9 closes; elsewhere 0 to 7 click and 8 only
        // lets events run.
        if (action < (onBoard ? 3 : 8)) {
            QList<QWidget*> targets;
            // Hidden controls and unnamed inner widgets are no targets, and neither is the menu's
            // exit button, since the walk must not end the game.
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (w->isVisibleTo(window) && !w->objectName().isEmpty() && w != rig.find(names::menu.exitButton))
                    targets << w;
            }
            QWidget* target = targets[random.bounded(qsizetype(targets.size()))];
            afterMailLink = visible.front() == ScreenId::About && target == rig.find(names::about.mailLink);
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (action < 9 && onBoard) {
            auto* inp = rig.find<QLineEdit>(names::board.entryBox);
            inp->setFocus();
            if (random.bounded(2)) {
                // Mostly a well-formed guess of three to five different digits.
                QString digits = QStringLiteral("1234567890");
                // The last character, 0, stays out of the shuffle and at most five are taken, so
                // this guess never contains a zero. Seeding from the walk's own generator keeps
                // the order repeatable.
                std::shuffle(digits.begin(), digits.end() - 1, std::mt19937(random.generate()));
                QTest::keyClicks(inp, digits.left(random.bounded(3, 6)));
            } else {
                static const char* const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", " ", "-", ",", "a"};
                for (int i = random.bounded(1, 7); i > 0; --i)
                    QTest::keyClicks(inp, QString::fromLatin1(keys[random.bounded(14)]));
            }
            QTest::keyClick(inp, random.bounded(2) ? Qt::Key_Return : Qt::Key_Tab);
        } else if (action == 9 && visible.front() != ScreenId::MainMenu) {
            window->close(); // the title bar's close button
        }
        QCoreApplication::processEvents();
        if (rig.game.screens.exists(ScreenId::GameBoard)) {
            const QString fault = checkBoard(rig);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(fault)));
        }
        QVERIFY(!rig.ended);
        for (const GameVariant& variant : kVariants)
            longestGame = std::max<int>(longestGame, rig.game.engine.state(variant).attempt);
    }
    // The walk went everywhere that matters: games with scored guesses, both boxes, the e-mail link.
    QVERIFY(longestGame > 3);
    QVERIFY(mailWindowsClosed > 0);
    QVERIFY(rig.messages.shown.size() > 10);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

QTEST_MAIN(RandomEventsTest)
#include "random_events_test.moc"
