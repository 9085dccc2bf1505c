// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/main_menu.h"

#include "engine/engine.h"
#include "shell/chosen_variant.h"
#include "shell/kit/appearance.h"
#include "shell/kit/controls.h"
#include "shell/screen_manager.h"
#include "shell/settings.h"
#include "shell/style/readable_colour.h"

namespace zelmo {
namespace {

// Builds the menu form and turns its clicks into screen changes. The constructor places the
// controls at fixed positions and connects the buttons and the link to slots. Slots that lead to
// another form hide the menu before showing the next one, while the rules message and the site
// link leave it open. Starting a game also hands the chosen variant to the engine between those
// two steps.
const QColor kGreen(0x80, 0xFF, 0x80);
const QColor kButtonYellow(0xFF, 0xFF, 0xC0);

} // namespace

MainMenu::MainMenu(ScreenManager& screens, Engine& engine, MessageService& messages, const VariantChoice& chosen)
    : FormScreen({ScreenId::MainMenu, QStringLiteral(" Зорвинка"), {276, 290}, QPoint(230, 169), kGreen, ProgramIcon()}),
      screens(screens), engine(engine), messages(messages), chosen(chosen)
{
    const QFont buttonFont = FormFont(QStringLiteral("Comic Sans MS"), 14.25);
    // Takes the form palette's highlight colour and passes it through ReadableOn with the buttons'
    // yellow, the ground the captions are drawn on.
    const QColor highlight = ReadableOn(palette().color(QPalette::Highlight), kButtonYellow);
    // Only the vertical position varies: the tops are 48 pixels apart and each button is 40 high,
    // which leaves gaps of 8.
    auto button = [&](const char* name, int top, const QString& text, const QColor& colour) {
        return MakeButton(this, {name, {8, top, 120, 40}, text, buttonFont, colour, kButtonYellow});
    };

    titleLabel = MakeLabel(this, {"qwerty", {8, 8, 224, 32}, QStringLiteral("Зорвинка"),
                                  FormFont(QStringLiteral("Bookman Old Style"), 15.75, QFont::DemiBold), QColor(0x40, 0, 0), kGreen});
    newGameButton = button("CommandButton1", 48, QStringLiteral("Новая игра"), highlight);
    optionsButton = button("Button4", 96, QStringLiteral("Опции"), highlight);
    rulesButton = button("CommandButton2", 144, QStringLiteral("Правила"), QColor(0, 0, 0x80));
    authorsButton = button("CommandButton4", 192, QStringLiteral("Авторы"), highlight);
    exitButton = button("CommandButton3", 240, QStringLiteral("Выход"), highlight);
    // The picture is 16 pixels taller than its box, so PictureBox starts it at (184 - 200) / 2 =
    // -8 and cuts 8 pixels off the top and the bottom.
    picture = new PictureBox(this, "Image1", {136, 64, 120, 184}, QStringLiteral("menu-picture"), {120, 200}, kGreen);
    picture->setAccessibleName(QStringLiteral("Корова"));
    siteLink = MakeLinkLabel(this, {"Label6", {144, 264, 120, 24}, QString::fromUtf8(settings::Site2LinkText),
                                    FormFont(QStringLiteral("Tahoma"), 9), QColor(0xFF, 0, 0), kGreen});

    // The label's own text comes from the settings; this tells screen readers what a click does.
    siteLink->setAccessibleDescription(QStringLiteral("Открыть сайт"));

    // Tab visits new game, rules, exit, options, authors, which is not the order from top to
    // bottom. Each call continues from the button that the previous one placed, so the calls must
    // stay in this sequence.
    setTabOrder(newGameButton, rulesButton);
    setTabOrder(rulesButton, exitButton);
    setTabOrder(exitButton, optionsButton);
    setTabOrder(optionsButton, authorsButton);
    FinishControls();

    connect(newGameButton, &QPushButton::clicked, this, &MainMenu::NewGameClicked);
    connect(optionsButton, &QPushButton::clicked, this, &MainMenu::OptionsClicked);
    connect(rulesButton, &QPushButton::clicked, this, &MainMenu::RulesClicked);
    connect(authorsButton, &QPushButton::clicked, this, &MainMenu::AuthorsClicked);
    connect(exitButton, &QPushButton::clicked, this, &MainMenu::ExitClicked);
    connect(siteLink, &LinkLabel::clicked, this, &MainMenu::SiteLinkClicked);
}

// The text is built on the first call and shared afterwards, so the returned reference stays
// valid. In its wording a cow is a digit in its place and a bull one out of place, the reverse of
// common English usage: 1325 against 1234 gives one cow (1) and two bulls (3 and 2).
const QString& MainMenu::RulesText()
{
    static const QString text = QStringLiteral(
        "Компьютер загадывает четырёхзначное число, которое вам нужно отгадать, для этого вы вводите своё "
        "четырёхзначное число, где нет одинаковых цифр. Если одна цифра вашего числа совпала с одной цифрой "
        "числа компьютера и, при этом она стоит на своём месте, то это корова, если не на своём, то это бык. "
        "После каждой попытки компьютер показывает сколько у вас коров и быков. Постарайтесь угадать число "
        "за наименьшее количество попыток. По желанию можно играть с трёх или пятизначными числами. Это "
        "можно сделать в меню-опции.");
    return text;
}

void MainMenu::NewGameClicked()
{
    screens.Hide(ScreenId::MainMenu);
    // The variant is read at the click, so a choice changed since the last game takes effect here.
    engine.NewGame(chosen.Chosen());
    screens.Show(ScreenId::GameBoard);
}

void MainMenu::OptionsClicked()
{
    screens.Hide(ScreenId::MainMenu);
    screens.Show(ScreenId::Options);
}

void MainMenu::RulesClicked()
{
    messages.ShowMessage(RulesText().toStdString(), "Правила", MessageIcon::Information);
}

void MainMenu::AuthorsClicked()
{
    screens.Hide(ScreenId::MainMenu);
    screens.Show(ScreenId::About);
}

void MainMenu::ExitClicked()
{
    screens.Hide(ScreenId::MainMenu);
    screens.EndProgram();
}

void MainMenu::SiteLinkClicked()
{
    screens.Show(ScreenId::Site2);
}

// Closing the window takes the same path as the exit button, so it ends the program too and does
// not merely hide the menu.
void MainMenu::CloseRequested()
{
    ExitClicked();
}

} // namespace zelmo
