// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/form_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

#include "shell/kit/accessible_roles.h"
#include "shell/kit/appearance.h"
#include "shell/kit/controls.h"
#include "shell/kit/first_frame.h"
#include "shell/kit/placement.h"

namespace zelmo {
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
    connect(windowHandle(), &QWindow::screenChanged, this, &FormScreen::fitToScreen,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    activateWindow();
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
    const QMargins frame = frameAround(this);
    const QRect area = where->availableGeometry();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const FittedSize fitted = fitInRoom(designSize, area.marginsRemoved(frame).size(), bar);
    if ((fitted.across || fitted.down) && !acrossBar) {
        acrossBar = new QScrollBar(Qt::Horizontal, this);
        downBar = new QScrollBar(Qt::Vertical, this);
        for (QScrollBar* scrollBar : {acrossBar, downBar}) {
            scrollBar->setFocusPolicy(Qt::NoFocus);
            scrollBar->setSingleStep(16);
            connect(scrollBar, &QScrollBar::valueChanged, this,
                    [this] { scrollTo(QPoint(acrossBar->value(), downBar->value())); });
        }
    }
    if (acrossBar) {
        const QSize view = fitted.window - QSize(fitted.down ? bar : 0, fitted.across ? bar : 0);
        auto keep = [](QScrollBar* scrollBar, bool shown, const QRect& place, int range, int page) {
            scrollBar->setRange(0, shown ? range : 0);
            scrollBar->setPageStep(page);
            scrollBar->setGeometry(place);
            scrollBar->setVisible(shown);
            scrollBar->raise();
        };
        keep(acrossBar, fitted.across, QRect(0, view.height(), view.width(), bar), designSize.width() - view.width(), view.width());
        keep(downBar, fitted.down, QRect(view.width(), 0, bar, view.height()), designSize.height() - view.height(), view.height());
    }
    setFixedSize(fitted.window);
    resize(fitted.window);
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

void FormScreen::scrollTo(QPoint offset)
{
    const QPoint step = scrolled - offset;
    scrolled = offset;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != acrossBar && child != downBar)
            child->move(child->pos() + step);
    }
}

// A control that takes the focus is scrolled into view.
void FormScreen::showFocused(QWidget* focused)
{
    if (!acrossBar)
        return;
    const QRect control(focused->mapTo(this, QPoint()), focused->size());
    auto bring = [](QScrollBar* scrollBar, int start, int length, int view) {
        if (!scrollBar->isVisible())
            return;
        if (start < 0)
            scrollBar->setValue(scrollBar->value() + start);
        else if (start + length > view)
            scrollBar->setValue(scrollBar->value() + std::min(start, start + length - view));
    };
    bring(acrossBar, control.left(), control.width(), downBar->isVisible() ? downBar->x() : width());
    bring(downBar, control.top(), control.height(), acrossBar->isVisible() ? acrossBar->y() : height());
}

void FormScreen::wheelEvent(QWheelEvent* event)
{
    // A form that scrolls only across does so with the common, vertical wheel too.
    QScrollBar* scrollBar = event->angleDelta().y() != 0 && downBar && downBar->isVisible() ? downBar : acrossBar;
    if (scrollBar && scrollBar->isVisible())
        QCoreApplication::sendEvent(scrollBar, event);
    else
        QWidget::wheelEvent(event);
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
    // Placed anew for the size it takes and, where another window shows the
    // window manager's frame, with the title bar inside the free area.
    if (const QScreen* where = screen()) {
        const QRect area = where->availableGeometry().marginsRemoved(frameAround(this));
        setGeometry(QRect(placeOnScreen(wantedCorner, size(), where->geometry(), area), size()));
    }
    afterFirstFrame(this, [this] { useCursors(); });
    // Fitted anew once the window manager has framed the window, whose frame may not be the one foreseen.
    whenShownByWindowSystem(this, [this] { fitToScreen(); });
}

void FormScreen::useCursors()
{
    setCursor(screenCursor());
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
