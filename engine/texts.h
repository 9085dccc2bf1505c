// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/variant_state.h"

namespace zelmo {

inline constexpr std::string_view kInvalidInputText = "Неправильный ввод";
inline constexpr std::string_view kRevealTitle = "Ха-ха-ха";
// Rows exist for attempts 1..28; only 1..26 are ever shown.
inline constexpr int kHistoryRows = 28;
inline constexpr int kClearedHistoryRows = 26;

// The sentence for a scored guess; the win text when all digits are in place.
std::string verdictText(std::int16_t cows, std::int16_t bulls, std::int16_t digits, std::int16_t attempt);
// "guess - cows; bulls"
std::string historyRowText(std::int32_t guess, std::int16_t cows, std::int16_t bulls);
std::string revealText(const VariantState& state, std::int16_t digits);

} // namespace zelmo
