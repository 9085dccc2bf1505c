// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "shell/on_demand.h"
#include "shell/screen_manager.h"
#include "shell/sites/browser_host.h"

namespace zelmo {

class GameBoard;
class OptionsScreen;

// The one place where the engine, the shell and the screens meet.
class Composition {
public:
    using BrowserHostFactory = std::function<std::unique_ptr<BrowserHost>()>;

    Composition(MessageService& messages, RandomSource& random, Clock& clock, const BrowserHostFactory& browserHosts);

    // Start-up: the main menu, and nothing else, is created and shown.
    void start();

private:
    // Set when the screen manager first makes each of them.
    GameBoard* gameBoard = nullptr;
    OptionsScreen* optionsScreen = nullptr;
    BoardOnDemand board;
    ChoiceOnDemand chosenVariant;

public:
    // Members are made in the order declared and go in the reverse: the engine
    // after the board it writes to, and the screens, which use the engine and
    // the choice until they go, after both.
    Engine engine;
    ScreenManager screens;
};

// The browser host this build provides: the helper process, or the desktop's browser.
Composition::BrowserHostFactory defaultBrowserHosts();

} // namespace zelmo
