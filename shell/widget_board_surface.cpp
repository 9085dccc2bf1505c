// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/widget_board_surface.h"

#include <QLineEdit>

#include "shell/screen_manager.h"

namespace zelmo {

// Text for a control the board lacks, or one that is no QLineEdit, is dropped silently, since
// findChild then gives null.
void WidgetBoardSurface::SetText(std::string_view control, std::string_view text)
{
    QWidget* board = screens.Instance(ScreenId::UserForm2).Window();
    // A string_view need not end in a zero byte, so its length goes along.
    const auto name = QString::fromUtf8(control.data(), qsizetype(control.size()));
    if (auto* box = board->findChild<QLineEdit*>(name))
        box->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

} // namespace zelmo
