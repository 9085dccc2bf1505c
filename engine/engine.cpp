// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/texts.h"

namespace zelmo {

// Runs the number-guessing game: NewGame draws a secret with no repeated digit, EvaluateGuess
// scores an entry against it, and RevealSecret shows it in a message box. The calls work on the
// record State picks for the variant, so one variant's game leaves the others' records alone.
// NewGame has to come first, because it draws the digits and sets Attempt to 1.
Engine::Engine(BoardSurface& board, MessageService& messages, RandomSource& random, Clock& clock)
    : board(board), messages(messages), random(random), clock(clock)
{
}

std::int16_t Engine::DrawDigit(float scale)
{
    return static_cast<std::int16_t>(std::floor(random.Next() * scale));
}

// Stops after four digits because five can overflow 16 bits: 9, 8, 7, 6, 5 gives 9876, and
// RevealText appends the 5.
std::int16_t Engine::SecretNumberOf(const VariantState& state, std::int16_t digits)
{
    std::int16_t number = 0;
    for (int i = 1; i <= std::min<int>(digits, 4); ++i)
        number = static_cast<std::int16_t>(number * 10 + state.SecretDigits[i]);
    return number;
}

void Engine::NewGame(const GameVariant& variant)
{
    VariantState& state = State(variant);
    for (int row = 1; row <= kClearedHistoryRows; ++row)
        board.SetHistoryRow(row, "");
    board.SetVerdict("");
    board.ClearEntry();

    state.Attempt = 1;
    // Seeding must precede the draws below, or they would continue the earlier sequence.
    random.Seed(clock.SecondsSinceMidnight());

    auto& digits = state.SecretDigits;
    // The first digit is redrawn while it equals the second digit that is still
    // there from this variant's previous game.
    do
        digits[1] = static_cast<std::int16_t>(DrawDigit(9.0f) + 1);
    while (digits[1] == digits[2]);
    // The search covers only indexes 1 to k-1, so a digit left over from the previous game cannot
    // block a draw.
    for (int k = 2; k <= variant.digits; ++k) {
        do
            digits[k] = DrawDigit(10.0f);
        while (std::find(digits.begin() + 1, digits.begin() + k, digits[k]) != digits.begin() + k);
    }
    state.SecretNumber = SecretNumberOf(state, variant.digits);
}

void Engine::EvaluateGuess(const GameVariant& variant, std::int32_t guess)
{
    VariantState& state = State(variant);
    const int n = variant.digits;
    state.Cows = 0;
    state.Bulls = 0;
    state.GuessValid = guess >= variant.lowerBound && guess <= variant.upperBound;

    if (state.GuessValid) {
        // The range test guarantees exactly n characters and no minus sign, so text[i - 1] stays
        // in bounds.
        const std::string text = std::to_string(guess);
        for (int i = 1; i <= n; ++i)
            state.GuessDigits[i] = static_cast<std::int16_t>(text[i - 1] - '0');
        // The bounds alone let repeats through: 344 is in the three-digit range but is rejected
        // here.
        for (int i = 1; i <= n && state.GuessValid; ++i) {
            for (int j = 1; j <= n; ++j) {
                if (j != i && state.GuessDigits[i] == state.GuessDigits[j])
                    state.GuessValid = false;
            }
        }
    }
    // An invalid guess uses up no attempt and writes no history row.
    if (!state.GuessValid) {
        board.SetVerdict(kInvalidInputText);
        return;
    }

    // Cows counts digits in the right place, Bulls those found elsewhere. Secret 123 with guess
    // 132 gives 1 and 2.
    for (int i = 1; i <= n; ++i) {
        if (state.SecretDigits[i] == state.GuessDigits[i])
            ++state.Cows;
        for (int j = 1; j <= n; ++j) {
            if (j != i && state.SecretDigits[i] == state.GuessDigits[j])
                ++state.Bulls;
        }
    }

    board.SetVerdict(VerdictText(state.Cows, state.Bulls, variant.digits, state.Attempt));
    // Past the last row the guess is still scored and counted, only not listed.
    if (state.Attempt <= kHistoryRows)
        board.SetHistoryRow(state.Attempt, HistoryRowText(guess, state.Cows, state.Bulls));
    // Counting up comes last, since the verdict and the row use this guess's number; the limit
    // keeps the counter from overflowing.
    if (state.Attempt < std::numeric_limits<std::int16_t>::max())
        ++state.Attempt;
}

void Engine::RevealSecret(const GameVariant& variant)
{
    VariantState& state = State(variant);
    state.SecretNumber = SecretNumberOf(state, variant.digits);
    messages.ShowMessage(RevealText(state, variant.digits), kRevealTitle, MessageIcon::None);
}

} // namespace zelmo
