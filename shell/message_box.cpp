// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/message_box.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>

#include "shell/placement.h"

namespace zelmo {
namespace {

// A message box that keeps within the free area of its screen. The toolkit's
// box grows as tall as its text needs, which with a large system font puts
// the OK button below the screen's edge. This one grows wider instead, and
// where even the screen's width is not enough, its text scrolls.
class FittingMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        const bool placed = event->spontaneous() || testAttribute(Qt::WA_Moved);
        QMessageBox::showEvent(event);
        Fit();
        // The toolkit centres a box over its window even where that takes it past the screen's edge.
        if (!placed) {
            Place();
            setAttribute(Qt::WA_Moved, false);
        }
    }

    bool event(QEvent* event) override
    {
        const bool result = QMessageBox::event(event);
        // The toolkit's box sizes itself anew on each of these.
        if (event->type() == QEvent::LayoutRequest && isVisible())
            Fit();
        return result;
    }

private:
    // The room on the screen, less the window manager's frame: the box's own where
    // it is known already, else the frame around the window that the box stands over.
    QSize Room() const
    {
        const QScreen* where = screen();
        if (!where)
            return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QSize frame = frameGeometry().size() - size();
        if (frame.isNull() && parentWidget())
            frame = parentWidget()->window()->frameGeometry().size() - parentWidget()->window()->size();
        return where->availableGeometry().size() - frame;
    }

    // Centred over the window it stands over, as before, and moved only as far as
    // it takes to keep the whole frame in the screen's free area.
    void Place()
    {
        const QScreen* where = screen();
        if (!where)
            return;
        const QRect area = where->availableGeometry();
        const QSize outer = size() + (frameGeometry().size() - geometry().size());
        const QPoint centre = parentWidget() ? parentWidget()->window()->frameGeometry().center() : area.center();
        move(KeepInArea(centre - QPoint(outer.width() / 2, outer.height() / 2), outer, area)); // a window's position is its frame's
    }

    void Fit()
    {
        const QSize room = Room();
        if (scroller) {
            Scroll(room);
            return;
        }
        if (width() <= room.width() && height() <= room.height())
            return;
        QLayout* grid = layout();
        // The narrowest width up to the screen's at which the text's lines leave room for the button.
        if (grid && grid->hasHeightForWidth() && grid->totalHeightForWidth(room.width()) <= room.height()) {
            int narrow = std::min(width(), room.width()), wide = room.width();
            while (narrow < wide) {
                const int middle = (narrow + wide) / 2;
                if (grid->totalHeightForWidth(middle) <= room.height())
                    wide = middle;
                else
                    narrow = middle + 1;
            }
            setFixedSize(wide, grid->totalHeightForWidth(wide));
            return;
        }
        Scroll(room);
    }

    // The text, whole, in a scrolling area as wide as the screen allows; the button stays below it.
    void Scroll(QSize room)
    {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!grid || !label)
            return;
        if (!scroller) {
            int row = 0, column = 0, rows = 1, columns = 1;
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
            // A copy of the label, since the box keeps setting the word wrap of its own.
            auto* text = new QLabel(label->text());
            text->setObjectName(QStringLiteral("MessageText"));
            text->setTextFormat(label->textFormat());
            text->setTextInteractionFlags(label->textInteractionFlags());
            text->setAlignment(label->alignment());
            text->setWordWrap(true);
            scroller = new QScrollArea(this);
            scroller->setFrameShape(QFrame::NoFrame);
            scroller->setWidgetResizable(true);
            scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroller->setWidget(text);
            scroller->viewport()->setAutoFillBackground(false);
            text->setAutoFillBackground(false);
            label->hide();
            grid->addWidget(scroller, row, column, rows, columns);
        }
        setFixedSize(room);
    }

    QScrollArea* scroller = nullptr;
};

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(std::string_view text, std::string_view title, MessageIcon icon, QWidget* parent)
{
    auto box = std::make_unique<FittingMessageBox>(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                                                   QString::fromUtf8(title.data(), qsizetype(title.size())),
                                                   QString::fromUtf8(text.data(), qsizetype(text.size())), QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("MessageBox"));
    return box;
}

void QtMessageService::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon)
{
    MakeMessageBox(text, title, icon, QApplication::activeWindow())->exec();
}

} // namespace zelmo
