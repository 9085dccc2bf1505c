// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "app/run.h"

#include <QApplication>
#include <QCommandLineParser>

#include "app/composition.h"
#include "engine/system_sources.h"
#include "shell/kit/appearance.h"
#include "shell/kit/message_dialog.h"
#include "shell/sites/desktop_links.h"

#ifndef ZELMO_APP_ID
// Builds the application step by step, hands control to Qt's event loop and returns its exit code.
// The services are locals declared before the composition that is given references to them, so
// they are destroyed after it.
#define ZELMO_APP_ID "org.example.Zelmo"
#endif
#ifndef ZELMO_VERSION
#error "ZELMO_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace zelmo {

namespace {

// --help and --version print and end the program before any window exists,
// so that they need no display. Every other argument is left to the toolkit
// (-platform, -style and the like).
void answerInformationOptions(int& argc, char* argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A number-guessing game of cows and bulls, in Russian."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.parse(arguments);
    if (!parser.isSet(help) && !parser.isSet(QStringLiteral("help-all")) && !parser.isSet(version))
        return;
    // process() answers them, and names the program as the application has it.
    const QCoreApplication app(argc, argv);
    parser.process(app);
}

} // namespace

int runZelmo(int argc, char* argv[], const std::function<void(Composition&)>& beforeLoop)
{
    QApplication::setApplicationName(QStringLiteral("Zelmo"));
    QApplication::setApplicationVersion(QStringLiteral(ZELMO_VERSION));
    answerInformationOptions(argc, argv);
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral(ZELMO_APP_ID));
    // Hiding or closing windows never ends the game; only "Выход" does.
    QApplication::setQuitOnLastWindowClosed(false);
    installAppearance(app);

    QtMessageService messages;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    DesktopLinks links(messages);
#endif
    SystemRandom random;
    SystemClock clock;
    Composition zelmo(messages, random, clock, defaultBrowserHosts());
    zelmo.start();
    if (beforeLoop)
        beforeLoop(zelmo);
    return QApplication::exec();
}

} // namespace zelmo
