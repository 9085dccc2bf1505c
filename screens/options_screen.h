// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>

#include "engine/game_variant.h"
#include "shell/variant_choice.h"
#include "shell/kit/form_screen.h"

class QPushButton;

namespace zelmo {

class OptionButton;
class ScreenManager;

// The options screen: the choice of three, four or five digits. Its option
// buttons are the only place where the choice is kept.
class OptionsScreen final : public FormScreen, public VariantChoice {
    Q_OBJECT
public:
    explicit OptionsScreen(ScreenManager& screens);

    const GameVariant& chosen() const override;

private slots:
    void backClicked();

protected:
    void closeRequested() override;

private:
    void optionChosen(std::size_t variant);

    ScreenManager& screens;

    std::array<OptionButton*, kVariants.size()> options{}; // in the order of kVariants
    QPushButton* backButton;
};

} // namespace zelmo
