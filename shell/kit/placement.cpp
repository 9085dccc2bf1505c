// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/placement.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <optional>

namespace zelmo {
namespace {

QMargins lastFrame;

// QWindow's frame is read afresh from the window system, where QWidget's keeps
// what it read at the last move or resize.
std::optional<QMargins> shownFrame(const QWidget* widget)
{
    const QWindow* handle = widget->windowHandle();
    if (!widget->isVisible() || !handle || !handle->isExposed())
        return std::nullopt;
    return handle->frameMargins();
}

// The window system shows a window once its window manager has framed it.
class ShownWatch final : public QObject {
    Q_OBJECT
public:
    ShownWatch(QWidget* window, std::function<void()> work) : QObject(window), window(window), work(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::Show && !event->spontaneous()) {
            waiting = true;
            if (QWindow* now = window->windowHandle(); now != handle) {
                handle = now;
                handle->installEventFilter(this);
            }
        } else if (watched == handle && event->type() == QEvent::Expose && waiting && handle->isExposed()) {
            waiting = false;
            work();
        }
        return false;
    }

private:
    QWidget* window;
    QPointer<QWindow> handle;
    std::function<void()> work;
    bool waiting = false;
};

} // namespace

QMargins frameAround(const QWidget* window)
{
    std::optional<QMargins> frame = shownFrame(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (frame)
            break;
        if (other != window)
            frame = shownFrame(other);
    }
    if (frame)
        lastFrame = *frame;
    QMargins margins = lastFrame;
    const qreal ratio = window->devicePixelRatioF();
    if (!margins.isNull() && (ratio > 2 || ratio != std::floor(ratio)))
        margins += QMargins(1, 1, 1, 1);
    return margins;
}

void whenShownByWindowSystem(QWidget* window, std::function<void()> work)
{
    new ShownWatch(window, std::move(work));
}

} // namespace zelmo

#include "placement.moc"
