// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include "shell/kit/form_screen.h"

class QLabel;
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
    void OkClicked();
    void MailLinkClicked();
    void Site1LinkClicked();
    void Site2LinkClicked();

protected:
    void CloseRequested() override;

private:
    ScreenManager& screens;

    QPushButton* okButton;
    QLabel* heading;
    QLabel* authorsLabel;
    QLabel* mailHeading;
    QLabel* sitesHeading;
    LinkLabel* mailLink;
    LinkLabel* site1Link;
    QLabel* andLabel;
    LinkLabel* site2Link;
};

} // namespace zelmo
