// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QAccessible>
#include <QList>
#include <QSet>
#include <QRect>

#include "shell/kit/controls.h"

namespace zelmo {

// The board's frame of history rows. Screen readers meet its rows not as the
// boxes of the two pages, which are hidden and shown in turn, but as a list of
// the places of one page, which never hide: each place says what the row on
// it means. A screen reader keeps what it first read of a control, and a box
// that it first met hidden stays unread when it shows.
class HistoryFrame final : public CaptionFrame {
    Q_OBJECT
public:
    HistoryFrame(QWidget* parent, int places);
    ~HistoryFrame() override;

    // Place `place` (0 to places - 1) stands on `area` of the frame and says `spoken`.
    void setPlace(int place, QRect area, const QString& spoken);
    // The controls that the places speak for, which screen readers do not meet on their own.
    void speakFor(QWidget* control);

    int places() const { return int(items.size()); }
    QString spoken(int place) const { return texts.at(place); }
    QRect area(int place) const { return areas.at(place); }
    QAccessible::Id placeId(int place) const { return items.at(place); }
    bool speaksFor(const QWidget* control) const;

private:
    QList<QAccessible::Id> items;
    QList<QString> texts;
    QList<QRect> areas;
    QSet<const QWidget*> spokenFor;
};

} // namespace zelmo
