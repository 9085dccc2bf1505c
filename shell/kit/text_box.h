// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QLineEdit>

namespace zelmo {

// A single-line text box. Screen readers read it through an interface of its
// own: Qt's gives its characters text runs that end where they begin, and a
// screen reader that reads the line run by run drops the last character.
class TextBox final : public QLineEdit {
    Q_OBJECT
public:
    TextBox(const QString& text, QWidget* parent);

    // Where the character at `offset` stands in the box.
    QRect characterArea(int offset) const;

    // What screen readers say for the box's text; by default the text itself.
    // The form must keep each character's place, so that offsets still match.
    using SpokenForm = QString (*)(const QString& text);
    void setSpokenForm(SpokenForm form) { spokenForm = form; }
    QString spokenText() const { return spokenForm ? spokenForm(text()) : text(); }

private:
    SpokenForm spokenForm = nullptr;
};

} // namespace zelmo
