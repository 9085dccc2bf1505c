// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "shell/appearance.h"
#include "shell/pictures.h"

namespace zelmo {
namespace {

// Creates the forms' controls from a ControlLook and paints the ones that Qt does not draw as
// needed. The Make functions construct a widget under its parent, pass it through Place for name,
// position, font and colours, and then adjust what is particular to its kind. Those adjustments
// must follow Place, because SetColours replaces the palette and turns on background filling.
template <typename Control>
Control* Place(Control* control, const ControlLook& look)
{
    control->setObjectName(QString::fromLatin1(look.name));
    control->setGeometry(look.geometry);
    control->setFont(look.font);
    SetColours(control, look.foreground, look.background);
    return control;
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const ControlLook& look, Qt::Alignment alignment)
{
    auto* label = Place(new QLabel(look.text, parent), look);
    label->setWordWrap(true);
    // Callers choose the horizontal alignment; the text starts at the top in any case.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const ControlLook& look)
{
    auto* button = Place(new QPushButton(look.text, parent), look);
    // In a dialog, Qt would otherwise let a focused button become the default one that answers
    // Enter.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeTextBox(QWidget* parent, const ControlLook& look)
{
    auto* box = Place(new QLineEdit(look.text, parent), look);
    box->setAutoFillBackground(false); // the frame draws the box itself
    // Disabled boxes draw greyed text; halfway to grey keeps it readable and keeps its hue.
    QPalette palette = box->palette();
    // SetColours leaves the disabled text colour alone, so it is set here by averaging each
    // channel with 0x80: a foreground of (64, 0, 0) becomes (96, 64, 64).
    const QColor grey(0x80, 0x80, 0x80);
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     QColor((look.foreground.red() + grey.red()) / 2, (look.foreground.green() + grey.green()) / 2,
                            (look.foreground.blue() + grey.blue()) / 2));
    box->setPalette(palette);
    return box;
}

QRadioButton* MakeOptionButton(QWidget* parent, const ControlLook& look)
{
    return Place(new QRadioButton(look.text, parent), look);
}

// A click counts when the left button is released inside the label, blank area included; dragging
// off before the release cancels it.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

LinkLabel* MakeLinkLabel(QWidget* parent, const ControlLook& look)
{
    auto* label = Place(new LinkLabel(look.text, parent), look);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setCursor(LinkCursor());
    return label;
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The border starts at half the caption's height, so its top line runs through the middle of
    // the text.
    const int top = metrics.height() / 2;
    const QRect border = rect().adjusted(0, top, 0, 0);
    // A sunken panel with a raised one a pixel further in gives an etched groove.
    qDrawShadePanel(&painter, border, palette(), true, 1);
    qDrawShadePanel(&painter, border.adjusted(1, 1, -1, -1), palette(), false, 1);
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Wipes the groove behind the caption, so this must come after the panels and before the text.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

// The pixels are fetched at the first paint, not here. In the body, the name picture would mean
// the moved-from parameter, not the member.
PictureBox::PictureBox(QWidget* parent, const char* name, QRect geometry, QString picture, QSize pictureSize, QColor border)
    : QWidget(parent), picture(std::move(picture)), pictureSize(pictureSize), border(std::move(border))
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // The image is kept between paints and fetched again when the device pixel ratio changes, as
    // on a move to another screen.
    if (pixels.isNull() || pixelsRatio != ratio) {
        pixels = PicturePixels(picture, pictureSize, ratio);
        pixelsRatio = ratio;
    }
    QPainter painter(this);
    // Centres the picture; a negative offset crops a larger one on both sides.
    const QPoint origin((width() - pictureSize.width()) / 2, (height() - pictureSize.height()) / 2);
    // Pixel for pixel on the screen; only the part inside the box is copied.
    painter.drawImage(QRect(origin, pictureSize), pixels);
    painter.setPen(border);
    // Drawn last so that it lies over the picture; a one-pixel outline extends one pixel past its
    // rectangle, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zelmo
