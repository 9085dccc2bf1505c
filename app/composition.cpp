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
#include "shell/look/form_screen.h"
#include "shell/sites/process_browser_host.h"
#include "shell/sites/site_windows.h"

namespace zelmo {
Composition::Composition(MessageService& messages, RandomSource& random, Clock& clock, BrowserHostFactory browserHosts)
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
    OpenBoardFontsAfterFirstFrame(*screens.Instance(ScreenId::UserForm1).Window());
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
