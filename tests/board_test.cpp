// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QClipboard>
#include <QLineEdit>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSet>
#include <QAccessible>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QTest>

#include <algorithm>
#include <map>

#include "engine/texts.h"
#include "fakes/game_rig.h"
#include "fakes/url_catcher.h"
#include "shell/settings.h"

using namespace zelmo;
using fakes::GameRig;

namespace {

// A board with a game of the chosen digit count on it, ready for typing.
struct BoardRig : GameRig {
    // Reaches the board as a player does, through the menu's own buttons. Four digits skips the
    // options screen and so relies on four being selected at start; 3 clicks three, and any other
    // value clicks five.
    explicit BoardRig(int digits = 4)
    {
        if (digits != 4) {
            click(names::menu.optionsButton);
            click(digits == 3 ? names::options.threeDigits : names::options.fiveDigits);
            click(names::options.backButton);
        }
        click(names::menu.newGameButton);
        // setFocus gives a widget the keyboard only in the active window. Without this line,
        // focusWidget() would not be the entry.
        QApplication::setActiveWindow(window(ScreenId::GameBoard));
        inp()->setFocus();
    }
    QLineEdit* inp() { return find<QLineEdit>(names::board.entryBox); }
    QString text(const names::Control& box) { return find<QLineEdit>(box)->text(); }
    bool isShown(const names::Control& control) { return find(control)->isVisible(); }
    // The engine's own record of one variant's game. Its attempt is the number of the next guess:
    // 0 where no game was started, 1 in a new game, 2 after one scored guess. This is a reference
    // to live state, so a test that compares before and after takes a copy first.
    const VariantState& state(int digits = 4) { return game.engine.state(variantWithDigits(digits)); }
    // Real key presses over a full selection, so they replace the old text and count as an edit,
    // which setting the text from code would not. An empty text presses no key and leaves the old
    // one standing.
    void type(const QString& text)
    {
        inp()->selectAll();
        QTest::keyClicks(inp(), text);
    }
    // Types and commits in one go. A valid guess takes one attempt and one history row, even when
    // it repeats the last one.
    void enter(const QString& text)
    {
        type(text);
        QTest::keyClick(inp(), Qt::Key_Return);
    }
    // A guess that is valid and not the secret: its second and third digits swapped.
    QString wrongGuess(int digits = 4)
    {
        // The digits stay those of the secret, so the guess has no repeat, and the first digit
        // keeps its place, so no zero can move to the front. Secret 1234 gives 1324. The result is
        // the same for the whole of one game.
        QString guess = secret(digits);
        std::swap(guess[1], guess[2]);
        return guess;
    }
    // The first guess that scores these counts against the secret.
    QString guessScoring(int cows, int bulls, int digits = 4)
    {
        // A cow here is a digit in its right place and a bull one in a wrong place. With secret
        // 1234, the guess 1325 has same = 1 (the 1) and shared = 3 (1, 3 and 2), which makes 1 cow
        // and 3 - 1 = 2 bulls.
        const QString hidden = secret(digits);
        const GameVariant& variant = variantWithDigits(digits);
        for (int number = variant.lowerBound; number <= variant.upperBound; ++number) {
            const QString guess = QString::number(number);
            // A repeat makes the set smaller than the number: 1123 leaves three members, not four.
            // The count in shared holds only for digits that all differ, since a repeated one
            // would be counted twice.
            if (QSet<QChar>(guess.begin(), guess.end()).size() != digits)
                continue;
            int same = 0, shared = 0;
            for (int i = 0; i < digits; ++i) {
                same += guess[i] == hidden[i];
                shared += hidden.contains(guess[i]);
            }
            if (same == cows && shared - same == bulls)
                return guess;
        }
        // Some pairs cannot occur: with four digits, 3 cows and 1 bull would need the last digit
        // to be misplaced when no other place is left. qFatal ends the whole run and does not
        // return, so no value has to follow it.
        qFatal("no guess scores %d and %d", cows, bulls);
    }
    // What screen readers meet as the history: the frame's accessible interface.
    QAccessibleInterface* history() { return QAccessible::queryAccessibleInterface(find(names::board.historyFrame)); }
    // Reads the answer from the engine, so no test depends on a certain number. The digits are
    // stored from index 1, and a game of that variant must have been started.
    QString secret(int digits = 4)
    {
        QString secret;
        for (int i = 1; i <= digits; ++i)
            secret += QString::number(state(digits).secretDigits[i]);
        return secret;
    }
};

} // namespace

// Plays the game through its real widgets and checks both what they show and what the engine
// holds. Qt Test runs the private slots in turn; one whose name ends in _data fills the table for
// its namesake, which then runs once per row. Tests that need windows build their own rig, so a
// game never carries over, but the default locale, the clipboard and URL handlers belong to the
// process.
class BoardTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row, a failed one too. conversion() changes the process's
    // default locale, and a comma locale left behind would change how later tests read numbers.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void newBoardShowsPageOne();
    void arrowsSwitchPages();
    void newGameKeepsThePage();
    void everyNewBoardTakesTheKeysInInp_data();
    void everyNewBoardTakesTheKeysInInp();
    void commit_data();
    void commit();
    void focusBackInInputWithTextSelected_data();
    void focusBackInInputWithTextSelected();
    void verdictIsSaidToScreenReaders();
    void verdictIsSpokenInRussianLetters_data();
    void verdictIsSpokenInRussianLetters();
    void historyRowSaysWhatItMeans_data();
    void historyRowSaysWhatItMeans();
    void historyIsReadAsThePlacesOfThePageShown_data();
    void historyIsReadAsThePlacesOfThePageShown();
    void tabCommitsWithoutPassingAnotherControl();
    void entryIsReadAsOneRunOfText();
    void entrySaysHowManyDigits_data();
    void entrySaysHowManyDigits();
    void optionsAreLabelledByTheirHeading();
    void linksAreLinksThatOpen_data();
    void linksAreLinksThatOpen();
    void conversion_data();
    void conversion();
    void textThatIsNoNumberLeavesTheEngineAlone();
    void aLongPasteStaysWhole();
    void lastTwoRowsAreNeverShown();
    void optionChoice_data();
    void optionChoice();
    void optionKeys_data();
    void optionKeys();
    void choiceSurvivesVisits_data();
    void choiceSurvivesVisits();
};

void BoardTest::newBoardShowsPageOne()
{
    BoardRig rig;
    for (int row = 1; row <= 13; ++row)
        QCOMPARE(rig.find<QLabel>(names::board.rowLabel(row))->text(), QString::number(row));
    // All 28 boxes exist from the start and a page merely shows some of them, so hidden ones can
    // be read too and must be empty in a new game.
    for (int n = 1; n <= 28; ++n) {
        QCOMPARE(rig.isShown(names::board.historyRow(n)), n <= names::kRowsPerPage);
        QCOMPARE(rig.text(names::board.historyRow(n)), QString());
    }
    QVERIFY(rig.isShown(names::board.nextPageButton));
    QVERIFY(!rig.isShown(names::board.previousPageButton));
    QCOMPARE(rig.text(names::board.entryBox), QString());
    QCOMPARE(rig.text(names::board.verdictBox), QString());
}

void BoardTest::arrowsSwitchPages()
{
    BoardRig rig;
    // One guess more than the first page holds, so that row 14, the first of page 2, has text to
    // compare.
    for (int i = 0; i < 14; ++i)
        rig.enter(rig.wrongGuess());
    const QString row14 = rig.text(names::board.historyRow(14));
    QVERIFY(!row14.isEmpty());

    rig.click(names::board.nextPageButton);
    // The 13 labels are shared by both pages and renumbered: label 1 reads 14 on page 2 and label
    // 13 reads 26. The history boxes are not shared; each page shows its own.
    for (int row = 1; row <= 13; ++row)
        QCOMPARE(rig.find<QLabel>(names::board.rowLabel(row))->text(), QString::number(13 + row));
    for (int n = 1; n <= 28; ++n)
        QCOMPARE(rig.isShown(names::board.historyRow(n)), n >= 14 && n <= 26);
    QVERIFY(!rig.isShown(names::board.nextPageButton));
    QVERIFY(rig.isShown(names::board.previousPageButton));
    // Switching pages shows and hides boxes without touching their text.
    QCOMPARE(rig.text(names::board.historyRow(14)), row14);

    rig.click(names::board.previousPageButton);
    QCOMPARE(rig.find<QLabel>(names::board.rowLabel(13))->text(), QStringLiteral("13"));
    QVERIFY(rig.isShown(names::board.historyRow(1)) && !rig.isShown(names::board.historyRow(14)));
    QVERIFY(rig.isShown(names::board.nextPageButton) && !rig.isShown(names::board.previousPageButton));
}

// The page shown belongs to the board and not to the game: a new game empties the rows but stays
// on page 2 if the last one was left there.
void BoardTest::newGameKeepsThePage()
{
    BoardRig rig;
    rig.enter(rig.wrongGuess());
    rig.click(names::board.nextPageButton);
    rig.click(names::board.exitButton);
    QVERIFY(!rig.text(names::board.historyRow(1)).isEmpty()); // kept while hidden
    rig.click(names::menu.newGameButton);
    // The back arrow is visible on page 2 alone, so together with row 14 it tells which page is
    // up.
    QVERIFY(rig.isShown(names::board.previousPageButton) && rig.isShown(names::board.historyRow(14)));
    QCOMPARE(rig.text(names::board.historyRow(1)), QString());
}

void BoardTest::everyNewBoardTakesTheKeysInInp_data()
{
    // Where the last game left the focus, and the key or close request that left the board.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("leave");
    // The first column is a label that controlLabelled turns into a control; the second is
    // "return", "space" or "close".
    QTest::newRow("Return on \"Сдаюсь!\"") << "board.giveUpButton" << "return";
    QTest::newRow("Space on \"Выход\"") << "board.exitButton" << "space";
    QTest::newRow("down arrow, then the title bar's close") << "board.nextPageButton" << "close";
    QTest::newRow("up arrow on page 2, then the title bar's close") << "board.previousPageButton" << "close";
}

void BoardTest::everyNewBoardTakesTheKeysInInp()
{
    QFETCH(QString, focus);
    QFETCH(QString, leave);

    BoardRig rig;
    QWidget* board = rig.window(ScreenId::GameBoard);
    // The rig itself puts the focus in the entry for the first game. Games two and three show that
    // the board does so on its own, after the focus was left on another control.
    for (int game = 1; game <= 3; ++game) {
        QCOMPARE(QApplication::focusWidget(), rig.inp());
        // The keys go wherever the focus is.
        const std::size_t revealed = rig.messages.shown.size();
        QTest::keyClicks(QApplication::focusWidget(), rig.wrongGuess());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A Return that landed on the give-up button would show the secret in a message, and on
        // the exit button it would hide the board. Neither may happen while typing a guess.
        QCOMPARE(rig.messages.shown.size(), revealed);
        QVERIFY(board->isVisible());
        QCOMPARE(rig.state().attempt, 2);
        QCOMPARE(rig.text(names::board.entryBox), rig.wrongGuess());

        const names::Control focused = names::controlLabelled(focus);
        // A hidden widget cannot take the focus, and the back arrow is hidden on page 1, so the
        // board goes to page 2 first. The page outlives the game, so in the later rounds it is
        // there already and the click is skipped.
        if (focused.objectName == names::board.previousPageButton.objectName && rig.isShown(names::board.nextPageButton))
            rig.click(names::board.nextPageButton);
        rig.find(focused)->setFocus(Qt::TabFocusReason);
        if (leave == QLatin1String("close"))
            board->close();
        else
            QTest::keyClick(QApplication::focusWidget(), leave == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Space);
        QVERIFY(!board->isVisible());

        rig.click(names::menu.newGameButton);
        QApplication::setActiveWindow(board); // as the window manager does
    }
}

void BoardTest::commit_data()
{
    // How the entry is left, and whether that scores it.
    QTest::addColumn<QString>("how");
    // Says whether the guess is typed again before the steps in how, which are separated by commas
    // and done in order.
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("scored");

    QTest::newRow("Return after typing") << "return" << true << true;
    QTest::newRow("keypad Enter after typing") << "enter" << true << true;
    QTest::newRow("Tab after typing") << "tab" << true << true;
    QTest::newRow("click on another control after typing") << "click" << true << true;
    // The box still holds the guess that was scored before. A commit that looked at the text and
    // not at the edit would score it a second time.
    QTest::newRow("Return without typing") << "return" << false << false;
    QTest::newRow("Tab without typing") << "tab" << false << false;
    // Another window or a popup takes the focus and gives it back: the edit is still pending.
    QTest::newRow("another window and back") << "window" << true << false;
    QTest::newRow("another window and back, then Return") << "window,return" << true << true;
    QTest::newRow("a popup and back") << "menu" << true << false;
    QTest::newRow("a popup and back, then Return") << "menu,return" << true << true;
    QTest::newRow("another window and back without typing, then Return") << "window,return" << false << false;
}

void BoardTest::commit()
{
    QFETCH(QString, how);
    QFETCH(bool, edited);
    QFETCH(bool, scored);

    BoardRig rig;
    rig.enter(rig.wrongGuess()); // attempt 1, and text in the box
    QCOMPARE(rig.state().attempt, 2);
    // The text ends up equal to what was there, so comparing old and new text could not tell that
    // the player typed. Typing alone has to make the entry ready to be scored.
    if (edited)
        rig.type(rig.wrongGuess()); // the same guess, typed again
    for (const QString& action : how.split(QLatin1Char(','))) {
        if (action == QLatin1String("return")) {
            QTest::keyClick(rig.inp(), Qt::Key_Return);
        } else if (action == QLatin1String("enter")) {
            // Qt has two keys here: Key_Return is the main one and Key_Enter the keypad's. Both
            // have to commit.
            QTest::keyClick(rig.inp(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (action == QLatin1String("tab")) {
            QTest::keyClick(rig.inp(), Qt::Key_Tab);
        } else if (action == QLatin1String("click")) {
            // Moves the focus as a click would, without pressing the button, which would end the
            // game and hide what is being tested.
            rig.find(names::board.giveUpButton)->setFocus(Qt::MouseFocusReason);
        } else if (action == QLatin1String("window")) {
            // The window lives until the end of this block, so it is still there when the board
            // becomes active again. The attempt is checked in between, while the focus is away.
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QCOMPARE(rig.state().attempt, 2);
            QApplication::setActiveWindow(rig.window(ScreenId::GameBoard));
            QCOMPARE(QApplication::focusWidget(), rig.inp());
        } else {
            // A popup such as the entry's edit menu takes the focus and gives it back.
            QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
            // The events go straight to the entry with the popup reason and no popup is opened, so
            // the application's focus widget stays the entry throughout.
            QCoreApplication::sendEvent(rig.inp(), &out);
            QCOMPARE(rig.state().attempt, 2);
            QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(rig.inp(), &in);
            QCOMPARE(QApplication::focusWidget(), rig.inp());
        }
    }
    // One guess was scored before the steps, which makes the attempt 2. A second scored guess
    // makes it 3 and fills row 2; otherwise both stay as they were.
    QCOMPARE(rig.state().attempt, scored ? 3 : 2);
    QCOMPARE(rig.text(names::board.historyRow(2)).isEmpty(), !scored);
}

void BoardTest::focusBackInInputWithTextSelected_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

void BoardTest::focusBackInInputWithTextSelected()
{
    QFETCH(int, key);
    BoardRig rig;
    // Two digits are too few for a four-digit game, so this shows that a refused entry, too, is
    // selected and ready to be typed over.
    rig.type(QStringLiteral("12"));
    QCOMPARE(rig.inp()->selectedText(), QString()); // typing leaves nothing selected
    QTest::keyClick(rig.inp(), Qt::Key(key));
    // Lets events that the commit may have queued run first, so the checks see the focus and
    // selection as they settle.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), rig.inp());
    QCOMPARE(rig.inp()->selectedText(), QStringLiteral("12"));
    QCOMPARE(rig.text(names::board.verdictBox), QStringLiteral("Неправильный ввод"));
}

void BoardTest::verdictIsSaidToScreenReaders()
{
    // Screen readers speak a notification as it appears; each commit shows one
    // with its verdict, the same verdict twice included, and the focus stays in inp.
    BoardRig rig;
    // The notice is found by its accessible role, as it shows nothing on the screen that could be
    // looked for.
    QWidget* notice = nullptr;
    for (QWidget* child : rig.window(ScreenId::GameBoard)->findChildren<QWidget*>()) {
        if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
            notice = child;
    }
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    // Counts Show events and returns false, so the notice still gets them. It overrides a virtual
    // function and has no signals or slots, so this local struct needs no Q_OBJECT.
    struct ShowCounter : QObject {
        int shown = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            shown += event->type() == QEvent::Show;
            return false;
        }
    } counter;
    notice->installEventFilter(&counter);
    // A valid guess, a number with a repeated digit twice, then the secret. The win below is
    // announced for 2 attempts and not 4: the two refused entries took none.
    const QStringList guesses{rig.wrongGuess(), QStringLiteral("1123"), QStringLiteral("1123"), rig.secret()};
    for (int n = 0; n < guesses.size(); ++n) {
        rig.enter(guesses[n]);
        // Qt sends Show when a hidden widget appears, not when a visible one changes its text. The
        // notice must therefore be hidden again between verdicts, or the second 1123 would go
        // unsaid.
        QCOMPARE(counter.shown, n + 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name),
                 QString::fromStdString(spokenText(rig.text(names::board.verdictBox).toStdString())));
        QCOMPARE(QApplication::focusWidget(), rig.inp());
    }
    QCOMPARE(rig.text(names::board.verdictBox), QStringLiteral("ВЫ УГАДАЛИ ЧИСЛО ЗА 2 ПОПЫТОК!"));
    QCOMPARE(notice->size(), QSize(0, 0)); // nothing to see

    // A verdict is said once: the next game's board, its verdict box empty, says nothing as it appears.
    rig.click(names::board.exitButton);
    rig.click(names::menu.newGameButton);
    QVERIFY(rig.window(ScreenId::GameBoard)->isVisible());
    QCOMPARE(rig.text(names::board.verdictBox), QString());
    QCOMPARE(counter.shown, int(guesses.size()));
    QVERIFY(!notice->isVisible());
}

void BoardTest::conversion_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    // The start of history row 1, or empty where the entry is refused. The counts after the dash
    // depend on the secret and are not compared.
    QTest::addColumn<QString>("row");

    QTest::newRow("blanks around") << "C" << "  1234  " << "1234 - ";
    QTest::newRow("plus sign") << "C" << "+1234" << "1234 - ";
    // A value halfway between two whole numbers goes to the even one: 1234,5 goes down to 1234,
    // while 1235,5 in the next row goes up to 1236. Rounding halves up would give 1235 here.
    QTest::newRow("half to even in a comma locale") << "ru_RU" << "1234,5" << "1234 - ";
    QTest::newRow("half up to even") << "ru_RU" << "1235,5" << "1236 - ";
    QTest::newRow("point locale") << "C" << "1235.5" << "1236 - ";
    QTest::newRow("leading zero in three digits") << "C" << "0123" << "";
}

void BoardTest::conversion()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    // Set before the rig is built, so that the board lives under this locale from its first
    // moment. cleanup() puts the C locale back.
    QLocale::setDefault(QLocale(locale));

    BoardRig rig;
    rig.enter(typed);
    if (row.isEmpty()) {
        // 0123 arrives as 123, out of range for four digits.
        QCOMPARE(rig.text(names::board.verdictBox), QStringLiteral("Неправильный ввод"));
        QCOMPARE(rig.state().attempt, 1);
    } else {
        QVERIFY2(rig.text(names::board.historyRow(1)).startsWith(row), qPrintable(rig.text(names::board.historyRow(1))));
    }
}

void BoardTest::textThatIsNoNumberLeavesTheEngineAlone()
{
    BoardRig rig;
    rig.enter(rig.wrongGuess());
    // A copy and not a reference, since state() refers to the engine's live record, which would
    // always equal itself.
    const VariantState before = rig.state();
    const QString row = rig.text(names::board.historyRow(1));
    // Nothing, letters, a number beyond the range of a 32-bit int, and an exponent, which would be
    // 12000 if it were read as one. Each must leave the attempt and the rows as they are.
    for (const QString typed : {"", "abc", "99999999999", "12e3"}) {
        // type() with an empty text would press no key and leave the earlier guess unedited, so
        // Return would commit nothing. A single blank replaces it and counts as an edit.
        rig.type(typed.isEmpty() ? QStringLiteral(" ") : typed);
        QTest::keyClick(rig.inp(), Qt::Key_Return);
        QCOMPARE(rig.text(names::board.verdictBox), QStringLiteral("Неправильный ввод"));
        QVERIFY(rig.state() == before);
        QCOMPARE(rig.text(names::board.historyRow(1)), row);
        QCOMPARE(rig.text(names::board.historyRow(2)), QString());
    }
}

void BoardTest::aLongPasteStaysWhole()
{
    BoardRig rig;
    // Past the toolkit's default limit of 32767 characters.
    const QString pasted = QStringLiteral(" 1234").repeated(10000);
    // Five characters ten thousand times make 50,000. They go in by the clipboard and Ctrl+V, the
    // way a player would bring in so long a text, and not by setText.
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(rig.inp(), Qt::Key_V, Qt::ControlModifier);
    // The length is compared first: if the text was cut, the failure shows two numbers and not two
    // very long strings.
    QCOMPARE(rig.text(names::board.entryBox).size(), pasted.size());
    QCOMPARE(rig.text(names::board.entryBox), pasted);
    QTest::keyClick(rig.inp(), Qt::Key_Return);
    QCOMPARE(rig.text(names::board.verdictBox), QStringLiteral("Неправильный ввод"));
    QCOMPARE(rig.state().attempt, 1);
}

void BoardTest::lastTwoRowsAreNeverShown()
{
    BoardRig rig;
    for (int i = 0; i < 28; ++i)
        rig.enter(rig.wrongGuess());
    const QString verdict = rig.text(names::board.verdictBox);
    // Rows 27 and 28 are written like the others, although page 1 ends at 13 and page 2 at 26.
    QVERIFY(!rig.text(names::board.historyRow(27)).isEmpty() && !rig.text(names::board.historyRow(28)).isEmpty());
    // The 29th attempt has no box left in the history, yet it is still scored and counted in the
    // verdict.
    rig.enter(rig.secret());
    QCOMPARE(rig.text(names::board.verdictBox), QStringLiteral("ВЫ УГАДАЛИ ЧИСЛО ЗА 29 ПОПЫТОК!"));
    QVERIFY(rig.text(names::board.verdictBox) != verdict);
    // The forward arrow shows page 2 and the back arrow page 1, so both pages are looked at in
    // turn.
    for (const names::Control& page : {names::board.nextPageButton, names::board.previousPageButton}) {
        rig.click(page);
        QVERIFY(!rig.isShown(names::board.historyRow(27)) && !rig.isShown(names::board.historyRow(28)));
    }
}

void BoardTest::optionChoice_data()
{
    // Keys or clicks on the options screen, and the one option selected afterwards.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("selected");

    QTest::newRow("click three") << QStringList{"click options.threeDigits"} << "options.threeDigits";
    QTest::newRow("click five, then four") << QStringList{"click options.fiveDigits", "click options.fourDigits"} << "options.fourDigits";
    QTest::newRow("click the selected one") << QStringList{"click options.fourDigits"} << "options.fourDigits";
    QTest::newRow("Space on five") << QStringList{"space options.fiveDigits"} << "options.fiveDigits";
    QTest::newRow("Space on the selected one") << QStringList{"space options.fourDigits"} << "options.fourDigits";
    QTest::newRow("Space on three, then on the selected three")
        << QStringList{"space options.threeDigits", "space options.threeDigits"} << "options.threeDigits";
}

void BoardTest::optionChoice()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, selected);

    GameRig rig;
    rig.click(names::menu.optionsButton);
    QApplication::setActiveWindow(rig.window(ScreenId::Options));
    for (const QString& step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        auto* option = rig.find<QRadioButton>(names::controlLabelled(parts[1]));
        if (parts[0] == QLatin1String("click")) {
            QTest::mouseClick(option, Qt::LeftButton);
        } else {
            // Giving an option the focus does not select it; the Space that follows does. On an
            // option already selected, Space must not clear it.
            option->setFocus(Qt::TabFocusReason);
            QTest::keyClick(option, Qt::Key_Space);
        }
    }
    // All three options are compared, so this also fails if two are selected at once or none is.
    for (const names::Control& option : names::kDigitOptions)
        QCOMPARE(rig.find<QRadioButton>(option)->isChecked(), selected == QLatin1String(option.label));
}

void BoardTest::optionKeys_data()
{
    // The option clicked first, the keys pressed then, the option selected and the one focused afterwards.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("focused");

    QTest::newRow("Down from four") << 2 << "Down" << 3 << 3;
    QTest::newRow("Right from four") << 2 << "Right" << 3 << 3;
    QTest::newRow("Up from four") << 2 << "Up" << 1 << 1;
    QTest::newRow("Left from four") << 2 << "Left" << 1 << 1;
    QTest::newRow("Down from five wraps to three") << 3 << "Down" << 1 << 1;
    QTest::newRow("Right from five wraps to three") << 3 << "Right" << 1 << 1;
    QTest::newRow("Up from three wraps to five") << 1 << "Up" << 3 << 3;
    QTest::newRow("Left from three wraps to five") << 1 << "Left" << 3 << 3;
    // From four the selection goes to five, wraps to three and comes back to four, so three steps
    // are one full round.
    QTest::newRow("once round") << 2 << "Down Down Down" << 2 << 2;
    QTest::newRow("there and back") << 1 << "Down Up" << 1 << 1;
    // Tab and Shift+Tab still stop at every option, selected or not, and select none.
    QTest::newRow("Shift+Tab after Down") << 1 << "Down Shift+Tab" << 2 << 1;
    QTest::newRow("Tab after Up") << 1 << "Up Tab" << 3 << 4;
    // Left and Right follow the reading direction; the keypad's arrows are arrows too.
    QTest::newRow("Left from four, right to left") << 2 << "rtl Left" << 3 << 3;
    QTest::newRow("Right from four, right to left") << 2 << "rtl Right" << 1 << 1;
    QTest::newRow("keypad Down from four") << 2 << "Keypad+Down" << 3 << 3;
    QTest::newRow("keypad Up from four") << 2 << "Keypad+Up" << 1 << 1;
}

void BoardTest::optionKeys()
{
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(int, selected);
    QFETCH(int, focused);

    GameRig rig;
    rig.click(names::menu.optionsButton);
    QApplication::setActiveWindow(rig.window(ScreenId::Options));
    const names::Control order[] = {names::options.threeDigits, names::options.fourDigits, names::options.fiveDigits,
                                    names::options.backButton};
    rig.click(order[start - 1]);
    QCOMPARE(QApplication::focusWidget(), rig.find(order[start - 1]));
    const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> press{
        {"Up", {Qt::Key_Up, {}}}, {"Down", {Qt::Key_Down, {}}}, {"Left", {Qt::Key_Left, {}}},
        {"Right", {Qt::Key_Right, {}}}, {"Tab", {Qt::Key_Tab, {}}}, {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Keypad+Up", {Qt::Key_Up, Qt::KeypadModifier}}, {"Keypad+Down", {Qt::Key_Down, Qt::KeypadModifier}}};
    for (const QString& key : keys.split(QLatin1Char(' '))) {
        // Not a key: it mirrors the window, and the arrows after it in the list are read in the
        // new direction.
        if (key == QLatin1String("rtl"))
            rig.window(ScreenId::Options)->setLayoutDirection(Qt::RightToLeft);
        else
            QTest::keyClick(QApplication::focusWidget(), press.at(key).first, press.at(key).second);
    }

    QCOMPARE(QApplication::focusWidget(), rig.find(order[focused - 1]));
    for (int option = 1; option <= 3; ++option)
        QCOMPARE(rig.find<QRadioButton>(order[option - 1])->isChecked(), option == selected);
    // And the next game plays what the keys chose.
    rig.click(names::options.backButton);
    rig.click(names::menu.newGameButton);
    // Place 1 is the three-digit option, so place plus 2 is the digit count. An attempt of 1 shows
    // that a game of that variant has begun, as it would otherwise still be 0.
    QCOMPARE(rig.game.engine.state(variantWithDigits(selected + 2)).attempt, 1);
}

void BoardTest::choiceSurvivesVisits_data()
{
    QTest::addColumn<int>("digits");
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
    QTest::newRow("five") << 5;
}

void BoardTest::choiceSurvivesVisits()
{
    QFETCH(int, digits);
    BoardRig rig(digits);
    // The second round starts from the new game that ends the first one, so the choice has to last
    // through a finished game and a visit to both screens.
    for (int game = 0; game < 2; ++game) {
        QCOMPARE(rig.state(digits).attempt, 1);
        rig.enter(rig.wrongGuess(digits));
        QCOMPARE(rig.state(digits).attempt, 2);
        rig.click(names::board.giveUpButton);
        // Giving up shows the secret in a message and leads back to the menu. The engine still
        // holds the secret afterwards, so it can be compared here.
        QCOMPARE(QString::fromStdString(rig.messages.shown.back().text), QStringLiteral("Я задумал число ") + rig.secret(digits));

        // Visit the options and the authors, then play again.
        rig.click(names::menu.optionsButton);
        // The index of a variant is also its place in kDigitOptions; the two lists must keep the
        // same order.
        const names::Control chosen = names::kDigitOptions[variantWithDigits(digits).index];
        QVERIFY(rig.find<QRadioButton>(chosen)->isChecked());
        rig.click(chosen); // clicking the chosen one keeps it
        QVERIFY(rig.find<QRadioButton>(chosen)->isChecked());
        rig.click(names::options.backButton);
        rig.click(names::menu.authorsButton);
        rig.click(names::about.okButton);
        rig.click(names::menu.newGameButton);
    }
    // Variants that were not chosen must never have been started. This would catch a choice that
    // fell back to another one between the two games.
    for (const GameVariant& other : kVariants) {
        if (other.digits != digits)
            QCOMPARE(rig.game.engine.state(other).attempt, 0);
    }
}

namespace {

// What the board's notice last said to screen readers.
QString noticeSaid(GameRig& rig)
{
    // The notice keeps its last text after it is hidden, so this can be called once the verdict
    // has been given. It searches by role and takes the first match.
    for (QWidget* child : rig.window(ScreenId::GameBoard)->findChildren<QWidget*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child);
        if (node->role() == QAccessible::Notification)
            return node->text(QAccessible::Name);
    }
    qFatal("the board has no notice");
}

bool hasLatinLetter(const QString& text)
{
    // Goes by the script of the character and not by its look: Latin "a" (U+0061) and Cyrillic "а"
    // (U+0430) look alike. Digits, blanks and points are no letters and do not count.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; });
}

} // namespace

void BoardTest::verdictIsSpokenInRussianLetters_data()
{
    QTest::addColumn<int>("cows");
    QTest::addColumn<int>("bulls");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    // The design's Latin "a" in " коровa и " is shown, never said.
    const QString latin = QStringLiteral("У вас 1 коров") + QChar(0x61);
    QTest::newRow("one cow, no bull") << 1 << 0 << latin + QStringLiteral(" и 0 быков.") << QStringLiteral("У вас 1 корова и 0 быков.");
    QTest::newRow("one cow, two bulls") << 1 << 2 << latin + QStringLiteral(" и 2 быка.") << QStringLiteral("У вас 1 корова и 2 быка.");
    QTest::newRow("one cow, three bulls") << 1 << 3 << latin + QStringLiteral(" и 3 быка.") << QStringLiteral("У вас 1 корова и 3 быка.");
    // With exactly one bull the box holds no Latin letter, so shown and spoken are the same, down
    // to the blank at the end.
    QTest::newRow("one cow, one bull") << 1 << 1 << QStringLiteral("У вас 1 корова и 1 бык. ") << QStringLiteral("У вас 1 корова и 1 бык. ");
    QTest::newRow("no cow, two bulls") << 0 << 2 << QStringLiteral("У вас 0 коров и 2 быка.") << QStringLiteral("У вас 0 коров и 2 быка.");
}

void BoardTest::verdictIsSpokenInRussianLetters()
{
    QFETCH(int, cows);
    QFETCH(int, bulls);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    BoardRig rig;
    // The scores are fixed by the data but the secret is not, so a guess that earns them is looked
    // up for this game.
    rig.enter(rig.guessScoring(cows, bulls));
    QCOMPARE(rig.text(names::board.verdictBox), shown);
    QCOMPARE(noticeSaid(rig), spoken);
    QVERIFY(!hasLatinLetter(noticeSaid(rig)));
    // Flat review reads the verdict box itself.
    QAccessibleTextInterface* box = QAccessible::queryAccessibleInterface(rig.find(names::board.verdictBox))->textInterface();
    // The box shows the Latin letter to the eye, but its accessible text has to give the same
    // Russian wording as the notice.
    QCOMPARE(box->text(0, box->characterCount()), spoken);
}

void BoardTest::historyRowSaysWhatItMeans_data()
{
    QTest::addColumn<int>("attempt");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("spoken");
    // A row reads "guess - cows; bulls". The Russian noun follows its number: 1 takes корова and
    // бык, 2 to 4 take коровы and быка, 0 and 5 take коров and быков.
    QTest::newRow("one and one") << 3 << "1234 - 1; 1" << "Попытка 3: 1234, 1 корова, 1 бык";
    QTest::newRow("none") << 1 << "5678 - 0; 0" << "Попытка 1: 5678, 0 коров, 0 быков";
    QTest::newRow("two and three") << 9 << "12345 - 2; 3" << "Попытка 9: 12345, 2 коровы, 3 быка";
    QTest::newRow("four and none") << 12 << "56789 - 4; 0" << "Попытка 12: 56789, 4 коровы, 0 быков";
    QTest::newRow("five bulls") << 2 << "12345 - 0; 5" << "Попытка 2: 12345, 0 коров, 5 быков";
    QTest::newRow("five cows, a win") << 26 << "98765 - 5; 0" << "Попытка 26: 98765, 5 коров, 0 быков";
    QTest::newRow("one cow, two bulls") << 14 << "102 - 1; 2" << "Попытка 14: 102, 1 корова, 2 быка";
    QTest::newRow("empty") << 3 << "" << "Попытка 3: пусто";
    // Text that does not have the form of a scored row is read out as it stands after the attempt
    // number.
    QTest::newRow("not the engine's") << 27 << "old 27" << "Попытка 27: old 27";
}

void BoardTest::historyRowSaysWhatItMeans()
{
    QFETCH(int, attempt);
    QFETCH(QString, row);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(spokenHistoryRow(attempt, row.toStdString())), spoken);
}

void BoardTest::historyIsReadAsThePlacesOfThePageShown_data()
{
    // Guesses made, the arrows clicked, then the place asked and the row it says.
    QTest::addColumn<int>("guesses");
    QTest::addColumn<QStringList>("arrows");
    // A place is one of the 13 lines on the screen; the row is the attempt shown there. Place 1 is
    // row 1 on page 1 and row 14 on page 2.
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("row");
    QTest::newRow("page 1, first place") << 14 << QStringList() << 1 << 1;
    QTest::newRow("page 1, last place") << 14 << QStringList() << 13 << 13;
    QTest::newRow("page 2, first place") << 14 << QStringList{"board.nextPageButton"} << 1 << 14;
    QTest::newRow("page 2, an empty place") << 14 << QStringList{"board.nextPageButton"} << 2 << 15;
    QTest::newRow("page 2, last place") << 26 << QStringList{"board.nextPageButton"} << 13 << 26;
    QTest::newRow("back to page 1") << 14 << QStringList{"board.nextPageButton", "board.previousPageButton"} << 1 << 1;
    // The page is kept over a new game, so the first place still stands for row 14, now empty.
    QTest::newRow("a new game on page 2") << 0 << QStringList{"board.nextPageButton", "new game"} << 1 << 14;
}

void BoardTest::historyIsReadAsThePlacesOfThePageShown()
{
    QFETCH(int, guesses);
    QFETCH(QStringList, arrows);
    QFETCH(int, place);
    QFETCH(int, row);
    BoardRig rig;
    // One guess is always made, even where the data says 0; the loop below adds the rest.
    rig.enter(rig.wrongGuess());
    for (int n = 1; n < guesses; ++n)
        rig.enter(rig.wrongGuess());
    QAccessibleInterface* history = rig.history();
    QCOMPARE(history->role(), QAccessible::List);
    QCOMPARE(history->text(QAccessible::Name), QStringLiteral("Попытки"));
    // Accessible children count from 0 and places from 1. The child is fetched before any arrow is
    // clicked, so that the comparison further down shows the same object serving both pages.
    QAccessibleInterface* asked = history->child(place - 1);
    for (const QString& arrow : arrows) {
        if (arrow == QLatin1String("new game")) {
            rig.click(names::board.exitButton);
            rig.click(names::menu.newGameButton);
        } else {
            rig.click(names::controlLabelled(arrow));
        }
    }
    // The same place, never hidden, says the row of the page that the arrows showed.
    QCOMPARE(history->child(place - 1), asked);
    QVERIFY(!asked->state().invisible);
    QCOMPARE(asked->role(), QAccessible::ListItem);
    QCOMPARE(asked->text(QAccessible::Name),
             QString::fromStdString(spokenHistoryRow(row, rig.text(names::board.historyRow(row)).toStdString())));
    // A place begins at its number label and not at the text box, so the number belongs to the
    // area that a screen reader points at.
    QCOMPARE(asked->rect().topLeft(), rig.find(names::board.rowLabel(place))->mapToGlobal(QPoint()));
    // Neither the boxes nor their numbers are met apart from their places.
    for (int i = 0; i < history->childCount(); ++i) {
        // An accessible item may have no object behind it, and such a place passes. One that has
        // an object must not be a history box or a number label, or a row would be met twice.
        QObject* control = history->child(i)->object();
        QVERIFY(!control || !control->objectName().startsWith(QLatin1String("TextBox")));
        QVERIFY(!control || !control->objectName().startsWith(QLatin1String("Label")));
    }
}

void BoardTest::tabCommitsWithoutPassingAnotherControl()
{
    // A screen reader announces every control that the focus passes by.
    BoardRig rig;
    rig.type(rig.wrongGuess());
    QList<QWidget*> focused;
    QObject listening;
    // Records each move of the focus in the whole program. The listening object ends the
    // connection when it goes, and as it is declared after the list, it goes first.
    connect(qApp, &QApplication::focusChanged, &listening, [&](QWidget*, QWidget* now) { focused << now; });
    QTest::keyClick(rig.inp(), Qt::Key_Tab);
    // An empty list is stricter than finding the focus in the entry afterwards: it also rules out
    // a trip to the next control and back.
    QCOMPARE(focused, QList<QWidget*>());
    QCOMPARE(QApplication::focusWidget(), rig.inp());
    QCOMPARE(rig.state().attempt, 2);
    QCOMPARE(rig.inp()->selectedText(), rig.wrongGuess());
    // Without an edit, Tab goes on to the next control.
    QTest::keyClick(rig.inp(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rig.find(names::board.exitButton));
    QCOMPARE(rig.state().attempt, 2);
}

void BoardTest::entryIsReadAsOneRunOfText()
{
    // A screen reader reads the line run by run: a run that ends where it starts drops a character.
    BoardRig rig;
    rig.type(QStringLiteral("1234"));
    rig.inp()->selectAll();
    QAccessibleTextInterface* entry = QAccessible::queryAccessibleInterface(rig.inp())->textInterface();
    QCOMPARE(entry->text(0, entry->characterCount()), QStringLiteral("1234"));
    for (int offset = 0; offset < entry->characterCount(); ++offset) {
        int start = -1, end = -1;
        entry->attributes(offset, &start, &end);
        // The end is exclusive: for "1234" a run of 0 to 4 covers offsets 0 to 3. Both values
        // start at -1, so an offset for which nothing is reported fails as well.
        QVERIFY2(start <= offset && offset < end, qPrintable(QStringLiteral("%1: %2-%3").arg(offset).arg(start).arg(end)));
    }
    int start = -1, end = -1;
    entry->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(0, 4));
}

void BoardTest::entrySaysHowManyDigits_data()
{
    // The two digit counts differ in each row, so a description left over from the first game
    // would show up.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("word");
    QTest::newRow("three") << 4 << 3 << "трёх";
    QTest::newRow("four") << 5 << 4 << "четырёх";
    QTest::newRow("five") << 3 << 5 << "пяти";
}

void BoardTest::entrySaysHowManyDigits()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, word);
    // A game of another variant first: the board says the digits of the game on it.
    BoardRig rig(first);
    rig.click(names::board.exitButton);
    rig.click(names::menu.optionsButton);
    // The entry must take its description from the newly started game: the board already exists
    // from the first one.
    rig.click(names::kDigitOptions[variantWithDigits(second).index]);
    rig.click(names::options.backButton);
    rig.click(names::menu.newGameButton);
    QCOMPARE(QAccessible::queryAccessibleInterface(rig.inp())->text(QAccessible::Description),
             QStringLiteral("Число из %1 разных цифр; Enter — проверить").arg(word));
}

void BoardTest::optionsAreLabelledByTheirHeading()
{
    GameRig rig;
    for (const names::Control& name : names::kDigitOptions) {
        QStringList labels;
        // Each relation is a pair of the related item and its kind. Comparing the whole list means
        // that an option has this one heading as its label and no second one.
        for (const auto& [label, relation] : QAccessible::queryAccessibleInterface(rig.find(name))->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{QStringLiteral("Играть с числами:")});
    }
}

void BoardTest::linksAreLinksThatOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ScreenId>("opens");
    QTest::newRow("the menu's site link") << "menu.siteLink" << QString::fromUtf8(settings::Site2LinkText) << ScreenId::Site2;
    QTest::newRow("the first site") << "about.site1Link" << QString::fromUtf8(settings::Site1LinkText) << ScreenId::Site1;
    QTest::newRow("the second site") << "about.site2Link" << QString::fromUtf8(settings::Site2LinkText) << ScreenId::Site2;
    QTest::newRow("the e-mail") << "about.mailLink" << QString::fromUtf8(settings::MailText) << ScreenId::Mail;
}

void BoardTest::linksAreLinksThatOpen()
{
    QFETCH(QString, link);
    QFETCH(QString, text);
    QFETCH(ScreenId, opens);
    fakes::UrlCatcher catcher;
    // Has mailto addresses handed to the catcher's handle slot, so that pressing the link opens no
    // mail program on the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
    GameRig rig;
    const names::Control control = names::controlLabelled(link);
    // The menu is up from the start, but the links on the authors' screen can be found and pressed
    // once that screen is open.
    if (control.screen == ScreenId::About)
        rig.click(names::menu.authorsButton);
    QWidget* label = rig.find(control);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(node->role(), QAccessible::Link);
    QCOMPARE(node->text(QAccessible::Name), text);
    QVERIFY(!label->focusPolicy()); // no Tab stop: the design's tab order stays
    QVERIFY(node->actionInterface());
    QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(!rig.game.screens.isVisible(opens));
    // Presses the link through the accessible interface, as a screen reader would, with neither
    // mouse nor keyboard. The check before it makes sure that the window was not open already.
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The mail link passes in either of two ways: its window shows, or the address reaches the
    // catcher. The site links must show their window.
    QVERIFY(rig.game.screens.isVisible(opens) || (opens == ScreenId::Mail && !catcher.urls.isEmpty()));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

// Makes the main function with a QApplication, which widgets need. The moc file has to follow,
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(BoardTest)
#include "board_test.moc"
