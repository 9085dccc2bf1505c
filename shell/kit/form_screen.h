// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <optional>

#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "shell/screen.h"
#include "shell/screen_id.h"

class QScrollArea;

namespace zelmo {

// CloseOnly: a title bar with the caption and a close button, no minimise, no maximise.
enum class TitleButtons { Standard, CloseOnly };

// The look of a form screen's window. A null position centres it on the screen.
struct FormLook {
    ScreenId id;
    QString caption;
    QSize clientSize;
    std::optional<QPoint> position;
    QColor background;
    QIcon icon;
    TitleButtons buttons = TitleButtons::Standard;
};

// Where a window's client area goes: at the wanted corner, counted from the
// screen's top-left corner, moved only as far as it takes to keep the window
// in the screen's free area; centred there when no corner is wanted.
QPoint placeOnScreen(const std::optional<QPoint>& wanted, QSize size, const QRect& screen, const QRect& area);

// The size that a window of the given client size takes where only `room` is
// free (the free area less the window manager's frame): its own where it fits,
// else cut down to the room with a scroll bar of `bar` pixels along each cut
// side. `across`, `down`: whether it scrolls that way.
struct FittedSize {
    QSize window;
    bool across = false;
    bool down = false;
};
FittedSize fitInRoom(QSize client, QSize room, int bar);

// A fixed-size form screen: created hidden, shown and hidden by the manager,
// never closed by the program. A close request from the title bar takes the
// screen's own way back instead. Where the screen it is on has no room for it,
// the window is cut to the screen and its controls scroll.
class FormScreen : public QWidget, public Screen {
    Q_OBJECT
public:
    explicit FormScreen(const FormLook& look);

    void showScreen() override;
    void hideScreen() override;
    bool isScreenVisible() const override;
    QWidget* localWindow() override { return this; }

protected:
    // Call once the controls exist. After the first frame, so that the window
    // does not wait for their pictures, the bare surface takes the screen
    // cursor, links the link cursor and every other control the standard one.
    void finishControls();
    virtual void closeRequested() = 0;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void useCursors();
    void fitToScreen();
    void followScreen(QScreen* where);
    void watchScreen(QScreen* where);
    void scrollControls();
    void showFocused(QWidget* focused);

    QSize designSize;
    std::optional<QPoint> wantedCorner;
    // Made when the form first has no room on its screen.
    QScrollArea* scroller = nullptr;
    QPointer<QScreen> watchedScreen;
    bool cursorsInUse = false;
};

} // namespace zelmo
