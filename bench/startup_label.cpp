// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// A second baseline: the bare window with one line of text, which is what
// any window that shows text pays for starting fontconfig.
#include <QApplication>
#include <QLabel>

#include "first_frame.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Зорвинка"));
    window.setFixedSize(276, 290);
    new FirstFrame(&window);
    window.show();
    return QApplication::exec();
}
