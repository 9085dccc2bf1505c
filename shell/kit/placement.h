// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace zelmo {

// Where a window of this size whose top-left corner is wanted here goes: moved
// only as far as it takes to keep it in the free area, its top-left corner
// kept in view where it is larger than the area.
inline QPoint KeepInArea(QPoint wanted, QSize size, const QRect& area)
{
    return {std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
            std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

} // namespace zelmo
