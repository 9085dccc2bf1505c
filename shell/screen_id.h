// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>

#include <QLatin1String>

namespace zelmo {

// The seven screens. Each window's objectName is its id's name.
enum class ScreenId { UserForm1, UserForm2, UserForm3, Form3, Form1, Form2, Form4 };

inline constexpr std::array<ScreenId, 7> kAllScreens{
    ScreenId::UserForm1, ScreenId::UserForm2, ScreenId::UserForm3, ScreenId::Form3,
    ScreenId::Form1, ScreenId::Form2, ScreenId::Form4,
};

// The screen's name, which is also its window's objectName.
QLatin1String ScreenName(ScreenId id);
// Form screens live until the end; link windows live until the user closes them.
bool IsFormScreen(ScreenId id);

} // namespace zelmo
