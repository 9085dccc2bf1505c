// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/sites/process_browser_host.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "shell/sites/site_windows.h"

#ifndef ZELMO_HELPER_RELATIVE_PATH
#define ZELMO_HELPER_RELATIVE_PATH "../libexec/zelmo/zelmo-browser"
#endif

namespace zelmo {

ProcessBrowserHost::ProcessBrowserHost(QString helperPath) : helperPath(std::move(helperPath))
{
    // The web engine talks a lot on its way (sandbox, GPU); the game keeps quiet.
    if (!qEnvironmentVariableIsSet("ZELMO_BROWSER_OUTPUT")) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    } else {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    connect(&process, &QProcess::finished, this, &BrowserHost::closed);
    connect(&process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        // No helper to run (missing, not executable, broken): the desktop's browser shows the site.
        QDesktopServices::openUrl(QUrl(siteUrl));
        emit closed();
    });
}

ProcessBrowserHost::~ProcessBrowserHost()
{
    Close();
}

QString ProcessBrowserHost::DefaultHelperPath()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/zelmo-browser");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QFileInfo(dir + QStringLiteral("/" ZELMO_HELPER_RELATIVE_PATH)).absoluteFilePath();
}

void ProcessBrowserHost::Open(const SiteWindowSpec& site)
{
    // Only the window's name crosses over; the helper knows its own addresses.
    siteUrl = site.url;
    process.start(helperPath, {QString(ScreenName(site.id))});
}

bool ProcessBrowserHost::IsOpen() const
{
    return process.state() != QProcess::NotRunning;
}

void ProcessBrowserHost::Close()
{
    if (!IsOpen())
        return;
    QObject::disconnect(&process, nullptr, this, nullptr);
    process.closeWriteChannel();
    process.terminate();
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

void DesktopBrowserHost::Open(const SiteWindowSpec& site)
{
    QDesktopServices::openUrl(QUrl(site.url));
    QTimer::singleShot(0, this, &BrowserHost::closed);
}

} // namespace zelmo
