// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/option_button.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

#include "shell/kit/accessible_roles.h"

namespace zelmo {
namespace {

// Qt describes a radio button outside an exclusive group as a check box; to a
// screen reader this one is an option button, selected or not.
class OptionAccessible final : public TextNamedAccessible<OptionButton> {
public:
    explicit OptionAccessible(OptionButton* option) : TextNamedAccessible(option, QAccessible::RadioButton) {}

    // Starts from the state Qt works out for any widget and overrides only the two flags a radio
    // button needs, so focus, enabled and visible still come from the base class.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = control()->isChecked();
        return state;
    }
    // The heading that names the group, spoken as the group's label.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto all = QAccessibleWidget::relations(match);
        // The heading is held by a QPointer, so it reads as null once its label is destroyed and
        // no relation is added.
        if (QWidget* heading = control()->groupHeading(); heading && (match & QAccessible::Label))
            all.append({QAccessible::queryAccessibleInterface(heading), QAccessible::Label});
        return all;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        // Pressing goes through click(), the same path as the mouse and the arrow keys, so a
        // disabled option ignores it.
        if (name == pressAction())
            control()->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

} // namespace

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    describeToScreenReaders<OptionAccessible, OptionButton>();
    // From here on Qt clears no sibling when this option is selected; code that handles the
    // selection has to do it.
    setAutoExclusive(false);
}

void OptionButton::setGroupHeading(QWidget* label)
{
    heading = label;
}

QWidget* OptionButton::groupHeading() const
{
    return heading;
}

void OptionButton::nextCheckState()
{
    // QAbstractButton calls this on a click and would toggle by default, which outside an
    // exclusive group would let a second click clear the option.
    setChecked(true);
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    const bool reversed = layoutDirection() == Qt::RightToLeft;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
        step = reversed ? 1 : -1;
        break;
    case Qt::Key_Right:
        step = reversed ? -1 : 1;
        break;
    default:
        break;
    }
    QWidget* container = parentWidget();
    // Arrows on the numeric keypad carry KeypadModifier, so it is masked out; an arrow with Shift,
    // Ctrl or Alt goes to Qt's own handling.
    if (step == 0 || !container || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    QList<OptionButton*> group;
    for (OptionButton* option : container->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        // This option is kept whatever its state, so the list is never empty and indexOf below
        // always finds it.
        if (option == this || (option->isVisibleTo(container) && option->isEnabled()))
            group << option;
    }
    const qsizetype here = group.indexOf(this);
    // Adding the size keeps the left side of % from going negative: in a group of three, Up from
    // index 0 gives (0 - 1 + 3) % 3 = 2, the last option.
    OptionButton* next = group[(here + step + group.size()) % group.size()];
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->click();
}

} // namespace zelmo
