// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The site windows' browser, in a process of its own so that the game never
// loads a web engine. Started by the game with the window's object name (Form1
// or Form2); it ends when the user closes the window or the game goes away.
#include <QApplication>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

#include "browser/site_browser_window.h"
#include "shell/sites/site_windows.h"

int main(int argc, char* argv[])
{
    // Chromium's sandbox cannot start as root, and a browser for pages from the
    // web does not run without it. The game then hands the site to the desktop.
    if (geteuid() == 0) {
        std::fputs("zelmo-browser: Chromium's sandbox cannot run as root; not started\n", stderr);
        return 1;
    }
    zelmo::prepareWebEngine();
    QApplication app(argc, argv);
    zelmo::installRussianTexts(app);
    const QStringList arguments = QCoreApplication::arguments();
    const zelmo::SiteWindowSpec* site = arguments.size() == 2 ? zelmo::siteWindowNamed(arguments[1]) : nullptr;
    if (!site) {
        std::fputs("usage: zelmo-browser Form1|Form2\n", stderr);
        return 2;
    }
    zelmo::SiteBrowserWindow window(*site, QUrl(site->url));
    return zelmo::runSiteWindow(window);
}
