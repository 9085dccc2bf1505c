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
    static ScreenId idNamed(const QString& name)
    {
        for (ScreenId id : kAllScreens) {
            if (name == screenName(id))
                return id;
        }
        qFatal("no screen %s", qPrintable(name));
    }
    QWidget* windowNamed(const QString& name) { return window(idNamed(name)); }

    template <typename Control = QWidget>
    Control* find(ScreenId id, const char* name)
    {
        auto* control = window(id)->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    // A left click in the middle of a control, as a player makes it.
    void click(ScreenId id, const char* name) { QTest::mouseClick(find(id, name), Qt::LeftButton); }

    QStringList visibleScreens() const
    {
        QStringList names;
        for (ScreenId id : kAllScreens) {
            if (game.screens.isVisible(id))
                names << screenName(id);
        }
        return names;
    }
};

} // namespace zelmo::fakes
