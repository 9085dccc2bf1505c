// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

namespace zelmo::test {

// How long a test waits for what the system does (a window shown, a process
// ended, a window manager's answer) before it counts as never: the last
// resort on the slowest machine the suite runs on, two busy cores or half of
// one. A test waits on the event itself; this only ends a wait that hangs.
inline constexpr int kPatienceMs = 120 * 1000;

} // namespace zelmo::test
