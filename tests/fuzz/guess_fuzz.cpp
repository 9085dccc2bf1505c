// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// libFuzzer: arbitrary text through the entry's conversion into the engine.
// Whatever the text, nothing crashes, blanks pasted around it change nothing,
// the engine only ever sees a 32-bit whole number, and the counts stay possible.
#include <cstdint>
#include <cstdlib>
#include <string>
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

void require(bool condition)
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

    zelmo::VariantState& state = rig.engine.state(variant);
    if (state.attempt == 0 || ++rig.calls % 64 == 0) {
        rig.clock.now += 0.25;
        rig.engine.newGame(variant);
    }
    const auto guess = zelmo::parseGuess(text, separator);
    // A no-break space and a left-to-right mark before, a zero-width space and a line break after.
    const std::string pasted = "\xC2\xA0\xE2\x80\x8E" + std::string(text) + "\xE2\x80\x8B\n";
    require(zelmo::parseGuess(pasted, separator) == guess);
    if (!guess)
        return 0;
    rig.engine.evaluateGuess(variant, *guess);
    require(state.cows >= 0 && state.bulls >= 0 && state.cows + state.bulls <= variant.digits);
    if (state.guessValid)
        require(*guess >= variant.lowerBound && *guess <= variant.upperBound);
    if (state.cows == variant.digits)
        require(state.bulls == 0);
    return 0;
}
