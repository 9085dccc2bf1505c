// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "engine/texts.h"

namespace zelmo {
namespace {

std::string_view cowsWord(std::int16_t cows, std::int16_t bulls)
{
    if (cows == 0)
        return " коров и ";
    if (cows == 1)
        // The Latin "a" (U+0061) in the second form is part of the game's text.
        return bulls == 1 ? " корова и " : " коровa и ";
    return " коровы и ";
}

std::string_view bullsWord(std::int16_t cows, std::int16_t bulls)
{
    if (bulls == 0)
        return " быков.";
    if (bulls == 1)
        return cows == 1 ? " бык. " : " бык.";
    return " быка.";
}

} // namespace

std::string verdictText(std::int16_t cows, std::int16_t bulls, std::int16_t digits, std::int16_t attempt)
{
    if (cows == digits)
        return "ВЫ УГАДАЛИ ЧИСЛО ЗА " + std::to_string(attempt) + " ПОПЫТОК!";
    std::string text = "У вас ";
    text += std::to_string(cows);
    text += cowsWord(cows, bulls);
    text += std::to_string(bulls);
    text += bullsWord(cows, bulls);
    return text;
}

std::string historyRowText(std::int32_t guess, std::int16_t cows, std::int16_t bulls)
{
    return std::to_string(guess) + " - " + std::to_string(cows) + "; " + std::to_string(bulls);
}

std::string revealText(const VariantState& state, std::int16_t digits)
{
    std::string text = "Я задумал число " + std::to_string(state.secretNumber);
    // The secret number holds four digits at most; the fifth follows it directly.
    if (digits == 5)
        text += std::to_string(state.secretDigits[5]);
    return text;
}

} // namespace zelmo
