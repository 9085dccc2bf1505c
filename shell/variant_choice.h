// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include "engine/game_variant.h"

namespace zelmo {

// The game that the player chose on the options screen, read when a game
// starts, a guess is scored or the player gives up.
class VariantChoice {
public:
    virtual const GameVariant& chosen() const = 0;

    VariantChoice(const VariantChoice&) = delete;
    VariantChoice& operator=(const VariantChoice&) = delete;

protected:
    VariantChoice() = default;
    ~VariantChoice() = default;
};

} // namespace zelmo
