// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>

#include <QFont>

#include "shell/look/controls.h"
#include "shell/look/form_screen.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelmo {

class CaptionFrame;
class Engine;
class PictureBox;
class ScreenManager;
class SpokenNotice;

// UserForm2: the board on which a game is played.
class GameBoard final : public FormScreen {
    Q_OBJECT
public:
    GameBoard(ScreenManager& screens, Engine& engine);

    void ShowScreen() override;

    // Opens the fonts that the board draws with, so that its first show, which
    // otherwise waits for fontconfig once for each of them, finds them ready.
    // `sameScreen` is any widget on the screen where the board will appear.
    static void LoadFonts(const QWidget& sameScreen);

private slots:
    void inp_AfterUpdate();
    void Button3_Click();
    void Button4_Click();
    void Button2_Click();
    void CommandButton1_Click();

protected:
    void CloseRequested() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Fonts {
        QFont title, heading, caption, input, verdict, button, rowLabel, rowBox, arrows;
    };
    static Fonts DesignFonts();
    static ControlLook TitleLook(const Fonts& fonts);

    void ShowPage(int page);
    void CommitIfEdited();

    ScreenManager& screens;
    Engine& engine;
    bool inpEdited = false; // typed into since inp got the focus

    CaptionFrame* rew;
    PictureBox* Image1;
    QLineEdit* inp;
    QLabel* Zelmo;
    QLabel* infO;
    QLineEdit* pri;
    QPushButton* CommandButton1;
    QLabel* inputT;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    std::array<QLabel*, 13> rowLabels{};     // Label1 .. Label13
    std::array<QLineEdit*, 28> rowBoxes{};   // TextBox1 .. TextBox28
    SpokenNotice* verdictNotice;             // says each verdict to screen readers
};

} // namespace zelmo
