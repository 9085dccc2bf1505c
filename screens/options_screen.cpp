// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/options_screen.h"

#include <QRadioButton>

#include "shell/look/appearance.h"
#include "shell/look/controls.h"
#include "shell/screen_manager.h"

namespace zelmo {
namespace {

const QColor kTeal(0, 0xC0, 0xC0);

} // namespace

OptionsScreen::OptionsScreen(ScreenManager& screens)
    // No owner to centre on, so it is centred on the screen.
    : FormScreen({ScreenId::Form3, QStringLiteral("Опции"), {195, 215}, std::nullopt, kTeal, SunIcon(), TitleButtons::CloseOnly}), screens(screens)
{
    const QFont optionFont = FormFont(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    const QColor optionColour(0, 0, 0x40);

    qwerty1 = MakeLabel(this, {"qwerty1", {16, 16, 232, 32}, QStringLiteral("Играть с числами:"),
                               FormFont(QStringLiteral("Comic Sans MS"), 14.25), QColor(0xFF, 0xFF, 0), kTeal});
    OptionButton1 = MakeOptionButton(this, {"OptionButton1", {16, 64, 144, 24}, QStringLiteral("Трёхзначными"), optionFont, optionColour, kTeal});
    OptionButton2 = MakeOptionButton(this, {"OptionButton2", {16, 96, 166, 24}, QStringLiteral("Четырёхзначными"), optionFont, optionColour, kTeal});
    OptionButton3 = MakeOptionButton(this, {"OptionButton3", {16, 128, 144, 24}, QStringLiteral("Пятизначными"), optionFont, optionColour, kTeal});
    Button1 = MakeButton(this, {"Button1", {40, 168, 118, 31}, QStringLiteral("К главному меню"),
                                FormFont(QStringLiteral("Times New Roman"), 9.75, QFont::Bold), QColor(0xFF, 0xFF, 0), QColor(0, 0, 0x80)});
    OptionButton2->setChecked(true);
    FinishControls();

    connect(OptionButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) OptionButton1_Click(); });
    connect(OptionButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) OptionButton2_Click(); });
    connect(OptionButton3, &QRadioButton::toggled, this, [this](bool on) { if (on) OptionButton3_Click(); });
    connect(Button1, &QPushButton::clicked, this, &OptionsScreen::Button1_Click);
}

// The option buttons form no exclusive group of their own (each is a tab stop);
// each handler clears the other two, and clearing an option runs no handler.
void OptionsScreen::ClearAllBut(QRadioButton* chosen)
{
    for (QRadioButton* option : {OptionButton1, OptionButton2, OptionButton3}) {
        if (option != chosen)
            option->setChecked(false);
    }
}

void OptionsScreen::OptionButton1_Click()
{
    ClearAllBut(OptionButton1);
}

void OptionsScreen::OptionButton2_Click()
{
    ClearAllBut(OptionButton2);
}

void OptionsScreen::OptionButton3_Click()
{
    ClearAllBut(OptionButton3);
}

void OptionsScreen::Button1_Click()
{
    screens.Hide(ScreenId::Form3);
    screens.Show(ScreenId::UserForm1);
}

void OptionsScreen::CloseRequested()
{
    Button1_Click();
}

} // namespace zelmo
