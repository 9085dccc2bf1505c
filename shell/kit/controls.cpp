// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>

#include "shell/kit/accessible_roles.h"
#include "shell/kit/appearance.h"
#include "shell/kit/option_button.h"
#include "shell/kit/text_box.h"
#include "shell/pictures/picture_files.h"
#include "shell/style/classic_style.h"
#include "shell/style/device_pixels.h"
#include "shell/style/readable_colour.h"

namespace zelmo {
namespace {

constexpr int kBorderWidth = 2; // a frame's two sunken lines

// Where a control draws its text: a label's contents; an option's right of
// its circle; a button's and a box's inside the edge, and as far again from it,
// so that the text never touches the edge.
QRect textArea(const QWidget* control)
{
    const int edge = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (qobject_cast<const QRadioButton*>(button))
            return control->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, control);
        return control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control).adjusted(edge, 0, -edge, 0);
    }
    if (qobject_cast<const QLineEdit*>(control))
        return control->contentsRect().adjusted(2 * edge, 0, -2 * edge, 0);
    return control->contentsRect();
}

// The part of area, in the control's pixels, that shows on the form: inside
// each frame around it and the form's client area, and clear of the controls
// made after it, which are drawn over it, on the text's middle row.
QRect shownPart(const QWidget* control, QRect area, int middleRow, const QWidget* form, QSize client)
{
    for (const QWidget* inside = control; inside != form && inside->parentWidget(); inside = inside->parentWidget()) {
        const QWidget* around = inside->parentWidget();
        area &= QRect(control->mapFrom(around, QPoint()), around == form ? client : around->size());
        const QObjectList& siblings = around->children();
        for (qsizetype i = siblings.indexOf(inside) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
            // A form's scroll bars move the view over it: what lies under them scrolls into sight.
            if (!sibling || sibling->isHidden() || qobject_cast<const QScrollBar*>(sibling))
                continue;
            const QRect over(control->mapFrom(around, sibling->pos()), sibling->size());
            if (!over.intersects(area) || middleRow < over.top() || middleRow > over.bottom())
                continue;
            if (over.left() > area.left())
                area.setRight(over.left() - 1);
            else
                area.setLeft(over.right() + 1);
        }
    }
    return area;
}

template <typename Control>
Control* place(Control* control, const ControlLook& look)
{
    control->setObjectName(QString::fromLatin1(look.name));
    control->setGeometry(look.geometry);
    control->setFont(look.font);
    setColours(control, look.foreground, look.background);
    return control;
}

template <typename Label>
Label* setUpLabel(Label* label, const ControlLook& look, Qt::Alignment alignment)
{
    place(label, look);
    label->setTextFormat(Qt::PlainText); // texts such as the deployment settings are never markup
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

QLabel* makeLabel(QWidget* parent, const ControlLook& look, Qt::Alignment alignment)
{
    return setUpLabel(new QLabel(look.text, parent), look, alignment);
}

QPushButton* makeButton(QWidget* parent, const ControlLook& look)
{
    auto* button = place(new FormButton(look.text, parent), look);
    button->setAutoDefault(false);
    return button;
}

void FormButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TextBox* makeTextBox(QWidget* parent, const ControlLook& look)
{
    auto* box = place(new TextBox(look.text, parent), look);
    // A box that shows what the game writes takes each text whole; one that the
    // player types into scrolls.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, font = look.font](const QString& text) {
        if (!box->isEnabled())
            box->setFont(fontToFit(font, text, textArea(box).size(), false));
    });
    box->setAutoFillBackground(false); // the frame draws the box itself
    // Disabled boxes draw greyed text: halfway to grey keeps its hue, and its
    // readable shade keeps it readable on a desktop's background.
    QPalette palette = box->palette();
    const QColor grey(0x80, 0x80, 0x80);
    const QColor greyed((look.foreground.red() + grey.red()) / 2, (look.foreground.green() + grey.green()) / 2,
                        (look.foreground.blue() + grey.blue()) / 2);
    palette.setColor(QPalette::Disabled, QPalette::Text, readableOn(greyed, look.background));
    box->setPalette(palette);
    return box;
}

OptionButton* makeOptionButton(QWidget* parent, const ControlLook& look)
{
    // The circle keeps the window-background colour, whatever the caption stands on.
    const QColor circle = parent->palette().color(QPalette::Base);
    auto* option = place(new OptionButton(look.text, parent), look);
    QPalette palette = option->palette();
    palette.setColor(QPalette::Base, circle);
    option->setPalette(palette);
    return option;
}

namespace {

// A link, named by its text, that a screen reader opens with its press action.
class LinkAccessible final : public TextNamedAccessible<LinkLabel> {
public:
    explicit LinkAccessible(LinkLabel* link) : TextNamedAccessible(link, QAccessible::Link) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            control()->open();
    }
};

} // namespace

void LinkLabel::open()
{
    emit clicked();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

LinkLabel* makeLinkLabel(QWidget* parent, const ControlLook& look)
{
    describeToScreenReaders<LinkAccessible, LinkLabel>();
    auto* label = place(new LinkLabel(look.text, parent), look);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

namespace {

void fitTextsNow(QWidget* form, QSize client)
{
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (text.isEmpty())
            continue;
        // Labels set their text at the top, buttons in the middle.
        const QRect area = textArea(control);
        const int middleRow = label ? area.top() + control->fontMetrics().height() / 2 : area.center().y();
        const QRect shown = shownPart(control, area, middleRow, form, client);
        control->setFont(fontToFit(control->font(), text, shown.size(), label && label->wordWrap()));
    }
}

// Fits a form's texts on its first show, before its first frame.
class TextFitter final : public QObject {
    Q_OBJECT
public:
    TextFitter(QWidget* form, QSize client) : QObject(form), form(form), client(client) { form->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == form && event->type() == QEvent::Show) {
            form->removeEventFilter(this);
            fitTextsNow(form, client);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* form;
    QSize client;
};

} // namespace

void fitTexts(QWidget* form, QSize client)
{
    new TextFitter(form, client);
}

QRect CaptionFrame::border() const
{
    return rect().adjusted(0, QFontMetrics(font()).height() / 2, 0, 0);
}

QRect CaptionFrame::interior() const
{
    return border().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    drawEdge(&painter, border(), palette(), Edge::Sunken);
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

namespace {

// Qt would describe a picture, a plain widget, as a filler that screen readers
// skip; it is an image, named by its accessible name.
class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureBox* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

} // namespace

PictureBox::PictureBox(QWidget* parent, const char* name, QPoint topLeft, const Picture& picture, QColor border)
    : QWidget(parent), picture(picture), border(border)
{
    describeToScreenReaders<PictureAccessible, PictureBox>();
    setObjectName(QString::fromLatin1(name));
    setGeometry(QRect(topLeft, picture.box));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (!qFuzzyCompare(pixelsRatio, ratio)) {
        pixels = readPicture(picture, ratio);
        pixelsRatio = ratio;
    }
    QPainter painter(this);
    {
        // Pixel for pixel on the screen, in whole device pixels: at a fractional
        // ratio the box may start mid-pixel, and the centred picture would be
        // resampled. Only the part inside the box is copied.
        const DevicePixels device(&painter);
        const QRect box = device.map(rect());
        painter.setClipRect(box, Qt::IntersectClip);
        const QPoint topLeft = box.topLeft() + centredOffset(box.size(), pixelSize(picture.size, ratio));
        painter.drawImage(topLeft + pixels.origin, pixels.pixels);
    }
    painter.setPen(border);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)); // 1 px on every side, at any ratio
}

void PictureBox::hideEvent(QHideEvent*)
{
    pixels = {};
    pixelsRatio = 0;
}

} // namespace zelmo

#include "controls.moc"
