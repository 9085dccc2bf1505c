// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/game_board.h"

#include <limits>
#include <map>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QTimer>

#include "engine/engine.h"
#include "engine/guess_input.h"
#include "engine/texts.h"
#include "shell/variant_choice.h"
#include "shell/kit/appearance.h"
#include "shell/kit/controls.h"
#include "shell/kit/history_frame.h"
#include "shell/kit/spoken_notice.h"
#include "shell/kit/text_box.h"
#include "shell/screen_manager.h"
#include "shell/style/readable_colour.h"

namespace zelmo {
namespace {

const QColor kYellow(0xFF, 0xFF, 0x80);
const QColor kOrange(0xFF, 0xC0, 0x80);
const QColor kBlue(0, 0, 0xFF);
const QColor kPeach(0xFF, 0xE0, 0xC0);

QString spoken(const QString& text)
{
    return QString::fromStdString(spokenText(text.toStdString()));
}

int rowTop(int row)
{
    return 16 + 32 * (row - 1);
}

} // namespace

GameBoard::Fonts GameBoard::designFonts()
{
    return {
        .title = formFont(QStringLiteral("Tahoma"), 18),
        .heading = formFont(QStringLiteral("Times New Roman"), 12),
        .caption = formFont(QStringLiteral("Times New Roman"), 9.75),
        .input = formFont(QStringLiteral("Tahoma"), 20.25),
        .verdict = formFont(QStringLiteral("Tahoma"), 9),
        .button = formFont(QStringLiteral("Tahoma"), 9, QFont::Bold),
        .rowLabel = formFont(QStringLiteral("Tahoma"), 12),
        .rowBox = formFont(QStringLiteral("Tahoma"), 8.25),
        .arrows = formFont(QStringLiteral("Webdings"), 9.75),
    };
}

void GameBoard::loadFonts(const QWidget& sameScreen)
{
    const Fonts fonts = designFonts();
    // Measuring in each font makes the toolkit match and open it, for the
    // Cyrillic texts and for digits alone, and keep it for the board. A text
    // box also lays out its empty text in the window's font when it is made.
    const QString sample = QStringLiteral("Зорвинка бык корова");
    for (const QFont& font : {fonts.title, fonts.heading, fonts.caption, fonts.input, fonts.verdict, fonts.button,
                              fonts.rowLabel, fonts.rowBox, sameScreen.font()}) {
        const QFontMetricsF metrics(font, &sameScreen);
        metrics.height();
        metrics.horizontalAdvance(sample);
    }
    if (hasWebdings())
        QFontMetricsF(fonts.arrows, &sameScreen).height();
}

ControlLook GameBoard::titleLook(const Fonts& fonts)
{
    return {"Zelmo", {112, 0, 208, 40}, QStringLiteral("Зорвинка"), fonts.title, QColor(0, 0x40, 0x40), kYellow};
}

GameBoard::GameBoard(ScreenManager& screens, Engine& engine, const VariantChoice& chosen)
    : FormScreen({ScreenId::GameBoard, QStringLiteral("Зорвинка"), {431, 492}, QPoint(11, 22), kYellow, sunIcon()}),
      screens(screens), engine(engine), chosen(chosen)
{
    const QPalette& system = palette();
    const Fonts fonts = designFonts();

    // The caption is measured when set: in its own font, not the default one.
    historyFrame = new HistoryFrame(this, kRowsPerPage);
    historyFrame->setObjectName(QStringLiteral("rew"));
    historyFrame->setGeometry(0, 40, 176, 480);
    historyFrame->setFont(fonts.caption);
    historyFrame->setTitle(QStringLiteral("Попытки"));
    setColours(historyFrame, QColor(0x80, 0, 0), kYellow);
    // The history is laid out from the frame's interior, below the caption's line.
    const QPoint interior = historyFrame->interior().topLeft();
    auto inFrame = [interior](int left, int top, int width, int height) {
        return QRect(interior + QPoint(left, top), QSize(width, height));
    };

    auto* picture = new PictureBox(this, "Image1", {192, 264}, pictures::boardPicture,
                                   readableOn(system.color(QPalette::Shadow), kYellow));
    picture->setAccessibleName(QStringLiteral("Цветы в траве"));
    entryBox = makeTextBox(this, {"inp", {256, 80, 96, 41}, QString(), fonts.input,
                                  readableOn(system.color(QPalette::Text), Qt::white), Qt::white});
    makeLabel(this, titleLook(fonts));
    makeLabel(this, {"infO", {184, 128, 208, 24}, QStringLiteral("Информация"), fonts.heading, kBlue, kYellow});
    verdictBox = makeTextBox(this, {"pri", {184, 160, 240, 34}, QString(), fonts.verdict, QColor(0xFF, 0, 0), system.color(QPalette::Base)});
    verdictBox->setEnabled(false);
    verdictBox->setSpokenForm(&spoken);
    verdictBox->setAccessibleName(QStringLiteral("Информация"));
    verdictBox->setAccessibleDescription(QStringLiteral("Ответ на последнее введённое число"));
    entryBox->setMaxLength(std::numeric_limits<int>::max()); // no limit: a long paste stays whole
    entryBox->setAccessibleName(QStringLiteral("Ввод числа"));
    // Until a game says how many digits.
    entryBox->setAccessibleDescription(QStringLiteral("Число из разных цифр; Enter — проверить"));
    exitButton = makeButton(this, {"CommandButton1", {192, 216, 80, 32}, QStringLiteral("Выход"), fonts.button,
                                   QColor(0xC0, 0, 0), kOrange});
    makeLabel(this, {"inputT", {184, 48, 208, 24}, QStringLiteral("Ввод числа"), fonts.heading, kBlue, kYellow});
    giveUpButton = makeButton(this, {"Button2", {328, 216, 80, 32}, QStringLiteral("Сдаюсь!"), fonts.button, QColor(0xC0, 0, 0), kOrange});

    for (int row = 1; row <= kRowsPerPage; ++row) {
        const QByteArray name = "Label" + QByteArray::number(row);
        rowLabels[row - 1] = makeLabel(historyFrame, {name.constData(), inFrame(8, rowTop(row), 24, 24), QString::number(row), fonts.rowLabel,
                                                      QColor(0x40, 0, 0x40), kYellow});
        historyFrame->speakFor(rowLabels[row - 1]);
    }
    const QColor rowText = readableOn(system.color(QPalette::Text), kPeach);
    for (int n = 1; n <= kHistoryRows; ++n) {
        const QByteArray name = "TextBox" + QByteArray::number(n);
        const bool firstOfPage = n == 1 || n == kRowsPerPage + 1;
        // Rows 27 and 28 have no place on either page; they sit hidden under row 13.
        const int row = std::min(n <= kRowsPerPage ? n : n - kRowsPerPage, kRowsPerPage);
        QLineEdit* box = makeTextBox(historyFrame, {name.constData(), inFrame(32, rowTop(row), 96, 24), QString(), fonts.rowBox,
                                                    firstOfPage ? kBlue : rowText, kPeach});
        box->setEnabled(false);
        box->setVisible(n <= kRowsPerPage);
        historyFrame->speakFor(box);
        rowBoxes[n - 1] = box;
    }

    // Webdings draws "6" and "5" as the two triangles; without it, draw them directly.
    const bool webdings = hasWebdings();
    const QFont arrowFont = webdings ? fonts.arrows : font();
    const QColor arrowText = readableOn(system.color(QPalette::ButtonText), kOrange);
    nextPageButton = makeButton(historyFrame, {"Button3", inFrame(136, 392, 30, 34), webdings ? QStringLiteral("6") : QStringLiteral("▼"), arrowFont,
                                               arrowText, kOrange});
    previousPageButton = makeButton(historyFrame, {"Button4", inFrame(136, 16, 30, 34), webdings ? QStringLiteral("5") : QStringLiteral("▲"), arrowFont,
                                                   arrowText, kOrange});
    nextPageButton->setAccessibleName(QStringLiteral("Вниз"));
    auto pageRows = [](int page) { return QStringLiteral("Показать попытки %1–%2").arg((page - 1) * kRowsPerPage + 1).arg(page * kRowsPerPage); };
    nextPageButton->setAccessibleDescription(pageRows(2));
    previousPageButton->setAccessibleName(QStringLiteral("Вверх"));
    previousPageButton->setAccessibleDescription(pageRows(1));
    previousPageButton->hide();

    verdictNotice = new SpokenNotice(this);
    updateSpokenRows();

    setTabOrder(nextPageButton, previousPageButton);
    setTabOrder(previousPageButton, entryBox);
    setTabOrder(entryBox, exitButton);
    setTabOrder(exitButton, giveUpButton);
    finishControls();

    entryBox->installEventFilter(this);
    connect(entryBox, &QLineEdit::textEdited, this, [this] { entryEdited = true; });
    connect(entryBox, &QLineEdit::returnPressed, this, &GameBoard::commitIfEdited);
    connect(nextPageButton, &QPushButton::clicked, this, &GameBoard::nextPageClicked);
    connect(previousPageButton, &QPushButton::clicked, this, &GameBoard::previousPageClicked);
    connect(giveUpButton, &QPushButton::clicked, this, &GameBoard::giveUpClicked);
    connect(exitButton, &QPushButton::clicked, this, &GameBoard::exitClicked);
}

// Said with the entry box when it takes the focus: how many digits this game takes.
void GameBoard::describeEntry()
{
    static const std::map<int, QString> genitive{{3, QStringLiteral("трёх")}, {4, QStringLiteral("четырёх")}, {5, QStringLiteral("пяти")}};
    entryBox->setAccessibleDescription(QStringLiteral("Число из %1 разных цифр; Enter — проверить").arg(genitive.at(chosen.chosen().digits)));
}

void GameBoard::showScreen()
{
    // The board is shown only for a new game; an edit left pending in the old one is gone.
    entryEdited = false;
    describeEntry();
    FormScreen::showScreen();
    // Every new game starts at the keyboard in entryBox: the focus the last game left on
    // "Сдаюсь!", "Выход" or an arrow would turn the first Enter into that button's press.
    entryBox->setFocus(Qt::OtherFocusReason);
}

bool GameBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == entryBox && event->type() == QEvent::KeyPress && entryEdited) {
        // Tab commits the edit and the focus stays here: it does not pass by the
        // next control, which a screen reader would announce on the way.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            guessCommitted();
            return true;
        }
    }
    if (watched == entryBox && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Coming back from another window or a popup is no new entry into entryBox,
        // and going there is no commit: the edit stays pending.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool stays = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
        if (event->type() == QEvent::FocusIn && !stays) {
            entryEdited = false;
            // After a mouse press has placed the cursor, select everything.
            QTimer::singleShot(0, entryBox, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut && !stays) {
            commitIfEdited();
        }
    }
    return FormScreen::eventFilter(watched, event);
}

void GameBoard::commitIfEdited()
{
    if (entryEdited)
        guessCommitted();
}

void GameBoard::guessCommitted()
{
    entryEdited = false;
    const GameVariant& variant = chosen.chosen();
    const auto guess = parseGuess(entryBox->text().toStdString(), QLocale().decimalPoint().toStdString());
    // Text that is no 32-bit whole number gets the engine's own answer, without the engine.
    if (guess)
        engine.evaluateGuess(variant, *guess);
    else
        setVerdict(kInvalidInputText);
    entryBox->setFocus(Qt::OtherFocusReason);
    entryBox->selectAll();
    entryEdited = false;
    // The focus stays in entryBox, so the verdict would go unheard by a screen reader.
    verdictNotice->say(verdictBox->spokenText());
}

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void GameBoard::setVerdict(std::string_view text)
{
    verdictBox->setText(fromUtf8(text));
}

void GameBoard::setHistoryRow(int row, std::string_view text)
{
    rowBoxes.at(std::size_t(row - 1))->setText(fromUtf8(text));
    const int place = row - firstShownRow();
    if (place >= 0 && place < kRowsPerPage)
        updateSpokenRow(place);
}

void GameBoard::clearEntry()
{
    entryBox->clear();
}

void GameBoard::showPage(int page)
{
    const int first = (page - 1) * kRowsPerPage + 1;
    for (int n = 1; n <= kShownHistoryRows; ++n) {
        if (n < first || n >= first + kRowsPerPage)
            rowBoxes[n - 1]->hide();
    }
    for (int n = first; n < first + kRowsPerPage; ++n)
        rowBoxes[n - 1]->show();
    for (int place = 1; place <= kRowsPerPage; ++place)
        rowLabels[place - 1]->setText(QString::number(first + place - 1));
    previousPageButton->setVisible(page > 1);
    nextPageButton->setVisible(page < kHistoryPages);
    updateSpokenRows();
}

int GameBoard::firstShownRow() const
{
    for (int first = 1; first <= kShownHistoryRows; first += kRowsPerPage) {
        if (!rowBoxes[first - 1]->isHidden())
            return first;
    }
    return 1;
}

void GameBoard::updateSpokenRows()
{
    for (int place = 0; place < kRowsPerPage; ++place)
        updateSpokenRow(place);
}

// Screen readers read the rows of the page shown, each as what it means, at its place.
void GameBoard::updateSpokenRow(int place)
{
    const int row = firstShownRow() + place;
    const QLineEdit* box = rowBoxes[std::size_t(row - 1)];
    historyFrame->setPlace(place, rowLabels[std::size_t(place)]->geometry().united(box->geometry()),
                           QString::fromStdString(spokenHistoryRow(row, box->text().toStdString())));
}

void GameBoard::nextPageClicked()
{
    showPage(2);
}

void GameBoard::previousPageClicked()
{
    showPage(1);
}

void GameBoard::giveUpClicked()
{
    engine.revealSecret(chosen.chosen());
    screens.hide(ScreenId::GameBoard);
    screens.show(ScreenId::MainMenu);
}

void GameBoard::exitClicked()
{
    screens.hide(ScreenId::GameBoard);
    screens.show(ScreenId::MainMenu);
}

void GameBoard::closeRequested()
{
    exitClicked();
}

} // namespace zelmo
