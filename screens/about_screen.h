// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include "shell/kit/form_screen.h"

class QPushButton;

namespace zelmo {

class LinkLabel;
class ScreenManager;

// The about screen: the authors, their e-mail address and their two sites.
class AboutScreen final : public FormScreen {
    Q_OBJECT
public:
    explicit AboutScreen(ScreenManager& screens);

private slots:
    void okClicked();
    void mailLinkClicked();
    void site1LinkClicked();
    void site2LinkClicked();

protected:
    void closeRequested() override;

private:
    ScreenManager& screens;

    QPushButton* okButton;
    LinkLabel* mailLink;
    LinkLabel* site1Link;
    LinkLabel* site2Link;
};

} // namespace zelmo
