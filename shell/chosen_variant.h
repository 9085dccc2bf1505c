// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <initializer_list>

#include "engine/game_variant.h"

namespace zelmo {

class ScreenManager;

// The variant whose option button on the options screen is selected, testing
// the variants in the order given; the options screen is created, hidden, if
// nothing has asked for it yet. Exactly one option is always selected, so the
// order only mirrors how each caller asks.
const GameVariant& ChosenVariant(ScreenManager& screens, std::initializer_list<const GameVariant*> order);

} // namespace zelmo
