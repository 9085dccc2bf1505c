// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/message_dialog.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include "shell/kit/accessible_roles.h"
#include "shell/kit/placement.h"

namespace zelmo {
namespace {

// Screen readers announce an alert as it appears, with its title and its message.
class AlertAccessible final : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const MessageDialog*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

// A title bar with a close button and no others, as on the toolkit's box.
MessageDialog::MessageDialog(const QString& text, MessageIcon icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      iconKind(icon)
{
    describeToScreenReaders<AlertAccessible, MessageDialog>();
    setObjectName(QStringLiteral("MessageBox"));
    setModal(true);
    // On the screen of the window it stands over, and drawn and fitted for that screen from the first.
    if (parent)
        setScreen(parent->window()->screen());

    // The box is as large as its layout asks: fit() chooses the width of its text.
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    row = new QHBoxLayout;
    row->setSpacing(0); // the text's indent keeps it clear of the icon
    column->addLayout(row);
    if (icon == MessageIcon::Information) {
        iconLabel = new QLabel(this);
        iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        showIcon();
        row->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("MessageText"));
    textLabel->setTextFormat(Qt::PlainText);
    // Selectable with the mouse, so that an address that could not be opened can be copied.
    textLabel->setTextInteractionFlags(Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this))
                                       | Qt::TextSelectableByMouse);
    row->addWidget(textLabel, 1);
    buttonGap = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addItem(buttonGap);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttonBox->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    column->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Fitted and placed before it is shown, with the frame of the window beneath;
    // once the window manager has framed the box itself, anew if its frame is another.
    whenShownByWindowSystem(this, [this] {
        if (screen() && roomFor(this, screen()->availableGeometry()).frame != fittedFrame)
            refit();
    });
}

QString MessageDialog::text() const
{
    return textLabel->text();
}

QPixmap MessageDialog::iconPixmap() const
{
    return iconLabel ? iconLabel->pixmap() : QPixmap();
}

void MessageDialog::showEvent(QShowEvent* event)
{
    // Moved to another screen, of another resolution, it fits itself to that one.
    if (windowHandle())
        connect(windowHandle(), &QWindow::screenChanged, this, &MessageDialog::refit,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    const bool placed = event->spontaneous() || testAttribute(Qt::WA_Moved);
    showIcon();
    fit();
    QDialog::showEvent(event);
    // The toolkit centres a dialog over its window even where that takes it past the screen's edge.
    if (!placed) {
        place();
        setAttribute(Qt::WA_Moved, false);
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// A change of font or style changes the text's size. Fitted once every
// control has taken the new font, and placed anew for the size it takes.
void MessageDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && isVisible())
        QMetaObject::invokeMethod(this, &MessageDialog::refit, Qt::QueuedConnection);
}

void MessageDialog::refit()
{
    if (!isVisible())
        return;
    showIcon();
    fit();
    place();
}

// Drawn for the resolution of the screen that the box is on, once it is on one.
void MessageDialog::showIcon()
{
    if (!iconLabel)
        return;
    const qreal ratio = devicePixelRatioF();
    if (!iconLabel->pixmap().isNull() && iconLabel->pixmap().devicePixelRatio() == ratio)
        return;
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(QSize(side, side), ratio));
}

// The size the layout would give the box with its text this wide. The box
// itself takes its size once fit() has chosen.
QSize MessageDialog::sizeWithText(int width)
{
    textLabel->setFixedWidth(width);
    row->invalidate();
    return layout()->totalSizeHint();
}

// The box's look, by these rules:
// - The text stands clear of the icon, or of the box's margin, by a line and a
//   half of its font, as a paragraph is indented in print.
// - A text that fits on one line stays on one line, up to half the screen's
//   width and 75 of its characters: a box over a form leaves the form in view,
//   and a longer line is hard to follow back to its start. A longer text wraps
//   there, or at its longest word where that is wider.
// - The box is wide enough for its title: a title bar centres the title
//   between a window icon and up to three buttons, each about as wide as the
//   bar is tall (the frame above the box), so it leaves room for three such
//   squares on either side of the title.
// - Where the text so laid out is taller than the room on the screen, the box
//   grows only as much wider as it takes to fit; where even the room's width is
//   not enough, the text scrolls in a box as large as the room.
void MessageDialog::fit()
{
    const QScreen* where = screen();
    if (!where)
        return;
    const auto [area, frame] = roomFor(this, where->availableGeometry());
    fittedFrame = frame;
    const QSize room = area.marginsRemoved(fittedFrame).size();
    buttonGap->changeSize(0, style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this), QSizePolicy::Minimum, QSizePolicy::Fixed);
    const QFontMetrics metrics = textLabel->fontMetrics();
    textLabel->setIndent(metrics.lineSpacing() * 3 / 2);
    scrollText(false);
    textLabel->setMinimumWidth(0);
    textLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    textLabel->setWordWrap(false);
    const int oneLine = textLabel->sizeHint().width();
    textLabel->setWordWrap(true);
    const int longestWord = textLabel->minimumSizeHint().width();
    // What the box takes beside the text: its margins and the icon.
    const int probe = std::max(room.width(), buttonBox->sizeHint().width());
    const int aside = sizeWithText(probe).width() - probe;
    const int lineLimit = std::min(area.width() / 2 - aside, textLabel->indent() + 75 * metrics.averageCharWidth());
    const int titleBar = QFontMetrics(font()).horizontalAdvance(windowTitle()) + 6 * fittedFrame.top();
    int width = oneLine <= lineLimit ? oneLine : std::max(lineLimit, longestWord);
    width = std::min(std::max(width, titleBar - aside), room.width() - aside);
    textLabel->setWordWrap(width < oneLine);
    if (longestWord > width || sizeWithText(width).height() > room.height()) {
        // The narrowest width up to the room's at which the text's lines leave room for the button.
        int narrow = width, wide = room.width() - aside;
        if (longestWord > wide || sizeWithText(wide).height() > room.height()) {
            scrollText(true);
        } else {
            while (narrow < wide) {
                const int middle = (narrow + wide) / 2;
                if (sizeWithText(middle).height() <= room.height())
                    wide = middle;
                else
                    narrow = middle + 1;
            }
            sizeWithText(wide);
        }
    }
    layout()->activate();
}

// The text, whole, in a scrolling area as large as the room allows; the button stays below it.
void MessageDialog::scrollText(bool scrolled)
{
    if (!scrolled) {
        if (scroller) {
            scroller->takeWidget();
            delete row->replaceWidget(scroller, textLabel);
            delete scroller;
            scroller = nullptr;
            textLabel->setAutoFillBackground(false);
            textLabel->show();
        }
        return;
    }
    const QSize room = roomFor(this, screen()->availableGeometry()).area.marginsRemoved(fittedFrame).size();
    if (!scroller) {
        scroller = new QScrollArea(this);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->viewport()->setAutoFillBackground(false);
        delete row->replaceWidget(textLabel, scroller);
        textLabel->setMinimumWidth(0);
        textLabel->setMaximumWidth(QWIDGETSIZE_MAX);
        textLabel->setWordWrap(true);
        scroller->setWidget(textLabel);
        textLabel->setAutoFillBackground(false); // the scroll area turns it on; the box's face shows through
        scroller->show(); // now, so that the layout counts it
    }
    // What the box takes beside and below the text, with the text as large as the room.
    scroller->setFixedSize(room);
    row->invalidate();
    const QSize around = layout()->totalSizeHint() - room;
    scroller->setFixedSize(room - around);
}

// Centred over the window it stands over, and moved only as far as it takes to
// keep the whole frame in the screen's free area. Until the window manager has
// framed the box, its position is its own, not its frame's.
void MessageDialog::place()
{
    const QScreen* where = screen();
    if (!where)
        return;
    const QMargins frame = fittedFrame;
    const QRect area = roomFor(this, where->availableGeometry()).area;
    const QSize outer = size().grownBy(frame);
    const QWidget* beneath = parentWidget() ? parentWidget()->window() : nullptr;
    const QPoint centre = beneath ? beneath->geometry().marginsAdded(frameAround(beneath)).center() : area.center();
    const QPoint corner = keepInArea(centre - QPoint(outer.width() / 2, outer.height() / 2), outer, area);
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}

std::unique_ptr<MessageDialog> makeMessageBox(std::string_view text, std::string_view title, MessageIcon icon, QWidget* parent)
{
    auto box = std::make_unique<MessageDialog>(QString::fromUtf8(text.data(), qsizetype(text.size())), icon, parent);
    box->setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
    return box;
}

void QtMessageService::showMessage(std::string_view text, std::string_view title, MessageIcon icon)
{
    makeMessageBox(text, title, icon, QApplication::activeWindow())->exec();
}

} // namespace zelmo
