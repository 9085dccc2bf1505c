// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QPointer>
#include <QRadioButton>

namespace zelmo {

// An option button whose screen keeps the choice exclusive by itself. Qt's own
// exclusive group would keep only the selected option in the tab chain; these
// are each a tab stop. A click or Space selects it and never clears it. The
// arrow keys go round the option buttons of the same container, as in every
// desktop's group: Up and Left to the previous one, Down and Right to the
// next, each selected on the way as a click selects it.
class OptionButton final : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& text, QWidget* parent);

    // The text that heads the group of options, which screen readers say as its label.
    void setGroupHeading(QWidget* label);
    QWidget* groupHeading() const;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> heading;
};

} // namespace zelmo
