// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <functional>

class QWidget;

namespace zelmo {

// Runs `work` once, after `window` has put its first frame on the screen.
void afterFirstFrame(QWidget* window, std::function<void()> work);

} // namespace zelmo
