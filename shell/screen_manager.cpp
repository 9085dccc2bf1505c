// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/screen_manager.h"

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>
#include <string>

namespace zelmo {

ScreenManager::ScreenManager()
    : quitHandler([] { QCoreApplication::exit(0); })
{
}

ScreenManager::~ScreenManager() = default;

void ScreenManager::registerFactory(ScreenId id, Factory factory)
{
    factories[slot(id)] = std::move(factory);
}

Screen& ScreenManager::instance(ScreenId id)
{
    std::unique_ptr<Screen>& made = screens[slot(id)];
    if (!made) {
        const Factory& factory = factories[slot(id)];
        if (!factory)
            throw std::logic_error("no factory registered for screen " + std::string(screenName(id).data()));
        made = factory();
        if (!isFormScreen(id))
            made->setClosedHandler([this, id] { onClosedByUser(id); });
    }
    return *made;
}

void ScreenManager::show(ScreenId id)
{
    instance(id).showScreen();
}

void ScreenManager::hide(ScreenId id)
{
    instance(id).hideScreen();
}

void ScreenManager::endProgram()
{
    for (ScreenId id : kAllScreens) {
        if (screens[slot(id)])
            screens[slot(id)]->hideScreen();
    }
    // Link windows go at once; form screens go with the manager.
    for (ScreenId id : kAllScreens) {
        if (!isFormScreen(id))
            screens[slot(id)].reset();
    }
    quitHandler();
}

bool ScreenManager::exists(ScreenId id) const
{
    return screens[slot(id)] != nullptr;
}

bool ScreenManager::isVisible(ScreenId id) const
{
    return exists(id) && screens[slot(id)]->isScreenVisible();
}

bool ScreenManager::anyFormScreenVisible() const
{
    for (ScreenId id : kAllScreens) {
        if (isFormScreen(id) && isVisible(id))
            return true;
    }
    return false;
}

void ScreenManager::onClosedByUser(ScreenId id)
{
    retired.push_back(std::move(screens[slot(id)]));
    QTimer::singleShot(0, &timerContext, [this] { retired.clear(); });
    // After the e-mail link no form screen is left; once the e-mail window goes,
    // never leave the player with a running program and no window. A site
    // window that goes meanwhile leaves the e-mail window alone on screen.
    if (id == ScreenId::Mail && !anyFormScreenVisible())
        show(ScreenId::MainMenu);
}

} // namespace zelmo
