// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include "shell/kit/form_screen.h"

// Declares a form whose private slots each answer one control, while the work itself is passed on
// to the objects given to the constructor.
class QPushButton;

namespace zelmo {

class VariantChoice;
class Engine;
class LinkLabel;
class MessageService;
class PictureBox;
class ScreenManager;

// The main menu: the start-up screen and hub.
class MainMenu final : public FormScreen {
    Q_OBJECT
public:
    MainMenu(ScreenManager& screens, Engine& engine, MessageService& messages, const VariantChoice& chosen);

    static const QString& rulesText();

private slots:
    void newGameClicked();
    void optionsClicked();
    void rulesClicked();
    void authorsClicked();
    void exitClicked();
    void siteLinkClicked();

protected:
    void closeRequested() override;

private:
    // Held by reference and not owned, so all four objects must outlive the menu.
    ScreenManager& screens;
    Engine& engine;
    MessageService& messages;
    const VariantChoice& chosen;

    // These pointers have no value until the constructor's body sets them, so code running earlier
    // must not read them.
    QPushButton* newGameButton;
    QPushButton* optionsButton;
    QPushButton* rulesButton;
    QPushButton* authorsButton;
    QPushButton* exitButton;
    PictureBox* picture;
    LinkLabel* siteLink;
};

} // namespace zelmo
