// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <memory>

#include <QWidget>

#include "shell/screen.h"
#include "shell/screen_id.h"

namespace zelmo {

class BrowserHost;
struct SiteWindowSpec;

// The two site windows: a site in a browser window that the browser host provides.
// The first Show opens and navigates it; later ones leave it as it is.
class LinkWindow final : public Screen {
public:
    LinkWindow(const SiteWindowSpec& site, std::unique_ptr<BrowserHost> host);
    ~LinkWindow() override;

    void showScreen() override;
    void hideScreen() override {} // only the user closes a link window
    bool isScreenVisible() const override;
    QWidget* localWindow() override { return nullptr; }

private:
    const SiteWindowSpec& site;
    std::unique_ptr<BrowserHost> host;
    bool opened = false;
};

// The e-mail window: a tiny window that hands the e-mail address to the mail program once.
class MailWindow final : public QWidget, public Screen {
    Q_OBJECT
public:
    MailWindow();

    void showScreen() override;
    void hideScreen() override {}
    bool isScreenVisible() const override { return isVisible(); }
    QWidget* localWindow() override { return this; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool handedOver = false;
};

} // namespace zelmo
