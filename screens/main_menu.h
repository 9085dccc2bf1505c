// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include "shell/look/form_screen.h"

class QLabel;
class QPushButton;

namespace zelmo {

class Engine;
class LinkLabel;
class MessageService;
class PictureBox;
class ScreenManager;

// UserForm1: the start-up screen and hub.
class MainMenu final : public FormScreen {
    Q_OBJECT
public:
    MainMenu(ScreenManager& screens, Engine& engine, MessageService& messages);

    static const QString& RulesText();

private slots:
    void CommandButton1_Click();
    void Button4_Click();
    void CommandButton2_Click();
    void CommandButton4_Click();
    void CommandButton3_Click();
    void Label6_Click();

protected:
    void CloseRequested() override;

private:
    ScreenManager& screens;
    Engine& engine;
    MessageService& messages;

    QLabel* qwerty;
    QPushButton* CommandButton1;
    QPushButton* Button4;
    QPushButton* CommandButton2;
    QPushButton* CommandButton4;
    QPushButton* CommandButton3;
    PictureBox* Image1;
    LinkLabel* Label6;
};

} // namespace zelmo
