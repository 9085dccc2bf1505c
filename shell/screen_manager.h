// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>

#include "shell/screen.h"
#include "shell/screen_id.h"

namespace zelmo {

// Holds the one instance of each screen. Screens are made by factories that
// the application registers, so the shell never knows a concrete screen.
class ScreenManager {
public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    ScreenManager();
    ~ScreenManager();

    void registerFactory(ScreenId id, Factory factory);

    // Creates the screen, hidden, if it does not exist yet.
    Screen& instance(ScreenId id);
    void show(ScreenId id);
    void hide(ScreenId id);
    // Hides and closes every window and leaves the event loop.
    void endProgram();

    bool exists(ScreenId id) const;
    bool isVisible(ScreenId id) const;
    bool anyFormScreenVisible() const;

    // What endProgram does after closing the windows; tests replace it.
    void setQuitHandler(std::function<void()> handler) { quitHandler = std::move(handler); }

private:
    static std::size_t slot(ScreenId id) { return static_cast<std::size_t>(id); }
    void onClosedByUser(ScreenId id);

    std::array<Factory, kAllScreens.size()> factories;
    std::array<std::unique_ptr<Screen>, kAllScreens.size()> screens;
    // Closed link windows, freed once their own event handling has unwound.
    std::vector<std::unique_ptr<Screen>> retired;
    std::function<void()> quitHandler;
    QObject timerContext; // cancels the pending clean-up when the manager goes
};

} // namespace zelmo
