// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/game_board.h"

#include <limits>

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QTimer>

#include "engine/engine.h"
#include "engine/guess_input.h"
#include "engine/texts.h"
#include "shell/look/appearance.h"
#include "shell/chosen_variant.h"
#include "shell/look/controls.h"
#include "shell/screen_manager.h"
#include "shell/spoken_notice.h"

namespace zelmo {
namespace {

const QColor kYellow(0xFF, 0xFF, 0x80);
const QColor kOrange(0xFF, 0xC0, 0x80);
const QColor kBlue(0, 0, 0xFF);
constexpr int kRowsPerPage = 13;

int RowTop(int row)
{
    return 16 + 32 * (row - 1);
}

} // namespace

GameBoard::Fonts GameBoard::DesignFonts()
{
    return {
        .title = FormFont(QStringLiteral("Tahoma"), 18),
        .heading = FormFont(QStringLiteral("Times New Roman"), 12),
        .caption = FormFont(QStringLiteral("Times New Roman"), 9.75),
        .input = FormFont(QStringLiteral("Tahoma"), 20.25),
        .verdict = FormFont(QStringLiteral("Tahoma"), 9),
        .button = FormFont(QStringLiteral("Tahoma"), 9, QFont::Bold),
        .rowLabel = FormFont(QStringLiteral("Tahoma"), 12),
        .rowBox = FormFont(QStringLiteral("Tahoma"), 8.25),
        .arrows = FormFont(QStringLiteral("Webdings"), 9.75),
    };
}

void GameBoard::LoadFonts(const QWidget& sameScreen)
{
    const Fonts fonts = DesignFonts();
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
    if (HasWebdings())
        QFontMetricsF(fonts.arrows, &sameScreen).height();
}

ControlLook GameBoard::TitleLook(const Fonts& fonts)
{
    return {"Zelmo", {112, 0, 208, 40}, QStringLiteral("Зорвинка"), fonts.title, QColor(0, 0x40, 0x40), kYellow};
}

GameBoard::GameBoard(ScreenManager& screens, Engine& engine)
    : FormScreen({ScreenId::UserForm2, QStringLiteral("Зорвинка"), {431, 492}, QPoint(11, 22), kYellow, SunIcon()}),
      screens(screens), engine(engine)
{
    const QPalette& system = palette();
    const Fonts fonts = DesignFonts();

    // The caption is measured when set: in its own font, not the default one.
    rew = new CaptionFrame(this);
    rew->setObjectName(QStringLiteral("rew"));
    rew->setGeometry(0, 40, 176, 480);
    rew->setFont(fonts.caption);
    rew->setTitle(QStringLiteral("Попытки"));
    SetColours(rew, QColor(0x80, 0, 0), kYellow);
    // The history is laid out from the frame's interior, below the caption's line.
    const QPoint interior = rew->Interior().topLeft();
    auto inFrame = [interior](int left, int top, int width, int height) {
        return QRect(interior + QPoint(left, top), QSize(width, height));
    };

    Image1 = new PictureBox(this, "Image1", {192, 264, 224, 200}, QStringLiteral("board-picture"), {415, 303},
                            system.color(QPalette::Shadow));
    Image1->setAccessibleName(QStringLiteral("Цветы в траве"));
    inp = MakeTextBox(this, {"inp", {256, 80, 96, 41}, QString(), fonts.input,
                             system.color(QPalette::Text), Qt::white});
    Zelmo = MakeLabel(this, TitleLook(fonts));
    infO = MakeLabel(this, {"infO", {184, 128, 208, 24}, QStringLiteral("Информация"), fonts.heading, kBlue, kYellow});
    pri = MakeTextBox(this, {"pri", {184, 160, 240, 34}, QString(), fonts.verdict, QColor(0xFF, 0, 0), system.color(QPalette::Base)});
    pri->setEnabled(false);
    pri->setAccessibleName(QStringLiteral("Информация"));
    pri->setAccessibleDescription(QStringLiteral("Ответ на последнее введённое число"));
    inp->setMaxLength(std::numeric_limits<int>::max()); // no limit: a long paste stays whole
    inp->setAccessibleName(QStringLiteral("Ввод числа"));
    inp->setAccessibleDescription(QStringLiteral("Число из разных цифр; Enter — проверить"));
    CommandButton1 = MakeButton(this, {"CommandButton1", {192, 216, 80, 32}, QStringLiteral("Выход"), fonts.button,
                                       QColor(0xC0, 0, 0), kOrange});
    inputT = MakeLabel(this, {"inputT", {184, 48, 208, 24}, QStringLiteral("Ввод числа"), fonts.heading, kBlue, kYellow});
    Button2 = MakeButton(this, {"Button2", {328, 216, 80, 32}, QStringLiteral("Сдаюсь!"), fonts.button, QColor(0xC0, 0, 0), kOrange});

    for (int row = 1; row <= kRowsPerPage; ++row) {
        const QByteArray name = "Label" + QByteArray::number(row);
        rowLabels[row - 1] = MakeLabel(rew, {name.constData(), inFrame(8, RowTop(row), 24, 24), QString::number(row), fonts.rowLabel,
                                             QColor(0x40, 0, 0x40), kYellow});
    }
    for (int n = 1; n <= kHistoryRows; ++n) {
        const QByteArray name = "TextBox" + QByteArray::number(n);
        const bool firstOfPage = n == 1 || n == kRowsPerPage + 1;
        // Rows 27 and 28 have no place on either page; they sit hidden under row 13.
        const int row = std::min(n <= kRowsPerPage ? n : n - kRowsPerPage, kRowsPerPage);
        QLineEdit* box = MakeTextBox(rew, {name.constData(), inFrame(32, RowTop(row), 96, 24), QString(), fonts.rowBox,
                                           firstOfPage ? kBlue : system.color(QPalette::Text), QColor(0xFF, 0xE0, 0xC0)});
        box->setEnabled(false);
        box->setAccessibleName(QStringLiteral("Попытка %1").arg(n));
        box->setAccessibleDescription(QStringLiteral("Число, затем коровы и быки"));
        box->setVisible(n <= kRowsPerPage);
        rowBoxes[n - 1] = box;
    }

    // Webdings draws "6" and "5" as the two triangles; without it, draw them directly.
    const bool webdings = HasWebdings();
    const QFont arrowFont = webdings ? fonts.arrows : font();
    Button3 = MakeButton(rew, {"Button3", inFrame(136, 392, 30, 34), webdings ? QStringLiteral("6") : QStringLiteral("▼"), arrowFont,
                               system.color(QPalette::ButtonText), kOrange});
    Button4 = MakeButton(rew, {"Button4", inFrame(136, 16, 30, 34), webdings ? QStringLiteral("5") : QStringLiteral("▲"), arrowFont,
                               system.color(QPalette::ButtonText), kOrange});
    Button3->setAccessibleName(QStringLiteral("Вниз"));
    Button3->setAccessibleDescription(QStringLiteral("Показать попытки 14–26"));
    Button4->setAccessibleName(QStringLiteral("Вверх"));
    Button4->setAccessibleDescription(QStringLiteral("Показать попытки 1–13"));
    Button4->hide();

    verdictNotice = new SpokenNotice(this);

    setTabOrder(Button3, Button4);
    setTabOrder(Button4, inp);
    setTabOrder(inp, CommandButton1);
    setTabOrder(CommandButton1, Button2);
    FinishControls();

    inp->installEventFilter(this);
    connect(inp, &QLineEdit::textEdited, this, [this] { inpEdited = true; });
    connect(inp, &QLineEdit::returnPressed, this, &GameBoard::CommitIfEdited);
    connect(Button3, &QPushButton::clicked, this, &GameBoard::Button3_Click);
    connect(Button4, &QPushButton::clicked, this, &GameBoard::Button4_Click);
    connect(Button2, &QPushButton::clicked, this, &GameBoard::Button2_Click);
    connect(CommandButton1, &QPushButton::clicked, this, &GameBoard::CommandButton1_Click);
}

void GameBoard::ShowScreen()
{
    // The board is shown only for a new game; an edit left pending in the old one is gone.
    inpEdited = false;
    FormScreen::ShowScreen();
    // Every new game starts at the keyboard in inp: the focus the last game left on
    // "Сдаюсь!", "Выход" or an arrow would turn the first Enter into that button's press.
    inp->setFocus(Qt::OtherFocusReason);
}

bool GameBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == inp && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Coming back from another window or a popup is no new entry into inp,
        // and going there is no commit: the edit stays pending.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool stays = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
        if (event->type() == QEvent::FocusIn && !stays) {
            inpEdited = false;
            // After a mouse press has placed the cursor, select everything.
            QTimer::singleShot(0, inp, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut && !stays) {
            CommitIfEdited();
        }
    }
    return FormScreen::eventFilter(watched, event);
}

void GameBoard::CommitIfEdited()
{
    if (inpEdited)
        inp_AfterUpdate();
}

void GameBoard::inp_AfterUpdate()
{
    inpEdited = false;
    const GameVariant& variant = ChosenVariant(screens, {&kFourDigits, &kFiveDigits, &kThreeDigits});
    const auto guess = ParseGuess(inp->text().toStdString(), QLocale().decimalPoint().toStdString());
    // Text that is no 32-bit whole number gets the engine's own answer, without the engine.
    if (guess)
        engine.EvaluateGuess(variant, *guess);
    else
        pri->setText(QString::fromUtf8(kInvalidInputText.data(), qsizetype(kInvalidInputText.size())));
    inp->setFocus(Qt::OtherFocusReason);
    inp->selectAll();
    inpEdited = false;
    // The focus stays in inp, so the verdict would go unheard by a screen reader.
    verdictNotice->Say(pri->text());
}

void GameBoard::ShowPage(int page)
{
    const bool second = page == 2;
    for (int n = 1; n <= kRowsPerPage; ++n)
        rowBoxes[n - 1]->setVisible(!second);
    for (int n = kRowsPerPage + 1; n <= 2 * kRowsPerPage; ++n)
        rowBoxes[n - 1]->setVisible(second);
    for (int row = 1; row <= kRowsPerPage; ++row)
        rowLabels[row - 1]->setText(QString::number(second ? kRowsPerPage + row : row));
    Button4->setVisible(second);
    Button3->setVisible(!second);
}

void GameBoard::Button3_Click()
{
    ShowPage(2);
}

void GameBoard::Button4_Click()
{
    ShowPage(1);
}

void GameBoard::Button2_Click()
{
    const GameVariant& variant = ChosenVariant(screens, {&kThreeDigits, &kFourDigits, &kFiveDigits});
    engine.RevealSecret(variant);
    screens.Hide(ScreenId::UserForm2);
    screens.Show(ScreenId::UserForm1);
}

void GameBoard::CommandButton1_Click()
{
    screens.Hide(ScreenId::UserForm2);
    screens.Show(ScreenId::UserForm1);
}

void GameBoard::CloseRequested()
{
    CommandButton1_Click();
}

} // namespace zelmo
