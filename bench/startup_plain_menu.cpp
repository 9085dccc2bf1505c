// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The floor for the game's start-up: plain Qt drawing the main menu's own texts
// in its faces and sizes, as labels where the menu has its controls.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QWidget>

#include "first_frame.h"
#include "shell/settings.h"

namespace {

QFont font(const QString& family, qreal points, QFont::Weight weight = QFont::Normal)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

void addLabel(QWidget* window, const QString& text, const QFont& font, QRect geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, window);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Tahoma is outside fontconfig's path, where the game finds it too.
    QFontDatabase::addApplicationFont(QStringLiteral(ZELMO_FONTS_DIR "/tahoma.ttf"));
    QWidget window;
    window.setWindowTitle(QStringLiteral(" Зорвинка"));
    window.setFixedSize(276, 290);
    // The OpenType faces, which the game picks too: URW's Type 1 twins are parsed whole when opened.
    addLabel(&window, QStringLiteral("Зорвинка"), font(QStringLiteral("URW Bookman [UKWN]"), 15.75, QFont::DemiBold),
             {8, 8, 224, 32}, Qt::AlignLeft | Qt::AlignTop);
    const QFont captions = font(QStringLiteral("URW Gothic [UKWN]"), 14.25);
    int top = 48;
    for (const char* text : {"Новая игра", "Опции", "Правила", "Авторы", "Выход"}) {
        addLabel(&window, QString::fromUtf8(text), captions, {8, top, 120, 40}, Qt::AlignCenter);
        top += 48;
    }
    addLabel(&window, QString::fromUtf8(zelmo::settings::Site2LinkText), font(QStringLiteral("Tahoma"), 9),
             {144, 264, 120, 24}, Qt::AlignLeft | Qt::AlignTop);
    new FirstFrame(&window);
    window.show();
    return QApplication::exec();
}
