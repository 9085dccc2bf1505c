// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QStringView>

#include <array>

#include "engine/texts.h"
#include "shell/screen_id.h"

// The object names that the screens give their windows and controls, by what
// each is: the one place where a test meets them. A test says board.exitButton;
// that the exit button is "CommandButton1" is written here alone.
namespace zelmo::names {

// One control of one screen: its name in the tests (also a test row's name) and its object name.
struct Control {
    const char* label = "";
    ScreenId screen = ScreenId::MainMenu;
    const char* objectName = "";
};

inline constexpr struct {
    Control title{"menu.title", ScreenId::MainMenu, "qwerty"};
    Control newGameButton{"menu.newGameButton", ScreenId::MainMenu, "CommandButton1"};
    Control optionsButton{"menu.optionsButton", ScreenId::MainMenu, "Button4"};
    Control rulesButton{"menu.rulesButton", ScreenId::MainMenu, "CommandButton2"};
    Control authorsButton{"menu.authorsButton", ScreenId::MainMenu, "CommandButton4"};
    Control exitButton{"menu.exitButton", ScreenId::MainMenu, "CommandButton3"};
    Control picture{"menu.picture", ScreenId::MainMenu, "Image1"};
    Control siteLink{"menu.siteLink", ScreenId::MainMenu, "Label6"};
} menu;

inline constexpr int kRowsPerPage = zelmo::kRowsPerPage;

struct BoardNames {
    Control title{"board.title", ScreenId::GameBoard, "Zelmo"};
    Control entryHeading{"board.entryHeading", ScreenId::GameBoard, "inputT"};
    Control entryBox{"board.entryBox", ScreenId::GameBoard, "inp"};
    Control verdictHeading{"board.verdictHeading", ScreenId::GameBoard, "infO"};
    Control verdictBox{"board.verdictBox", ScreenId::GameBoard, "pri"};
    Control exitButton{"board.exitButton", ScreenId::GameBoard, "CommandButton1"};
    Control giveUpButton{"board.giveUpButton", ScreenId::GameBoard, "Button2"};
    Control picture{"board.picture", ScreenId::GameBoard, "Image1"};
    Control historyFrame{"board.historyFrame", ScreenId::GameBoard, "rew"};
    Control nextPageButton{"board.nextPageButton", ScreenId::GameBoard, "Button3"};
    Control previousPageButton{"board.previousPageButton", ScreenId::GameBoard, "Button4"};

    // The box of history row n, 1 to kHistoryRows.
    static Control historyRow(int n);
    // The number beside the row at place n of a page, 1 to kRowsPerPage.
    static Control rowLabel(int n);
};
inline constexpr BoardNames board;

inline constexpr struct {
    Control heading{"options.heading", ScreenId::Options, "qwerty1"};
    Control threeDigits{"options.threeDigits", ScreenId::Options, "OptionButton1"};
    Control fourDigits{"options.fourDigits", ScreenId::Options, "OptionButton2"};
    Control fiveDigits{"options.fiveDigits", ScreenId::Options, "OptionButton3"};
    Control backButton{"options.backButton", ScreenId::Options, "Button1"};
} options;

inline constexpr struct {
    Control okButton{"about.okButton", ScreenId::About, "CommandButton1"};
    Control heading{"about.heading", ScreenId::About, "Label1"};
    Control authors{"about.authors", ScreenId::About, "Label3"};
    Control mailHeading{"about.mailHeading", ScreenId::About, "Label4"};
    Control sitesHeading{"about.sitesHeading", ScreenId::About, "Label5"};
    Control mailLink{"about.mailLink", ScreenId::About, "Label6"};
    Control site1Link{"about.site1Link", ScreenId::About, "Label7"};
    Control andLabel{"about.andLabel", ScreenId::About, "Label8"};
    Control site2Link{"about.site2Link", ScreenId::About, "Label9"};
} about;

// The option of each variant, in the order of kVariants (3, 4 and 5 digits).
inline constexpr std::array<Control, 3> kDigitOptions{options.threeDigits, options.fourDigits, options.fiveDigits};

// Each screen's window: its name in the tests and its object name.
struct Window {
    const char* label;
    ScreenId screen;
    const char* objectName;
};
inline constexpr std::array<Window, 7> kWindows{{
    {"menu", ScreenId::MainMenu, "UserForm1"},
    {"board", ScreenId::GameBoard, "UserForm2"},
    {"about", ScreenId::About, "UserForm3"},
    {"options", ScreenId::Options, "Form3"},
    {"site1", ScreenId::Site1, "Form1"},
    {"site2", ScreenId::Site2, "Form2"},
    {"mail", ScreenId::Mail, "Form4"},
}};

// The browser inside a site window.
inline constexpr const char* kSiteBrowser = "WebBrowser1";

const Window& window(ScreenId id);
// The screen called `label` in the tests ("menu", "board", ...).
ScreenId screenLabelled(QStringView label);
// The control called `label` in the tests ("board.exitButton", "board.historyRow14", ...).
Control controlLabelled(QStringView label);

namespace detail {

// The n-th of `count` numbered controls of the board; made once, as a Control points at its texts.
template <int count>
Control numbered(int n, const char* label, const char* stem)
{
    struct Texts {
        QByteArray label, objectName;
    };
    static const auto made = [&] {
        std::array<Texts, count> all;
        for (int i = 1; i <= count; ++i)
            all[std::size_t(i - 1)] = {label + QByteArray::number(i), stem + QByteArray::number(i)};
        return all;
    }();
    if (n < 1 || n > count)
        qFatal("no %s%d", stem, n);
    return {made[std::size_t(n - 1)].label.constData(), ScreenId::GameBoard, made[std::size_t(n - 1)].objectName.constData()};
}

} // namespace detail

inline Control BoardNames::historyRow(int n)
{
    return detail::numbered<kHistoryRows>(n, "board.historyRow", "TextBox");
}

inline Control BoardNames::rowLabel(int n)
{
    return detail::numbered<kRowsPerPage>(n, "board.rowLabel", "Label");
}

inline const Window& window(ScreenId id)
{
    for (const Window& each : kWindows) {
        if (each.screen == id)
            return each;
    }
    qFatal("no window for screen %d", int(id));
}

inline ScreenId screenLabelled(QStringView label)
{
    for (const Window& each : kWindows) {
        if (label == QLatin1String(each.label))
            return each.screen;
    }
    qFatal("no screen %s", qPrintable(label.toString()));
}

inline Control controlLabelled(QStringView label)
{
    for (const Control& each : {menu.title, menu.newGameButton, menu.optionsButton, menu.rulesButton, menu.authorsButton,
                                menu.exitButton, menu.picture, menu.siteLink, board.title, board.entryHeading, board.entryBox,
                                board.verdictHeading, board.verdictBox, board.exitButton, board.giveUpButton, board.picture,
                                board.historyFrame, board.nextPageButton, board.previousPageButton, options.heading,
                                options.threeDigits, options.fourDigits, options.fiveDigits, options.backButton, about.okButton,
                                about.heading, about.authors, about.mailHeading, about.sitesHeading, about.mailLink,
                                about.site1Link, about.andLabel, about.site2Link}) {
        if (label == QLatin1String(each.label))
            return each;
    }
    for (int n = 1; n <= kHistoryRows; ++n) {
        if (label == QLatin1String(BoardNames::historyRow(n).label))
            return BoardNames::historyRow(n);
        if (n <= kRowsPerPage && label == QLatin1String(BoardNames::rowLabel(n).label))
            return BoardNames::rowLabel(n);
    }
    qFatal("no control %s", qPrintable(label.toString()));
}

} // namespace zelmo::names

Q_DECLARE_METATYPE(zelmo::names::Control)
