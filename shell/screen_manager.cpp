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

void ScreenManager::Register(ScreenId id, Factory factory)
{
    factories[Slot(id)] = std::move(factory);
}

Screen& ScreenManager::Instance(ScreenId id)
{
    std::unique_ptr<Screen>& slot = screens[Slot(id)];
    if (!slot) {
        const Factory& factory = factories[Slot(id)];
        if (!factory)
            throw std::logic_error("no factory registered for screen " + std::string(ScreenName(id).data()));
        slot = factory();
        if (!IsFormScreen(id))
            slot->SetClosedHandler([this, id] { OnClosedByUser(id); });
    }
    return *slot;
}

void ScreenManager::Show(ScreenId id)
{
    Instance(id).ShowScreen();
}

void ScreenManager::Hide(ScreenId id)
{
    Instance(id).HideScreen();
}

void ScreenManager::EndProgram()
{
    for (ScreenId id : kAllScreens) {
        if (screens[Slot(id)])
            screens[Slot(id)]->HideScreen();
    }
    // Link windows go at once; form screens go with the manager.
    for (ScreenId id : kAllScreens) {
        if (!IsFormScreen(id))
            screens[Slot(id)].reset();
    }
    quitHandler();
}

bool ScreenManager::Exists(ScreenId id) const
{
    return screens[Slot(id)] != nullptr;
}

bool ScreenManager::IsVisible(ScreenId id) const
{
    return Exists(id) && screens[Slot(id)]->IsScreenVisible();
}

bool ScreenManager::AnyFormScreenVisible() const
{
    for (ScreenId id : kAllScreens) {
        if (IsFormScreen(id) && IsVisible(id))
            return true;
    }
    return false;
}

void ScreenManager::OnClosedByUser(ScreenId id)
{
    retired.push_back(std::move(screens[Slot(id)]));
    QTimer::singleShot(0, &timerContext, [this] { retired.clear(); });
    // After the e-mail link no form screen is left; once the e-mail window goes,
    // never leave the player with a running program and no window. A site
    // window that goes meanwhile leaves the e-mail window alone on screen.
    if (id == ScreenId::Mail && !AnyFormScreenVisible())
        Show(ScreenId::MainMenu);
}

} // namespace zelmo
