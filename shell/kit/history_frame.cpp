// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/history_frame.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "shell/kit/accessible_roles.h"

namespace zelmo {
namespace {

// Presents a frame of history rows to screen readers as a list whose leading items are numbered
// places that have no widgets. Building the frame registers one accessible object per place with
// Qt and keeps its id. Later calls store a text and an area under the place's number. The place
// objects hold no copy of either and ask the frame at each query. The frame's own accessible
// object joins these places with the child widgets that no place speaks for, and looks the places
// up by id.
QAccessibleInterface* accessibleOf(const HistoryFrame* frame)
{
    return QAccessible::queryAccessibleInterface(const_cast<HistoryFrame*>(frame));
}

// One place of the list: no widget of its own, always there while its frame is.
class PlaceAccessible final : public QAccessibleInterface {
public:
    // The number is the index into the frame's lists and stays the same for this object's life;
    // what it stands for changes through setPlace.
    PlaceAccessible(HistoryFrame* frame, int place) : frame(frame), place(place) {}
    PlaceAccessible(const PlaceAccessible&) = delete;
    PlaceAccessible& operator=(const PlaceAccessible&) = delete;

    bool isValid() const override { return !frame.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame ? frame->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return frame ? accessibleOf(frame) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return frame && kind == QAccessible::Name ? frame->spoken(place) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!frame)
            return {};
        const QRect area = frame->area(place);
        // The stored area is in the frame's coordinates, while accessibility uses the screen's: an
        // area at (10, 20) in a frame whose corner is at (300, 400) is reported at (310, 420), its
        // size unchanged.
        return {frame->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // Never hidden: its frame hides with the window, and a screen reader reads
    // no place of a window that is not shown.
    QAccessible::State state() const override { return {}; }

private:
    QPointer<HistoryFrame> frame;
    int place;
};

// The frame as a list: its places, then its other controls.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(HistoryFrame* frame) : QAccessibleWidget(frame, QAccessible::List) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? frame()->title() : QAccessibleWidget::text(kind);
    }
    // This count, child() and children() must agree on one order, places first, or a reader would
    // get an index that leads to another item.
    int childCount() const override { return frame()->places() + int(others().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < frame()->places())
            return QAccessible::accessibleInterface(frame()->placeId(index));
        const QList<QWidget*> rest = others();
        // Past the places, the index counts on into the remaining widgets: with 10 places, index
        // 12 becomes 2, the third widget.
        index -= frame()->places();
        return index < rest.size() ? QAccessible::queryAccessibleInterface(rest[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares pointers, which works because Qt hands out the same cached interface for an id
        // or object; a stranger gives -1.
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The first hit wins, so a place is found before a widget that overlaps it.
        for (QAccessibleInterface* each : children()) {
            if (each && !each->state().invisible && each->rect().contains(x, y))
                return each;
        }
        return nullptr;
    }

private:
    HistoryFrame* frame() const { return static_cast<HistoryFrame*>(widget()); }
    QList<QWidget*> others() const
    {
        QList<QWidget*> rest;
        for (QWidget* child : frame()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!frame()->speaksFor(child))
                rest << child;
        }
        return rest;
    }
    QList<QAccessibleInterface*> children() const
    {
        QList<QAccessibleInterface*> all;
        for (int place = 0; place < frame()->places(); ++place)
            all << QAccessible::accessibleInterface(frame()->placeId(place));
        for (QWidget* other : others())
            all << QAccessible::queryAccessibleInterface(other);
        return all;
    }
};

} // namespace

HistoryFrame::HistoryFrame(QWidget* parent, int places) : CaptionFrame(parent)
{
    describeToScreenReaders<FrameAccessible, HistoryFrame>();
    // The three lists grow together, so one place number indexes them all.
    for (int place = 0; place < places; ++place) {
        items << QAccessible::registerAccessibleInterface(new PlaceAccessible(this, place));
        texts << QString();
        areas << QRect();
    }
}

HistoryFrame::~HistoryFrame()
{
    // Qt's cache owns the registered interfaces, and with no QObject behind them nothing else
    // would remove them when the frame goes.
    for (QAccessible::Id id : items)
        QAccessible::deleteAccessibleInterface(id);
}

void HistoryFrame::setPlace(int place, QRect area, const QString& spoken)
{
    // Stored before the early return, so a place that moves with its text unchanged still reports
    // its new area, without an event.
    areas[place] = area;
    if (texts[place] == spoken)
        return;
    // Stored before the event goes out, since a listener may ask for the name at once.
    texts[place] = spoken;
    QAccessibleEvent changed(QAccessible::accessibleInterface(items[place]), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void HistoryFrame::speakFor(QWidget* control)
{
    // Matters for direct children of the frame, the ones that others() looks through; adding a
    // control twice has no further effect.
    spokenFor << control;
}

bool HistoryFrame::speaksFor(const QWidget* control) const
{
    return spokenFor.contains(control);
}

} // namespace zelmo
