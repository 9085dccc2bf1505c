// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/form_screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "shell/kit/accessible_roles.h"
#include "shell/kit/appearance.h"
#include "shell/kit/controls.h"
#include "shell/kit/first_frame.h"
#include "shell/kit/placement.h"

namespace zelmo {
QPoint PlaceOnScreen(const std::optional<QPoint>& wanted, QSize size, const QRect& screen, const QRect& area)
{
    if (!wanted)
        return area.center() - QPoint(size.width() / 2, size.height() / 2);
    return KeepInArea(screen.topLeft() + *wanted, size, area);
}

FormScreen::FormScreen(const FormLook& look)
{
    DescribeWindowsToScreenReaders();
    setObjectName(ScreenName(look.id));
    if (look.buttons == TitleButtons::CloseOnly)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
    setWindowTitle(look.caption);
    setWindowIcon(look.icon);
    setFixedSize(look.clientSize);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect(QPoint(), look.clientSize);
    const QRect area = screen ? screen->availableGeometry() : whole;
    setGeometry(QRect(PlaceOnScreen(look.position, look.clientSize, whole, area), look.clientSize));
    // Every control below takes its system colours from here.
    QPalette palette = FormPalette(this->palette());
    palette.setColor(QPalette::Window, look.background);
    setPalette(palette);
    setAutoFillBackground(true);
}

void FormScreen::ShowScreen()
{
    show();
    activateWindow();
}

void FormScreen::HideScreen()
{
    hide();
}

bool FormScreen::IsScreenVisible() const
{
    return isVisible();
}

void FormScreen::FinishControls()
{
    AfterFirstFrame(this, [this] { UseCursors(); });
}

void FormScreen::UseCursors()
{
    setCursor(ScreenCursor());
    for (QWidget* child : findChildren<QWidget*>()) {
        if (qobject_cast<LinkLabel*>(child))
            child->setCursor(LinkCursor());
        else if (!child->testAttribute(Qt::WA_SetCursor))
            child->setCursor(Qt::ArrowCursor);
    }
}

void FormScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    CloseRequested();
}

} // namespace zelmo
