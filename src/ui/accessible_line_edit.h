// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace tolvanir {

// The accessible interface of every line edit of the program, Qt's dialogs'
// included, in place of Qt's own, which differs from it in one thing: the
// text's attributes are told as one run over the whole text.
//
// Why: Qt 6.4 answers AT-SPI's GetAttributeRun for a line edit with a run
// of no length at the offset asked for. Orca splits what it reads by those
// runs (to find each part's language) and steps one character at a time
// over runs of no length, and so leaves the field's last character out:
// "https://example.org/abc" is heard "https://example.org/ab" on focus, on
// reading the line, after typing or pasting and after the program set the
// text; on a long text it also asks once per character. A line edit has no
// attributes of its own, so one empty run from the start to the end is the
// truth, and it is read whole in one question.
//
// Everything else follows Qt's own: the text (hidden in password modes), the
// cursor and the selection, the boundaries of characters, words and lines,
// and the editing calls; character positions are measured on the text as
// shown.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Editing.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* edit() const;
    bool textHidden() const;
};

}  // namespace tolvanir
