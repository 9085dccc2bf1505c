// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "app/run.h"

#include <QApplication>

#include "app/composition.h"
#include "engine/system_sources.h"
#include "shell/kit/appearance.h"
#include "shell/kit/message_box.h"
#include "shell/sites/desktop_links.h"

#ifndef ZELMO_APP_ID
#define ZELMO_APP_ID "org.example.Zelmo"
#endif
#ifndef ZELMO_VERSION
#error "ZELMO_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace zelmo {

int runZelmo(int argc, char* argv[], const std::function<void(Composition&)>& beforeLoop)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmo"));
    QApplication::setApplicationVersion(QStringLiteral(ZELMO_VERSION));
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
