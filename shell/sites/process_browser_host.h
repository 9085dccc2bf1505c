// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QProcess>
#include <QTimer>

#include <chrono>

#include "shell/sites/browser_host.h"

namespace zelmo {

// What the helper writes on its standard output once its window is up. A
// helper that ends before that could not really start.
inline constexpr char kHelperWindowShown[] = "zelmo-browser: window shown\n";

// How long a helper may take, from its start, to put its window up before the
// game ends it and hands the site to the desktop. The window comes before any
// page loads: in 0.2 s on an idle machine, 0.7 s with the web engine's files
// out of the page cache on one core shared with a busy loop. A helper still
// without it after fifteen times that is stuck, not slow.
inline constexpr std::chrono::milliseconds kHelperStartTimeout{10000};

// Runs the site window in the browser helper, so that only the helper pays for
// a web engine. The helper ends itself when the game's end of its input closes.
// Should the helper not start, end before its window is up, or not put it up
// in time, the desktop's browser shows the site instead; the next link tries
// the helper again.
class ProcessBrowserHost final : public BrowserHost {
    Q_OBJECT
public:
    explicit ProcessBrowserHost(QString helperPath, std::chrono::milliseconds startTimeout = kHelperStartTimeout);
    ~ProcessBrowserHost() override;

    void open(const SiteWindowSpec& site) override;
    bool isOpen() const override;
    void close() override;

    // The game's own helper: where the install puts it, or a build tree's.
    static QString defaultHelperPath();

private:
    enum class Stage { Idle, Starting, Shown };

    void readOutput();
    void helperEnded();
    void handOverToTheDesktop();

    QString helperPath;
    QString siteUrl; // for the desktop's browser, should the helper not start
    QProcess process;
    QTimer startDeadline;
    bool outputShown;
    Stage stage = Stage::Idle;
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
