// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/sites/process_browser_host.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

#include "shell/sites/link_programs.h"
#include "shell/sites/site_windows.h"

namespace zelmo {

ProcessBrowserHost::ProcessBrowserHost(QString helperPath, std::chrono::milliseconds startTimeout)
    : helperPath(std::move(helperPath)), outputShown(linkProgramOutputShown())
{
    // Standard output is read all the same: it says when the window is up.
    routeLinkProgramOutput(process, StandardOutput::ReadByGame);
    connect(&process, &QProcess::readyReadStandardOutput, this, &ProcessBrowserHost::readOutput);
    connect(&process, &QProcess::finished, this, &ProcessBrowserHost::helperEnded);
    connect(&process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // No helper to run (missing, not executable, broken).
        if (error == QProcess::FailedToStart && stage == Stage::Starting)
            handOverToTheDesktop();
    });
    startDeadline.setSingleShot(true);
    startDeadline.setInterval(startTimeout);
    connect(&startDeadline, &QTimer::timeout, this, [this] {
        readOutput(); // its line may be waiting unread
        if (stage != Stage::Starting)
            return;
        process.kill();
        handOverToTheDesktop();
    });
}

ProcessBrowserHost::~ProcessBrowserHost()
{
    close();
}

void ProcessBrowserHost::readOutput()
{
    const QByteArray said = process.readAllStandardOutput();
    if (outputShown && !said.isEmpty()) {
        std::fwrite(said.constData(), 1, std::size_t(said.size()), stdout);
        std::fflush(stdout);
    }
    if (stage != Stage::Starting)
        return;
    output += said;
    if (output.contains(kHelperWindowShown)) {
        stage = Stage::Shown;
        startDeadline.stop();
        output.clear();
        return;
    }
    // Only a tail as long as the line can still be the start of it.
    output = output.right(qsizetype(sizeof kHelperWindowShown));
}

void ProcessBrowserHost::helperEnded()
{
    readOutput();
    switch (stage) {
    case Stage::Starting:
        // Gone before its window was up (a library missing, no display, run as
        // root, or an end with no word): as good as not started.
        handOverToTheDesktop();
        break;
    case Stage::Shown:
        stage = Stage::Idle;
        emit closed();
        break;
    case Stage::Idle: // given up on already
        break;
    }
}

void ProcessBrowserHost::handOverToTheDesktop()
{
    stage = Stage::Idle;
    startDeadline.stop();
    QDesktopServices::openUrl(QUrl(siteUrl));
    emit closed();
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
    stage = Stage::Starting;
    output.clear();
    startDeadline.start();
    process.start(helperPath, {QString(screenName(site.id))});
}

bool ProcessBrowserHost::isOpen() const
{
    return process.state() != QProcess::NotRunning;
}

void ProcessBrowserHost::close()
{
    startDeadline.stop();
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
