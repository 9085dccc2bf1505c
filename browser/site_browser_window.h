// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QMainWindow>

class QApplication;
class QUrl;
class QWebEngineView;

namespace zelmo {

struct SiteWindowSpec;

// What the web engine reads before the application exists: a shared OpenGL
// context, the Russian locale of its own pages, its page content for screen
// readers, and a quiet start-up.
void prepareWebEngine();
// The web engine's and the toolkit's menus and dialogs in Russian.
void installRussianTexts(QApplication& app);

// A site's window: the browser at its fixed rectangle, under the site's
// caption, icon and cursor. A main window, so that screen readers take it for
// a window named by its caption.
class SiteBrowserWindow final : public QMainWindow {
    Q_OBJECT
public:
    SiteBrowserWindow(const SiteWindowSpec& site, const QUrl& start);

    QWebEngineView* browser() const { return view; }

private:
    QWebEngineView* view;
};

// Shows the window and tells the game so on standard output, then runs until
// the user closes it or the game, which holds our standard input, goes away.
int runSiteWindow(SiteBrowserWindow& window);

} // namespace zelmo
