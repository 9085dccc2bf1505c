// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace zelmo {
namespace {

// Our top-level windows are plain widgets, which Qt would describe to screen
// readers as a bare client area. They are windows, with their caption as name.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    if (!className.startsWith(QLatin1String("zelmo::")) || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void describeToScreenReaders(QAccessible::InterfaceFactory describe)
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(describe);
}

void describeWindowsToScreenReaders()
{
    describeToScreenReaders(windowAccessible);
}

} // namespace zelmo
