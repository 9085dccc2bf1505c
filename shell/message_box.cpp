// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace zelmo {

std::unique_ptr<QMessageBox> MakeMessageBox(std::string_view text, std::string_view title, MessageIcon icon, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                                             QString::fromUtf8(title.data(), qsizetype(title.size())),
                                             QString::fromUtf8(text.data(), qsizetype(text.size())), QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("MessageBox"));
    return box;
}

void QtMessageService::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon)
{
    MakeMessageBox(text, title, icon, QApplication::activeWindow())->exec();
}

} // namespace zelmo
