// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <string>
#include <string_view>

// What the engine needs from its surroundings. Tests stand in for each of these.
// Each is used through a reference only; copying one would slice it.
namespace zelmo {

// What the engine writes on the game board. Texts are UTF-8.
class BoardSurface {
public:
    BoardSurface(const BoardSurface&) = delete;
    BoardSurface& operator=(const BoardSurface&) = delete;
    virtual ~BoardSurface() = default;
    // The answer to the last guess.
    virtual void setVerdict(std::string_view text) = 0;
    // The text of one history row, 1 to kHistoryRows.
    virtual void setHistoryRow(int row, std::string_view text) = 0;
    // Empties the box where the player types a guess.
    virtual void clearEntry() = 0;

protected:
    BoardSurface() = default;
};

enum class MessageIcon { None, Information };

// A modal box with one OK button; returns when the player has closed it.
class MessageService {
public:
    MessageService(const MessageService&) = delete;
    MessageService& operator=(const MessageService&) = delete;
    virtual ~MessageService() = default;
    virtual void showMessage(std::string_view text, std::string_view title, MessageIcon icon) = 0;

protected:
    MessageService() = default;
};

// Values r with 0 <= r < 1.
class RandomSource {
public:
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;
    virtual ~RandomSource() = default;
    virtual void seed(double seed) = 0;
    virtual float next() = 0;

protected:
    RandomSource() = default;
};

class Clock {
public:
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;
    // Local time of day in seconds since midnight, with its fraction.
    virtual double secondsSinceMidnight() = 0;

protected:
    Clock() = default;
};

} // namespace zelmo
