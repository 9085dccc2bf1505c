// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "app/composition.h"

#include <QWidget>

#include "app/startup.h"
#include "screens/about_screen.h"
#include "screens/game_board.h"
#include "screens/link_window.h"
#include "screens/main_menu.h"
#include "screens/options_screen.h"
#include "shell/kit/form_screen.h"
#include "shell/sites/process_browser_host.h"
#include "shell/sites/site_windows.h"

namespace zelmo {
namespace {

// Hands out the screen it is given, and keeps a pointer to it for the composition's own use.
template <typename Made>
std::unique_ptr<Screen> keep(Made*& kept, std::unique_ptr<Made> made)
{
    // The raw pointer is taken before the return moves ownership to the caller, so it does not own
    // the screen and is valid only while that screen lives.
    kept = made.get();
    return made;
}

} // namespace

// The two lambdas run later, not here: they go through the screen manager, which is declared last
// and so does not exist yet while the board, the choice and the engine are being built.
Composition::Composition(MessageService& messages, RandomSource& random, Clock& clock, const BrowserHostFactory& browserHosts)
    : board([this]() -> BoardSurface& {
          // Asking for the instance runs the board's factory if need be, and that sets gameBoard
          // through keep(); without this call the pointer could still be null.
          screens.instance(ScreenId::GameBoard);
          return *gameBoard;
      }),
      chosenVariant([this]() -> const VariantChoice& {
          screens.instance(ScreenId::Options);
          return *optionsScreen;
      }),
      engine(board, messages, random, clock)
{
    // Each screen's factory: what its class is made with.
    auto site = [browserHosts](ScreenId id) {
        // The host factory is captured by value because this lambda outlives the constructor's
        // reference parameter; each run makes a new host for its window.
        return [id, browserHosts] { return std::make_unique<LinkWindow>(siteWindow(id), browserHosts()); };
    };
    // The menu's factory holds messages by reference, so the service must outlive the composition.
    const std::pair<ScreenId, ScreenManager::Factory> factories[] = {
        {ScreenId::MainMenu, [this, &messages] { return std::make_unique<MainMenu>(screens, engine, messages, chosenVariant); }},
        {ScreenId::GameBoard, [this] { return keep(gameBoard, std::make_unique<GameBoard>(screens, engine, chosenVariant)); }},
        {ScreenId::About, [this] { return std::make_unique<AboutScreen>(screens); }},
        {ScreenId::Options, [this] { return keep(optionsScreen, std::make_unique<OptionsScreen>(screens)); }},
        {ScreenId::Site1, site(ScreenId::Site1)},
        {ScreenId::Site2, site(ScreenId::Site2)},
        {ScreenId::Mail, [] { return std::make_unique<MailWindow>(); }},
    };
    for (const auto& [id, factory] : factories)
        screens.registerFactory(id, factory);
}

void Composition::start()
{
    screens.show(ScreenId::MainMenu);
    openBoardFontsAfterFirstFrame(*screens.instance(ScreenId::MainMenu).localWindow());
}

Composition::BrowserHostFactory defaultBrowserHosts()
{
#ifdef ZELMO_HAVE_WEBENGINE
    // The helper's path is looked up when a host is made, not when this factory is returned.
    return [] { return std::make_unique<ProcessBrowserHost>(ProcessBrowserHost::defaultHelperPath()); };
#else
    return [] { return std::make_unique<DesktopBrowserHost>(); };
#endif
}

} // namespace zelmo
