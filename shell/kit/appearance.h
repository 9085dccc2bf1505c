// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>

// The globe's icon and cursor, which the browser helper shows too, live apart.
#include "shell/pictures/globe.h"

class QApplication;
class QWidget;

namespace zelmo {

// Style, fonts and Qt's own Russian texts, once at start.
void installAppearance(QApplication& app);

// Loads Tahoma and Webdings from their folder outside fontconfig's path
// (ZELMO_FONTS_DIR, set at build time or in the environment), where they are.
void installFonts();
bool hasWebdings();
// The installed family that stands for one of the design's families: itself,
// or its free metric twin.
QString resolvedFamily(const QString& family);
// The same for one weight: bold Tahoma may have a twin of its own.
QString resolvedFamily(const QString& family, int weight);

// The design's font: family (resolved as above), size in points of 4/3 of a
// form's pixel each, whatever the font DPI, weight.
QFont formFont(const QString& family, qreal points, int weight = QFont::Normal);
// The font at its own size where text fits the room, on one line or wrapped at
// its blanks; else at the largest smaller size where it does: a stand-in wider
// than the design's face still shows the whole text.
QFont fontToFit(const QFont& font, const QString& text, QSizeF room, bool wrap);
// The palette that the form screens resolve the system colours in: the
// desktop's own while it is light; under a dark one, the toolkit's default
// light scheme, as on the system the forms were drawn for, whose system
// colours stay light in its dark mode. Message boxes and menus keep the desktop's.
QPalette formPalette(const QPalette& desktop);
bool isDarkPalette(const QPalette& palette);

// Text and background colours of a control; labels paint their background.
void setColours(QWidget* widget, const QColor& text, const QColor& background);

QIcon programIcon();
QIcon sunIcon();
QCursor screenCursor();
QCursor linkCursor();

} // namespace zelmo
