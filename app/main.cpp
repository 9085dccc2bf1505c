#include <QApplication>

#include "app/composition.h"
#include "engine/system_sources.h"
#include "shell/appearance.h"
#include "shell/message_box.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmo"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.zelmo.Zelmo"));
    // Hiding or closing windows never ends the game; only "Выход" does.
    QApplication::setQuitOnLastWindowClosed(false);
    zelmo::InstallAppearance(app);

    zelmo::QtMessageService messages;
    zelmo::SystemRandom random;
    zelmo::SystemClock clock;
    zelmo::Composition zelmo(messages, random, clock, zelmo::DefaultBrowserHosts());
    zelmo.Start();
    return QApplication::exec();
}
