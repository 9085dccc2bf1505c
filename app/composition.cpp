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
Composition::Composition(MessageService& messages, RandomSource& random, Clock& clock, const BrowserHostFactory& browserHosts)
    : board([this]() -> BoardSurface& {
          screens.instance(ScreenId::GameBoard);
          return *gameBoard;
      }),
      chosenVariant([this]() -> const VariantChoice& {
          screens.instance(ScreenId::Options);
          return *optionsScreen;
      }),
      engine(board, messages, random, clock)
{
    screens.registerFactory(ScreenId::MainMenu, [this, &messages] {
        return std::make_unique<MainMenu>(screens, engine, messages, chosenVariant);
    });
    screens.registerFactory(ScreenId::GameBoard, [this] {
        auto made = std::make_unique<GameBoard>(screens, engine, chosenVariant);
        gameBoard = made.get();
        return made;
    });
    screens.registerFactory(ScreenId::About, [this] { return std::make_unique<AboutScreen>(screens); });
    screens.registerFactory(ScreenId::Options, [this] {
        auto made = std::make_unique<OptionsScreen>(screens);
        optionsScreen = made.get();
        return made;
    });
    for (ScreenId id : {ScreenId::Site1, ScreenId::Site2}) {
        screens.registerFactory(id, [id, browserHosts] { return std::make_unique<LinkWindow>(siteWindow(id), browserHosts()); });
    }
    screens.registerFactory(ScreenId::Mail, [] { return std::make_unique<MailWindow>(); });
}

void Composition::start()
{
    screens.show(ScreenId::MainMenu);
    openBoardFontsAfterFirstFrame(*screens.instance(ScreenId::MainMenu).localWindow());
}

Composition::BrowserHostFactory defaultBrowserHosts()
{
#ifdef ZELMO_HAVE_WEBENGINE
    return [] { return std::make_unique<ProcessBrowserHost>(ProcessBrowserHost::defaultHelperPath()); };
#else
    return [] { return std::make_unique<DesktopBrowserHost>(); };
#endif
}

} // namespace zelmo
