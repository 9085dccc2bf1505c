// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QTest>

#include "engine/guess_input.h"

using zelmo::parseGuess;

// Checks parseGuess, the step from typed or pasted text to an optional whole number, with tables
// of input and expected outcome. Qt Test pairs each test slot with the slot of the same name plus
// "_data": the data slot fills the table first, then the test slot runs once per row and fetches
// that row's columns by name. One pair feeds QString text with a chosen decimal separator; the
// other feeds raw bytes, so that broken UTF-8 reaches the parser unchanged. A new case is a new
// row, with no change to the test bodies.
class GuessInputTest : public QObject {
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void malformedText_data();
    void malformedText();
};

void GuessInputTest::conversion_data()
{
    // Column names and types must match the QFETCH calls in conversion(), and each row must stream
    // its values in this order. Where converts is false, value is a filler 0 that is not compared.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "1234" << "," << true << 1234;
    QTest::newRow("blanks around") << "  1234\t " << "," << true << 1234;
    QTest::newRow("pasted line") << "  9876\n" << "," << true << 9876;
    QTest::newRow("pasted Windows line") << "\t9876\r\n" << "," << true << 9876;
    QTest::newRow("line break inside") << "98\n76" << "," << false << 0;
    QTest::newRow("leading zero") << "0123" << "," << true << 123;
    QTest::newRow("plus sign") << "+1234" << "," << true << 1234;
    QTest::newRow("minus sign") << "-1234" << "," << true << -1234;
    // A tie goes to the even neighbour: 1234,5 lies between 1234 and 1235 and gives 1234, while
    // 1235,5 in the next row gives 1236.
    QTest::newRow("half to even, down") << "1234,5" << "," << true << 1234;
    QTest::newRow("half to even, up") << "1235,5" << "," << true << 1236;
    // One digit past the tie is enough to round up, so the digits after the 5 count too.
    QTest::newRow("just above half") << "1234,5001" << "," << true << 1235;
    QTest::newRow("below half") << "1234,4999" << "," << true << 1234;
    QTest::newRow("negative half") << "-1235,5" << "," << true << -1236;
    // No whole part is needed before the separator: 0.7 rounds to 1.
    QTest::newRow("bare fraction") << ",7" << "," << true << 1;
    QTest::newRow("point in a comma locale") << "1234.5" << "," << false << 0;
    QTest::newRow("point locale") << "1234.5" << "." << true << 1234;
    QTest::newRow("int max") << "2147483647" << "," << true << 2147483647;
    // The LL suffix keeps the literal in a 64-bit type before the cast, since 2147483648 alone
    // does not fit a 32-bit int.
    QTest::newRow("int min") << "-2147483648" << "," << true << int(-2147483648LL);
    // The range applies after rounding: 2147483647 is odd, so the tie goes up to 2147483648, one
    // past the largest int.
    QTest::newRow("rounds past int max") << "2147483647,5" << "," << false << 0;
    QTest::newRow("beyond int max") << "2147483648" << "," << false << 0;
    QTest::newRow("many leading zeros") << "000000000001234" << "," << true << 1234;
    QTest::newRow("too long") << "123456789012345678901234567890" << "," << false << 0;
    QTest::newRow("empty") << "" << "," << false << 0;
    QTest::newRow("blanks only") << "   " << "," << false << 0;
    QTest::newRow("sign only") << "-" << "," << false << 0;
    QTest::newRow("letters") << "abcd" << "," << false << 0;
    QTest::newRow("digits then letters") << "12ab" << "," << false << 0;
    QTest::newRow("blank inside") << "12 34" << "," << false << 0;
    QTest::newRow("two signs") << "+-1234" << "," << false << 0;
    QTest::newRow("exponent") << "1e3" << "," << false << 0;
    QTest::newRow("two separators") << "1,2,3" << "," << false << 0;

    // What text copied from a web page or a chat brings around the number.
    const struct {
        const char* name;
        QString text;
    } blanksAround[] = {
        {"no-break space before", QStringLiteral("\u00A09876")},
        {"no-break space after", QStringLiteral("9876\u00A0")},
        {"narrow no-break spaces", QStringLiteral("\u202F9876\u202F")},
        {"thin spaces", QStringLiteral("\u20099876\u2009")},
        {"em and ideographic spaces", QStringLiteral("\u2003\u30009876\u2003")},
        {"next line and line separator", QStringLiteral("\u00859876\u2028")},
        {"zero-width spaces", QStringLiteral("\u200B9876\u200B")},
        {"byte-order mark", QStringLiteral("\uFEFF9876")},
        {"word joiner", QStringLiteral("9876\u2060")},
        {"left-to-right marks", QStringLiteral("\u200E9876\u200E")},
        {"right-to-left mark", QStringLiteral("\u200F9876")},
        {"Arabic letter mark", QStringLiteral("\u061C9876")},
        {"embedding and its pop", QStringLiteral("\u202A9876\u202C")},
        {"override and its pop", QStringLiteral("\u202E9876\u202C")},
        {"first-strong isolate", QStringLiteral("\u20689876\u2069")},
        {"left-to-right isolate", QStringLiteral("\u20669876\u2069")},
        {"right-to-left isolate", QStringLiteral("\u20679876\u2069")},
        {"a mixture with a line break", QStringLiteral("\u00A0\t\u200E9876\u200F\r\n")},
    };
    for (const auto& row : blanksAround)
        QTest::newRow(row.name) << row.text << "," << true << 9876;
    QTest::newRow("no-break space before a sign") << QStringLiteral("\u00A0-1234") << "," << true << -1234;
    QTest::newRow("no-break space after a fraction") << QStringLiteral("1234,5\u00A0") << "," << true << 1234;
    QTest::newRow("no-break space inside") << QStringLiteral("98\u00A076") << "," << false << 0;
    QTest::newRow("zero-width space inside") << QStringLiteral("98\u200B76") << "," << false << 0;
    // Blanks are dropped only at the outer ends; once a sign has been read, a mark before the
    // digits makes the text invalid.
    QTest::newRow("mark between sign and digits") << QStringLiteral("-\u200E1234") << "," << false << 0;
    QTest::newRow("blanks of every kind only") << QStringLiteral("\u00A0\u200B\uFEFF\u2066") << "," << false << 0;
    // A joiner joins letters; it is no blank.
    QTest::newRow("zero-width joiner") << QStringLiteral("\u200D9876") << "," << false << 0;
    // Digits of other scripts are not the digits the game asks for.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0669\u0668\u0667\u0666") << "," << false << 0;
    QTest::newRow("Persian digits") << QStringLiteral("\u06F9\u06F8\u06F7\u06F6") << "," << false << 0;
    QTest::newRow("Devanagari digits") << QStringLiteral("\u096F\u096E\u096D\u096C") << "," << false << 0;
    QTest::newRow("full-width digits") << QStringLiteral("\uFF19\uFF18\uFF17\uFF16") << "," << false << 0;
    QTest::newRow("one full-width digit among ours") << QStringLiteral("98\uFF1776") << "," << false << 0;
    // These code points lie above U+FFFF, so each is a surrogate pair in the QString and four
    // bytes once converted to UTF-8.
    QTest::newRow("mathematical bold digits") << QStringLiteral("\U0001D7FF\U0001D7FE") << "," << false << 0;
}

void GuessInputTest::conversion()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, converts);
    QFETCH(int, value);

    const auto result = parseGuess(text.toStdString(), separator.toStdString());
    // QCOMPARE leaves the function when it fails, so the dereference below is reached only when
    // result holds a value.
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, value);
}

void GuessInputTest::malformedText_data()
{
    // Bytes as they might arrive, not all of them UTF-8.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("converts");
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the 9876 would become part of the \xA0 escape.
    QTest::newRow("no-break space") << QByteArray("\xC2\xA0" "9876") << true;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "9876") << true;
    QTest::newRow("no-break space cut short at the end") << QByteArray("9876\xC2") << false;
    QTest::newRow("a lone continuation byte at the end") << QByteArray("9876\xA0") << false;
    QTest::newRow("a lone continuation byte at the start") << QByteArray("\xA0" "9876") << false;
    // C0 A0 carries the bits of U+0020, a plain space, in two bytes where one suffices; UTF-8
    // forbids such overlong forms, so it does not count as a blank.
    QTest::newRow("space in two bytes") << QByteArray("\xC0\xA0" "9876") << false;
    // The same rule one byte longer: E0 82 A0 works out to U+00A0, whose only valid form is C2 A0.
    QTest::newRow("no-break space in three bytes") << QByteArray("\xE0\x82\xA0" "9876") << false;
    // E2 announces three bytes, but the third here is the digit 9, which is no continuation byte.
    QTest::newRow("zero-width space cut short") << QByteArray("\xE2\x80" "9876") << false;
    // ED A0 80 works out to U+D800, a surrogate, which UTF-8 may not encode.
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80" "9876") << false;
    // F4 90 80 80 works out to U+110000, one past the last code point, U+10FFFF.
    QTest::newRow("beyond Unicode") << QByteArray("9876\xF4\x90\x80\x80") << false;
}

void GuessInputTest::malformedText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, converts);
    // The view takes its length from the array, so the parser gets exactly the row's bytes,
    // including a stray one at the end.
    const auto result = parseGuess(std::string_view(text.constData(), std::size_t(text.size())), ",");
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, 9876);
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc include after
// it is required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(GuessInputTest)
#include "guess_input_test.moc"
