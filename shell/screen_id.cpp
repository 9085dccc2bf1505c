// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/screen_id.h"

namespace zelmo {

// Maps a screen id to its window's object name and to whether it is a form screen. The names are
// indexed by the enumerator's value, so they must keep ScreenId's order.
QLatin1String screenName(ScreenId id)
{
    static constexpr std::array<const char*, kAllScreens.size()> names{
        "UserForm1", "UserForm2", "UserForm3", "Form3", "Form1", "Form2", "Form4",
    };
    return QLatin1String(names[static_cast<std::size_t>(id)]);
}

bool isFormScreen(ScreenId id)
{
    return id == ScreenId::MainMenu || id == ScreenId::GameBoard || id == ScreenId::About || id == ScreenId::Options;
}

} // namespace zelmo
