// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "browser/site_browser_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTranslator>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>
#include <unistd.h>

#include "shell/pictures/globe.h"
#include "shell/sites/process_browser_host.h"
#include "shell/sites/site_windows.h"
#include "shell/screen_id.h"

namespace zelmo {

void prepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(QStringLiteral("Zelmo"));
    // The game speaks Russian whatever the desktop's language; so do the web
    // engine's own pages (a site that cannot be reached) and its menus.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Qt WebEngine leaves a page's content out of the accessibility tree on
    // Linux unless told; with this it builds it once a screen reader is active.
    qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    // The engine's start-up report would land in the game's terminal on every link.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

void installRussianTexts(QApplication& app)
{
    for (const QString& catalogue : {QStringLiteral("qtwebengine_ru"), QStringLiteral("qtbase_ru")}) {
        auto* texts = new QTranslator(&app);
        if (texts->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(texts);
    }
}

SiteBrowserWindow::SiteBrowserWindow(const SiteWindowSpec& site, const QUrl& start)
{
    setObjectName(QString(screenName(site.id)));
    setWindowTitle(site.title);
    setWindowIcon(globeIcon());
    resize(site.clientSize);
    if (site.globeCursor)
        setCursor(globeCursor());
    // The window's own surface, which the browser, at its fixed rectangle, need not cover.
    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    view = new QWebEngineView(surface);
    view->setObjectName(QStringLiteral("WebBrowser1"));
    view->setGeometry(site.browserGeometry);
    view->load(start);
}

int runSiteWindow(SiteBrowserWindow& window)
{
    QSocketNotifier gameWatch(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&gameWatch, &QSocketNotifier::activated, &window, [&gameWatch] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            gameWatch.setEnabled(false);
            QApplication::quit();
        }
    });

    window.show();
    // Opened from the game, it takes the keyboard; a screen reader announces it then.
    window.activateWindow();
    // The game takes an end before this line for a helper that could not start.
    std::fputs(kHelperWindowShown, stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace zelmo
