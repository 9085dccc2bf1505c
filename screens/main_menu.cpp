// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/main_menu.h"

#include "engine/engine.h"
#include "shell/variant_choice.h"
#include "shell/kit/appearance.h"
#include "shell/kit/controls.h"
#include "shell/screen_manager.h"
#include "shell/settings.h"
#include "shell/style/readable_colour.h"

namespace zelmo {
namespace {

// Builds the menu window once, in the constructor, and then only reacts to clicks. Handlers that
// leave the menu hide it first and then name the next screen by its ScreenId, so the menu holds no
// pointer to another screen. Starting a game also hands the selected variant to the engine between
// those two steps. The rules and the site link leave the menu standing, and closing the window
// takes the same path as the exit button.
const QColor kGreen(0x80, 0xFF, 0x80);
const QColor kButtonYellow(0xFF, 0xFF, 0xC0);

} // namespace

MainMenu::MainMenu(ScreenManager& screens, Engine& engine, MessageService& messages, const VariantChoice& chosen)
    : FormScreen({ScreenId::MainMenu, QStringLiteral(" Зорвинка"), {276, 290}, QPoint(230, 169), kGreen, programIcon()}),
      screens(screens), engine(engine), messages(messages), chosen(chosen)
{
    const QFont buttonFont = formFont(QStringLiteral("Comic Sans MS"), 14.25);
    // The palette's highlight can be any shade, so it is matched against the buttons' yellow
    // before it serves as their text colour.
    const QColor highlight = readableOn(palette().color(QPalette::Highlight), kButtonYellow);
    // Only the top varies between buttons: tops 48 apart with a height of 40 leave gaps of 8, and
    // the last one ends at 240 + 40 = 280, inside the form's 290.
    auto button = [&](const char* name, int top, const QString& text, const QColor& colour) {
        return makeButton(this, {name, {8, top, 120, 40}, text, buttonFont, colour, kButtonYellow});
    };

    makeLabel(this, {"qwerty", {8, 8, 224, 32}, QStringLiteral("Зорвинка"),
                                  formFont(QStringLiteral("Bookman Old Style"), 15.75, QFont::DemiBold), QColor(0x40, 0, 0), kGreen});
    newGameButton = button("CommandButton1", 48, QStringLiteral("Новая игра"), highlight);
    optionsButton = button("Button4", 96, QStringLiteral("Опции"), highlight);
    rulesButton = button("CommandButton2", 144, QStringLiteral("Правила"), QColor(0, 0, 0x80));
    authorsButton = button("CommandButton4", 192, QStringLiteral("Авторы"), highlight);
    exitButton = button("CommandButton3", 240, QStringLiteral("Выход"), highlight);
    picture = new PictureBox(this, "Image1", {136, 64}, pictures::menuPicture, kGreen);
    picture->setAccessibleName(QStringLiteral("Корова"));
    siteLink = makeLinkLabel(this, {"Label6", {144, 264, 120, 24}, QString::fromUtf8(settings::Site2LinkText),
                                    formFont(QStringLiteral("Tahoma"), 9), QColor(0xFF, 0, 0), kGreen});

    siteLink->setAccessibleDescription(QStringLiteral("Открыть сайт"));

    // Each call places its second button after its first, so the calls must stay in chain order.
    // Tab goes from new game to rules, exit, options and authors, which is not the order from top
    // to bottom.
    setTabOrder(newGameButton, rulesButton);
    setTabOrder(rulesButton, exitButton);
    setTabOrder(exitButton, optionsButton);
    setTabOrder(optionsButton, authorsButton);
    finishControls();

    connect(newGameButton, &QPushButton::clicked, this, &MainMenu::newGameClicked);
    connect(optionsButton, &QPushButton::clicked, this, &MainMenu::optionsClicked);
    connect(rulesButton, &QPushButton::clicked, this, &MainMenu::rulesClicked);
    connect(authorsButton, &QPushButton::clicked, this, &MainMenu::authorsClicked);
    connect(exitButton, &QPushButton::clicked, this, &MainMenu::exitClicked);
    connect(siteLink, &LinkLabel::clicked, this, &MainMenu::siteLinkClicked);
}

const QString& MainMenu::rulesText()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QString text = QStringLiteral(
        "Компьютер загадывает четырёхзначное число, которое вам нужно отгадать, для этого вы вводите своё "
        "четырёхзначное число, где нет одинаковых цифр. Если одна цифра вашего числа совпала с одной цифрой "
        "числа компьютера и, при этом она стоит на своём месте, то это корова, если не на своём, то это бык. "
        "После каждой попытки компьютер показывает сколько у вас коров и быков. Постарайтесь угадать число "
        "за наименьшее количество попыток. По желанию можно играть с трёх или пятизначными числами. Это "
        "можно сделать в меню-опции.");
    return text;
}

void MainMenu::newGameClicked()
{
    screens.hide(ScreenId::MainMenu);
    // The variant is read at the click, not when the menu is built, so a later change of options
    // counts. The game is started before its board is shown.
    engine.newGame(chosen.chosen());
    screens.show(ScreenId::GameBoard);
}

void MainMenu::optionsClicked()
{
    screens.hide(ScreenId::MainMenu);
    screens.show(ScreenId::Options);
}

void MainMenu::rulesClicked()
{
    messages.showMessage(rulesText().toStdString(), "Правила", MessageIcon::Information);
}

void MainMenu::authorsClicked()
{
    screens.hide(ScreenId::MainMenu);
    screens.show(ScreenId::About);
}

void MainMenu::exitClicked()
{
    screens.hide(ScreenId::MainMenu);
    screens.endProgram();
}

void MainMenu::siteLinkClicked()
{
    // No hide here: the site gets a window of its own and the menu stays usable.
    screens.show(ScreenId::Site2);
}

// Closing the menu ends the program, whereas closing the options screen leads back here.
void MainMenu::closeRequested()
{
    exitClicked();
}

} // namespace zelmo
