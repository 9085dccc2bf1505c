// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QWidget>

namespace zelmo {

// Says a text to a screen reader without taking the keyboard focus: an empty
// spot on the screen that screen readers know as a notification, shown anew
// with each text. Orca speaks a notification as it appears, wherever the focus is,
// so the notice goes when its window goes: the window shown again says nothing old.
class SpokenNotice final : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent);

    void say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zelmo
