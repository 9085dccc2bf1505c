// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "screens/about_screen.h"

#include "shell/kit/appearance.h"
#include "shell/kit/controls.h"
#include "shell/screen_manager.h"
#include "shell/settings.h"
#include "shell/style/readable_colour.h"

namespace zelmo {
namespace {

// Builds the authors' window from fixed rectangles and routes its button and links to other
// screens through the ScreenManager. The constructor creates the controls and connects each
// clickable one to its own slot. Ok and the mail link replace this screen with another, while the
// two site links open theirs and leave it showing.
const QColor kPink(0xFF, 0x80, 0x80);
const QColor kLinkRed(0xC0, 0, 0);

} // namespace

AboutScreen::AboutScreen(ScreenManager& screens)
    : FormScreen({ScreenId::About, QStringLiteral(" Авторы"), {187, 215}, QPoint(308, 208), kPink, sunIcon(), TitleButtons::CloseOnly}), screens(screens)
{
    // The highlight colour comes from the palette and can be anything, so it is matched to kPink,
    // the background of the labels that use it.
    const QColor highlight = readableOn(palette().color(QPalette::Highlight), kPink);
    const QFont times = formFont(QStringLiteral("Times New Roman"), 11.25);
    const QFont tahoma = formFont(QStringLiteral("Tahoma"), 9);

    okButton = makeButton(this, {"CommandButton1", {64, 168, 64, 30}, QStringLiteral("Ok"),
                                 formFont(QStringLiteral("Tahoma"), 9, QFont::Bold), QColor(0x40, 0, 0), QColor(0xFF, 0xC0, 0xC0)});
    makeLabel(this, {"Label1", {16, 16, 160, 32}, QStringLiteral("Авторы:"), formFont(QStringLiteral("Comic Sans MS"), 18),
                               QColor(0x80, 0, 0), kPink}, Qt::AlignHCenter);
    makeLabel(this, {"Label3", {8, 56, 160, 24}, QString::fromUtf8(settings::AuthorsText), times, highlight, kPink}, Qt::AlignHCenter);
    makeLabel(this, {"Label4", {8, 80, 56, 24}, QStringLiteral("E-mail:"), times, highlight, kPink});
    makeLabel(this, {"Label5", {8, 104, 120, 24}, QStringLiteral("Посетите сайты:   "), times, highlight, kPink});
    // The three links and the button are kept in members because the connections below need them;
    // the plain labels are not.
    mailLink = makeLinkLabel(this, {"Label6", {56, 80, 120, 24}, QString::fromUtf8(settings::MailText), tahoma, kLinkRed, kPink});
    site1Link = makeLinkLabel(this, {"Label7", {32, 120, 120, 24}, QString::fromUtf8(settings::Site1LinkText), tahoma, kLinkRed, kPink});
    makeLabel(this, {"Label8", {24, 128, 8, 16}, QStringLiteral("и"), tahoma, highlight, kPink});
    site2Link = makeLinkLabel(this, {"Label9", {32, 144, 144, 24}, QString::fromUtf8(settings::Site2LinkText), tahoma, kLinkRed, kPink});
    // The link texts come from the settings, so these descriptions tell a screen reader what a
    // click does.
    mailLink->setAccessibleDescription(QStringLiteral("Написать письмо авторам"));
    site1Link->setAccessibleDescription(QStringLiteral("Открыть сайт"));
    site2Link->setAccessibleDescription(QStringLiteral("Открыть сайт"));
    finishControls();

    connect(okButton, &QPushButton::clicked, this, &AboutScreen::okClicked);
    connect(mailLink, &LinkLabel::clicked, this, &AboutScreen::mailLinkClicked);
    connect(site1Link, &LinkLabel::clicked, this, &AboutScreen::site1LinkClicked);
    connect(site2Link, &LinkLabel::clicked, this, &AboutScreen::site2LinkClicked);
}

void AboutScreen::okClicked()
{
    screens.hide(ScreenId::About);
    screens.show(ScreenId::MainMenu);
}

// The mail screen takes this one's place, so it is hidden first.
void AboutScreen::mailLinkClicked()
{
    screens.hide(ScreenId::About);
    screens.show(ScreenId::Mail);
}

// There is no hide here: the authors' screen stays up, and the other site can still be opened from
// it.
void AboutScreen::site1LinkClicked()
{
    screens.show(ScreenId::Site1);
}

void AboutScreen::site2LinkClicked()
{
    screens.show(ScreenId::Site2);
}

// Closing the window has to go the way of Ok, because okClicked is what brings the main menu back.
void AboutScreen::closeRequested()
{
    okClicked();
}

} // namespace zelmo
