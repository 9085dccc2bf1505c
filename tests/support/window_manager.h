// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMargins>
#include <QRect>
#include <QSocketNotifier>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

// Windows under a real window manager on X, as the window manager and the X server see them.
namespace zelmo::windowManager {

// How long a test waits at most for what a window manager or the X server does,
// on the slowest machine that runs it: a busy one with half a core to spare.
constexpr int kPatience = 60000;

inline QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Whether the test runs under a window manager (tests/x11/run-on-xvfb says which).
inline bool managed()
{
    return qEnvironmentVariable("ZELMO_TEST_WINDOW_MANAGER", QStringLiteral("none")) != QLatin1String("none");
}

// What the X server does with the top-level windows, seen on a connection of
// its own from the moment the watch is made: which frame the window manager
// put each window in, and every place that frame was shown at. In device pixels.
class XWatch final {
public:
    XWatch()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int n = 0; n < screenNumber; ++n)
            xcb_screen_next(&screens);
        root = screens.data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
        // A round trip: once it is back, the server watches for us, before any window of the test is made.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this] { readEvents(); });
    }

    ~XWatch()
    {
        notifier.reset();
        if (connection)
            xcb_disconnect(connection);
    }

    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    bool isWatching() const { return root != 0; }

    // Shown by the window manager in a frame of its own, which it has named.
    bool isFramed(const QWidget* window)
    {
        readEvents();
        const xcb_window_t client = xcb_window_t(window->winId());
        const xcb_window_t frame = outerOf.value(client, client);
        return frame != client && tops.value(frame).mapped && !frameExtents(window).isNull();
    }

    // The window with its frame, where the X server has it now.
    QRect outer(const QWidget* window)
    {
        readEvents();
        const xcb_window_t client = xcb_window_t(window->winId());
        return tops.value(outerOf.value(client, client)).geometry;
    }

    // The window itself, where the X server has it now.
    QRect client(const QWidget* window) const
    {
        const xcb_window_t id = xcb_window_t(window->winId());
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        xcb_translate_coordinates_reply_t* origin
            = xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
        const QRect placed = geometry && origin ? QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height) : QRect();
        std::free(geometry);
        std::free(origin);
        return placed;
    }

    // Every place the window was shown at since the watch began, frame included.
    QList<QRect> everShown(const QWidget* window)
    {
        readEvents();
        return shown.value(xcb_window_t(window->winId()));
    }

    // What the window manager says its frame takes on each side.
    QMargins frameExtents(const QWidget* window) const
    {
        const QList<uint32_t> extents = cardinals(xcb_window_t(window->winId()), "_NET_FRAME_EXTENTS");
        return extents.size() == 4 ? QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])) : QMargins();
    }

    // The free area that the window manager names.
    QRect workArea() const
    {
        const QList<uint32_t> area = cardinals(root, "_NET_WORKAREA");
        return area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) : QRect();
    }

    // The X server has the window at the size Qt has it: the window manager has
    // done what Qt last asked for, or Qt has heard what it did instead. Qt hears
    // of every change of size, but not of every move: icewm moves a frame
    // without telling the window.
    bool agreesWithQt(const QWidget* window)
    {
        const QRect framed = outer(window);
        if (framed.isEmpty())
            return false;
        const QSize client = framed.marginsRemoved(frameExtents(window)).size();
        const qreal ratio = window->devicePixelRatioF();
        auto near = [ratio](int device, int logical) { return std::abs(std::lround(device / ratio) - logical) <= 1; };
        return near(client.width(), window->width()) && near(client.height(), window->height());
    }

    // What the watch knows of the window, for a message.
    QString describe(const QWidget* window)
    {
        readEvents();
        const xcb_window_t client = xcb_window_t(window->winId());
        const xcb_window_t frame = outerOf.value(client, client);
        const QMargins extents = frameExtents(window);
        return QStringLiteral("window 0x%1 in 0x%2, %3 at %4, frame %5 %6 %7 %8; Qt has %9 at ratio %10")
            .arg(client, 0, 16)
            .arg(frame, 0, 16)
            .arg(tops.value(frame).mapped ? QStringLiteral("shown") : QStringLiteral("not shown"))
            .arg(windowManager::describe(tops.value(frame).geometry))
            .arg(extents.left())
            .arg(extents.top())
            .arg(extents.right())
            .arg(extents.bottom())
            .arg(windowManager::describe(window->geometry()))
            .arg(window->devicePixelRatioF());
    }

private:
    struct Top {
        QRect geometry;
        bool mapped = false;
    };

    void readEvents()
    {
        if (!connection)
            return;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            handle(event);
            std::free(event);
        }
    }

    void handle(const xcb_generic_event_t* event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            tops[created->window].geometry = QRect(created->x, created->y, created->width, created->height);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configured = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (configured->event != root)
                break;
            Top& top = tops[configured->window];
            top.geometry = QRect(configured->x, configured->y, configured->width, configured->height);
            if (top.mapped)
                recordShown(configured->window);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (mapped->event != root)
                break;
            tops[mapped->window].mapped = true;
            recordShown(mapped->window);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* unmapped = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            if (unmapped->event == root)
                tops[unmapped->window].mapped = false;
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* reparented = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (reparented->event != root)
                break;
            if (reparented->parent == root) {
                outerOf.remove(reparented->window);
                tops[reparented->window] = Top{QRect(reparented->x, reparented->y, 0, 0)};
            } else {
                outerOf[reparented->window] = topOf(reparented->parent);
                tops.remove(reparented->window);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            if (destroyed->event == root)
                tops.remove(destroyed->window);
            break;
        }
        default:
            break;
        }
    }

    // The root's child that holds this window: a window manager's frame may hold the window in a window of its own.
    xcb_window_t topOf(xcb_window_t window) const
    {
        for (;;) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
            if (!tree)
                return window;
            const xcb_window_t parent = tree->parent;
            std::free(tree);
            if (parent == root || parent == XCB_WINDOW_NONE)
                return window;
            window = parent;
        }
    }

    // Each window whose outermost window this is: itself, or the frame it is in.
    void recordShown(xcb_window_t top)
    {
        const QRect geometry = tops.value(top).geometry;
        bool framesAnother = false;
        for (auto it = outerOf.cbegin(); it != outerOf.cend(); ++it) {
            if (it.value() == top) {
                shown[it.key()] << geometry;
                framesAnother = true;
            }
        }
        if (!framesAnother)
            shown[top] << geometry;
    }

    QList<uint32_t> cardinals(xcb_window_t window, const char* name) const
    {
        QList<uint32_t> values;
        if (!connection)
            return values;
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr);
        if (!atom)
            return values;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 16), nullptr);
        std::free(atom);
        if (!reply)
            return values;
        if (reply->format == 32) {
            const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            for (int n = 0; n < xcb_get_property_value_length(reply) / 4; ++n)
                values << data[n];
        }
        std::free(reply);
        return values;
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    QHash<xcb_window_t, Top> tops;             // the root's children
    QHash<xcb_window_t, xcb_window_t> outerOf; // a window in a frame -> its frame
    QHash<xcb_window_t, QList<QRect>> shown;
};

// Under a window manager, until it has framed and shown the window and the X
// server has it where Qt has it. Under none, once the window is shown.
inline bool waitForWindowManager(QWidget* window, XWatch& watch)
{
    if (!QTest::qWaitForWindowExposed(window, kPatience))
        return false;
    if (!managed())
        return true;
    if (QTest::qWaitFor([&] { return watch.isFramed(window); }, kPatience)
        && QTest::qWaitFor([&] { return watch.agreesWithQt(window); }, kPatience))
        return true;
    qWarning("%s", qPrintable(watch.describe(window)));
    return false;
}

// Wheel turns over the form's scrolling area, as the window system hands them
// on from a control under the pointer that does not take them.
inline void scrollByWheel(QWidget* window, QPoint step, int turns = 60)
{
    auto* area = window->findChild<QAbstractScrollArea*>();
    QWidget* target = area ? area->viewport() : window;
    const QPointF inside(4, 4);
    for (int turn = 0; turn < turns; ++turn) {
        QWheelEvent wheel(inside, target->mapToGlobal(inside), QPoint(), step, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
}

} // namespace zelmo::windowManager
