// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QProxyStyle>

namespace zelmo {

// The classic 3-D edges, each two lines of one logical pixel: a raised button,
// a pressed one, and a sunken box or frame.
enum class Edge { Raised, Pressed, Sunken };

// Draws an edge along the inside of rect, and fills what it encloses when a fill
// is given. On any screen the lines are whole device pixels, the same on all four
// sides, together as thick as two logical pixels, and the fill meets them.
void drawEdge(QPainter* painter, const QRect& rect, const QPalette& palette, Edge edge, const QBrush* fill = nullptr);

// Qt's Windows style draws its edges and option circles one device pixel thick,
// which leaves a gap of the window's colour inside them above 1x, and its
// message box icon is a 32 px image. This style draws those at every scale.
class ClassicStyle final : public QProxyStyle {
    Q_OBJECT
public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
};

} // namespace zelmo
