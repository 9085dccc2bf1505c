// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <vector>

#include "shell/sites/browser_host.h"
#include "shell/sites/site_windows.h"

namespace zelmo::fakes {

// A site window that opens at once and closes when the test says so.
class FakeBrowserHost final : public BrowserHost {
public:
    void open(const SiteWindowSpec& site) override
    {
        if (onOpen)
            onOpen(site.id);
        ++opens;
        url = site.url;
        shown = true;
    }
    bool isOpen() const override { return shown; }
    void close() override { shown = false; }
    void closeByUser()
    {
        shown = false;
        emit closed();
    }
    std::function<void(ScreenId)> onOpen;
    int opens = 0;
    QString url;
    bool shown = false;
};

// Hands out fake hosts and keeps an eye on each, even after the game let it go.
struct FakeBrowserHosts {
    std::vector<QPointer<FakeBrowserHost>> made;
    std::function<void(ScreenId)> onOpen; // given to every host made from now on
    auto factory()
    {
        return [this] {
            auto host = std::make_unique<FakeBrowserHost>();
            host->onOpen = onOpen;
            made.push_back(host.get());
            return std::unique_ptr<BrowserHost>(std::move(host));
        };
    }
};

} // namespace zelmo::fakes
