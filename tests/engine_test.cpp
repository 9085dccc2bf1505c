// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QTest>

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/system_sources.h"
#include "engine/texts.h"
#include "fakes/engine_fakes.h"

using namespace zelmo;
using fakes::FakeBoard;
using fakes::FakeMessages;
using fakes::FixedClock;
using fakes::ScriptedRandom;

namespace {

// A game engine wired to fakes that record what it writes and script what it reads. The engine
// comes last because it is built from the other four members, and members are constructed in the
// order they are declared. Every test makes its own, so no state passes between tests.
struct Rig {
    FakeBoard board;
    FakeMessages messages;
    ScriptedRandom random;
    FixedClock clock;
    Engine engine{board, messages, random, clock};

    void startWithSecret(const GameVariant& variant, const std::vector<int>& digits)
    {
        // The digits must be queued before the game starts, since newGame draws them at once. A
        // first digit equal to the second digit of the variant's previous secret would be redrawn,
        // so a test that starts several games has to choose its secrets with that in mind.
        random.queueSecret(digits);
        engine.newGame(variant);
    }
};

// Gives 1, 2, ..., n for n up to 5. A larger n would be padded with zeros and no longer have
// distinct digits.
std::vector<int> firstDigits(int n)
{
    std::vector<int> digits{1, 2, 3, 4, 5};
    digits.resize(n);
    return digits;
}

// A guess with the wanted counts against the secret 1, 2, ..., N: the first
// `cows` digits in place, the next `bulls` taken from later secret places, the
// rest filled with digits that the secret lacks.
std::int32_t guessWithCounts(int n, int cows, int bulls)
{
    // For n = 4, one cow and two bulls: the secret is 1234, place 1 keeps 1, places 2 and 3 take
    // the secret's 3 and 4, and place 4 gets the filler 6. The guess is 1346.
    const std::vector<int> secret = firstDigits(n);
    std::vector<int> guess(n);
    const int tail = n - cows;
    for (int i = 0; i < cows; ++i)
        guess[i] = secret[i];
    // Each bull comes from the next place, wrapping round within the tail: three bulls for n = 3
    // give 231. With a tail of one the digit would land on its own place and be a cow, so n - 1
    // cows with one bull cannot be built. No such combination exists, and the tables have none.
    for (int k = 0; k < bulls; ++k)
        guess[cows + k] = secret[cows + (k + 1) % tail];
    // Distinct and outside 1 to 5, so they neither score nor repeat. Zero comes last and is
    // reached just as the fifth filler, so the number never begins with it.
    const int fillers[] = {6, 7, 8, 9, 0};
    for (int i = cows + bulls, f = 0; i < n; ++i)
        guess[i] = fillers[f++];
    // Appends the digits from left to right: 1, 3, 4, 6 grow through 1, 13 and 134 to 1346.
    std::int32_t number = 0;
    for (int d : guess)
        number = number * 10 + d;
    return number;
}

} // namespace

// Covers scoring, input checks, texts, the drawing of secrets and the attempt counter. The slots
// share no members; what a test needs it builds in its own Rig, so their order does not matter.
class EngineTest : public QObject {
    Q_OBJECT

private slots:
    void everyReachableVerdict_data();
    void everyReachableVerdict();
    void scoringAgainstTheSecret_data();
    void scoringAgainstTheSecret();
    void rangeAndRepetition_data();
    void rangeAndRepetition();
    void revealText_data();
    void revealText();
    void newGameClearsRowsThenVerdictThenInput();
    void newGameLeavesOtherVariantsAlone();
    void firstDigitIsRedrawnAgainstPreviousSecondDigit();
    void secretsStayWellFormedOverManyGames_data();
    void secretsStayWellFormedOverManyGames();
    void sameGuessTwiceTakesTheNextRow();
    void winIsOnlyAText();
    void guessesPastTheLastRowAreScoredAndCounted();
    void attemptStopsAtItsMaximum();
    void seedCarriesTheFractionOfASecond();
};

// Lists each pair of counts once with the lengths that allow it, then expands it to one row per
// length.
void EngineTest::everyReachableVerdict_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("cows");
    QTest::addColumn<int>("bulls");
    QTest::addColumn<QString>("verdict");

    // A null cowsWord marks a win, which has a text of its own without counts.
    struct Row {
        int cows, bulls;
        std::vector<int> variants;
        const char* cowsWord;
        const char* bullsWord;
    };
    const std::vector<Row> rows{
        {0, 0, {3, 4, 5}, " коров и ", " быков."},
        {0, 1, {3, 4, 5}, " коров и ", " бык."},
        {0, 2, {3, 4, 5}, " коров и ", " быка."},
        {0, 3, {3, 4, 5}, " коров и ", " быка."},
        {0, 4, {4, 5}, " коров и ", " быка."},
        {0, 5, {5}, " коров и ", " быка."},
        {1, 0, {3, 4, 5}, " коров\u0061 и ", " быков."},
        {1, 1, {3, 4, 5}, " корова и ", " бык. "},
        {1, 2, {3, 4, 5}, " коров\u0061 и ", " быка."},
        {1, 3, {4, 5}, " коров\u0061 и ", " быка."},
        {1, 4, {5}, " коров\u0061 и ", " быка."},
        {2, 0, {3, 4, 5}, " коровы и ", " быков."},
        {2, 1, {4, 5}, " коровы и ", " бык."},
        {2, 2, {4, 5}, " коровы и ", " быка."},
        {2, 3, {5}, " коровы и ", " быка."},
        {3, 0, {4, 5}, " коровы и ", " быков."},
        {3, 1, {5}, " коровы и ", " бык."},
        {3, 2, {5}, " коровы и ", " быка."},
        {4, 0, {5}, " коровы и ", " быков."},
        {3, 0, {3}, nullptr, nullptr},
        {4, 0, {4}, nullptr, nullptr},
        {5, 0, {5}, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        // The row name carries all three numbers, which keeps names unique although one table
        // entry serves several lengths.
        for (int n : row.variants) {
            const QString verdict = row.cowsWord
                ? QStringLiteral("У вас %1%2%3%4").arg(row.cows).arg(QString::fromUtf8(row.cowsWord)).arg(row.bulls).arg(QString::fromUtf8(row.bullsWord))
                : QStringLiteral("ВЫ УГАДАЛИ ЧИСЛО ЗА 1 ПОПЫТОК!");
            QTest::addRow("N=%d %d cows %d bulls", n, row.cows, row.bulls) << n << row.cows << row.bulls << verdict;
        }
    }
}

// Plays one guess, built to give the wanted counts, against the secret 1, 2, ..., n, and checks
// the numbers in the state as well as the texts on the board.
void EngineTest::everyReachableVerdict()
{
    QFETCH(int, digits);
    QFETCH(int, cows);
    QFETCH(int, bulls);
    QFETCH(QString, verdict);
    const GameVariant& variant = variantWithDigits(digits);

    Rig rig;
    rig.startWithSecret(variant, firstDigits(digits));
    const std::int32_t guess = guessWithCounts(digits, cows, bulls);
    rig.engine.evaluateGuess(variant, guess);

    const VariantState& state = rig.engine.state(variant);
    QCOMPARE(state.cows, cows);
    QCOMPARE(state.bulls, bulls);
    QCOMPARE(QString::fromStdString(rig.board.text("verdict")), verdict);
    // A history row reads guess, cows, bulls: 1346 against 1234 gives "1346 - 1; 2".
    QCOMPARE(QString::fromStdString(rig.board.text("row 1")), QStringLiteral("%1 - %2; %3").arg(guess).arg(cows).arg(bulls));
    // The counter holds the number of the coming attempt: it is 1 after newGame, and one accepted
    // guess moves it to 2.
    QCOMPARE(state.attempt, 2);
}

void EngineTest::scoringAgainstTheSecret_data()
{
    // Secrets whose digits are not their places, so a count against the place fails.
    QTest::addColumn<QList<int>>("secret");
    QTest::addColumn<int>("guess");
    QTest::addColumn<int>("cows");
    QTest::addColumn<int>("bulls");
    QTest::addColumn<QString>("verdict");

    // A digit in its right place is a cow, and one that the secret has elsewhere is a bull.
    const QList<int> s9073{9, 0, 7, 3};
    QTest::newRow("9073: 9073") << s9073 << 9073 << 4 << 0 << "ВЫ УГАДАЛИ ЧИСЛО ЗА 1 ПОПЫТОК!";
    QTest::newRow("9073: 3709") << s9073 << 3709 << 0 << 4 << "У вас 0 коров и 4 быка.";
    QTest::newRow("9073: 9037") << s9073 << 9037 << 2 << 2 << "У вас 2 коровы и 2 быка.";
    // Only the 3 is in the secret, in place 4 there and place 3 here, so it is one bull. The guess
    // consists of its own place numbers, so a scorer that compared with places instead of secret
    // digits would see four hits.
    QTest::newRow("9073: 1234") << s9073 << 1234 << 0 << 1 << "У вас 0 коров и 1 бык.";
    QTest::newRow("9073: 1204") << s9073 << 1204 << 0 << 1 << "У вас 0 коров и 1 бык.";
    QTest::newRow("9073: 8072") << s9073 << 8072 << 2 << 0 << "У вас 2 коровы и 0 быков.";
    QTest::newRow("9073: 5612") << s9073 << 5612 << 0 << 0 << "У вас 0 коров и 0 быков.";
    // The 9 stands in its place. The 7, 3 and 0 are all in the secret, each one place or more
    // away, which gives one cow and three bulls.
    QTest::newRow("9073: 9730") << s9073 << 9730 << 1 << 3 << "У вас 1 коров\u0061 и 3 быка.";
    QTest::newRow("907: 790") << QList<int>{9, 0, 7} << 790 << 0 << 3 << "У вас 0 коров и 3 быка.";
    QTest::newRow("907: 123") << QList<int>{9, 0, 7} << 123 << 0 << 0 << "У вас 0 коров и 0 быков.";
    QTest::newRow("907: 987") << QList<int>{9, 0, 7} << 987 << 2 << 0 << "У вас 2 коровы и 0 быков.";
    QTest::newRow("58210: 12345") << QList<int>{5, 8, 2, 1, 0} << 12345 << 0 << 3 << "У вас 0 коров и 3 быка.";
    // The first three digits match, and the last two are swapped: three cows and two bulls.
    QTest::newRow("58210: 58201") << QList<int>{5, 8, 2, 1, 0} << 58201 << 3 << 2 << "У вас 3 коровы и 2 быка.";
    QTest::newRow("58210: 12340") << QList<int>{5, 8, 2, 1, 0} << 12340 << 1 << 2 << "У вас 1 коров\u0061 и 2 быка.";
}

void EngineTest::scoringAgainstTheSecret()
{
    QFETCH(QList<int>, secret);
    QFETCH(int, guess);
    QFETCH(int, cows);
    QFETCH(int, bulls);
    QFETCH(QString, verdict);
    // The length of the secret picks the variant, so the table needs no column for it.
    const GameVariant& variant = variantWithDigits(int(secret.size()));

    Rig rig;
    rig.startWithSecret(variant, std::vector<int>(secret.begin(), secret.end()));
    rig.engine.evaluateGuess(variant, guess);
    QCOMPARE(rig.engine.state(variant).cows, cows);
    QCOMPARE(rig.engine.state(variant).bulls, bulls);
    QCOMPARE(QString::fromStdString(rig.board.text("verdict")), verdict);
    QCOMPARE(QString::fromStdString(rig.board.text("row 1")), QStringLiteral("%1 - %2; %3").arg(guess).arg(cows).arg(bulls));
}

// The two flags tell the reasons for refusal apart: false with false is outside the range, and
// false with true is in range but has a repeated digit. The rows sit on both edges of each range:
// 102 to 988, 1011 to 9877, and 10223 to 98766.
void EngineTest::rangeAndRepetition_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("guess");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("passesRange");

    QTest::newRow("3: 101 below range") << 3 << 101 << false << false;
    QTest::newRow("3: 102 lower bound") << 3 << 102 << true << true;
    QTest::newRow("3: 988 upper bound repeats") << 3 << 988 << false << true;
    QTest::newRow("3: 989 above range") << 3 << 989 << false << false;
    // A number does not keep a leading zero, so 0123 arrives as 123. That is a proper guess for
    // three digits and, further down, below the range for four.
    QTest::newRow("3: 123 from 0123") << 3 << 123 << true << true;
    QTest::newRow("4: 1010 below range") << 4 << 1010 << false << false;
    QTest::newRow("4: 1011 lower bound repeats") << 4 << 1011 << false << true;
    QTest::newRow("4: 9876 accepted") << 4 << 9876 << true << true;
    QTest::newRow("4: 9877 upper bound repeats") << 4 << 9877 << false << true;
    QTest::newRow("4: 9878 above range") << 4 << 9878 << false << false;
    QTest::newRow("4: 123 from 0123") << 4 << 123 << false << false;
    QTest::newRow("4: zero") << 4 << 0 << false << false;
    QTest::newRow("4: negative") << 4 << -1234 << false << false;
    // The extremes of int must be refused like any other number outside the range.
    QTest::newRow("4: int min") << 4 << std::numeric_limits<int>::min() << false << false;
    QTest::newRow("4: int max") << 4 << std::numeric_limits<int>::max() << false << false;
    QTest::newRow("5: 10222 below range") << 5 << 10222 << false << false;
    QTest::newRow("5: 10223 lower bound repeats") << 5 << 10223 << false << true;
    QTest::newRow("5: 98765 accepted") << 5 << 98765 << true << true;
    QTest::newRow("5: 98766 upper bound repeats") << 5 << 98766 << false << true;
    QTest::newRow("5: 98767 above range") << 5 << 98767 << false << false;
    // A repeated digit anywhere, not only beside its twin.
    QTest::newRow("3: 121 first and last") << 3 << 121 << false << true;
    QTest::newRow("4: 1213 first and third") << 4 << 1213 << false << true;
    QTest::newRow("4: 1231 first and last") << 4 << 1231 << false << true;
    QTest::newRow("4: 1232 second and last") << 4 << 1232 << false << true;
    QTest::newRow("5: 12341 first and last") << 5 << 12341 << false << true;
    QTest::newRow("5: 12324 third apart") << 5 << 12324 << false << true;
    QTest::newRow("5: 10234 accepted") << 5 << 10234 << true << true;
}

// Compares the state after a guess with the state before it, since a refused guess must change
// some fields and leave others alone.
void EngineTest::rangeAndRepetition()
{
    QFETCH(int, digits);
    QFETCH(int, guess);
    QFETCH(bool, accepted);
    QFETCH(bool, passesRange);
    const GameVariant& variant = variantWithDigits(digits);

    Rig rig;
    // The queue gets five digits for every length; a shorter game uses the first ones, so its
    // secret is 987 or 9876.
    rig.startWithSecret(variant, {9, 8, 7, 6, 5});
    // This guess has bulls against that secret: 678 against 987 has two, the 7 and the 8. The
    // check for zero counts after a refusal can therefore tell a reset from a value that was never
    // set.
    rig.engine.evaluateGuess(variant, guessWithCounts(digits, 0, 0)); // a valid guess first
    // A copy, since the engine changes the state in place; the reference taken further down
    // follows those changes.
    const VariantState before = rig.engine.state(variant);
    const std::size_t writesBefore = rig.board.writes.size();

    rig.engine.evaluateGuess(variant, guess);
    const VariantState& state = rig.engine.state(variant);
    QCOMPARE(state.guessValid, accepted);
    if (accepted) {
        QCOMPARE(state.attempt, before.attempt + 1);
        QVERIFY(rig.board.text("verdict") != "Неправильный ввод");
        return;
    }
    QCOMPARE(rig.board.text("verdict"), "Неправильный ввод");
    QCOMPARE(rig.board.writes.size(), writesBefore + 1); // the verdict alone
    // A refused guess does not cost an attempt.
    QCOMPARE(state.attempt, before.attempt);
    QCOMPARE(state.cows, 0);
    QCOMPARE(state.bulls, 0);
    // The range is checked before the number is split, and repetition after it. A guess with a
    // repeated digit has therefore already replaced the stored digits, while one outside the range
    // leaves those of the last guess. The stored digits count from index 1, the text from 0.
    if (passesRange) {
        const std::string text = std::to_string(guess);
        for (int i = 1; i <= digits; ++i)
            QCOMPARE(state.guessDigits[i], text[i - 1] - '0');
    } else {
        QCOMPARE(state.guessDigits, before.guessDigits);
    }
}

void EngineTest::revealText_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QList<int>>("secret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("secretNumber");

    QTest::newRow("3 digits") << 3 << QList<int>{9, 0, 7} << "Я задумал число 907" << 907;
    QTest::newRow("4 digits") << 4 << QList<int>{1, 0, 2, 3} << "Я задумал число 1023" << 1023;
    // The message names all five digits, while secretNumber holds the first four, so the two
    // columns differ in this row.
    QTest::newRow("5 digits, fifth apart") << 5 << QList<int>{1, 0, 2, 3, 4} << "Я задумал число 10234" << 1023;
}

// Revealing is a message and nothing more: the board and the attempt counter must be the same
// before and after.
void EngineTest::revealText()
{
    QFETCH(int, digits);
    QFETCH(QList<int>, secret);
    QFETCH(QString, text);
    QFETCH(int, secretNumber);
    const GameVariant& variant = variantWithDigits(digits);

    Rig rig;
    rig.startWithSecret(variant, std::vector<int>(secret.begin(), secret.end()));
    QCOMPARE(rig.engine.state(variant).secretNumber, secretNumber);
    // Copied by value, to be compared with the board after the call.
    const auto boardBefore = rig.board.texts;
    rig.engine.revealSecret(variant);

    QCOMPARE(rig.messages.shown.size(), 1u);
    QCOMPARE(QString::fromStdString(rig.messages.shown[0].text), text);
    QCOMPARE(rig.messages.shown[0].title, "Ха-ха-ха");
    QVERIFY(rig.messages.shown[0].icon == MessageIcon::None);
    QCOMPARE(rig.board.texts, boardBefore);
    QCOMPARE(rig.engine.state(variant).attempt, 1);
}

void EngineTest::newGameClearsRowsThenVerdictThenInput()
{
    Rig rig;
    // A new game clears rows 1 to 26, so these two are filled beforehand to show that it leaves
    // them alone.
    rig.board.setHistoryRow(27, "old 27");
    rig.board.setHistoryRow(28, "old 28");
    // Filling the rows was logged too. Cleared here, the log holds nothing but the writes of
    // newGame.
    rig.board.writes.clear();
    rig.startWithSecret(kFourDigits, {1, 2, 3, 4});

    std::vector<std::string> expected;
    for (int row = 1; row <= 26; ++row)
        expected.push_back(fakes::FakeBoard::rowName(row));
    expected.insert(expected.end(), {"verdict", "entry"});
    // The log is compared as a whole, so the order counts, and so would a write too many.
    QCOMPARE(rig.board.writes, expected);
    QCOMPARE(rig.board.text("row 27"), "old 27");
    QCOMPARE(rig.board.text("row 28"), "old 28");
    QCOMPARE(rig.engine.state(kFourDigits).attempt, 1);
    // The first game of a variant never redraws its first digit.
    QVERIFY(rig.random.values.empty());
}

// Each variant has a state of its own. The three-digit game gets a guess first, so that its state
// differs from a fresh one and an unwanted reset would show.
void EngineTest::newGameLeavesOtherVariantsAlone()
{
    Rig rig;
    rig.startWithSecret(kThreeDigits, {4, 5, 6});
    rig.engine.evaluateGuess(kThreeDigits, 789);
    const VariantState three = rig.engine.state(kThreeDigits);

    rig.startWithSecret(kFiveDigits, {1, 2, 3, 4, 5});
    QCOMPARE(rig.engine.state(kThreeDigits), three);
    // A variant that has not been played still has its default state.
    QCOMPARE(rig.engine.state(kFourDigits), VariantState{});
}

void EngineTest::firstDigitIsRedrawnAgainstPreviousSecondDigit()
{
    Rig rig;
    // The second digit of this secret, 5, is what the first digit of the next one may not be.
    rig.startWithSecret(kFourDigits, {1, 5, 2, 3});
    // The next game draws 5 twice for its first digit before 7 sticks; then
    // the second digit draws 7, is redrawn, and 5 is allowed there again.
    for (int first : {5, 5, 7})
        rig.random.queueDigit(first, true);
    for (int later : {7, 5, 1, 2})
        rig.random.queueDigit(later, false);
    rig.engine.newGame(kFourDigits);

    const auto& digits = rig.engine.state(kFourDigits).secretDigits;
    // The first digit refuses 5 twice and takes 7. The second refuses 7, which is already used,
    // and takes 5; then 1 and 2 follow.
    QCOMPARE((std::vector<int>{digits[1], digits[2], digits[3], digits[4]}), (std::vector<int>{7, 5, 1, 2}));
    QCOMPARE(rig.engine.state(kFourDigits).secretNumber, 7512);
    // All seven queued values were drawn, so each refusal cost exactly one draw.
    QVERIFY(rig.random.values.empty());
}

void EngineTest::secretsStayWellFormedOverManyGames_data()
{
    QTest::addColumn<int>("digits");
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
}

// Plays 500 games on a repeatable stream of numbers and checks rules that hold for any secret: a
// first digit from 1 to 9, not the second digit of the game before, and no digit twice.
void EngineTest::secretsStayWellFormedOverManyGames()
{
    QFETCH(int, digits);
    const GameVariant& variant = variantWithDigits(digits);
    Rig rig;
    // A scripted stream that cycles through every draw position, so redraws of
    // every kind happen often.
    std::uint32_t lcg = 12345;
    // Every game starts with 64 fresh values, which leaves ample room for redraws.
    auto refill = [&] {
        for (int i = 0; i < 64; ++i) {
            // Unsigned arithmetic wraps at 32 bits, which is what this kind of generator relies
            // on. The start value is fixed, so a failure repeats on the next run.
            lcg = lcg * 1664525u + 1013904223u;
            // The shift leaves 24 bits, as many as a float holds exactly. The largest value is
            // 16777215 / 16777216, so the result stays below 1 and no rounding can lift it there.
            rig.random.values.push_back(static_cast<float>(lcg >> 8) * 0x1p-24f);
        }
    };
    // Zero stands for no previous game: a first digit is never zero, so the first comparison
    // always passes.
    int previousSecond = 0;
    int redrawnGames = 0;
    for (int game = 0; game < 500; ++game) {
        refill();
        const std::size_t before = rig.random.values.size();
        rig.engine.newGame(variant);
        const auto& d = rig.engine.state(variant).secretDigits;
        QVERIFY(d[1] >= 1 && d[1] <= 9);
        QVERIFY(d[1] != previousSecond);
        // Index 0 of the stored digits is not part of the secret, hence the shift by one. After
        // sorting, equal digits would be neighbours, which is what the next check looks for.
        std::vector<int> seen(d.begin() + 1, d.begin() + 1 + digits);
        std::sort(seen.begin(), seen.end());
        QVERIFY(std::adjacent_find(seen.begin(), seen.end()) == seen.end());
        // Without redraws a game takes one value per digit. Taking more means that at least one
        // digit was drawn again.
        if (before - rig.random.values.size() > static_cast<std::size_t>(digits))
            ++redrawnGames;
        previousSecond = d[2];
        // Leftovers would add to the next game's 64 values and make its stream depend on how much
        // this game used.
        rig.random.values.clear();
    }
    // Guards the test itself: if no game had redrawn a digit, the checks above would say nothing
    // about redrawing.
    QVERIFY(redrawnGames > 0);
    // One seed for each game, however many redraws it needed.
    QCOMPARE(rig.random.seeds.size(), 500u);
}

// A repeated guess is neither refused nor merged with the first: 1243 against 1234 scores two cows
// and two bulls both times and takes a row and an attempt each time.
void EngineTest::sameGuessTwiceTakesTheNextRow()
{
    Rig rig;
    rig.startWithSecret(kFourDigits, {1, 2, 3, 4});
    rig.engine.evaluateGuess(kFourDigits, 1243);
    rig.engine.evaluateGuess(kFourDigits, 1243);
    QCOMPARE(rig.board.text("row 1"), "1243 - 2; 2");
    QCOMPARE(rig.board.text("row 2"), "1243 - 2; 2");
    QCOMPARE(rig.board.text("verdict"), "У вас 2 коровы и 2 быка.");
    QCOMPARE(rig.engine.state(kFourDigits).attempt, 3);
}

// After the winning guess the engine stays in the same game: the next guess is scored against the
// same secret and gets the next row.
void EngineTest::winIsOnlyAText()
{
    Rig rig;
    rig.startWithSecret(kFourDigits, {1, 2, 3, 4});
    rig.engine.evaluateGuess(kFourDigits, 5678);
    rig.engine.evaluateGuess(kFourDigits, 1234);
    // The attempt number in the text is that of the winning guess itself, 2 here, taken before the
    // counter moves on.
    QCOMPARE(rig.board.text("verdict"), "ВЫ УГАДАЛИ ЧИСЛО ЗА 2 ПОПЫТОК!");
    QCOMPARE(rig.board.text("row 2"), "1234 - 4; 0");
    rig.engine.evaluateGuess(kFourDigits, 4321);
    QCOMPARE(rig.board.text("verdict"), "У вас 0 коров и 4 быка.");
    QCOMPARE(rig.board.text("row 3"), "4321 - 0; 4");
}

void EngineTest::guessesPastTheLastRowAreScoredAndCounted()
{
    Rig rig;
    rig.startWithSecret(kFourDigits, {1, 2, 3, 4});
    // Fills all 28 rows of the history; the counter then stands at 29.
    for (int i = 0; i < 28; ++i)
        rig.engine.evaluateGuess(kFourDigits, 5678);
    QCOMPARE(rig.board.text("row 28"), "5678 - 0; 0");
    rig.board.writes.clear();

    rig.engine.evaluateGuess(kFourDigits, 1243);
    // The 29th guess has no row to go to, so the verdict is the one thing written. The counter
    // still moves, to 30.
    QCOMPARE(rig.board.writes, std::vector<std::string>{"verdict"});
    QCOMPARE(rig.board.text("verdict"), "У вас 2 коровы и 2 быка.");
    QCOMPARE(rig.engine.state(kFourDigits).attempt, 30);

    rig.engine.evaluateGuess(kFourDigits, 1234);
    QCOMPARE(rig.board.text("verdict"), "ВЫ УГАДАЛИ ЧИСЛО ЗА 30 ПОПЫТОК!");
    QCOMPARE(rig.board.texts.count("row 30"), 0u);

    // A new game leaves the last two rows of the old one in place.
    rig.startWithSecret(kFourDigits, {5, 6, 7, 8});
    // The new game clears rows 1 to 26, so row 27 keeps its old text while row 26 is empty.
    QCOMPARE(rig.board.text("row 27"), "5678 - 0; 0");
    QCOMPARE(rig.board.text("row 26"), "");
}

// The counter is a 16-bit number, and one step past 32767 would not fit. It stays at the maximum,
// and guesses are still scored.
void EngineTest::attemptStopsAtItsMaximum()
{
    Rig rig;
    rig.startWithSecret(kThreeDigits, {1, 2, 3});
    // Set directly through the state, which saves playing 32766 guesses to get there.
    rig.engine.state(kThreeDigits).attempt = std::numeric_limits<std::int16_t>::max();
    rig.engine.evaluateGuess(kThreeDigits, 456);
    // The guess before this one would have moved the counter past its maximum; the winning text
    // shows that it still reads 32767.
    rig.engine.evaluateGuess(kThreeDigits, 123);
    QCOMPARE(rig.engine.state(kThreeDigits).attempt, std::numeric_limits<std::int16_t>::max());
    QCOMPARE(rig.board.text("verdict"), "ВЫ УГАДАЛИ ЧИСЛО ЗА 32767 ПОПЫТОК!");
}

void EngineTest::seedCarriesTheFractionOfASecond()
{
    Rig rig;
    // Quarters and halves are exact in binary, so the seeds can be compared for equality without a
    // tolerance.
    rig.clock.now = 3600.25;
    rig.startWithSecret(kFourDigits, {1, 2, 3, 4});
    rig.clock.now = 3600.75;
    rig.startWithSecret(kFourDigits, {5, 6, 7, 8});
    QCOMPARE(rig.random.seeds, (std::vector<double>{3600.25, 3600.75}));

    // The real source gives different streams for two seeds within one second,
    // and even for the same reading twice.
    auto stream = [](SystemRandom& random, double seed) {
        // The same random object is seeded again for every stream, so anything it keeps from
        // earlier seeds takes part in the result.
        random.seed(seed);
        std::vector<float> values(8);
        for (float& v : values)
            v = random.next();
        return values;
    };
    SystemRandom random;
    const auto a = stream(random, 3600.25);
    const auto b = stream(random, 3600.75);
    const auto c = stream(random, 3600.75);
    QVERIFY(a != b);
    // Both streams were seeded with the same reading, so seeding again must not start the same
    // sequence over.
    QVERIFY(b != c);
    // The upper bound is open: 1 itself must not occur, just as in the scripted values of the
    // tests above.
    QVERIFY(std::all_of(a.begin(), a.end(), [](float v) { return v >= 0.0f && v < 1.0f; }));
}

// No window is needed here, so this main function makes do with a QCoreApplication and runs
// without a display.
QTEST_GUILESS_MAIN(EngineTest)
#include "engine_test.moc"
