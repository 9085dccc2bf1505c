// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <functional>

class QWidget;

namespace zelmo {

// Where a window of this size whose top-left corner is wanted here goes: moved
// only as far as it takes to keep it in the free area, its top-left corner
// kept in view where it is larger than the area.
inline QPoint keepInArea(QPoint wanted, QSize size, const QRect& area)
{
    return {std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
            std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

// The window system's frame around a window: the window's own once the window
// system has shown it, else that of another of our shown windows, else the one
// our windows were last given. Until a window is shown, a window manager is
// still framing it, and what the toolkit reads of the frame then is from
// before the frame or from its middle. At a ratio other than 1 or 2, a logical
// pixel more on each side: Qt rounds the frame's device pixels to the nearest
// logical one, which may leave a pixel of the frame outside the free area (a
// 1 px border is 0 logical pixels at 3x).
QMargins frameAround(const QWidget* window);

// The part of the screen that a window keeps to, frame included, and the frame
// that it allows for. The free area, where the window system names one. Where
// it names none (Wayland has no way to, and Weston's X window manager does
// not), a panel or a dock may still take the screen's top or bottom: a bar is
// kept free at each, as tall as a title bar or two lines of the desktop's
// text, whichever is taller, a panel being, like a title bar, a line of
// controls with room around it. Where the frame is not known there either,
// the window allows for a title bar of that height too.
struct Room {
    QRect area;
    QMargins frame;
};
Room roomFor(const QWidget* window, const QRect& freeArea);

// Runs `work` each time the window system has shown `window` after show(), once
// a window manager has framed it: as the window is exposed, before it is drawn.
void whenShownByWindowSystem(QWidget* window, std::function<void()> work);

} // namespace zelmo
