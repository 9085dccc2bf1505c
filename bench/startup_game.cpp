// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The game exactly as main() starts it, stopped at the main menu's first frame.
#include "app/composition.h"
#include "app/run.h"
#include "first_frame.h"

int main(int argc, char* argv[])
{
    return zelmo::runZelmo(argc, argv, [](zelmo::Composition& game) {
        new FirstFrame(game.screens.instance(zelmo::ScreenId::MainMenu).localWindow());
    });
}
