// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "shell/screen_id.h"

namespace zelmo {

// How a site window looks and where its browser goes. The browser's rectangle
// is fixed; at the initial size it reaches far past the client area on purpose.
struct SiteWindowSpec {
    ScreenId id;
    QString title;
    QString url;
    QSize clientSize;
    QRect browserGeometry;
    bool globeCursor; // the globe image over the window's bare surface
};

const SiteWindowSpec& siteWindow(ScreenId id);
// The site window whose window has this object name (Form1 or Form2), or nullptr.
const SiteWindowSpec* siteWindowNamed(const QString& name);

} // namespace zelmo
