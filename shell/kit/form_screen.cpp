// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/form_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

#include "shell/kit/accessible_roles.h"
#include "shell/kit/appearance.h"
#include "shell/kit/controls.h"
#include "shell/kit/first_frame.h"
#include "shell/kit/placement.h"

namespace zelmo {
namespace {

// A form that scrolls only across does so with the common, vertical wheel too.
class FormScroller final : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        const bool onlyAcross = verticalScrollBar()->maximum() == 0 && horizontalScrollBar()->maximum() > 0;
        if (onlyAcross && event->angleDelta().x() == 0)
            QCoreApplication::sendEvent(horizontalScrollBar(), event);
        else
            QScrollArea::wheelEvent(event);
    }
};

} // namespace

QPoint placeOnScreen(const std::optional<QPoint>& wanted, QSize size, const QRect& screen, const QRect& area)
{
    if (!wanted)
        return area.center() - QPoint(size.width() / 2, size.height() / 2);
    return keepInArea(screen.topLeft() + *wanted, size, area);
}

FittedSize fitInRoom(QSize client, QSize room, int bar)
{
    bool down = client.height() > room.height();
    bool across = client.width() > room.width();
    // A scroll bar takes room from the other side, which may then be short too.
    down = down || (across && client.height() + bar > room.height());
    across = across || (down && client.width() + bar > room.width());
    if (!across && !down)
        return {client};
    return {QSize(std::min(client.width() + (down ? bar : 0), room.width()),
                  std::min(client.height() + (across ? bar : 0), room.height())),
            across, down};
}

FormScreen::FormScreen(const FormLook& look)
{
    describeWindowsToScreenReaders();
    setObjectName(screenName(look.id));
    if (look.buttons == TitleButtons::CloseOnly)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
    setWindowTitle(look.caption);
    setWindowIcon(look.icon);
    designSize = look.clientSize;
    wantedCorner = look.position;
    setFixedSize(look.clientSize);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect(QPoint(), look.clientSize);
    const QRect area = screen ? screen->availableGeometry() : whole;
    setGeometry(QRect(placeOnScreen(look.position, look.clientSize, whole, area), look.clientSize));
    // Every control below takes its system colours from here.
    QPalette palette = formPalette(this->palette());
    palette.setColor(QPalette::Window, look.background);
    setPalette(palette);
    setAutoFillBackground(true);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this)
            showFocused(now);
    });
}

void FormScreen::showScreen()
{
    show();
    // A window moved to a screen of another scale keeps its size in device
    // pixels: it takes its own anew once Qt has gone over to the new scale.
    connect(windowHandle(), &QWindow::screenChanged, this, &FormScreen::followScreen,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Shown, the form has just been fitted to its screen.
    if (watchedScreen != screen())
        watchScreen(screen());
    activateWindow();
}

void FormScreen::followScreen(QScreen* where)
{
    watchScreen(where);
    fitToScreen();
}

// A screen that changes its size or its free area, as with another resolution, takes the form along.
void FormScreen::watchScreen(QScreen* where)
{
    if (watchedScreen)
        disconnect(watchedScreen, nullptr, this, nullptr);
    watchedScreen = where;
    if (where) {
        connect(where, &QScreen::geometryChanged, this, &FormScreen::fitToScreen, Qt::QueuedConnection);
        connect(where, &QScreen::availableGeometryChanged, this, &FormScreen::fitToScreen, Qt::QueuedConnection);
    }
}

void FormScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitToScreen();
}

void FormScreen::fitToScreen()
{
    const QScreen* where = screen();
    if (!where)
        return;
    const auto [area, frame] = roomFor(this, where->availableGeometry());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const FittedSize fitted = fitInRoom(designSize, area.marginsRemoved(frame).size(), bar);
    if ((fitted.across || fitted.down) && !scroller)
        scrollControls();
    setFixedSize(fitted.window);
    resize(fitted.window);
    // The scroll area takes the window's new size now, not at the next turn of the event loop.
    if (layout())
        layout()->activate();
    // An X window manager sizes a window from the base size in the steps that
    // it is handed, and Qt hands it steps of a scaled pixel (2x2 at 1.5x) even
    // for a fixed size: from the fixed size itself, no step leads away from it.
    QWindow* handle = windowHandle();
    if (handle && handle->baseSize() != fitted.window && QGuiApplication::platformName() == QLatin1String("xcb"))
        handle->setBaseSize(fitted.window);
    if (!isVisible())
        return;
    // Title bar included.
    const QRect outer = geometry().marginsAdded(frame);
    if (!area.contains(outer))
        setGeometry(QRect(keepInArea(outer.topLeft(), outer.size(), area) + QPoint(frame.left(), frame.top()), size()));
}

// The controls go onto a surface of their own, which scrolls in the window.
// The surface is in the window before the controls move onto it, which keeps
// them in the window's focus chain, in their order.
void FormScreen::scrollControls()
{
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QWidget* focused = focusWidget();
    scroller = new FormScroller(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    auto* surface = new QWidget;
    surface->setFixedSize(designSize);
    surface->setAutoFillBackground(true);
    scroller->setWidget(surface);
    for (QWidget* control : controls) {
        const bool shown = control->isVisibleTo(this);
        control->setParent(surface);
        control->setVisible(shown);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(scroller);
    // Shown at once where the form is shown already, so that the layout counts them.
    surface->show();
    scroller->show();
    // A control hidden on its way to the surface gives up the focus.
    if (focused && focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
    if (cursorsInUse)
        useCursors();
}

// A control that takes the focus is scrolled wholly into view.
void FormScreen::showFocused(QWidget* focused)
{
    if (!scroller || !scroller->widget()->isAncestorOf(focused))
        return;
    const QRect control(focused->mapTo(scroller->widget(), QPoint()), focused->size());
    const int halfWidth = control.width() - control.width() / 2, halfHeight = control.height() - control.height() / 2;
    scroller->ensureVisible(control.left() + control.width() / 2, control.top() + control.height() / 2, halfWidth, halfHeight);
}

void FormScreen::hideScreen()
{
    hide();
}

bool FormScreen::isScreenVisible() const
{
    return isVisible();
}

void FormScreen::finishControls()
{
    fitToScreen();
    // On the surface that the controls lie on, all of which scrolls into view where the form scrolls.
    fitTexts(scroller ? scroller->widget() : this, designSize);
    // Placed anew for the size it takes and, where another window shows the
    // window manager's frame, with the title bar inside the free area.
    if (const QScreen* where = screen()) {
        const auto [area, frame] = roomFor(this, where->availableGeometry());
        setGeometry(QRect(placeOnScreen(wantedCorner, size(), where->geometry(), area.marginsRemoved(frame)), size()));
    }
    afterFirstFrame(this, [this] { useCursors(); });
    // Fitted anew once the window manager has framed the window, whose frame may not be the one foreseen.
    whenShownByWindowSystem(this, [this] { fitToScreen(); });
}

// The bare surface takes the screen cursor, links the link cursor and every other control the standard one.
void FormScreen::useCursors()
{
    cursorsInUse = true;
    QWidget* surface = scroller ? scroller->widget() : this;
    setCursor(screenCursor());
    surface->setCursor(screenCursor());
    for (QWidget* child : findChildren<QWidget*>()) {
        if (qobject_cast<LinkLabel*>(child))
            child->setCursor(linkCursor());
        else if (!child->testAttribute(Qt::WA_SetCursor))
            child->setCursor(Qt::ArrowCursor);
    }
}

void FormScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    closeRequested();
}

} // namespace zelmo

#include "form_screen.moc"
