// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>

#include <QLatin1String>

namespace zelmo {

// The seven screens: the main menu, the game board, the authors, the options,
// the two site windows and the e-mail window.
enum class ScreenId { MainMenu, GameBoard, About, Options, Site1, Site2, Mail };

inline constexpr std::array<ScreenId, 7> kAllScreens{
    ScreenId::MainMenu, ScreenId::GameBoard, ScreenId::About, ScreenId::Options,
    ScreenId::Site1, ScreenId::Site2, ScreenId::Mail,
};

// The objectName of the screen's window, by which tests and screen readers know it.
QLatin1String screenName(ScreenId id);
// Form screens live until the end; link windows live until the user closes them.
bool isFormScreen(ScreenId id);

} // namespace zelmo
