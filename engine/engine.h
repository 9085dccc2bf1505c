// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>
#include <cstdint>

#include "engine/game_variant.h"
#include "engine/seams.h"
#include "engine/variant_state.h"

namespace zelmo {

// Plays the three variants side by side, one state record each.
// Results go to the board; the reveal goes to a message box.
class Engine {
public:
    Engine(BoardSurface& board, MessageService& messages, RandomSource& random, Clock& clock);

    void newGame(const GameVariant& variant);
    void evaluateGuess(const GameVariant& variant, std::int32_t guess);
    void revealSecret(const GameVariant& variant);

    const VariantState& state(const GameVariant& variant) const { return states[variant.index]; }
    VariantState& state(const GameVariant& variant) { return states[variant.index]; }

private:
    std::int16_t drawDigit(float scale);
    static std::int16_t secretNumberOf(const VariantState& state, std::int16_t digits);

    BoardSurface& board;
    MessageService& messages;
    RandomSource& random;
    Clock& clock;
    std::array<VariantState, kVariants.size()> states{};
};

} // namespace zelmo
