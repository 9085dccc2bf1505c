// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/link_window.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QWindow>

#include "shell/kit/accessible_roles.h"
#include "shell/kit/appearance.h"
#include "shell/settings.h"
#include "shell/sites/browser_host.h"
#include "shell/sites/site_windows.h"

namespace zelmo {

LinkWindow::LinkWindow(const SiteWindowSpec& site, std::unique_ptr<BrowserHost> host) : site(site), host(std::move(host))
{
    QObject::connect(this->host.get(), &BrowserHost::closed, this->host.get(), [this] { notifyClosed(); });
}

LinkWindow::~LinkWindow()
{
    host->close();
}

void LinkWindow::showScreen()
{
    if (opened)
        return;
    opened = true;
    host->open(site);
}

bool LinkWindow::isScreenVisible() const
{
    return host->isOpen();
}

MailWindow::MailWindow()
{
    describeWindowsToScreenReaders();
    setObjectName(screenName(ScreenId::Mail));
    setWindowTitle(QString());
    // Its caption is empty and it shows nothing: a screen reader says what it is for.
    setAccessibleName(QStringLiteral("Письмо авторам"));
    setAccessibleDescription(QStringLiteral("Адрес авторов передан почтовой программе"));
    setWindowIcon(globeIcon());
    resize(104, 1);
}

void MailWindow::showScreen()
{
    // For an empty caption Qt hands the window system the application's name;
    // one blank reads as empty and goes through as it is.
    create();
    windowHandle()->setTitle(QStringLiteral(" "));
    show();
    if (!handedOver) {
        handedOver = true;
        QDesktopServices::openUrl(QUrl(QString::fromUtf8(settings::MailUrl)));
    }
}

void MailWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    notifyClosed();
}

} // namespace zelmo
