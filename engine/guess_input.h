// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelmo {

// Reads the player's entry, in UTF-8, as a 32-bit whole number: blanks around
// it (white space, and the invisible spaces and direction marks that pasted
// text brings) and a leading sign are allowed, and a fraction written with
// decimalSeparator is rounded to the nearest whole number, halves to even.
// Anything else, digits of other scripts included, or a number outside the
// 32-bit range, gives nullopt.
std::optional<std::int32_t> parseGuess(std::string_view text, std::string_view decimalSeparator);

} // namespace zelmo
