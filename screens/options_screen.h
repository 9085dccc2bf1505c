// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include "shell/look/form_screen.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace zelmo {

class ScreenManager;

// Form3: the choice of three, four or five digits. Its option buttons are
// the only place where the choice is kept.
class OptionsScreen final : public FormScreen {
    Q_OBJECT
public:
    explicit OptionsScreen(ScreenManager& screens);

private slots:
    void OptionButton1_Click();
    void OptionButton2_Click();
    void OptionButton3_Click();
    void Button1_Click();

protected:
    void CloseRequested() override;

private:
    void ClearAllBut(QRadioButton* chosen);

    ScreenManager& screens;

    QLabel* qwerty1;
    QRadioButton* OptionButton1;
    QRadioButton* OptionButton2;
    QRadioButton* OptionButton3;
    QPushButton* Button1;
};

} // namespace zelmo
