// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/message_box.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>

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

QAccessibleInterface* messageAccessible(const QString& className, QObject* object)
{
    return className == QLatin1String("zelmo::MessageDialog") ? new AlertAccessible(static_cast<QWidget*>(object)) : nullptr;
}

} // namespace

// A title bar with a close button and no others, as on the toolkit's box.
MessageDialog::MessageDialog(const QString& text, MessageIcon icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      iconKind(icon)
{
    static const bool installed = (QAccessible::installFactory(messageAccessible), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("MessageBox"));
    setModal(true);

    grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint); // Fit sets the size
    if (icon == MessageIcon::Information) {
        iconLabel = new QLabel(this);
        iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        showIcon();
        grid->addWidget(iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    }
    // The icon and the indent before the text span an empty second row: its
    // spacing above the button is the toolkit's message box's, as are the indents.
    const int textColumn = iconLabel ? 2 : 1;
    grid->addItem(new QSpacerItem(iconLabel ? 7 : 15, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, textColumn - 1, 2, 1);
    textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("MessageText"));
    textLabel->setTextFormat(Qt::PlainText);
    // Selectable with the mouse, so that an address that could not be opened can be copied.
    textLabel->setTextInteractionFlags(Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this))
                                       | Qt::TextSelectableByMouse);
    grid->addWidget(textLabel, 0, textColumn);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttonBox->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    grid->addWidget(buttonBox, 2, 0, 1, textColumn + 1);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Fitted and placed before it is shown, with the frame of the window beneath;
    // once the window manager has framed the box itself, anew if its frame is another.
    whenShownByWindowSystem(this, [this] {
        if (frameAround(this) != fittedFrame)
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

int MessageDialog::layoutMinimumWidth()
{
    grid->activate();
    return grid->totalMinimumSize().width();
}

// The width at which the toolkit's own message box shows the text, so that the
// boxes look as they always have: a text up to half the screen's width, at most
// 500 px, on one line; a longer one wrapped at that width, or at its longest
// word where that is wider; never wider than the screen less 480 px, at most
// 1000 px, or than the whole of a screen up to 1024 px wide; and the title,
// in the title bar's font, not cut short.
int MessageDialog::usualWidth(int screenWidth)
{
    const int oneLine = std::min(screenWidth / 2, 500);
    const int widest = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    textLabel->setWordWrap(false);
    int width = layoutMinimumWidth();
    if (width > oneLine) {
        textLabel->setWordWrap(true);
        width = std::min(std::max(oneLine, layoutMinimumWidth()), widest);
    }
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) + 50;
    return std::max(width, std::min(titleWidth, widest));
}

// The room on the screen, less the window manager's frame.
QSize MessageDialog::room() const
{
    const QScreen* where = screen();
    if (!where)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return where->availableGeometry().marginsRemoved(fittedFrame).size();
}

void MessageDialog::fit()
{
    const QScreen* where = screen();
    if (!where)
        return;
    fittedFrame = frameAround(this);
    const QSize space = room();
    if (scroller) {
        scroll(space);
        return;
    }
    const int usual = usualWidth(where->availableGeometry().width());
    const int usualHeight = grid->hasHeightForWidth() ? grid->totalHeightForWidth(usual) : grid->totalMinimumSize().height();
    if (usual <= space.width() && usualHeight <= space.height()) {
        setFixedSize(usual, usualHeight);
    } else if (grid->hasHeightForWidth() && grid->totalHeightForWidth(space.width()) <= space.height()) {
        // The narrowest width up to the screen's at which the text's lines leave room for the button.
        int narrow = std::min(usual, space.width()), wide = space.width();
        while (narrow < wide) {
            const int middle = (narrow + wide) / 2;
            if (grid->totalHeightForWidth(middle) <= space.height())
                wide = middle;
            else
                narrow = middle + 1;
        }
        setFixedSize(wide, grid->totalHeightForWidth(wide));
    } else {
        scroll(space);
    }
}

// The text, whole, in a scrolling area as wide as the screen allows; the button stays below it.
void MessageDialog::scroll(QSize room)
{
    if (!scroller) {
        scroller = new QScrollArea(this);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->viewport()->setAutoFillBackground(false);
        delete grid->replaceWidget(textLabel, scroller);
        textLabel->setWordWrap(true);
        scroller->setWidget(textLabel);
        textLabel->setAutoFillBackground(false); // the scroll area turns it on; the box's face shows through
    }
    setFixedSize(room);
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
    const QSize outer = size().grownBy(frame);
    const QWidget* beneath = parentWidget() ? parentWidget()->window() : nullptr;
    const QPoint centre = beneath ? beneath->geometry().marginsAdded(frameAround(beneath)).center() : where->availableGeometry().center();
    const QPoint corner = keepInArea(centre - QPoint(outer.width() / 2, outer.height() / 2), outer, where->availableGeometry());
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
