// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/character_offsets.h"

#include <QAccessibleWidget>
#include <QFont>
#include <QList>

#include <functional>

class QLineEdit;

namespace tolvanir {

// The accessible interface of every line edit of the program, Qt's dialogs'
// included, in place of Qt's own, which differs from it in two things: the
// text's attributes are told as one run over the whole text, and places in
// the text are counted in characters.
//
// Why: Qt 6.4 answers AT-SPI's GetAttributeRun for a line edit with a run
// of no length at the offset asked for. Orca splits what it reads by those
// runs (to find each part's language) and steps one character at a time
// over runs of no length, and so leaves the field's last character out:
// "https://example.org/abc" is heard "https://example.org/ab" on focus, on
// reading the line, after typing or pasting and after the program set the
// text; on a long text it also asks once per character. A line edit has no
// attributes of its own, so one empty run from the start to the end is the
// truth, and it is read whole in one question. Qt 6.4 also counts places in
// UTF-16 units where AT-SPI counts characters, and Orca, reading a line as
// long as it counts it, cut a text with emoji short by one unit for each.
//
// Everything else follows Qt's own: the text (hidden in password modes), the
// cursor and the selection, the boundaries of characters, words and lines,
// and the editing calls. A screen reader asks where each character of a line
// stands, one after the other: the places are measured once for as long as
// the text stays the same.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text; every offset counts characters.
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
    const CharacterOffsets& offsets() const;
    int unitOf(int character) const { return offsets().unitOf(character); }
    int characterOf(int unit) const { return offsets().characterOf(unit); }
    QString inText(int startUnit, int endUnit, const QString& replacement) const;
    QString textAround(const std::function<QString(int, int*, int*)>& find, int offset, int* startOffset,
                       int* endOffset) const;
    const QList<qreal>& unitStarts(const QString& shown) const;
    qreal cursorPlace(int cursorUnit) const;

    // The text counted last, with its characters' places in units.
    mutable QString m_countedText;
    mutable CharacterOffsets m_offsets;
    // The shown text measured last, with its font and where its units start.
    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable QList<qreal> m_starts;
    // The cursor's place last asked of Qt, with what it depends on.
    mutable QString m_cursorText;
    mutable int m_cursorUnit = -1;
    mutable int m_cursorWidth = -1;
    mutable qreal m_cursorX = 0;
};

}  // namespace tolvanir
