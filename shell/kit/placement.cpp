// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/placement.h"

#include <QApplication>
#include <QWidget>

#include <cmath>

namespace zelmo {

QMargins frameAround(const QWidget* window)
{
    auto frameOf = [](const QWidget* framed) {
        const QRect outer = framed->frameGeometry(), inner = framed->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    QMargins frame = frameOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (!frame.isNull())
            break;
        if (other != window && other->isVisible())
            frame = frameOf(other);
    }
    const qreal ratio = window->devicePixelRatioF();
    if (!frame.isNull() && (ratio > 2 || ratio != std::floor(ratio)))
        frame += QMargins(1, 1, 1, 1);
    return frame;
}

} // namespace zelmo
