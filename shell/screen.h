// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <functional>

class QWidget;

namespace zelmo {

// What the screen manager needs of any screen.
class Screen {
public:
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    virtual void showScreen() = 0;
    virtual void hideScreen() = 0;
    virtual bool isScreenVisible() const = 0;
    // The window in this process, or nullptr when another process hosts it.
    virtual QWidget* localWindow() = 0;

    // Called once the user has closed a link window; the manager then lets it go.
    void setClosedHandler(std::function<void()> handler) { closedHandler = std::move(handler); }

protected:
    Screen() = default;

    void notifyClosed()
    {
        if (closedHandler)
            closedHandler();
    }

private:
    std::function<void()> closedHandler;
};

} // namespace zelmo
