// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include "shell/pictures/pictures.h"
#include "shell/kit/text_box.h"

namespace zelmo {

class OptionButton;

// What every control of a form shares: its name, place, text, font and colours.
struct ControlLook {
    const char* name;
    QRect geometry;
    QString text;
    QFont font;
    QColor foreground;
    QColor background;
};

// A label painting its own background; wraps its text and keeps its size.
QLabel* makeLabel(QWidget* parent, const ControlLook& look, Qt::Alignment alignment = Qt::AlignLeft);

// A push button that Enter presses while it has the focus, as Space does: the
// forms' keyboard. No button is a default, so Enter elsewhere presses none.
class FormButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

QPushButton* makeButton(QWidget* parent, const ControlLook& look);
TextBox* makeTextBox(QWidget* parent, const ControlLook& look);
OptionButton* makeOptionButton(QWidget* parent, const ControlLook& look);

// Where a stand-in face draws a control's text wider than the part of the
// control that shows on its form (of the given client size), the control
// takes a smaller size of it. Call once the form's controls exist; the texts
// are measured when the form is first shown, so that a form made hidden, as
// the options screen is for the chosen variant, opens no fonts.
void fitTexts(QWidget* form, QSize client);

// A label that reports a click anywhere on its rectangle. Screen readers
// meet it as a link, which they can open.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Opens the link, as a click does.
    void open();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

LinkLabel* makeLinkLabel(QWidget* parent, const ControlLook& look);

// A frame with a caption that holds child controls: a sunken 3-D border with
// the caption set into its top edge, as classic forms draw it.
class CaptionFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // Inside the border, below the top line that carries the caption: the
    // origin of the controls that the frame holds. Follows the frame's font.
    QRect interior() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect border() const;
};

// One of the artwork's pictures drawn at its own size, centred and cut to its
// box, the picture's, placed at `topLeft`, with a 1 px border. Its pixels are
// read when it is first painted, and let go while it is hidden.
// Screen readers see it as an image, named by its accessible name.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const char* name, QPoint topLeft, const Picture& picture, QColor border);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Picture picture;
    QColor border;
    PicturePixels pixels;
    qreal pixelsRatio = 0; // what `pixels` were read for; 0 for none
};

} // namespace zelmo
