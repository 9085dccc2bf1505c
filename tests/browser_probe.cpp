// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The browser helper's window for the tests, which cannot reach the sites:
//   browser_probe [--url ADDRESS] [--report-load] [--report-text] Form1|Form2
// opens ADDRESS instead of the site's, and prints a line on what was loaded.
// It is built for the tests only and never installed.
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdio>
#include <unistd.h>

#include "browser/site_browser_window.h"
#include "shell/pictures/globe.h"
#include "shell/sites/site_windows.h"

namespace {

// The window's mouse pointer, as the tests name it.
const char* cursorName(const QCursor& cursor)
{
    if (cursor.shape() == Qt::ArrowCursor)
        return "arrow";
    const QCursor globe = zelmo::globeCursor();
    if (cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == globe.hotSpot()
        && cursor.pixmap().toImage() == globe.pixmap().toImage())
        return "globe";
    return "other";
}

void reportLoad(zelmo::SiteBrowserWindow& window)
{
    QWebEngineView* browser = window.browser();
    QObject::connect(browser, &QWebEngineView::loadFinished, &window, [&window, browser](bool ok) {
        const QRect b = browser->geometry();
        std::printf("loaded: %s; window: %dx%d \"%s\"; browser: %d,%d %dx%d; cursor: %s\n", ok ? "ok" : "failed",
                    window.width(), window.height(), qPrintable(window.windowTitle()), b.x(), b.y(), b.width(), b.height(),
                    cursorName(window.cursor()));
        std::fflush(stdout);
    });
}

void reportText(zelmo::SiteBrowserWindow& window)
{
    QWebEngineView* browser = window.browser();
    QObject::connect(browser, &QWebEngineView::loadFinished, browser, [browser] {
        QStringList menu;
        for (QWebEnginePage::WebAction action : {QWebEnginePage::Back, QWebEnginePage::Reload, QWebEnginePage::Copy})
            menu << browser->pageAction(action)->text();
        browser->page()->toPlainText([menu](QString text) {
            std::printf("menu: %s; text: %s\n", qPrintable(menu.join(QStringLiteral(", "))),
                        qPrintable(text.replace(QLatin1Char('\n'), QLatin1Char(' '))));
            std::fflush(stdout);
        });
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // CI runs its tests as root, where Chromium's sandbox cannot start. The
    // tests' pages are their own; the installed helper refuses to run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    zelmo::prepareWebEngine();
    QApplication app(argc, argv);
    zelmo::installRussianTexts(app);

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("window"), QStringLiteral("Form1 or Form2"));
    const QCommandLineOption startAddress(QStringLiteral("url"), QStringLiteral("Open this address instead."), QStringLiteral("address"));
    const QCommandLineOption load(QStringLiteral("report-load"), QStringLiteral("Print a line when the page has loaded."));
    const QCommandLineOption text(QStringLiteral("report-text"), QStringLiteral("Print the page's text once it has loaded."));
    parser.addOptions({startAddress, load, text});
    parser.process(app);
    const QStringList names = parser.positionalArguments();
    const zelmo::SiteWindowSpec* site = names.size() == 1 ? zelmo::siteWindowNamed(names.front()) : nullptr;
    if (!site)
        parser.showHelp(2);

    zelmo::SiteBrowserWindow window(*site, QUrl(parser.isSet(startAddress) ? parser.value(startAddress) : site->url));
    if (parser.isSet(load))
        reportLoad(window);
    if (parser.isSet(text))
        reportText(window);
    return zelmo::runSiteWindow(window);
}
