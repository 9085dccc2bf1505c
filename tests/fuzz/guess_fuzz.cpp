// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// libFuzzer: arbitrary text through the entry's conversion into the engine.
// Whatever the text, nothing crashes, the engine only ever sees a 32-bit
// whole number, and the counts stay possible.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/engine.h"
#include "engine/guess_input.h"
#include "engine/system_sources.h"
#include "fakes/engine_fakes.h"

namespace {

struct Rig {
    zelmo::fakes::FakeBoard board;
    zelmo::fakes::FakeMessages messages;
    zelmo::SystemRandom random;
    zelmo::fakes::FixedClock clock;
    zelmo::Engine engine{board, messages, random, clock};
    unsigned calls = 0;
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Rig rig;
    if (size == 0)
        return 0;
    // The first byte picks the variant and the locale's decimal separator.
    const zelmo::GameVariant& variant = zelmo::kVariants[data[0] % 3];
    const std::string_view separator = data[0] & 4 ? "," : ".";
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    zelmo::VariantState& state = rig.engine.State(variant);
    if (state.Attempt == 0 || ++rig.calls % 64 == 0) {
        rig.clock.now += 0.25;
        rig.engine.NewGame(variant);
    }
    const auto guess = zelmo::ParseGuess(text, separator);
    if (!guess)
        return 0;
    rig.engine.EvaluateGuess(variant, *guess);
    Require(state.Cows >= 0 && state.Bulls >= 0 && state.Cows + state.Bulls <= variant.digits);
    if (state.GuessValid)
        Require(*guess >= variant.lowerBound && *guess <= variant.upperBound);
    if (state.Cows == variant.digits)
        Require(state.Bulls == 0);
    return 0;
}
