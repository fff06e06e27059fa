// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_line_edit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <functional>

namespace tolvanir {

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleLineEdit::edit() const
{
    return static_cast<QLineEdit*>(object());
}

bool AccessibleLineEdit::textHidden() const
{
    return edit()->echoMode() != QLineEdit::Normal;
}

QString AccessibleLineEdit::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Value) {
        if (!textHidden())
            text = edit()->text();
        else if (edit()->echoMode() != QLineEdit::NoEcho)
            text = QString(edit()->text().size(), QLatin1Char('*'));
    }
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = edit()->placeholderText();
    return text;
}

void AccessibleLineEdit::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString checked = text;
    int position = 0;
    if (edit()->validator() && edit()->validator()->validate(checked, position) != QValidator::Acceptable)
        return;
    edit()->setText(checked);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = edit()->isReadOnly();
    state.passwordEdit = textHidden();
    state.selectableText = true;
    return state;
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// ---- places counted in characters ----

const CharacterOffsets& AccessibleLineEdit::offsets() const
{
    const QString text = edit()->text();
    // A text still shared with the one counted is that text.
    if (text.constData() != m_countedText.constData() && text != m_countedText) {
        m_countedText = text;
        m_offsets = CharacterOffsets(text);
    }
    return m_offsets;
}

// The text with its units from `startUnit` to `endUnit` replaced.
QString AccessibleLineEdit::inText(int startUnit, int endUnit, const QString& replacement) const
{
    return edit()->text().replace(startUnit, std::max(0, endUnit - startUnit), replacement);
}

// ---- the text ----

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = characterOf(edit()->selectionStart());
    *endOffset = characterOf(edit()->selectionEnd());
}

int AccessibleLineEdit::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int start = unitOf(startOffset);
    edit()->setSelection(start, unitOf(endOffset) - start);
}

int AccessibleLineEdit::cursorPosition() const
{
    return characterOf(edit()->cursorPosition());
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    edit()->setCursorPosition(unitOf(position));
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset || textHidden())
        return QString();
    const int start = unitOf(startOffset);
    return edit()->text().mid(start, unitOf(endOffset) - start);
}

// Qt finds the boundaries in the whole text, in units; the places asked for
// and told are characters. A hidden text tells none; -2 stands for the
// cursor's place, -1 for the end.
QString AccessibleLineEdit::textAround(const std::function<QString(int, int*, int*)>& find, int offset,
                                       int* startOffset, int* endOffset) const
{
    if (textHidden()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    int unit = offset;
    if (offset == -2)
        unit = edit()->cursorPosition();
    else if (offset > characterCount())
        unit = int(edit()->text().size()) + 1;  // past the end: nothing there
    else if (offset >= 0)
        unit = unitOf(offset);
    const QString found = find(unit, startOffset, endOffset);
    if (*startOffset >= 0)
        *startOffset = characterOf(*startOffset);
    if (*endOffset >= 0)
        *endOffset = characterOf(*endOffset);
    return found;
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    return textAround(
        [this, boundaryType](int unit, int* start, int* end) {
            return QAccessibleTextInterface::textBeforeOffset(unit, boundaryType, start, end);
        },
        offset, startOffset, endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    return textAround(
        [this, boundaryType](int unit, int* start, int* end) {
            return QAccessibleTextInterface::textAfterOffset(unit, boundaryType, start, end);
        },
        offset, startOffset, endOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    return textAround(
        [this, boundaryType](int unit, int* start, int* end) {
            return QAccessibleTextInterface::textAtOffset(unit, boundaryType, start, end);
        },
        offset, startOffset, endOffset);
}

int AccessibleLineEdit::characterCount() const
{
    return offsets().count();
}

// Measured from the cursor, whose place Qt tells (the text may be scrolled
// sideways in the box), by the widths of the characters between.
QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QString shown = edit()->displayText();
    if (offset < 0 || offset >= characterCount())
        return QRect();
    const int unit = unitOf(offset);
    if (unit >= shown.size())
        return QRect();
    const QList<qreal>& starts = unitStarts(shown);
    const int cursor = qBound(0, edit()->cursorPosition(), int(shown.size()));
    qsizetype next = unit + 1;
    while (next < shown.size() && starts[next] == starts[unit])
        ++next;
    const QFontMetrics metrics(edit()->font());
    const int y = edit()->textMargins().top() + (edit()->height() - metrics.height()) / 2;
    const QRect local(qRound(cursorPlace(cursor) + starts[unit] - starts[cursor]), y,
                      qRound(starts[next] - starts[unit]), metrics.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

// Where the cursor stands in the field. Asked of Qt once per text, cursor
// position and width of the field (the text scrolls only as these change):
// Qt measures the text up to the cursor to tell it.
qreal AccessibleLineEdit::cursorPlace(int cursorUnit) const
{
    const int width = edit()->width();
    if (m_cursorUnit != cursorUnit || m_cursorWidth != width || m_cursorText.constData() != m_measuredText.constData()) {
        m_cursorUnit = cursorUnit;
        m_cursorWidth = width;
        m_cursorText = m_measuredText;
        m_cursorX = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    }
    return m_cursorX;
}

// Where each unit of the shown text starts, from the text's start, and at
// the end its whole width: a cluster (a letter with its marks, an emoji) at
// a time, each as wide as the font makes it alone. Close enough to point at
// a character: kerning between clusters is left out, and a right-to-left
// run is measured as if it ran left to right.
const QList<qreal>& AccessibleLineEdit::unitStarts(const QString& shown) const
{
    const QFont font = edit()->font();
    // A text still shared with the one measured is that text.
    const bool sameText = shown.constData() == m_measuredText.constData() || shown == m_measuredText;
    if (sameText && font == m_measuredFont && m_starts.size() == shown.size() + 1)
        return m_starts;
    m_measuredText = shown;
    m_measuredFont = font;
    m_starts = QList<qreal>(shown.size() + 1, 0.0);
    const QFontMetricsF metrics(font);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, shown);
    qreal x = 0;
    for (qsizetype start = 0; start < shown.size();) {
        const qsizetype end = std::max(clusters.toNextBoundary(), start + 1);
        for (qsizetype i = start; i < end; ++i)
            m_starts[i] = x;
        x += end - start == 1 ? metrics.horizontalAdvance(shown.at(start))
                              : metrics.horizontalAdvance(shown.mid(start, end - start));
        start = end;
    }
    m_starts[shown.size()] = x;
    return m_starts;
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const
{
    return characterOf(edit()->cursorPositionAt(edit()->mapFromGlobal(point)));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    edit()->setCursorPosition(unitOf(endIndex));
    edit()->setCursorPosition(unitOf(startIndex));
}

// One run, with no attributes, over the whole text.
QString AccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

// ---- editing ----

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    edit()->setText(inText(unitOf(startOffset), unitOf(endOffset), QString()));
}

void AccessibleLineEdit::insertText(int offset, const QString& text)
{
    const int unit = unitOf(offset);
    edit()->setText(inText(unit, unit, text));
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit()->setText(inText(unitOf(startOffset), unitOf(endOffset), text));
}

}  // namespace tolvanir
