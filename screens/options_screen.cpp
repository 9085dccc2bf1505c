// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/options_screen.h"

#include <QRadioButton>

#include "shell/kit/option_button.h"

#include "shell/kit/appearance.h"
#include "shell/kit/controls.h"
#include "shell/screen_manager.h"

namespace zelmo {
namespace {

const QColor kTeal(0, 0xC0, 0xC0);

} // namespace

OptionsScreen::OptionsScreen(ScreenManager& screens)
    // No owner to centre on, so it is centred on the screen.
    : FormScreen({ScreenId::Options, QStringLiteral("Опции"), {195, 215}, std::nullopt, kTeal, sunIcon(), TitleButtons::CloseOnly}),
      screens(screens)
{
    const QFont optionFont = formFont(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    const QColor optionColour(0, 0, 0x40);

    QLabel* heading = makeLabel(this, {"qwerty1", {16, 16, 232, 32}, QStringLiteral("Играть с числами:"),
                               formFont(QStringLiteral("Comic Sans MS"), 14.25), QColor(0xFF, 0xFF, 0), kTeal});
    options = {
        makeOptionButton(this, {"OptionButton1", {16, 64, 144, 24}, QStringLiteral("Трёхзначными"), optionFont, optionColour, kTeal}),
        makeOptionButton(this, {"OptionButton2", {16, 96, 166, 24}, QStringLiteral("Четырёхзначными"), optionFont, optionColour, kTeal}),
        makeOptionButton(this, {"OptionButton3", {16, 128, 144, 24}, QStringLiteral("Пятизначными"), optionFont, optionColour, kTeal}),
    };
    backButton = makeButton(this, {"Button1", {40, 168, 118, 31}, QStringLiteral("К главному меню"),
                                   formFont(QStringLiteral("Times New Roman"), 9.75, QFont::Bold), QColor(0xFF, 0xFF, 0), QColor(0, 0, 0x80)});
    options[kFourDigits.index]->setChecked(true);
    for (OptionButton* option : options)
        option->setGroupHeading(heading);
    finishControls();

    for (std::size_t variant = 0; variant < options.size(); ++variant)
        connect(options[variant], &QRadioButton::toggled, this, [this, variant](bool on) { if (on) optionChosen(variant); });
    connect(backButton, &QPushButton::clicked, this, &OptionsScreen::backClicked);
}

// The option buttons form no exclusive group of their own (each is a tab stop);
// choosing one clears the other two, and clearing an option does nothing more.
void OptionsScreen::optionChosen(std::size_t variant)
{
    for (QRadioButton* option : options) {
        if (option != options[variant])
            option->setChecked(false);
    }
}

const GameVariant& OptionsScreen::chosen() const
{
    // Exactly one option is always selected: an option button cannot be cleared by the player.
    for (std::size_t variant = 0; variant < options.size(); ++variant) {
        if (options[variant]->isChecked())
            return kVariants[variant];
    }
    return kFourDigits;
}

void OptionsScreen::backClicked()
{
    screens.hide(ScreenId::Options);
    screens.show(ScreenId::MainMenu);
}

void OptionsScreen::closeRequested()
{
    backClicked();
}

} // namespace zelmo
