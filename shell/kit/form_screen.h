// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <optional>

#include <QIcon>
#include <QWidget>

#include "shell/screen.h"
#include "shell/screen_id.h"

namespace zelmo {

// CloseOnly: a title bar with the caption and a close button, no minimise, no maximise.
enum class TitleButtons { Standard, CloseOnly };

// The look of a form screen's window. A null position centres it on the screen.
struct FormLook {
    ScreenId id;
    QString caption;
    QSize clientSize;
    std::optional<QPoint> position;
    QColor background;
    QIcon icon;
    TitleButtons buttons = TitleButtons::Standard;
};

// Where a window's client area goes: at the wanted corner, counted from the
// screen's top-left corner, moved only as far as it takes to keep the window
// in the screen's free area; centred there when no corner is wanted.
QPoint PlaceOnScreen(const std::optional<QPoint>& wanted, QSize size, const QRect& screen, const QRect& area);

// A fixed-size form screen: created hidden, shown and hidden by the manager,
// never closed by the program. A close request from the title bar takes the
// screen's own way back instead.
class FormScreen : public QWidget, public Screen {
    Q_OBJECT
public:
    explicit FormScreen(const FormLook& look);

    void ShowScreen() override;
    void HideScreen() override;
    bool IsScreenVisible() const override;
    QWidget* Window() override { return this; }

protected:
    // Call once the controls exist. After the first frame, so that the window
    // does not wait for their pictures, the bare surface takes the screen
    // cursor, links the link cursor and every other control the standard one.
    void FinishControls();
    virtual void CloseRequested() = 0;
    void closeEvent(QCloseEvent* event) override;

private:
    void UseCursors();
};

} // namespace zelmo
