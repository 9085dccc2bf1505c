// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The floor for the game's start-up: plain Qt showing what the main menu shows.
// Its texts are labels in the menu's faces and sizes where the menu has its
// controls. Its picture is a pixmap that Qt itself reads, on the main thread,
// from the very PNG file that the game reads at the screen's ratio, painted by
// a plain widget where the picture box is, centred and cut to the box, device
// pixel for device pixel, as the game's box paints it: the same pixels decoded
// and drawn, the box's 1 px border aside. (Qt 6.4's QLabel misplaces a pixmap
// larger than itself at ratios above 1.)
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "first_frame.h"
#include "shell/pictures/picture_files.h"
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

// A pixmap painted centred on the widget and cut to it.
class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, const QPixmap& pixmap) : QWidget(parent), pixmap(pixmap) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QSizeF size = pixmap.deviceIndependentSize();
        QPainter(this).drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), pixmap);
    }

private:
    QPixmap pixmap;
};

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
    const qreal ratio = app.devicePixelRatio();
    QPixmap picture(QStringLiteral(ZELMO_PICTURE_DATA_DIR "/")
                    + zelmo::pictureFileName(zelmo::pictures::menuPicture, ratio));
    picture.setDevicePixelRatio(ratio);
    auto* pictureBox = new PictureWidget(&window, picture);
    pictureBox->setGeometry({{136, 64}, zelmo::pictures::menuPicture.box});
    new FirstFrame(&window);
    window.show();
    return QApplication::exec();
}
