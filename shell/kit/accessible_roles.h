// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>
#include <QString>

namespace zelmo {

// Adds a way to describe our objects to screen readers: `describe` returns
// the interface for an object it describes, else nullptr. Adding the same one
// again does nothing.
void describeToScreenReaders(QAccessible::InterfaceFactory describe);

namespace detail {

template <typename Interface, typename Object>
QAccessibleInterface* describeAs(const QString& className, QObject* object)
{
    return className == QLatin1String(Object::staticMetaObject.className()) ? new Interface(static_cast<Object*>(object))
                                                                            : nullptr;
}

} // namespace detail

// Screen readers meet every object of class `Object`, and of its subclasses
// that have no description of their own, as an `Interface` made from it.
// Call it where such objects are made.
template <typename Interface, typename Object>
void describeToScreenReaders()
{
    describeToScreenReaders(&detail::describeAs<Interface, Object>);
}

// A control as screen readers meet it: in `role`, and named by its text
// where it has no accessible name of its own.
template <typename Control>
class TextNamedAccessible : public QAccessibleWidget {
public:
    TextNamedAccessible(Control* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && own.isEmpty() ? control()->text() : own;
    }

protected:
    Control* control() const { return static_cast<Control*>(widget()); }
};

// Makes screen readers see our top-level widgets as windows.
void describeWindowsToScreenReaders();

} // namespace zelmo
