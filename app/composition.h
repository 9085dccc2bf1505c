// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "shell/sites/browser_host.h"
#include "shell/screen_manager.h"
#include "shell/widget_board_surface.h"

namespace zelmo {

// The one place where the engine, the shell and the screens meet.
class Composition {
public:
    using BrowserHostFactory = std::function<std::unique_ptr<BrowserHost>()>;

    Composition(MessageService& messages, RandomSource& random, Clock& clock, const BrowserHostFactory& browserHosts);

    // Start-up: the main menu, and nothing else, is created and shown.
    void Start();

    ScreenManager screens;
    WidgetBoardSurface board{screens};
    Engine engine;
};

// The browser host this build provides: the helper process, or the desktop's browser.
Composition::BrowserHostFactory DefaultBrowserHosts();

} // namespace zelmo
