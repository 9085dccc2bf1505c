// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/spoken_notice.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace zelmo {
namespace {

QAccessibleInterface* noticeAccessible(const QString& className, QObject* object)
{
    return className == QLatin1String("zelmo::SpokenNotice")
        ? new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification)
        : nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(noticeAccessible), true);
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    window()->installEventFilter(this);
}

bool SpokenNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::Hide)
        hide();
    return false;
}

void SpokenNotice::say(const QString& text)
{
    // A screen reader hears a notice when it appears; hiding it first makes the
    // same text twice two notices.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace zelmo
