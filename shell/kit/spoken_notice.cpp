// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/spoken_notice.h"

#include <QAccessibleWidget>
#include <QEvent>

#include "shell/kit/accessible_roles.h"

namespace zelmo {
namespace {

struct NoticeAccessible final : QAccessibleWidget {
    explicit NoticeAccessible(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
};

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent)
{
    describeToScreenReaders<NoticeAccessible, SpokenNotice>();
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
