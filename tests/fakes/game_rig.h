// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "app/composition.h"
#include "engine/system_sources.h"
#include "fakes/engine_fakes.h"
#include "fakes/fake_browser_host.h"
#include "shell/kit/appearance.h"
#include "support/names.h"

namespace zelmo::fakes {

// The whole game, wired as at start-up, with fakes at the seams.
struct GameRig {
    FakeMessages messages;
    SystemRandom random;
    FixedClock clock;
    FakeBrowserHosts hosts;
    Composition game{messages, random, clock, hosts.factory()};
    bool ended = false;

    GameRig()
    {
        // The game's own look: style, fonts and Qt's Russian texts, once per test program.
        static const bool appearance = (installAppearance(*qApp), true);
        Q_UNUSED(appearance);
        game.screens.setQuitHandler([this] { ended = true; });
        game.start();
    }

    QWidget* window(ScreenId id) { return game.screens.instance(id).localWindow(); }

    template <typename Widget = QWidget>
    Widget* find(const names::Control& control)
    {
        auto* found = window(control.screen)->findChild<Widget*>(QString::fromLatin1(control.objectName));
        if (!found)
            qFatal("no control %s", control.label);
        return found;
    }

    // A left click in the middle of a control, as a player makes it.
    void click(const names::Control& control) { QTest::mouseClick(find(control), Qt::LeftButton); }

    QStringList visibleScreens() const
    {
        QStringList shown;
        for (ScreenId id : kAllScreens) {
            if (game.screens.isVisible(id))
                shown << QLatin1String(names::window(id).label);
        }
        return shown;
    }
};

} // namespace zelmo::fakes
