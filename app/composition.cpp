// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "app/composition.h"

#include <QWidget>

#include "screens/about_screen.h"
#include "screens/game_board.h"
#include "screens/link_window.h"
#include "screens/main_menu.h"
#include "screens/options_screen.h"
#include "shell/look/form_screen.h"
#include "shell/sites/process_browser_host.h"
#include "shell/sites/site_windows.h"

namespace zelmo {
Composition::Composition(MessageService& messages, RandomSource& random, Clock& clock, const BrowserHostFactory& browserHosts)
    : engine(board, messages, random, clock)
{
    screens.Register(ScreenId::UserForm1, [this, &messages] { return std::make_unique<MainMenu>(screens, engine, messages); });
    screens.Register(ScreenId::UserForm2, [this] { return std::make_unique<GameBoard>(screens, engine); });
    screens.Register(ScreenId::UserForm3, [this] { return std::make_unique<AboutScreen>(screens); });
    screens.Register(ScreenId::Form3, [this] { return std::make_unique<OptionsScreen>(screens); });
    for (ScreenId id : {ScreenId::Form1, ScreenId::Form2}) {
        screens.Register(id, [id, browserHosts] { return std::make_unique<LinkWindow>(SiteWindow(id), browserHosts()); });
    }
    screens.Register(ScreenId::Form4, [] { return std::make_unique<MailWindow>(); });
}

void Composition::Start()
{
    screens.Show(ScreenId::UserForm1);
    // While the player looks at the menu, the board's fonts are opened: finding
    // them was half of the board's first show. Only after the menu's first
    // frame, so that start-up does not wait for them.
    QWidget* menu = screens.Instance(ScreenId::UserForm1).Window();
    AfterFirstFrame(menu, [menu] { GameBoard::LoadFonts(*menu); });
}

Composition::BrowserHostFactory DefaultBrowserHosts()
{
#ifdef ZELMO_HAVE_WEBENGINE
    return [] { return std::make_unique<ProcessBrowserHost>(ProcessBrowserHost::DefaultHelperPath()); };
#else
    return [] { return std::make_unique<DesktopBrowserHost>(); };
#endif
}

} // namespace zelmo
