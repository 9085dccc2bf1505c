// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The baseline: a bare Qt Widgets window of the main menu's size.
#include <QApplication>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(276, 290);
    new FirstFrame(&window);
    window.show();
    return QApplication::exec();
}
