// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QClipboard>
#include <QLineEdit>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QAccessible>
#include <QFocusEvent>
#include <QTest>

#include <map>

#include "engine/texts.h"
#include "fakes/game_rig.h"

using namespace zelmo;
using fakes::GameRig;

namespace {

// A board with a game of the chosen digit count on it, ready for typing.
struct BoardRig : GameRig {
    // Reaches the board the way a player does, through the menu buttons, so the options screen and
    // the start of a game are exercised before the test's own steps begin.
    explicit BoardRig(int digits = 4)
    {
        // Four digits is the choice the game starts with, so that case skips the options screen.
        // For the others OptionButton1 means three digits and OptionButton3 five; Button1 leads
        // back to the main menu.
        if (digits != 4) {
            Click(ScreenId::MainMenu, "Button4");
            Click(ScreenId::Options, digits == 3 ? "OptionButton1" : "OptionButton3");
            Click(ScreenId::Options, "Button1");
        }
        Click(ScreenId::MainMenu, "CommandButton1");
        // Qt gives keyboard focus to a widget of the active window, so the board has to be
        // activated before inp can take it.
        QApplication::setActiveWindow(Window(ScreenId::GameBoard));
        Inp()->setFocus();
    }
    QLineEdit* Inp() { return Find<QLineEdit>(ScreenId::GameBoard, "inp"); }
    QString Text(const char* name) { return Find<QLineEdit>(ScreenId::GameBoard, name)->text(); }
    bool Shown(const char* name) { return Find(ScreenId::GameBoard, name)->isVisible(); }
    // Hands out a reference, so a test that compares with an earlier moment has to copy the state
    // first.
    const VariantState& State(int digits = 4) { return game.engine.State(VariantWithDigits(digits)); }
    void Type(const QString& text)
    {
        // Selecting the old text makes the first typed key replace it. An empty text types no key
        // at all and so leaves the old content in place.
        Inp()->selectAll();
        QTest::keyClicks(Inp(), text);
    }
    void Enter(const QString& text)
    {
        // Type() alone leaves the edit pending; the Return here is what commits it. Tests that
        // study the commit itself call the two steps apart.
        Type(text);
        QTest::keyClick(Inp(), Qt::Key_Return);
    }
    // A guess that is valid and not the secret: its second and third digits swapped.
    QString WrongGuess(int digits = 4)
    {
        QString guess = Secret(digits);
        // QString counts from 0, so 1 and 2 are the second and third digits: secret 4271 gives
        // 4721. The first digit stays, so a secret without a leading zero gives a guess without
        // one.
        std::swap(guess[1], guess[2]);
        return guess;
    }
    QString Secret(int digits = 4)
    {
        QString secret;
        // The engine keeps the digits from index 1, so four digits are read from 1 to 4 and index
        // 0 is skipped.
        for (int i = 1; i <= digits; ++i)
            secret += QString::number(State(digits).SecretDigits[i]);
        return secret;
    }
};

} // namespace

// Each test function builds its own rig, so a data row starts with a fresh game. The tests measure
// progress by Attempt, the number of the attempt to come: 1 on a new board, 2 after one scored
// guess, and unchanged after input that is refused.
class BoardTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row. conversion() changes the default locale, which
    // belongs to the whole process, so without the reset a comma locale would leak into the tests
    // that follow.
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
        QCOMPARE(rig.Find<QLabel>(ScreenId::GameBoard, QByteArray("Label" + QByteArray::number(row)).constData())->text(), QString::number(row));
    // There are 28 text boxes but 13 rows to a page, so those from 14 on must exist, empty and
    // hidden.
    for (int n = 1; n <= 28; ++n) {
        const QByteArray name = "TextBox" + QByteArray::number(n);
        QCOMPARE(rig.Shown(name.constData()), n <= 13);
        QCOMPARE(rig.Text(name.constData()), QString());
    }
    // Button3 turns to page two and Button4 back to page one; the one that leads nowhere is
    // hidden.
    QVERIFY(rig.Shown("Button3"));
    QVERIFY(!rig.Shown("Button4"));
    QCOMPARE(rig.Text("inp"), QString());
    QCOMPARE(rig.Text("pri"), QString());
}

void BoardTest::arrowsSwitchPages()
{
    BoardRig rig;
    // The fourteenth guess lands in TextBox14, the first row of page two, while page one is still
    // showing.
    for (int i = 0; i < 14; ++i)
        rig.Enter(rig.WrongGuess());
    const QString row14 = rig.Text("TextBox14");
    QVERIFY(!row14.isEmpty());

    // The 13 labels are shared by both pages and renumbered, so Label1 now reads 14 and Label13
    // reads 26. The text boxes are not shared: each keeps its own attempt, and turning the page
    // swaps which of them are visible.
    rig.Click(ScreenId::GameBoard, "Button3");
    for (int row = 1; row <= 13; ++row)
        QCOMPARE(rig.Find<QLabel>(ScreenId::GameBoard, QByteArray("Label" + QByteArray::number(row)).constData())->text(), QString::number(13 + row));
    for (int n = 1; n <= 28; ++n)
        QCOMPARE(rig.Shown(QByteArray("TextBox" + QByteArray::number(n)).constData()), n >= 14 && n <= 26);
    QVERIFY(!rig.Shown("Button3"));
    QVERIFY(rig.Shown("Button4"));
    // Turning the page must not touch what a row holds.
    QCOMPARE(rig.Text("TextBox14"), row14);

    rig.Click(ScreenId::GameBoard, "Button4");
    // Label13 read 26 a moment ago, so this shows that the numbering goes back with the page.
    QCOMPARE(rig.Find<QLabel>(ScreenId::GameBoard, "Label13")->text(), QStringLiteral("13"));
    QVERIFY(rig.Shown("TextBox1") && !rig.Shown("TextBox14"));
    QVERIFY(rig.Shown("Button3") && !rig.Shown("Button4"));
}

void BoardTest::newGameKeepsThePage()
{
    BoardRig rig;
    rig.Enter(rig.WrongGuess());
    // Page two is left open on purpose, and the board is then left through its own exit button.
    rig.Click(ScreenId::GameBoard, "Button3");
    rig.Click(ScreenId::GameBoard, "CommandButton1");
    QVERIFY(!rig.Text("TextBox1").isEmpty()); // kept while hidden
    rig.Click(ScreenId::MainMenu, "CommandButton1");
    // The new game empties the rows but does not turn back the page, so the player lands on page
    // two although the first guess goes into TextBox1.
    QVERIFY(rig.Shown("Button4") && rig.Shown("TextBox14"));
    QCOMPARE(rig.Text("TextBox1"), QString());
}

void BoardTest::everyNewBoardTakesTheKeysInInp_data()
{
    // Where the last game left the focus, and the key or close request that left the board.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("leave");
    QTest::newRow("Return on \"Сдаюсь!\"") << "Button2" << "return";
    QTest::newRow("Space on \"Выход\"") << "CommandButton1" << "space";
    QTest::newRow("down arrow, then the title bar's close") << "Button3" << "close";
    QTest::newRow("up arrow on page 2, then the title bar's close") << "Button4" << "close";
}

void BoardTest::everyNewBoardTakesTheKeysInInp()
{
    QFETCH(QString, focus);
    QFETCH(QString, leave);

    BoardRig rig;
    QWidget* board = rig.Window(ScreenId::GameBoard);
    // The rig itself puts the focus in inp for the first game, so it is the second and third
    // rounds that show the board doing so, after the previous round left the focus on a button.
    for (int game = 1; game <= 3; ++game) {
        QCOMPARE(QApplication::focusWidget(), rig.Inp());
        // The keys go wherever the focus is.
        const std::size_t revealed = rig.messages.shown.size();
        // Keys go to the focused widget rather than to inp by name. Had the focus stayed on
        // Button2, Return would give up the game and show a message, which the next checks would
        // catch.
        QTest::keyClicks(QApplication::focusWidget(), rig.WrongGuess());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(rig.messages.shown.size(), revealed);
        QVERIFY(board->isVisible());
        QCOMPARE(rig.State().Attempt, 2);
        // A scored guess stays in the entry; it is not cleared for the next one.
        QCOMPARE(rig.Text("inp"), rig.WrongGuess());

        // Button4 can be seen on page two alone, so the first round turns the page. Later rounds
        // find page two still open, as a new game keeps it, and Button3 hidden, so they skip the
        // click.
        if (focus == QLatin1String("Button4") && rig.Shown("Button3"))
            rig.Click(ScreenId::GameBoard, "Button3");
        rig.Find(ScreenId::GameBoard, focus.toLatin1().constData())->setFocus(Qt::TabFocusReason);
        if (leave == QLatin1String("close"))
            board->close();
        else
            QTest::keyClick(QApplication::focusWidget(), leave == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Space);
        // All the ways out hide the board, and the loop goes on with that same window.
        QVERIFY(!board->isVisible());

        rig.Click(ScreenId::MainMenu, "CommandButton1");
        QApplication::setActiveWindow(board); // as the window manager does
    }
}

void BoardTest::commit_data()
{
    // How the entry is left, and whether that scores it.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("scored");

    QTest::newRow("Return after typing") << "return" << true << true;
    QTest::newRow("keypad Enter after typing") << "enter" << true << true;
    QTest::newRow("Tab after typing") << "tab" << true << true;
    QTest::newRow("click on another control after typing") << "click" << true << true;
    // The entry still holds the first guess here, so a commit that looked at the text alone would
    // score it a second time.
    QTest::newRow("Return without typing") << "return" << false << false;
    QTest::newRow("Tab without typing") << "tab" << false << false;
    // Another window or a popup takes the focus and gives it back: the edit is still pending.
    QTest::newRow("another window and back") << "window" << true << false;
    // Steps parted by commas run in order, so this row shows that the edit survives the trip and
    // is scored once, by the Return.
    QTest::newRow("another window and back, then Return") << "window,return" << true << true;
    QTest::newRow("a popup and back") << "menu" << true << false;
    QTest::newRow("a popup and back, then Return") << "menu,return" << true << true;
    // The trip to another window must not count as an edit, so there is nothing for Return to
    // score.
    QTest::newRow("another window and back without typing, then Return") << "window,return" << false << false;
}

void BoardTest::commit()
{
    QFETCH(QString, how);
    QFETCH(bool, edited);
    QFETCH(bool, scored);

    BoardRig rig;
    rig.Enter(rig.WrongGuess()); // attempt 1, and text in the box
    QCOMPARE(rig.State().Attempt, 2);
    // Typing the same digits leaves the text as it was, so a scored row proves that the edit
    // counts, not a difference in content.
    if (edited)
        rig.Type(rig.WrongGuess()); // the same guess, typed again
    for (const QString& action : how.split(QLatin1Char(','))) {
        if (action == QLatin1String("return")) {
            QTest::keyClick(rig.Inp(), Qt::Key_Return);
        } else if (action == QLatin1String("enter")) {
            // Qt reports the keypad's Enter as a key of its own, apart from Key_Return, so it
            // needs its own case.
            QTest::keyClick(rig.Inp(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (action == QLatin1String("tab")) {
            QTest::keyClick(rig.Inp(), Qt::Key_Tab);
        } else if (action == QLatin1String("click")) {
            // Only the focus change of a click is played. A full click on Button2 would also give
            // up the game and spoil the count of attempts.
            rig.Find(ScreenId::GameBoard, "Button2")->setFocus(Qt::MouseFocusReason);
        } else if (action == QLatin1String("window")) {
            // Lives to the end of this branch, so the board is active again before the other
            // window is destroyed.
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            // Checked while the focus is away: a commit on leaving would already show as 3 here.
            QCOMPARE(rig.State().Attempt, 2);
            QApplication::setActiveWindow(rig.Window(ScreenId::GameBoard));
            QCOMPARE(QApplication::focusWidget(), rig.Inp());
        } else {
            // A popup such as the entry's edit menu takes the focus and gives it back.
            QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
            // The event is sent to the entry alone. Qt's own record of the focus widget does not
            // change, so what is tested is how the entry treats the popup reason.
            QCoreApplication::sendEvent(rig.Inp(), &out);
            QCOMPARE(rig.State().Attempt, 2);
            QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(rig.Inp(), &in);
            QCOMPARE(QApplication::focusWidget(), rig.Inp());
        }
    }
    // The first guess made it 2; a scored second one makes it 3 and fills TextBox2. If nothing is
    // scored, both stay as they were.
    QCOMPARE(rig.State().Attempt, scored ? 3 : 2);
    QCOMPARE(rig.Text("TextBox2").isEmpty(), !scored);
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
    // Two digits where four are needed, so the commit is refused and the focus has to come back,
    // even after Tab, which would otherwise move on.
    rig.Type(QStringLiteral("12"));
    QCOMPARE(rig.Inp()->selectedText(), QString()); // typing leaves nothing selected
    QTest::keyClick(rig.Inp(), Qt::Key(key));
    // Runs what the key press may have left in the event queue, so the checks see where the focus
    // and selection settle.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), rig.Inp());
    QCOMPARE(rig.Inp()->selectedText(), QStringLiteral("12"));
    QCOMPARE(rig.Text("pri"), QStringLiteral("Неправильный ввод"));
}

void BoardTest::verdictIsSaidToScreenReaders()
{
    // Screen readers speak a notification as it appears; each commit shows one
    // with its verdict, the same verdict twice included, and the focus stays in inp.
    BoardRig rig;
    QWidget* notice = nullptr;
    for (QWidget* child : rig.Window(ScreenId::GameBoard)->findChildren<QWidget*>()) {
        // The notice is looked up by its accessible role, the property a screen reader goes by, so
        // the test does not depend on an object name.
        if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
            notice = child;
    }
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    // Counts Show events from outside the notice; returning false lets each event go on to the
    // widget as usual.
    struct ShowCounter : QObject {
        int shown = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            shown += event->type() == QEvent::Show;
            return false;
        }
    } counter;
    notice->installEventFilter(&counter);
    // The repeated 1123 is refused both times and uses no attempt. The wrong guess was the first,
    // so the secret at the end is the second, which is the 2 in the verdict checked below.
    const QStringList guesses{rig.WrongGuess(), QStringLiteral("1123"), QStringLiteral("1123"), rig.Secret()};
    for (int n = 0; n < guesses.size(); ++n) {
        rig.Enter(guesses[n]);
        // A widget that is already visible gets no new Show event, so one more per commit also
        // proves that the notice was hidden in between, even when the verdict is the same.
        QCOMPARE(counter.shown, n + 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), rig.Text("pri"));
        QCOMPARE(QApplication::focusWidget(), rig.Inp());
    }
    QCOMPARE(rig.Text("pri"), QStringLiteral("ВЫ УГАДАЛИ ЧИСЛО ЗА 2 ПОПЫТОК!"));
    QCOMPARE(notice->size(), QSize(0, 0)); // nothing to see

    // A verdict is said once: the next game's board, its verdict box empty, says nothing as it appears.
    rig.Click(ScreenId::GameBoard, "CommandButton1");
    rig.Click(ScreenId::MainMenu, "CommandButton1");
    QVERIFY(rig.Window(ScreenId::GameBoard)->isVisible());
    QCOMPARE(rig.Text("pri"), QString());
    // Still four, one for each guess: neither leaving the board nor starting the next game showed
    // the notice.
    QCOMPARE(counter.shown, int(guesses.size()));
    QVERIFY(!notice->isVisible());
}

void BoardTest::conversion_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");

    QTest::newRow("blanks around") << "C" << "  1234  " << "1234 - ";
    QTest::newRow("plus sign") << "C" << "+1234" << "1234 - ";
    // 1234,5 lies midway between 1234 and 1235 and goes to the even one, 1234. The next row,
    // 1235,5, goes up to 1236 by the same rule, so rounding always down or always up would fail
    // one of the two.
    QTest::newRow("half to even in a comma locale") << "ru_RU" << "1234,5" << "1234 - ";
    QTest::newRow("half up to even") << "ru_RU" << "1235,5" << "1236 - ";
    // The same value as above with a point, to show that the decimal mark follows the default
    // locale.
    QTest::newRow("point locale") << "C" << "1235.5" << "1236 - ";
    // An empty row stands for input that must be refused.
    QTest::newRow("leading zero in three digits") << "C" << "0123" << "";
}

void BoardTest::conversion()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    QLocale::setDefault(QLocale(locale));

    BoardRig rig;
    rig.Enter(typed);
    if (row.isEmpty()) {
        // 0123 arrives as 123, out of range for four digits.
        QCOMPARE(rig.Text("pri"), QStringLiteral("Неправильный ввод"));
        // Refused input costs no attempt.
        QCOMPARE(rig.State().Attempt, 1);
    } else {
        // Only the start of the row is compared, because the converted number is what matters
        // here.
        QVERIFY2(rig.Text("TextBox1").startsWith(row), qPrintable(rig.Text("TextBox1")));
    }
}

void BoardTest::textThatIsNoNumberLeavesTheEngineAlone()
{
    BoardRig rig;
    rig.Enter(rig.WrongGuess());
    // A copy, not a reference: a reference could follow the engine and compare equal to itself
    // whatever happened.
    const VariantState before = rig.State();
    const QString row = rig.Text("TextBox1");
    // Nothing, letters, a number too large for 32 bits, and an exponent form: each must end in the
    // same refusal.
    for (const QString typed : {"", "abc", "99999999999", "12e3"}) {
        // Typing an empty text presses no key, so the old guess would stay in the entry. A single
        // blank replaces it and holds no number either.
        rig.Type(typed.isEmpty() ? QStringLiteral(" ") : typed);
        QTest::keyClick(rig.Inp(), Qt::Key_Return);
        QCOMPARE(rig.Text("pri"), QStringLiteral("Неправильный ввод"));
        // Compares the state as a whole, so more than the attempt count is covered.
        QVERIFY(rig.State() == before);
        QCOMPARE(rig.Text("TextBox1"), row);
        QCOMPARE(rig.Text("TextBox2"), QString());
    }
}

void BoardTest::aLongPasteStaysWhole()
{
    BoardRig rig;
    // Past the toolkit's default limit of 32767 characters.
    const QString pasted = QStringLiteral(" 1234").repeated(10000);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(rig.Inp(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rig.Text("inp").size(), pasted.size());
    QCOMPARE(rig.Text("inp"), pasted);
    QTest::keyClick(rig.Inp(), Qt::Key_Return);
    // Blanks around a number are accepted, but here they stand between groups of digits, so the
    // text as a whole is no number.
    QCOMPARE(rig.Text("pri"), QStringLiteral("Неправильный ввод"));
    QCOMPARE(rig.State().Attempt, 1);
}

void BoardTest::lastTwoRowsAreNeverShown()
{
    BoardRig rig;
    // Fills all 28 text boxes, two more than the 26 that the pages can show.
    for (int i = 0; i < 28; ++i)
        rig.Enter(rig.WrongGuess());
    const QString verdict = rig.Text("pri");
    QVERIFY(!rig.Text("TextBox27").isEmpty() && !rig.Text("TextBox28").isEmpty());
    // The 29th attempt has no text box left, so the verdict is the one place where it can appear.
    // Comparing it with the verdict before shows that it did change.
    rig.Enter(rig.Secret());
    QCOMPARE(rig.Text("pri"), QStringLiteral("ВЫ УГАДАЛИ ЧИСЛО ЗА 29 ПОПЫТОК!"));
    QVERIFY(rig.Text("pri") != verdict);
    // Page two comes first, as the game opens on page one; Button4 then returns there, so both
    // pages are looked at.
    for (const char* page : {"Button3", "Button4"}) {
        rig.Click(ScreenId::GameBoard, page);
        QVERIFY(!rig.Shown("TextBox27") && !rig.Shown("TextBox28"));
    }
}

void BoardTest::optionChoice_data()
{
    // Keys or clicks on the options screen, and the one option selected afterwards.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("selected");

    QTest::newRow("click three") << QStringList{"click OptionButton1"} << "OptionButton1";
    QTest::newRow("click five, then four") << QStringList{"click OptionButton3", "click OptionButton2"} << "OptionButton2";
    // A click on the option already selected must not clear it, or the game would have no digit
    // count.
    QTest::newRow("click the selected one") << QStringList{"click OptionButton2"} << "OptionButton2";
    QTest::newRow("Space on five") << QStringList{"space OptionButton3"} << "OptionButton3";
    QTest::newRow("Space on the selected one") << QStringList{"space OptionButton2"} << "OptionButton2";
    QTest::newRow("Space on three, then on the selected three")
        << QStringList{"space OptionButton1", "space OptionButton1"} << "OptionButton1";
}

void BoardTest::optionChoice()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, selected);

    GameRig rig;
    rig.Click(ScreenId::MainMenu, "Button4");
    QApplication::setActiveWindow(rig.Window(ScreenId::Options));
    for (const QString& step : steps) {
        // A step is an action and an object name, so "space OptionButton3" focuses that option and
        // presses Space on it.
        const QStringList parts = step.split(QLatin1Char(' '));
        auto* option = rig.Find<QRadioButton>(ScreenId::Options, parts[1].toLatin1().constData());
        if (parts[0] == QLatin1String("click")) {
            QTest::mouseClick(option, Qt::LeftButton);
        } else {
            // Focus alone selects nothing; it is the Space that follows which chooses the option.
            option->setFocus(Qt::TabFocusReason);
            QTest::keyClick(option, Qt::Key_Space);
        }
    }
    // All three are looked at, so a second option left on would fail as surely as the wrong one.
    for (const char* name : {"OptionButton1", "OptionButton2", "OptionButton3"})
        QCOMPARE(rig.Find<QRadioButton>(ScreenId::Options, name)->isChecked(), selected == QLatin1String(name));
}

void BoardTest::optionKeys_data()
{
    // The option clicked first, the keys pressed then, the option selected and the one focused afterwards.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("focused");

    // Options count from 1: three, four and five digits. Down from 2 therefore selects 3, and the
    // focus moves along with the selection.
    QTest::newRow("Down from four") << 2 << "Down" << 3 << 3;
    QTest::newRow("Right from four") << 2 << "Right" << 3 << 3;
    QTest::newRow("Up from four") << 2 << "Up" << 1 << 1;
    QTest::newRow("Left from four") << 2 << "Left" << 1 << 1;
    // The arrows go round within the three options and do not run on to Button1.
    QTest::newRow("Down from five wraps to three") << 3 << "Down" << 1 << 1;
    QTest::newRow("Right from five wraps to three") << 3 << "Right" << 1 << 1;
    QTest::newRow("Up from three wraps to five") << 1 << "Up" << 3 << 3;
    QTest::newRow("Left from three wraps to five") << 1 << "Left" << 3 << 3;
    // The path is 2, 3, 1 and back to 2.
    QTest::newRow("once round") << 2 << "Down Down Down" << 2 << 2;
    QTest::newRow("there and back") << 1 << "Down Up" << 1 << 1;
    // Tab and Shift+Tab still stop at every option, selected or not, and select none.
    QTest::newRow("Shift+Tab after Down") << 1 << "Down Shift+Tab" << 2 << 1;
    // Up from 1 wraps to 3, then Tab moves the focus to number 4, Button1, while option 3 stays
    // selected.
    QTest::newRow("Tab after Up") << 1 << "Up Tab" << 3 << 4;
    // Left and Right follow the reading direction; the keypad's arrows are arrows too.
    QTest::newRow("Left from four, right to left") << 2 << "rtl Left" << 3 << 3;
    // Mirrored, Right moves to the previous option, so 2 becomes 1 where it would be 3 from left
    // to right.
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
    rig.Click(ScreenId::MainMenu, "Button4");
    QApplication::setActiveWindow(rig.Window(ScreenId::Options));
    // Entry n - 1 holds number n of the data rows; the fourth is the button that Tab reaches after
    // the last option.
    const QByteArray names[] = {"OptionButton1", "OptionButton2", "OptionButton3", "Button1"};
    rig.Click(ScreenId::Options, names[start - 1].constData());
    // The key steps start from the focused widget, so the click must have given the option the
    // focus as well as selected it.
    QCOMPARE(QApplication::focusWidget()->objectName(), names[start - 1]);
    // Shift+Tab is listed as Key_Backtab, the key that Qt reports for it. A name missing from this
    // map makes at() throw instead of skipping the step.
    const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> press{
        {"Up", {Qt::Key_Up, {}}}, {"Down", {Qt::Key_Down, {}}}, {"Left", {Qt::Key_Left, {}}},
        {"Right", {Qt::Key_Right, {}}}, {"Tab", {Qt::Key_Tab, {}}}, {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Keypad+Up", {Qt::Key_Up, Qt::KeypadModifier}}, {"Keypad+Down", {Qt::Key_Down, Qt::KeypadModifier}}};
    // The focus is asked for anew at each step, so a key goes to the widget where the one before
    // left it.
    for (const QString& key : keys.split(QLatin1Char(' '))) {
        if (key == QLatin1String("rtl"))
            rig.Window(ScreenId::Options)->setLayoutDirection(Qt::RightToLeft);
        else
            QTest::keyClick(QApplication::focusWidget(), press.at(key).first, press.at(key).second);
    }

    QCOMPARE(QApplication::focusWidget()->objectName(), names[focused - 1]);
    for (int option = 1; option <= 3; ++option)
        QCOMPARE(rig.Find<QRadioButton>(ScreenId::Options, names[option - 1].constData())->isChecked(), option == selected);
    // And the next game plays what the keys chose.
    rig.Click(ScreenId::Options, "Button1");
    rig.Click(ScreenId::MainMenu, "CommandButton1");
    // Option number plus 2 is the digit count: option 3 gives five. An attempt count of 1 shows
    // that a game of that size has begun, as a size never played stays at 0.
    QCOMPARE(rig.game.engine.State(VariantWithDigits(selected + 2)).Attempt, 1);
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
    // The second round plays after the visit to the other screens, so its first check shows that
    // the choice outlived them and that the attempts began again from 1.
    for (int game = 0; game < 2; ++game) {
        QCOMPARE(rig.State(digits).Attempt, 1);
        rig.Enter(rig.WrongGuess(digits));
        QCOMPARE(rig.State(digits).Attempt, 2);
        // Gives up the game, which shows the secret in a message and returns to the main menu.
        rig.Click(ScreenId::GameBoard, "Button2");
        // The secret can still be read from the engine after giving up, since no new game has
        // begun yet.
        QCOMPARE(QString::fromStdString(rig.messages.shown.back().text), QStringLiteral("Я задумал число ") + rig.Secret(digits));

        // Visit the options and the authors, then play again.
        rig.Click(ScreenId::MainMenu, "Button4");
        const char* chosen = digits == 3 ? "OptionButton1" : digits == 4 ? "OptionButton2" : "OptionButton3";
        QVERIFY(rig.Find<QRadioButton>(ScreenId::Options, chosen)->isChecked());
        rig.Click(ScreenId::Options, chosen); // clicking the chosen one keeps it
        QVERIFY(rig.Find<QRadioButton>(ScreenId::Options, chosen)->isChecked());
        rig.Click(ScreenId::Options, "Button1");
        rig.Click(ScreenId::MainMenu, "CommandButton4");
        rig.Click(ScreenId::About, "CommandButton1");
        // Starts the game that the next round plays; after the last round it stays unplayed.
        rig.Click(ScreenId::MainMenu, "CommandButton1");
    }
    // Had the choice slipped back to four digits at some point, that size would have been started
    // and its count would no longer be 0.
    for (const GameVariant& other : kVariants) {
        if (other.digits != digits)
            QCOMPARE(rig.game.engine.State(other).Attempt, 0);
    }
}

QTEST_MAIN(BoardTest)
#include "board_test.moc"
