// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/seams.h"

namespace zelmo::fakes {

// Remembers every text written, and the order of the writes, under the names
// "verdict", "entry" and "row N".
class FakeBoard final : public BoardSurface {
public:
    void setVerdict(std::string_view text) override { write("verdict", text); }
    void setHistoryRow(int row, std::string_view text) override { write(rowName(row), text); }
    void clearEntry() override { write("entry", ""); }

    static std::string rowName(int row) { return "row " + std::to_string(row); }
    std::string text(const std::string& control) const
    {
        auto it = texts.find(control);
        return it == texts.end() ? std::string() : it->second;
    }
    std::map<std::string, std::string> texts;
    std::vector<std::string> writes;

private:
    void write(const std::string& control, std::string_view text)
    {
        texts[control] = std::string(text);
        writes.push_back(control);
    }
};

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon;
};

class FakeMessages final : public MessageService {
public:
    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override
    {
        shown.push_back({std::string(text), std::string(title), icon});
        if (whileShown)
            whileShown(shown.back());
    }
    std::vector<ShownMessage> shown;
    // Runs while the box would be open, before the caller goes on.
    std::function<void(const ShownMessage&)> whileShown;
};

// Hands out the values it was given, in order, and records each seed.
class ScriptedRandom final : public RandomSource {
public:
    void seed(double seed) override { seeds.push_back(seed); }
    float next() override
    {
        if (values.empty())
            throw std::logic_error("the scripted random source ran dry");
        const float r = values.front();
        values.pop_front();
        return r;
    }
    // Queue the draws that produce these digits: the first one drawn as 1..9, the rest as 0..9.
    void queueDigit(int digit, bool first)
    {
        values.push_back(first ? (digit - 1 + 0.5f) / 9.0f : (digit + 0.5f) / 10.0f);
    }
    void queueSecret(const std::vector<int>& digits)
    {
        for (std::size_t i = 0; i < digits.size(); ++i)
            queueDigit(digits[i], i == 0);
    }
    std::deque<float> values;
    std::vector<double> seeds;
};

class FixedClock final : public Clock {
public:
    double secondsSinceMidnight() override
    {
        if (onRead)
            onRead();
        return now;
    }
    double now = 45296.25;
    std::function<void()> onRead; // newGame reads the clock once, to seed
};

} // namespace zelmo::fakes
