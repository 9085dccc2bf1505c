// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/main_menu.h"

#include "engine/engine.h"
#include "shell/look/appearance.h"
#include "shell/chosen_variant.h"
#include "shell/look/controls.h"
#include "shell/screen_manager.h"
#include "shell/settings.h"

namespace zelmo {
namespace {

const QColor kGreen(0x80, 0xFF, 0x80);
const QColor kButtonYellow(0xFF, 0xFF, 0xC0);

} // namespace

MainMenu::MainMenu(ScreenManager& screens, Engine& engine, MessageService& messages)
    : FormScreen({ScreenId::UserForm1, QStringLiteral(" Зорвинка"), {276, 290}, QPoint(230, 169), kGreen, ProgramIcon()}),
      screens(screens), engine(engine), messages(messages)
{
    const QFont buttonFont = FormFont(QStringLiteral("Comic Sans MS"), 14.25);
    const QColor highlight = palette().color(QPalette::Highlight);
    auto button = [&](const char* name, int top, const QString& text, const QColor& colour) {
        return MakeButton(this, {name, {8, top, 120, 40}, text, buttonFont, colour, kButtonYellow});
    };

    qwerty = MakeLabel(this, {"qwerty", {8, 8, 224, 32}, QStringLiteral("Зорвинка"),
                              FormFont(QStringLiteral("Bookman Old Style"), 15.75, QFont::DemiBold), QColor(0x40, 0, 0), kGreen});
    CommandButton1 = button("CommandButton1", 48, QStringLiteral("Новая игра"), highlight);
    Button4 = button("Button4", 96, QStringLiteral("Опции"), highlight);
    CommandButton2 = button("CommandButton2", 144, QStringLiteral("Правила"), QColor(0, 0, 0x80));
    CommandButton4 = button("CommandButton4", 192, QStringLiteral("Авторы"), highlight);
    CommandButton3 = button("CommandButton3", 240, QStringLiteral("Выход"), highlight);
    Image1 = new PictureBox(this, "Image1", {136, 64, 120, 184}, QStringLiteral("menu-picture"), {120, 200}, kGreen);
    Image1->setAccessibleName(QStringLiteral("Корова"));
    Label6 = MakeLinkLabel(this, {"Label6", {144, 264, 120, 24}, QString::fromUtf8(settings::Site2LinkText),
                                  FormFont(QStringLiteral("Tahoma"), 9), QColor(0xFF, 0, 0), kGreen});

    Label6->setAccessibleDescription(QStringLiteral("Открыть сайт"));

    setTabOrder(CommandButton1, CommandButton2);
    setTabOrder(CommandButton2, CommandButton3);
    setTabOrder(CommandButton3, Button4);
    setTabOrder(Button4, CommandButton4);
    FinishControls();

    connect(CommandButton1, &QPushButton::clicked, this, &MainMenu::CommandButton1_Click);
    connect(Button4, &QPushButton::clicked, this, &MainMenu::Button4_Click);
    connect(CommandButton2, &QPushButton::clicked, this, &MainMenu::CommandButton2_Click);
    connect(CommandButton4, &QPushButton::clicked, this, &MainMenu::CommandButton4_Click);
    connect(CommandButton3, &QPushButton::clicked, this, &MainMenu::CommandButton3_Click);
    connect(Label6, &LinkLabel::clicked, this, &MainMenu::Label6_Click);
}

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

void MainMenu::CommandButton1_Click()
{
    screens.Hide(ScreenId::UserForm1);
    const GameVariant& variant = ChosenVariant(screens, {&kFourDigits, &kFiveDigits, &kThreeDigits});
    engine.NewGame(variant);
    screens.Show(ScreenId::UserForm2);
}

void MainMenu::Button4_Click()
{
    screens.Hide(ScreenId::UserForm1);
    screens.Show(ScreenId::Form3);
}

void MainMenu::CommandButton2_Click()
{
    messages.ShowMessage(RulesText().toStdString(), "Правила", MessageIcon::Information);
}

void MainMenu::CommandButton4_Click()
{
    screens.Hide(ScreenId::UserForm1);
    screens.Show(ScreenId::UserForm3);
}

void MainMenu::CommandButton3_Click()
{
    screens.Hide(ScreenId::UserForm1);
    screens.EndProgram();
}

void MainMenu::Label6_Click()
{
    screens.Show(ScreenId::Form2);
}

void MainMenu::CloseRequested()
{
    CommandButton3_Click();
}

} // namespace zelmo
