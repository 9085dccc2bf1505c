// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/look/controls.h"

#include <QFontInfo>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "shell/look/appearance.h"
#include "shell/look/classic_style.h"
#include "shell/look/device_pixels.h"
#include "shell/look/form_screen.h"
#include "shell/look/option_button.h"
#include "shell/look/pictures.h"
#include "shell/look/pixels_format.h"

namespace zelmo {
namespace {

constexpr int kBorderWidth = 2; // a frame's two sunken lines

template <typename Control>
Control* Place(Control* control, const ControlLook& look)
{
    control->setObjectName(QString::fromLatin1(look.name));
    control->setGeometry(look.geometry);
    control->setFont(look.font);
    SetColours(control, look.foreground, look.background);
    return control;
}

template <typename Label>
Label* SetUpLabel(Label* label, const ControlLook& look, Qt::Alignment alignment)
{
    Place(label, look);
    label->setTextFormat(Qt::PlainText); // texts such as the deployment settings are never markup
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const ControlLook& look, Qt::Alignment alignment)
{
    return SetUpLabel(new QLabel(look.text, parent), look, alignment);
}

namespace {

// Drawn large texts, by what their drawing depends on; a handful at most.
// Made on first use, so that loading the library runs no constructor.
QHash<QString, QImage>& DrawnLargeTexts()
{
    static QHash<QString, QImage> texts;
    return texts;
}

QString LargeTextKey(const QLabel& label, qreal ratio)
{
    const QPalette& palette = label.palette();
    return QStringLiteral("%1|%2|%3|%4|%5x%6|%7|%8")
        .arg(label.text(), label.font().key(), palette.color(label.foregroundRole()).name(QColor::HexArgb),
             palette.color(label.backgroundRole()).name(QColor::HexArgb))
        .arg(label.width())
        .arg(label.height())
        .arg(int(label.alignment()))
        .arg(ratio);
}

// The toolkit keeps glyphs below 64 device pixels in its cache and fills larger
// ones from their outlines on every paint.
bool TooLargeForGlyphCache(const QLabel& label, qreal ratio)
{
    return QFontInfo(label.font()).pixelSize() * ratio >= 64;
}

const QImage& DrawnLargeText(const QLabel& label, qreal ratio)
{
    QHash<QString, QImage>& drawnLargeTexts = DrawnLargeTexts();
    const QString key = LargeTextKey(label, ratio);
    auto drawn = drawnLargeTexts.find(key);
    if (drawn == drawnLargeTexts.end()) {
        // Drawn by a plain twin, as the label itself would draw: a widget cannot
        // be drawn into another device while it paints.
        QLabel twin(label.text());
        twin.setTextFormat(label.textFormat());
        twin.setWordWrap(label.wordWrap());
        twin.setAlignment(label.alignment());
        twin.setFont(label.font());
        twin.setPalette(label.palette());
        twin.setAutoFillBackground(label.autoFillBackground());
        twin.resize(label.size());
        QImage image((QSizeF(label.size()) * ratio).toSize(), QImage::Format_RGB32); // the label is opaque
        image.setDevicePixelRatio(ratio);
        twin.render(&image);
        drawn = drawnLargeTexts.insert(key, image);
    }
    return *drawn;
}

} // namespace

void LargeTextLabel::Prepare(const ControlLook& look, Qt::Alignment alignment, qreal ratio)
{
    QLabel model(look.text);
    SetUpLabel(&model, look, alignment);
    if (TooLargeForGlyphCache(model, ratio))
        DrawnLargeText(model, ratio);
}

void LargeTextLabel::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    if (!TooLargeForGlyphCache(*this, ratio)) {
        QLabel::paintEvent(event);
        return;
    }
    const QImage& drawn = DrawnLargeText(*this, ratio);
    QPainter(this).drawImage(0, 0, drawn);
}

LargeTextLabel* MakeLargeTextLabel(QWidget* parent, const ControlLook& look, Qt::Alignment alignment)
{
    return SetUpLabel(new LargeTextLabel(look.text, parent), look, alignment);
}

QPushButton* MakeButton(QWidget* parent, const ControlLook& look)
{
    auto* button = Place(new FormButton(look.text, parent), look);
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

QLineEdit* MakeTextBox(QWidget* parent, const ControlLook& look)
{
    auto* box = Place(new QLineEdit(look.text, parent), look);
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

QRadioButton* MakeOptionButton(QWidget* parent, const ControlLook& look)
{
    // The circle keeps the window-background colour, whatever the caption stands on.
    const QColor circle = parent->palette().color(QPalette::Base);
    auto* option = Place(new OptionButton(look.text, parent), look);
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

LinkLabel* MakeLinkLabel(QWidget* parent, const ControlLook& look)
{
    auto* label = Place(new LinkLabel(look.text, parent), look);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QRect CaptionFrame::Border() const
{
    return rect().adjusted(0, QFontMetrics(font()).height() / 2, 0, 0);
}

QRect CaptionFrame::Interior() const
{
    return Border().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect border = Border();
    DrawEdge(&painter, border, palette(), Edge::Sunken);
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

PictureBox::PictureBox(QWidget* parent, const char* name, QRect geometry, QString picture, QSize pictureSize, QColor border)
    : QWidget(parent), picture(std::move(picture)), pictureSize(pictureSize), border(border)
{
    DescribeWindowsToScreenReaders();
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    {
        // Pixel for pixel on the screen, in whole device pixels: at a fractional
        // ratio the box may start mid-pixel, and the centred picture would be
        // resampled. Only the part inside the box is copied.
        const DevicePixels device(&painter);
        const QRect box = device.Map(rect());
        painter.setClipRect(box, Qt::IntersectClip);
        const QSize size = ReadyPixelsSize(pictureSize, ratio);
        const QPoint topLeft = box.topLeft() + CentredOffset(box.size(), size);
        // Ready pixels are drawn as they are read and not kept: at 3x the menu's
        // picture alone would hold 0.8 MB.
        if (!DrawReadyPixels(painter, topLeft, picture, pictureSize, ratio)) {
            if (pixels.isNull() || pixelsRatio != ratio) {
                pixels = PicturePixels(picture, pictureSize, ratio);
                pixelsRatio = ratio;
            }
            painter.drawImage(topLeft, pixels);
        }
    }
    painter.setPen(border);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)); // 1 px on every side, at any ratio
}

} // namespace zelmo
