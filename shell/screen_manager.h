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

    void Register(ScreenId id, Factory factory);

    // Creates the screen, hidden, if it does not exist yet.
    Screen& Instance(ScreenId id);
    void Show(ScreenId id);
    void Hide(ScreenId id);
    // Hides and closes every window and leaves the event loop.
    void EndProgram();

    bool Exists(ScreenId id) const;
    bool IsVisible(ScreenId id) const;
    bool AnyFormScreenVisible() const;

    // What EndProgram does after closing the windows; tests replace it.
    void SetQuitHandler(std::function<void()> handler) { quitHandler = std::move(handler); }

private:
    static std::size_t Slot(ScreenId id) { return static_cast<std::size_t>(id); }
    void OnClosedByUser(ScreenId id);

    std::array<Factory, kAllScreens.size()> factories;
    std::array<std::unique_ptr<Screen>, kAllScreens.size()> screens;
    // Closed link windows, freed once their own event handling has unwound.
    std::vector<std::unique_ptr<Screen>> retired;
    std::function<void()> quitHandler;
    QObject timerContext; // cancels the pending clean-up when the manager goes
};

} // namespace zelmo
