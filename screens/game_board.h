// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <array>

#include <QFont>

#include "engine/seams.h"
#include "engine/texts.h"
#include "shell/kit/controls.h"
#include "shell/kit/form_screen.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelmo {

class HistoryFrame;
class VariantChoice;
class Engine;
class PictureBox;
class ScreenManager;
class SpokenNotice;
class TextBox;

// The game board, on which a game is played; the engine writes its answers here.
class GameBoard final : public FormScreen, public BoardSurface {
    Q_OBJECT
public:
    GameBoard(ScreenManager& screens, Engine& engine, const VariantChoice& chosen);

    void showScreen() override;

    void setVerdict(std::string_view text) override;
    void setHistoryRow(int row, std::string_view text) override;
    void clearEntry() override;

    // Opens the fonts that the board draws with, so that its first show, which
    // otherwise waits for fontconfig once for each of them, finds them ready.
    // `sameScreen` is any widget on the screen where the board will appear.
    static void loadFonts(const QWidget& sameScreen);

private slots:
    void guessCommitted();
    void nextPageClicked();
    void previousPageClicked();
    void giveUpClicked();
    void exitClicked();

protected:
    void closeRequested() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Fonts {
        QFont title, heading, caption, input, verdict, button, rowLabel, rowBox, arrows;
    };
    static Fonts designFonts();
    static ControlLook titleLook(const Fonts& fonts);

    void showPage(int page);
    int firstShownRow() const;
    void updateSpokenRows();
    void updateSpokenRow(int place); // 0 for the top row of the page shown
    void commitIfEdited();
    void describeEntry();

    ScreenManager& screens;
    Engine& engine;
    const VariantChoice& chosen;
    bool entryEdited = false; // typed into since entryBox got the focus

    HistoryFrame* historyFrame;
    QLineEdit* entryBox;
    TextBox* verdictBox;
    QPushButton* exitButton;
    QPushButton* giveUpButton;
    QPushButton* nextPageButton;
    QPushButton* previousPageButton;
    std::array<QLabel*, kRowsPerPage> rowLabels{};  // Label1 .. Label13
    std::array<QLineEdit*, kHistoryRows> rowBoxes{}; // TextBox1 .. TextBox28
    SpokenNotice* verdictNotice;             // says each verdict to screen readers
};

} // namespace zelmo
