// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/sites/process_browser_host.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <cstdio>

#include "shell/sites/link_programs.h"
#include "shell/sites/site_windows.h"

namespace zelmo {

ProcessBrowserHost::ProcessBrowserHost(QString helperPath)
    : helperPath(std::move(helperPath)), outputShown(linkProgramOutputShown())
{
    // Standard output is read all the same: it says when the window is up.
    routeLinkProgramOutput(process, StandardOutput::ReadByGame);
    connect(&process, &QProcess::readyReadStandardOutput, this, &ProcessBrowserHost::readOutput);
    connect(&process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        readOutput();
        // Gone with an error before its window was up (a library missing, no display):
        // as good as not started.
        if (!windowShown && (status == QProcess::CrashExit || exitCode != 0))
            handOverToTheDesktop();
        else
            emit closed();
    });
    connect(&process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // No helper to run (missing, not executable, broken).
        if (error == QProcess::FailedToStart)
            handOverToTheDesktop();
    });
}

void ProcessBrowserHost::readOutput()
{
    const QByteArray said = process.readAllStandardOutput();
    if (outputShown && !said.isEmpty()) {
        std::fwrite(said.constData(), 1, std::size_t(said.size()), stdout);
        std::fflush(stdout);
    }
    if (windowShown)
        return;
    output += said;
    windowShown = output.contains(kHelperWindowShown);
    // Only a tail as long as the line can still be the start of it.
    output = output.right(qsizetype(sizeof kHelperWindowShown));
}

void ProcessBrowserHost::handOverToTheDesktop()
{
    QDesktopServices::openUrl(QUrl(siteUrl));
    emit closed();
}

ProcessBrowserHost::~ProcessBrowserHost()
{
    close();
}

QString ProcessBrowserHost::defaultHelperPath()
{
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString installed = QFileInfo(dir + QLatin1String(ZELMO_INSTALLED_HELPER)).absoluteFilePath();
    const QString built = QFileInfo(dir + QLatin1String(ZELMO_BUILT_HELPER)).absoluteFilePath();
    return QFileInfo::exists(installed) || !QFileInfo::exists(built) ? installed : built;
}

void ProcessBrowserHost::open(const SiteWindowSpec& site)
{
    // Only the window's name crosses over; the helper knows its own addresses.
    siteUrl = site.url;
    windowShown = false;
    output.clear();
    process.start(helperPath, {QString(screenName(site.id))});
}

bool ProcessBrowserHost::isOpen() const
{
    return process.state() != QProcess::NotRunning;
}

void ProcessBrowserHost::close()
{
    if (!isOpen())
        return;
    QObject::disconnect(&process, nullptr, this, nullptr);
    process.closeWriteChannel();
    process.terminate();
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

void DesktopBrowserHost::open(const SiteWindowSpec& site)
{
    QDesktopServices::openUrl(QUrl(site.url));
    QTimer::singleShot(0, this, &BrowserHost::closed);
}

} // namespace zelmo
