// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/about_screen.h"

#include "shell/look/appearance.h"
#include "shell/look/controls.h"
#include "shell/screen_manager.h"
#include "shell/settings.h"

namespace zelmo {
namespace {

const QColor kPink(0xFF, 0x80, 0x80);
const QColor kLinkRed(0xC0, 0, 0);

} // namespace

AboutScreen::AboutScreen(ScreenManager& screens)
    : FormScreen({ScreenId::UserForm3, QStringLiteral(" Авторы"), {187, 215}, QPoint(308, 208), kPink, SunIcon(), TitleButtons::CloseOnly}), screens(screens)
{
    const QColor highlight = palette().color(QPalette::Highlight);
    const QFont times = FormFont(QStringLiteral("Times New Roman"), 11.25);
    const QFont tahoma = FormFont(QStringLiteral("Tahoma"), 9);

    CommandButton1 = MakeButton(this, {"CommandButton1", {64, 168, 64, 30}, QStringLiteral("Ok"),
                                       FormFont(QStringLiteral("Tahoma"), 9, QFont::Bold), QColor(0x40, 0, 0), QColor(0xFF, 0xC0, 0xC0)});
    Label1 = MakeLabel(this, {"Label1", {16, 16, 160, 32}, QStringLiteral("Авторы:"), FormFont(QStringLiteral("Comic Sans MS"), 18),
                              QColor(0x80, 0, 0), kPink}, Qt::AlignHCenter);
    Label3 = MakeLabel(this, {"Label3", {8, 56, 160, 24}, QString::fromUtf8(settings::AuthorsText), times, highlight, kPink}, Qt::AlignHCenter);
    Label4 = MakeLabel(this, {"Label4", {8, 80, 56, 24}, QStringLiteral("E-mail:"), times, highlight, kPink});
    Label5 = MakeLabel(this, {"Label5", {8, 104, 120, 24}, QStringLiteral("Посетите сайты:   "), times, highlight, kPink});
    Label6 = MakeLinkLabel(this, {"Label6", {56, 80, 120, 24}, QString::fromUtf8(settings::MailText), tahoma, kLinkRed, kPink});
    Label7 = MakeLinkLabel(this, {"Label7", {32, 120, 120, 24}, QString::fromUtf8(settings::Site1LinkText), tahoma, kLinkRed, kPink});
    Label8 = MakeLabel(this, {"Label8", {24, 128, 8, 16}, QStringLiteral("и"), tahoma, highlight, kPink});
    Label9 = MakeLinkLabel(this, {"Label9", {32, 144, 144, 24}, QString::fromUtf8(settings::Site2LinkText), tahoma, kLinkRed, kPink});
    Label6->setAccessibleDescription(QStringLiteral("Написать письмо авторам"));
    Label7->setAccessibleDescription(QStringLiteral("Открыть сайт"));
    Label9->setAccessibleDescription(QStringLiteral("Открыть сайт"));
    FinishControls();

    connect(CommandButton1, &QPushButton::clicked, this, &AboutScreen::CommandButton1_Click);
    connect(Label6, &LinkLabel::clicked, this, &AboutScreen::Label6_Click);
    connect(Label7, &LinkLabel::clicked, this, &AboutScreen::Label7_Click);
    connect(Label9, &LinkLabel::clicked, this, &AboutScreen::Label9_Click);
}

void AboutScreen::CommandButton1_Click()
{
    screens.Hide(ScreenId::UserForm3);
    screens.Show(ScreenId::UserForm1);
}

void AboutScreen::Label6_Click()
{
    screens.Hide(ScreenId::UserForm3);
    screens.Show(ScreenId::Form4);
}

void AboutScreen::Label7_Click()
{
    screens.Show(ScreenId::Form1);
}

void AboutScreen::Label9_Click()
{
    screens.Show(ScreenId::Form2);
}

void AboutScreen::CloseRequested()
{
    CommandButton1_Click();
}

} // namespace zelmo
