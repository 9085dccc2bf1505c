// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>
#include <cstddef>

#include <QLatin1String>

namespace zelmo {

// The seven screens: the main menu, the game board, the authors, the options,
// the two site windows and the e-mail window. A new screen takes its id here,
// its row in kScreens, its class, and its factory in the composition.
enum class ScreenId { MainMenu, GameBoard, About, Options, Site1, Site2, Mail };

// Form screens live until the program ends; link windows until the user closes them.
enum class ScreenKind { Form, Link };

struct ScreenInfo {
    ScreenId id;
    const char* objectName; // the window's, by which tests and screen readers know it
    ScreenKind kind;
};

// One row a screen, in the order of ScreenId.
inline constexpr auto kScreens = std::to_array<ScreenInfo>({
    {ScreenId::MainMenu, "UserForm1", ScreenKind::Form},
    {ScreenId::GameBoard, "UserForm2", ScreenKind::Form},
    {ScreenId::About, "UserForm3", ScreenKind::Form},
    {ScreenId::Options, "Form3", ScreenKind::Form},
    {ScreenId::Site1, "Form1", ScreenKind::Link},
    {ScreenId::Site2, "Form2", ScreenKind::Link},
    {ScreenId::Mail, "Form4", ScreenKind::Link},
});

inline constexpr std::array<ScreenId, kScreens.size()> kAllScreens = [] {
    std::array<ScreenId, kScreens.size()> ids{};
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        ids[i] = kScreens[i].id;
    return ids;
}();

static_assert(
    [] {
        for (std::size_t i = 0; i < kScreens.size(); ++i) {
            if (static_cast<std::size_t>(kScreens[i].id) != i)
                return false;
        }
        return true;
    }(),
    "kScreens has one row a screen, in the order of ScreenId");

constexpr const ScreenInfo& screenInfo(ScreenId id)
{
    return kScreens.at(static_cast<std::size_t>(id)); // a screen without its row throws
}

inline QLatin1String screenName(ScreenId id)
{
    return QLatin1String(screenInfo(id).objectName);
}

constexpr bool isFormScreen(ScreenId id)
{
    return screenInfo(id).kind == ScreenKind::Form;
}

} // namespace zelmo
