// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include <QTest>

#include "engine/guess_input.h"

using zelmo::parseGuess;

class GuessInputTest : public QObject {
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
};

void GuessInputTest::conversion_data()
{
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
    QTest::newRow("half to even, down") << "1234,5" << "," << true << 1234;
    QTest::newRow("half to even, up") << "1235,5" << "," << true << 1236;
    QTest::newRow("just above half") << "1234,5001" << "," << true << 1235;
    QTest::newRow("below half") << "1234,4999" << "," << true << 1234;
    QTest::newRow("negative half") << "-1235,5" << "," << true << -1236;
    QTest::newRow("bare fraction") << ",7" << "," << true << 1;
    QTest::newRow("point in a comma locale") << "1234.5" << "," << false << 0;
    QTest::newRow("point locale") << "1234.5" << "." << true << 1234;
    QTest::newRow("int max") << "2147483647" << "," << true << 2147483647;
    QTest::newRow("int min") << "-2147483648" << "," << true << int(-2147483648LL);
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
}

void GuessInputTest::conversion()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, converts);
    QFETCH(int, value);

    const auto result = parseGuess(text.toStdString(), separator.toStdString());
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, value);
}

QTEST_GUILESS_MAIN(GuessInputTest)
#include "guess_input_test.moc"
