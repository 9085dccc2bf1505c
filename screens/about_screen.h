// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include "shell/look/form_screen.h"

class QLabel;
class QPushButton;

namespace zelmo {

class LinkLabel;
class ScreenManager;

// UserForm3: the authors, their e-mail address and their two sites.
class AboutScreen final : public FormScreen {
    Q_OBJECT
public:
    explicit AboutScreen(ScreenManager& screens);

private slots:
    void CommandButton1_Click();
    void Label6_Click();
    void Label7_Click();
    void Label9_Click();

protected:
    void CloseRequested() override;

private:
    ScreenManager& screens;

    QPushButton* CommandButton1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    LinkLabel* Label6;
    LinkLabel* Label7;
    QLabel* Label8;
    LinkLabel* Label9;
};

} // namespace zelmo
