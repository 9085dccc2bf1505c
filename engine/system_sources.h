// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <cstdint>
#include <random>

#include "engine/seams.h"

namespace zelmo {

// Mersenne Twister, seeded from all the bits of the seed together with a count
// of reseeds, so that two seeds from the same clock reading still differ.
class SystemRandom final : public RandomSource {
public:
    void seed(double seed) override;
    float next() override;

private:
    std::mt19937 generator;
    std::uint32_t reseeds = 0;
};

class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() override;
};

} // namespace zelmo
