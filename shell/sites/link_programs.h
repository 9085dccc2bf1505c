// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

class QProcess;

namespace zelmo {

// The programs that links start, the browser helper and xdg-open, talk a lot
// on their way (the web engine's sandbox and GPU, xdg-open's methods). Their
// output reaches the game's terminal only when ZELMO_BROWSER_OUTPUT is set,
// for debugging a link.
bool linkProgramOutputShown();

enum class StandardOutput {
    Terminal, // the program's alone: on the terminal, or nowhere
    ReadByGame, // the game reads it, and echoes it when the output is shown
};

// Sends the program's output to the terminal or nowhere, as set for links.
void routeLinkProgramOutput(QProcess& process, StandardOutput standardOutput);

} // namespace zelmo
