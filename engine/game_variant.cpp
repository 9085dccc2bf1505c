// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "engine/game_variant.h"

#include <stdexcept>

namespace zelmo {

// Finds a variant in kVariants by its digit count and throws std::out_of_range when no entry has
// that count.
const GameVariant& variantWithDigits(int digits)
{
    for (const GameVariant& variant : kVariants) {
        if (variant.digits == digits)
            return variant;
    }
    throw std::out_of_range("no game variant with that digit count");
}

} // namespace zelmo
