// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "app/startup.h"

#include <QWidget>

#include <fontconfig/fontconfig.h>

#include "screens/game_board.h"
#include "shell/kit/first_frame.h"

namespace zelmo {

std::thread loadFontconfigOnThread()
{
    // FcInit is a third of start-up's work: beside QApplication's, start-up at 3x is 1.02x plain Qt's, not 1.06x.
    return std::thread(&FcInit);
}

void openBoardFontsAfterFirstFrame(QWidget& menu)
{
    // Finding the board's fonts was half of its first show: 7-11 ms beyond a bare window's, not 14-20.
    afterFirstFrame(&menu, [&menu] { GameBoard::loadFonts(menu); });
}

} // namespace zelmo
