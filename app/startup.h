// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <thread>

class QWidget;

namespace zelmo {

// Loads fontconfig (its rules and its lists of installed fonts) on a thread of
// its own. It needs no display, so it can run while QApplication connects to
// one; join the thread before the first font is asked for.
std::thread loadFontconfigOnThread();

// Once the main menu has put its first frame on the screen, opens the fonts
// that the board draws with, while the player looks at the menu.
void openBoardFontsAfterFirstFrame(QWidget& menu);

} // namespace zelmo
