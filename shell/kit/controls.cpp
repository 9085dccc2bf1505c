// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "shell/kit/accessible_roles.h"
#include "shell/kit/appearance.h"
#include "shell/kit/option_button.h"
#include "shell/pictures/picture_files.h"
#include "shell/style/classic_style.h"
#include "shell/style/device_pixels.h"

namespace zelmo {
namespace {

constexpr int kBorderWidth = 2; // a frame's two sunken lines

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

QLineEdit* makeTextBox(QWidget* parent, const ControlLook& look)
{
    auto* box = place(new QLineEdit(look.text, parent), look);
    box->setAutoFillBackground(false); // the frame draws the box itself
    // Disabled boxes draw greyed text; halfway to grey keeps it readable and keeps its hue.
    QPalette palette = box->palette();
    const QColor grey(0x80, 0x80, 0x80);
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     QColor((look.foreground.red() + grey.red()) / 2, (look.foreground.green() + grey.green()) / 2,
                            (look.foreground.blue() + grey.blue()) / 2));
    box->setPalette(palette);
    return box;
}

QRadioButton* makeOptionButton(QWidget* parent, const ControlLook& look)
{
    // The circle keeps the window-background colour, whatever the caption stands on.
    const QColor circle = parent->palette().color(QPalette::Base);
    auto* option = place(new OptionButton(look.text, parent), look);
    QPalette palette = option->palette();
    palette.setColor(QPalette::Base, circle);
    option->setPalette(palette);
    return option;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

LinkLabel* makeLinkLabel(QWidget* parent, const ControlLook& look)
{
    auto* label = place(new LinkLabel(look.text, parent), look);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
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

PictureBox::PictureBox(QWidget* parent, const char* name, QPoint topLeft, const Picture& picture, QColor border)
    : QWidget(parent), picture(picture), border(border)
{
    describeWindowsToScreenReaders();
    setObjectName(QString::fromLatin1(name));
    setGeometry(QRect(topLeft, picture.box));
}

void PictureBox::startReading()
{
    // Beside the mapping of the window, decoding costs the board's first show
    // at 3x 10 ms beyond a bare window's, not 12, and start-up 1.05 times the
    // floor's time, not 1.10 (bench/run-board, bench/run-startup).
    if (!reading.valid() && pixelsRatio == 0) {
        readingRatio = devicePixelRatioF();
        reading = std::async(std::launch::async, readPicture, picture, readingRatio);
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (reading.valid()) {
        pixels = reading.get();
        pixelsRatio = readingRatio;
    }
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

void PictureBox::showEvent(QShowEvent*)
{
    startReading();
}

void PictureBox::hideEvent(QHideEvent*)
{
    if (reading.valid())
        reading.wait();
    reading = {};
    pixels = {};
    pixelsRatio = 0;
}

} // namespace zelmo
