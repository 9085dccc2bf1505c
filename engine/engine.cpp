// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/texts.h"

namespace zelmo {

// Draws a secret of distinct digits for a variant, scores guesses against it and reveals it on
// request. Each call picks its variant's record from states, so the three games never mix, while
// the board, random source and clock are shared. newGame has to run before the first
// evaluateGuess: it draws the secret and sets attempt to 1, the first history row, where a fresh
// record holds 0.
Engine::Engine(BoardSurface& board, MessageService& messages, RandomSource& random, Clock& clock)
    : board(board), messages(messages), random(random), clock(clock)
{
}

// Since next() stays below 1, the result runs from 0 to scale - 1: 0.57 with scale 10 gives 5.
std::int16_t Engine::drawDigit(float scale)
{
    return static_cast<std::int16_t>(std::floor(random.next() * scale));
}

std::int16_t Engine::secretNumberOf(const VariantState& state, std::int16_t digits)
{
    std::int16_t number = 0;
    // Stopping at four digits keeps the number within 16 bits: the secret 52341 gives 5234.
    for (int i = 1; i <= std::min<int>(digits, 4); ++i)
        number = static_cast<std::int16_t>(number * 10 + state.secretDigits[i]);
    return number;
}

void Engine::newGame(const GameVariant& variant)
{
    VariantState& game = state(variant);
    for (int row = 1; row <= kShownHistoryRows; ++row)
        board.setHistoryRow(row, "");
    board.setVerdict("");
    board.clearEntry();

    game.attempt = 1;
    random.seed(clock.secondsSinceMidnight());

    auto& digits = game.secretDigits;
    // The first digit is redrawn while it equals the second digit that is still
    // there from this variant's previous game.
    do
        digits[1] = static_cast<std::int16_t>(drawDigit(9.0f) + 1);
    while (digits[1] == digits[2]);
    for (int k = 2; k <= variant.digits; ++k) {
        // The search covers only digits 1 to k - 1, so leftovers of the previous game further on
        // do not count.
        do
            digits[k] = drawDigit(10.0f);
        while (std::find(digits.begin() + 1, digits.begin() + k, digits[k]) != digits.begin() + k);
    }
    game.secretNumber = secretNumberOf(game, variant.digits);
}

void Engine::evaluateGuess(const GameVariant& variant, std::int32_t guess)
{
    VariantState& game = state(variant);
    const int n = variant.digits;
    game.cows = 0;
    game.bulls = 0;
    game.guessValid = guess >= variant.lowerBound && guess <= variant.upperBound;

    if (game.guessValid) {
        const std::string text = std::to_string(guess);
        // The range test has already fixed the length at n digits, so text[i - 1] exists.
        for (int i = 1; i <= n; ++i)
            game.guessDigits[i] = static_cast<std::int16_t>(text[i - 1] - '0');
        for (int i = 1; i <= n && game.guessValid; ++i) {
            for (int j = 1; j <= n; ++j) {
                if (j != i && game.guessDigits[i] == game.guessDigits[j])
                    game.guessValid = false;
            }
        }
    }
    // A rejected guess uses up no attempt and leaves the history alone.
    if (!game.guessValid) {
        board.setVerdict(kInvalidInputText);
        return;
    }

    // A cow is a digit in its place, a bull one found elsewhere: secret 1234 and guess 1325 give 1
    // cow (1) and 2 bulls (2 and 3).
    for (int i = 1; i <= n; ++i) {
        if (game.secretDigits[i] == game.guessDigits[i])
            ++game.cows;
        for (int j = 1; j <= n; ++j) {
            if (j != i && game.secretDigits[i] == game.guessDigits[j])
                ++game.bulls;
        }
    }

    board.setVerdict(verdictText(game.cows, game.bulls, variant.digits, game.attempt));
    // Past the last row the guess is still scored and counted, only not listed.
    if (game.attempt <= kHistoryRows)
        board.setHistoryRow(game.attempt, historyRowText(guess, game.cows, game.bulls));
    if (game.attempt < std::numeric_limits<std::int16_t>::max())
        ++game.attempt;
}

void Engine::revealSecret(const GameVariant& variant)
{
    VariantState& game = state(variant);
    game.secretNumber = secretNumberOf(game, variant.digits);
    messages.showMessage(revealText(game, variant.digits), kRevealTitle, MessageIcon::None);
}

} // namespace zelmo
