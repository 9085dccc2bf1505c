// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <functional>

class QApplication;

namespace zelmo {

class Composition;

// Everything main() does: the application, its look, the composition root,
// start-up and the event loop. A benchmark may look in before the loop runs.
int runZelmo(int argc, char* argv[], const std::function<void(Composition&)>& beforeLoop = {});

} // namespace zelmo
