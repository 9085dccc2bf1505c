// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

class QWidget;

namespace zelmo {

// Once the main menu has put its first frame on the screen, opens the fonts
// that the board draws with, while the player looks at the menu.
void openBoardFontsAfterFirstFrame(QWidget& menu);

} // namespace zelmo
