// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>
#include <cstdint>

namespace zelmo {

// The state of one variant's current game. Digits are kept at indexes 1..N,
// most significant first; index 0 is never used.
struct VariantState {
    std::array<std::int16_t, 6> secretDigits{};
    std::array<std::int16_t, 7> guessDigits{};
    std::int16_t cows = 0;
    std::int16_t bulls = 0;
    std::int16_t attempt = 0;      // number of the next attempt, and of the row it fills
    std::int16_t secretNumber = 0; // the first min(N, 4) secret digits as a number
    bool guessValid = false;

    bool operator==(const VariantState&) const = default;
};

} // namespace zelmo
