// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/text_box.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "shell/kit/accessible_roles.h"

namespace zelmo {
namespace {

// Presents a text box to screen readers as one editable run of plain text. A reader obtains the
// text and editing interfaces through interface_cast, then asks by character offset, and each
// answer is taken from the box at that moment, with nothing cached here. What is read out comes
// from the box's spoken form, while counts, selection, cursor and edits use its real text, so the
// two must match character for character. Deleting and inserting both end in replaceText, which
// leaves a read-only box untouched.
class TextBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each interface is a separate base class at its own address, and the caller gets a bare
        // void pointer, so the cast to the exact base must come first.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? box()->spokenText() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text: one run of no attributes over all of it.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so any other index, or no selection, reports the
        // empty range 0 to 0.
        if (index == 0 && box()->hasSelectedText()) {
            *startOffset = int(box()->selectionStart());
            *endOffset = int(box()->selectionEnd());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    // The interface gives an end offset but QLineEdit wants a length: 2 to 5 becomes start 2,
    // length 3.
    void setSelection(int, int startOffset, int endOffset) override { box()->setSelection(startOffset, endOffset - startOffset); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // The end offset is exclusive: 1 to 4 of "abcdef" gives "bcd".
    QString text(int startOffset, int endOffset) const override { return box()->spokenText().mid(startOffset, endOffset - startOffset); }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The box answers in its own coordinates, while accessibility clients expect screen
        // coordinates; offsetAtPoint converts the other way.
        const QRect area = box()->characterArea(offset);
        return {box()->mapToGlobal(area.topLeft()), area.size()};
    }
    int offsetAtPoint(const QPoint& point) const override { return box()->cursorPositionAt(box()->mapFromGlobal(point)); }
    // QLineEdit scrolls to keep its cursor in view, so moving the cursor brings the text into
    // sight; the end index is not used.
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // The change is made on a copy of the text and set whole: replacing 1 to 3 of "abcd" with
        // "X" gives "aXd". Being a setText, it moves the cursor to the end, drops the selection
        // and undo history, and emits textChanged but not textEdited.
        if (!box()->isReadOnly())
            box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
};

} // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    describeToScreenReaders<TextBoxAccessible, TextBox>();
}

// Measured from the cursor, which the box places; its text stands in one font.
QRect TextBox::characterArea(int offset) const
{
    const QFontMetrics metrics = fontMetrics();
    const QRect cursor = cursorRect();
    // The cursor's place already includes any scrolling, so only the difference in text widths is
    // added. With characters 8 pixels wide, the cursor at position 5 and x 50, offset 2 lies at 50
    // + 16 - 40 = 26.
    const int x = cursor.center().x() + metrics.horizontalAdvance(text().left(offset))
        - metrics.horizontalAdvance(text().left(cursorPosition()));
    // The offset just past the last character has no glyph to measure, so it gets a width of one
    // pixel rather than an out-of-range read.
    const int width = offset < text().size() ? metrics.horizontalAdvance(text().at(offset)) : 1;
    return {x, cursor.top(), width, cursor.height()};
}

} // namespace zelmo
