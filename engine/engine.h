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

    void NewGame(const GameVariant& variant);
    void EvaluateGuess(const GameVariant& variant, std::int32_t guess);
    void RevealSecret(const GameVariant& variant);

    const VariantState& State(const GameVariant& variant) const { return states[variant.index]; }
    VariantState& State(const GameVariant& variant) { return states[variant.index]; }

private:
    std::int16_t DrawDigit(float scale);
    static std::int16_t SecretNumberOf(const VariantState& state, std::int16_t digits);

    BoardSurface& board;
    MessageService& messages;
    RandomSource& random;
    Clock& clock;
    std::array<VariantState, kVariants.size()> states{};
};

} // namespace zelmo
