// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/sites/site_windows.h"

#include <array>
#include <stdexcept>

#include "shell/settings.h"

namespace zelmo {
namespace {

// Keeps the site windows' specs in one table, built on first use, and finds them by id or by
// screen name. siteWindow throws for an id that is not in the table, while siteWindowNamed returns
// null for an unknown name, so its callers must check. Both hand out the table's own entries, not
// copies.
const std::array<SiteWindowSpec, 2>& sites()
{
    static const std::array<SiteWindowSpec, 2> sites{{
        {ScreenId::Site1, QString::fromUtf8(settings::Site1Title), QString::fromUtf8(settings::Site1Url), {312, 213}, {0, 0, 793, 577}, false},
        {ScreenId::Site2, QString::fromUtf8(settings::Site2Title), QString::fromUtf8(settings::Site2Url), {312, 213}, {-8, 0, 801, 577}, true},
    }};
    return sites;
}

} // namespace

const SiteWindowSpec& siteWindow(ScreenId id)
{
    for (const SiteWindowSpec& site : sites()) {
        if (site.id == id)
            return site;
    }
    throw std::invalid_argument("not a site window");
}

const SiteWindowSpec* siteWindowNamed(const QString& name)
{
    for (const SiteWindowSpec& site : sites()) {
        if (name == screenName(site.id))
            return &site;
    }
    return nullptr;
}

} // namespace zelmo
