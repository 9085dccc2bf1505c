// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

namespace zelmo {

// Makes screen readers see our top-level widgets as windows and our pictures
// as images; once is enough.
void describeWindowsToScreenReaders();

} // namespace zelmo
