// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include "engine/seams.h"

namespace zelmo {

class ScreenManager;

// Finds the board's controls by name; asking for the board creates it.
class WidgetBoardSurface final : public BoardSurface {
public:
    explicit WidgetBoardSurface(ScreenManager& screens) : screens(screens) {}
    void SetText(std::string_view control, std::string_view text) override;

private:
    ScreenManager& screens;
};

} // namespace zelmo
