// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QObject>

namespace zelmo {

struct SiteWindowSpec;

// Opens one site window, hosted outside the game, and tells when it is gone.
class BrowserHost : public QObject {
    Q_OBJECT
public:
    virtual void open(const SiteWindowSpec& site) = 0;
    virtual bool isOpen() const = 0;
    // Ends the window, as the program does when it ends.
    virtual void close() = 0;

signals:
    // The user closed the window, or its browser went away.
    void closed();
};

} // namespace zelmo
