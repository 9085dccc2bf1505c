// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QProcess>

#include "shell/sites/browser_host.h"

namespace zelmo {

// What the helper writes on its standard output once its window is up. A
// helper that ends with an error before that could not really start.
inline constexpr char kHelperWindowShown[] = "zelmo-browser: window shown\n";

// Runs the site window in the browser helper, so that only the helper pays for
// a web engine. The helper ends itself when the game's end of its input closes.
// Should the helper not start, or end with an error before its window is up,
// the desktop's browser shows the site instead.
class ProcessBrowserHost final : public BrowserHost {
    Q_OBJECT
public:
    explicit ProcessBrowserHost(QString helperPath);
    ~ProcessBrowserHost() override;

    void open(const SiteWindowSpec& site) override;
    bool isOpen() const override;
    void close() override;

    // The game's own helper: where the install puts it, or a build tree's.
    static QString defaultHelperPath();

private:
    void readOutput();
    void handOverToTheDesktop();

    QString helperPath;
    QString siteUrl; // for the desktop's browser, should the helper not start
    QProcess process;
    bool outputShown;
    bool windowShown = false;
    QByteArray output; // the helper's latest words, until its window is up
};

// Without a web engine in the build: the desktop's own browser shows the site.
class DesktopBrowserHost final : public BrowserHost {
    Q_OBJECT
public:
    void open(const SiteWindowSpec& site) override;
    bool isOpen() const override { return false; }
    void close() override {}
};

} // namespace zelmo
