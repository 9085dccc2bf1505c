// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/sites/link_programs.h"

#include <QProcess>

namespace zelmo {

// Sends a link program's output to the terminal or to the null device, depending on whether
// ZELMO_BROWSER_OUTPUT is set; even an empty value counts as set.
bool linkProgramOutputShown()
{
    return qEnvironmentVariableIsSet("ZELMO_BROWSER_OUTPUT");
}

void routeLinkProgramOutput(QProcess& process, StandardOutput standardOutput)
{
    const bool read = standardOutput == StandardOutput::ReadByGame;
    if (linkProgramOutputShown()) {
        process.setProcessChannelMode(read ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
        return;
    }
    // Output that the game reads must stay a pipe, or readyReadStandardOutput would never fire.
    if (!read)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

} // namespace zelmo
