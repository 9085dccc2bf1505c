// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Deployment settings with quotes, backslashes, line breaks and markup: built
// into the program through the same header template as the real ones, they
// must arrive byte for byte, and labels must show them as they stand.
#include <QLabel>
#include <QTest>

#include "shell/kit/controls.h"
#include "shell/settings.h" // the awkward values, from tests/CMakeLists.txt

using namespace zelmo;

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void valuesArriveByteForByte_data();
    void valuesArriveByteForByte();
    void labelsShowMarkupAsText_data();
    void labelsShowMarkupAsText();
};

void SettingsTest::valuesArriveByteForByte_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("quotes") << QByteArray(settings::Site1Title) << QByteArray(R"(Say "hi")");
    QTest::newRow("backslashes") << QByteArray(settings::Site1Url) << QByteArray(R"(https://a.example/\x41\"\\)");
    QTest::newRow("line break and tab") << QByteArray(settings::Site2Title) << QByteArray("two\nlines\tand a tab");
    QTest::newRow("Cyrillic and markup") << QByteArray(settings::AuthorsText) << QByteArray("Авторы <b>жирным</b> & \"Ко\"");
    QTest::newRow("C++ comment and brace") << QByteArray(settings::MailText) << QByteArray("*/ }; // x@y.example");
}

void SettingsTest::valuesArriveByteForByte()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built, expected);
}

void SettingsTest::labelsShowMarkupAsText_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("label") << false;
    QTest::newRow("link label") << true;
}

// A label that took its text as markup would draw "жирным" in bold and drop the tags.
void SettingsTest::labelsShowMarkupAsText()
{
    QFETCH(bool, link);
    QWidget form;
    const QString text = QString::fromUtf8(settings::AuthorsText);
    const ControlLook look{"authors", {0, 0, 300, 24}, text, QFont(), Qt::black, Qt::white};
    QLabel* made = link ? makeLinkLabel(&form, look) : makeLabel(&form, look);

    QLabel asText(&form), asMarkup(&form);
    for (QLabel* other : {&asText, &asMarkup}) {
        other->setText(text);
        other->setGeometry(made->geometry());
        other->setFont(made->font());
        other->setPalette(made->palette());
        other->setAutoFillBackground(made->autoFillBackground());
        other->setAlignment(made->alignment());
        other->setWordWrap(true);
    }
    asText.setTextFormat(Qt::PlainText);
    asMarkup.setTextFormat(Qt::RichText);

    const QImage drawn = made->grab().toImage();
    QVERIFY(drawn != asMarkup.grab().toImage()); // the two forms do differ on screen
    QCOMPARE(drawn, asText.grab().toImage());
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
