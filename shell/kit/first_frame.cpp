// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zelmo {
namespace {

// Filters the window's events as its child, so a window destroyed before the work has run takes
// the watch, and the work, with it.
class FirstFrameWatch final : public QObject {
    Q_OBJECT
public:
    FirstFrameWatch(QWidget* window, std::function<void()> work) : QObject(window), work(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // A second paint before the timer fires would otherwise queue the work twice.
            watched->removeEventFilter(this);
            // The filter sees the paint event before the window does; the zero timer lets that
            // painting finish first.
            QTimer::singleShot(0, this, [this] {
                work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> work;
};

} // namespace

void afterFirstFrame(QWidget* window, std::function<void()> work)
{
    new FirstFrameWatch(window, std::move(work));
}

} // namespace zelmo

#include "first_frame.moc"
