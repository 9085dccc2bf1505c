// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <string>
#include <string_view>

// What the engine needs from its surroundings. Tests stand in for each of these.
namespace zelmo {

// What the engine writes on the game board. Texts are UTF-8.
class BoardSurface {
public:
    virtual ~BoardSurface() = default;
    // The answer to the last guess.
    virtual void SetVerdict(std::string_view text) = 0;
    // The text of one history row, 1 to kHistoryRows.
    virtual void SetHistoryRow(int row, std::string_view text) = 0;
    // Empties the box where the player types a guess.
    virtual void ClearEntry() = 0;
};

enum class MessageIcon { None, Information };

// A modal box with one OK button; returns when the player has closed it.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) = 0;
};

// Values r with 0 <= r < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(double seed) = 0;
    virtual float Next() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Local time of day in seconds since midnight, with its fraction.
    virtual double SecondsSinceMidnight() = 0;
};

} // namespace zelmo
