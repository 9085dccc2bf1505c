// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>
#include <cstdint>

namespace zelmo {

// One of the three games, keyed by its digit count. Everything that differs
// between them is in this table; the logic is shared.
struct GameVariant {
    std::int16_t digits;
    std::int32_t lowerBound;      // inclusive range of the range test
    std::int32_t upperBound;
    std::size_t index;            // position in kVariants, for the state records
};

inline constexpr std::array<GameVariant, 3> kVariants{{
    {3, 102, 988, 0},
    {4, 1011, 9877, 1},
    {5, 10223, 98766, 2},
}};

inline constexpr const GameVariant& kThreeDigits = kVariants[0];
inline constexpr const GameVariant& kFourDigits = kVariants[1];
inline constexpr const GameVariant& kFiveDigits = kVariants[2];

// The variant with this many digits; digits must be 3, 4 or 5.
const GameVariant& variantWithDigits(int digits);

} // namespace zelmo
