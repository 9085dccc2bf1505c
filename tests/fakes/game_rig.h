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
    Composition game{messages, random, clock, hosts.Factory()};
    bool ended = false;

    GameRig()
    {
        // The game's own look: style, fonts and Qt's Russian texts, once per test program.
        static const bool appearance = (InstallAppearance(*qApp), true);
        Q_UNUSED(appearance);
        game.screens.SetQuitHandler([this] { ended = true; });
        game.Start();
    }

    QWidget* Window(ScreenId id) { return game.screens.Instance(id).Window(); }
    static ScreenId IdNamed(const QString& name)
    {
        for (ScreenId id : kAllScreens) {
            if (name == ScreenName(id))
                return id;
        }
        qFatal("no screen %s", qPrintable(name));
    }
    QWidget* WindowNamed(const QString& name) { return Window(IdNamed(name)); }

    template <typename Control = QWidget>
    Control* Find(ScreenId id, const char* name)
    {
        auto* control = Window(id)->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    // A left click in the middle of a control, as a player makes it.
    void Click(ScreenId id, const char* name) { QTest::mouseClick(Find(id, name), Qt::LeftButton); }

    QStringList VisibleScreens() const
    {
        QStringList names;
        for (ScreenId id : kAllScreens) {
            if (game.screens.IsVisible(id))
                names << ScreenName(id);
        }
        return names;
    }
};

} // namespace zelmo::fakes
