// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The site windows' browser, in a process of its own so that the game never
// loads a web engine. Started by the game with the window's object name (Form1 or
// Form2); it ends when the user closes the window or the game goes away.
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTranslator>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

#include "shell/pictures/globe.h"
#include "shell/sites/process_browser_host.h"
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

} // namespace

int main(int argc, char* argv[])
{
    // Chromium's sandbox cannot start as root; a normal user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The game speaks Russian whatever the desktop's language; so do the web
    // engine's own pages (a site that cannot be reached) and its menus.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The engine's start-up report would land in the game's terminal on every link.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmo"));
    // The menus' and dialogs' own words: the web engine's and the toolkit's.
    for (const QString& catalogue : {QStringLiteral("qtwebengine_ru"), QStringLiteral("qtbase_ru")}) {
        auto* texts = new QTranslator(&app);
        if (texts->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(texts);
    }

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("window"), QStringLiteral("Form1 or Form2"));
    const QCommandLineOption startAddress(QStringLiteral("url"), QStringLiteral("Open this address instead (for tests)."),
                                          QStringLiteral("address"));
    parser.addOption(startAddress);
    const QCommandLineOption reportLoad(QStringLiteral("report-load"), QStringLiteral("Print a line when the page has loaded (for tests)."));
    parser.addOption(reportLoad);
    const QCommandLineOption reportText(QStringLiteral("report-text"), QStringLiteral("Print the page's text once it has loaded (for tests)."));
    parser.addOption(reportText);
    parser.process(app);
    const QStringList names = parser.positionalArguments();
    const zelmo::SiteWindowSpec* site = names.size() == 1 ? zelmo::siteWindowNamed(names.front()) : nullptr;
    if (!site)
        parser.showHelp(2);

    QWidget window;
    window.setObjectName(names.front());
    window.setWindowTitle(site->title);
    window.setWindowIcon(zelmo::globeIcon());
    window.resize(site->clientSize);
    if (site->globeCursor)
        window.setCursor(zelmo::globeCursor());

    auto* browser = new QWebEngineView(&window);
    browser->setObjectName(QStringLiteral("WebBrowser1"));
    browser->setGeometry(site->browserGeometry);
    browser->load(QUrl(parser.isSet(startAddress) ? parser.value(startAddress) : site->url));
    if (parser.isSet(reportLoad)) {
        QObject::connect(browser, &QWebEngineView::loadFinished, &window, [&window, browser](bool ok) {
            const QRect b = browser->geometry();
            std::printf("loaded: %s; window: %dx%d \"%s\"; browser: %d,%d %dx%d; cursor: %s\n", ok ? "ok" : "failed",
                        window.width(), window.height(), qPrintable(window.windowTitle()), b.x(), b.y(), b.width(), b.height(),
                        cursorName(window.cursor()));
            std::fflush(stdout);
        });
    }
    if (parser.isSet(reportText)) {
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

    // The game holds our standard input open; its end means the game is gone.
    QSocketNotifier parentWatch(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&parentWatch, &QSocketNotifier::activated, [&parentWatch] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            parentWatch.setEnabled(false);
            QApplication::quit();
        }
    });

    window.show();
    // The game takes an end before this line as a helper that could not start.
    std::fputs(zelmo::kHelperWindowShown, stdout);
    std::fflush(stdout);
    return QApplication::exec();
}
