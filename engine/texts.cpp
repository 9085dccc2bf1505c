// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "engine/texts.h"

#include <charconv>
#include <optional>
#include <utility>

namespace zelmo {
namespace {

// A history row is "guess - cows; bulls".
constexpr std::string_view kAfterGuess = " - ";
constexpr std::string_view kBetweenCounts = "; ";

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
    std::string text = std::to_string(guess);
    text += kAfterGuess;
    text += std::to_string(cows);
    text += kBetweenCounts;
    text += std::to_string(bulls);
    return text;
}

std::string revealText(const VariantState& state, std::int16_t digits)
{
    std::string text = "Я задумал число " + std::to_string(state.secretNumber);
    // The secret number holds four digits at most; the fifth follows it directly.
    if (digits == 5)
        text += std::to_string(state.secretDigits[5]);
    return text;
}

std::string spokenText(std::string_view text)
{
    // A Latin "a" straight after a Cyrillic letter (two UTF-8 bytes led by 0xD0 or 0xD1).
    std::string spoken;
    spoken.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool afterCyrillic = i >= 2 && (text[i - 2] == '\xD0' || text[i - 2] == '\xD1');
        if (text[i] == 'a' && afterCyrillic)
            spoken += "а";
        else
            spoken += text[i];
    }
    return spoken;
}

namespace {

// The number and the word in the form that Russian takes after it.
std::string counted(int n, std::string_view one, std::string_view few, std::string_view many)
{
    const int last = n % 10;
    const int lastTwo = n % 100;
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    const std::string_view word = last == 1 && !teen ? one : last >= 2 && last <= 4 && !teen ? few : many;
    return std::to_string(n) + ' ' + std::string(word);
}

// The number that `text` starts with, and the text after it; nothing if it starts with none.
std::optional<std::pair<int, std::string_view>> leadingNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return std::pair{number, text.substr(std::size_t(end - text.data()))};
}

} // namespace

std::string spokenHistoryRow(int attempt, std::string_view row)
{
    std::string spoken = "Попытка " + std::to_string(attempt) + ": ";
    if (row.empty())
        return spoken + "пусто";
    const auto guess = leadingNumber(row);
    const auto cows = guess && guess->second.starts_with(kAfterGuess) ? leadingNumber(guess->second.substr(kAfterGuess.size()))
                                                                     : std::nullopt;
    const auto bulls = cows && cows->second.starts_with(kBetweenCounts) ? leadingNumber(cows->second.substr(kBetweenCounts.size()))
                                                                       : std::nullopt;
    // A row that the engine did not write is said as it stands.
    if (!bulls || !bulls->second.empty())
        return spoken + std::string(row);
    return spoken + std::to_string(guess->first) + ", " + counted(cows->first, "корова", "коровы", "коров") + ", "
        + counted(bulls->first, "бык", "быка", "быков");
}

} // namespace zelmo
