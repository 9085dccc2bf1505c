// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QPainter>
#include <QRect>
#include <QTransform>
#include <QtMath>

#include <algorithm>

namespace zelmo {

// Paints in whole device pixels while it lives: edges then land on the pixel
// grid at fractional scales, where a window's child may start mid-pixel.
class DevicePixels {
public:
    explicit DevicePixels(QPainter* painter) : painter(painter), toDevice(painter->deviceTransform())
    {
        painter->save();
        painter->setWorldTransform(toDevice.inverted() * painter->worldTransform());
    }
    ~DevicePixels() { painter->restore(); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    qreal ratio() const { return toDevice.m11(); }
    // Each side to its nearest device pixel boundary, so neighbours meet without a gap.
    QRect map(const QRect& logical) const
    {
        const QRectF mapped = toDevice.mapRect(QRectF(logical));
        return QRect(QPoint(qRound(mapped.left()), qRound(mapped.top())), QPoint(qRound(mapped.right()), qRound(mapped.bottom())))
            .adjusted(0, 0, -1, -1);
    }
    // Logical pixels as whole device pixels, never fewer: the nearest, and on a
    // tie the thinner, which keeps clear of what lies inside.
    int lines(int logical) const { return std::max(logical, qCeil(logical * ratio() - 0.5)); }

private:
    QPainter* painter;
    QTransform toDevice;
};

} // namespace zelmo
