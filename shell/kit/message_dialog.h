// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <memory>

#include <QDialog>
#include <QMargins>
#include <QPixmap>

#include "engine/seams.h"

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSpacerItem;

namespace zelmo {

// A message with an optional information icon and one OK button, that keeps
// within the free area of its screen. The toolkit's own box grows as tall as
// its text needs, which with a large system font puts the OK button below the
// screen's edge. This one grows wider instead, and where even the screen's
// width is not enough, its text scrolls.
class MessageDialog final : public QDialog {
    Q_OBJECT
public:
    // The title is the window's.
    MessageDialog(const QString& text, MessageIcon icon, QWidget* parent);

    QString text() const;
    MessageIcon icon() const { return iconKind; }
    // The icon as drawn; null where the box has none.
    QPixmap iconPixmap() const;
    QDialogButtonBox* buttons() const { return buttonBox; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showIcon();
    QSize sizeWithText(int width);
    void fit();
    void scrollText(bool scrolled);
    void place();
    void refit();

    MessageIcon iconKind;
    QHBoxLayout* row = nullptr;
    QSpacerItem* buttonGap = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* textLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QScrollArea* scroller = nullptr;
    QMargins fittedFrame;
};

// The box itself, not yet shown.
std::unique_ptr<MessageDialog> makeMessageBox(std::string_view text, std::string_view title, MessageIcon icon, QWidget* parent);

// The modal box with one OK button, over whichever window is active.
class QtMessageService final : public MessageService {
public:
    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
};

} // namespace zelmo
