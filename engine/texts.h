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
// The history: a row for each of the attempts 1..kHistoryRows, of which the
// first kShownHistoryRows are shown, kRowsPerPage to a page. A new game clears
// the shown rows only.
inline constexpr int kHistoryRows = 28;
inline constexpr int kRowsPerPage = 13;
inline constexpr int kHistoryPages = 2;
inline constexpr int kShownHistoryRows = kRowsPerPage * kHistoryPages;
static_assert(kShownHistoryRows <= kHistoryRows);

// The sentence for a scored guess; the win text when all digits are in place.
std::string verdictText(std::int16_t cows, std::int16_t bulls, std::int16_t digits, std::int16_t attempt);
// "guess - cows; bulls"
std::string historyRowText(std::int32_t guess, std::int16_t cows, std::int16_t bulls);
std::string revealText(const VariantState& state, std::int16_t digits);

// A text of the game as a screen reader should say it: the Latin letter that
// the verdict spells in a Russian word becomes its Cyrillic twin. Every
// character keeps its place.
std::string spokenText(std::string_view text);
// What history row `attempt` means, for a screen reader: "Попытка 3: 1234,
// 1 корова, 1 бык" for the row "1234 - 1; 1", "Попытка 3: пусто" for none.
std::string spokenHistoryRow(int attempt, std::string_view row);

} // namespace zelmo
