// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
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

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

// Whether the X window manager keeps _NET_WORKAREA, the free area that Qt
// reads; with none at all, nothing but our windows takes the screen.
bool namesWorkArea(xcb_connection_t* connection)
{
    auto atom = [connection](const char* name) {
        const XReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    // An atom lasts as long as the X server, so two of the three round trips are made once.
    static const xcb_atom_t supported = atom("_NET_SUPPORTED"), workArea = atom("_NET_WORKAREA");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1024), nullptr), &std::free);
    if (!reply || reply->format != 32)
        return true;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, workArea) != atoms + count;
}

bool windowSystemNamesFreeArea()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection())
        return namesWorkArea(x11->connection());
    return true;
}

} // namespace

Room roomFor(const QWidget* window, const QRect& freeArea)
{
    const QMargins frame = frameAround(window);
    if (windowSystemNamesFreeArea())
        return {freeArea, frame};
    const int bar = std::max(frame.top(), 2 * QFontMetrics(QGuiApplication::font()).lineSpacing());
    return {freeArea.adjusted(0, bar, 0, -bar), frame.isNull() ? QMargins(0, bar, 0, 0) : frame};
}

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
