// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "engine/system_sources.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace zelmo {

void SystemRandom::seed(double seed)
{
    const auto bits = std::bit_cast<std::uint64_t>(seed);
    std::seed_seq sequence{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32), ++reseeds};
    generator.seed(sequence);
}

float SystemRandom::next()
{
    // 24 random bits fill a float's mantissa exactly, so the result stays below 1.
    return static_cast<float>(generator() >> 8) * 0x1p-24f;
}

double SystemClock::secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

} // namespace zelmo
