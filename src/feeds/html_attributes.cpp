// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/html_attributes.h"

#include "feeds/html_text.h"

namespace tolvanir {
namespace {

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_'
            || u == u':' || u == u'.';
    return c.isLetterOrNumber();
}

}  // namespace

QString HtmlTag::attribute(const QString& wanted) const
{
    for (const auto& [name, value] : attributes) {
        if (name == wanted)
            return value;
    }
    return {};
}

void HtmlTagScanner::skipPast(QStringView marker)
{
    const qsizetype end = m_html.indexOf(marker, m_pos, Qt::CaseInsensitive);
    m_pos = end < 0 ? m_html.size() : end + marker.size();
}

bool isTagName(QStringView name, QLatin1String lower)
{
    if (name.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != char16_t(lower[i].unicode()))
            return false;
    }
    return true;
}

// Steps over the rest of a tag whose attributes are not needed: up to its
// ">" outside quoted values. Most tags hold no ">" inside a value: when the
// first ">" has an even number of each quote before it, it is the end.
void HtmlTagScanner::skipAttributes()
{
    const qsizetype close = m_html.indexOf(u'>', m_pos);
    if (close < 0) {
        m_pos = m_html.size();
        return;
    }
    const QStringView inside = m_html.mid(m_pos, close - m_pos);
    if (inside.count(u'"') % 2 == 0 && inside.count(u'\'') % 2 == 0) {
        m_pos = close + 1;
        return;
    }
    QChar quote;
    for (; m_pos < m_html.size(); ++m_pos) {
        const QChar c = m_html[m_pos];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            if (m_html[m_pos - 1] == u'=' || m_html[m_pos - 1].isSpace())
                quote = c;
        } else if (c == u'>') {
            ++m_pos;
            return;
        }
    }
}

bool HtmlTagScanner::next(HtmlTag& tag)
{
    const qsizetype size = m_html.size();
    while (m_pos < size) {
        const qsizetype open = m_html.indexOf(u'<', m_pos);
        if (open < 0) {
            m_pos = size;
            return false;
        }
        m_pos = open + 1;
        if (m_pos < size && m_html[m_pos] == u'!' && m_html.sliced(m_pos).startsWith(u"!--")) {
            skipPast(u"-->");
            continue;
        }
        const bool closing = m_pos < size && m_html[m_pos] == u'/';
        if (closing)
            ++m_pos;
        if (!m_firstLetters.isEmpty() && (m_pos >= size || !startsWanted(m_html[m_pos])))
            continue;
        const qsizetype nameStart = m_pos;
        while (m_pos < size && isNameCharacter(m_html[m_pos]))
            ++m_pos;
        if (m_pos == nameStart || !m_html[nameStart].isLetter())
            continue;  // "<" as text, "<!DOCTYPE", "<?xml"
        const QStringView name = m_html.sliced(nameStart, m_pos - nameStart);
        const bool give = isWanted(name, closing, open);
        if (give) {
            tag.closing = closing;
            tag.name = name.toString().toLower();
            tag.attributes.clear();
            if (closing)
                skipAttributes();
            else
                readAttributes(tag);
        }
        if (!closing)
            skipRawText(name);
        if (give)
            return true;
    }
    return false;
}

bool HtmlTagScanner::startsWanted(QChar first) const
{
    for (const QChar letter : m_firstLetters) {
        if (letter == first)
            return true;
    }
    return false;
}

// Asks the filter about the tag whose name was just read; where it is
// wanted, the position is left after its name for its attributes.
bool HtmlTagScanner::isWanted(QStringView name, bool closing, qsizetype open)
{
    if (!m_filter)
        return true;
    if (closing)  // a closing tag has no attributes: its name is all there is
        return m_filter(name, m_html.sliced(open, m_pos - open));
    // Not wanted by its name alone: its attributes are stepped over by the
    // search for the next "<".
    if (!m_filter(name, QStringView()))
        return false;
    const qsizetype afterName = m_pos;
    skipAttributes();
    const bool wanted = m_filter(name, m_html.sliced(open, m_pos - open));
    if (wanted)
        m_pos = afterName;
    return wanted;
}

// The text of a script or style element is not HTML: it is stepped over.
void HtmlTagScanner::skipRawText(QStringView name)
{
    if (isTagName(name, QLatin1String("script")))
        skipPast(u"</script");
    else if (isTagName(name, QLatin1String("style")))
        skipPast(u"</style");
}

void HtmlTagScanner::readAttributes(HtmlTag& tag)
{
    const qsizetype size = m_html.size();
    while (m_pos < size) {
        while (m_pos < size && (m_html[m_pos].isSpace() || m_html[m_pos] == u'/'))
            ++m_pos;
        if (m_pos >= size)
            return;
        if (m_html[m_pos] == u'>') {
            ++m_pos;
            return;
        }
        const qsizetype nameStart = m_pos;
        while (m_pos < size && !m_html[m_pos].isSpace() && m_html[m_pos] != u'=' && m_html[m_pos] != u'>'
               && m_html[m_pos] != u'/')
            ++m_pos;
        QString name = m_html.mid(nameStart, m_pos - nameStart).toString().toLower();
        if (m_pos == nameStart)
            ++m_pos;  // a stray "=": step over it
        while (m_pos < size && m_html[m_pos].isSpace())
            ++m_pos;
        QString value;
        if (m_pos < size && m_html[m_pos] == u'=') {
            ++m_pos;
            while (m_pos < size && m_html[m_pos].isSpace())
                ++m_pos;
            if (m_pos < size && (m_html[m_pos] == u'"' || m_html[m_pos] == u'\'')) {
                const QChar quote = m_html[m_pos];
                const qsizetype close = m_html.indexOf(quote, m_pos + 1);
                const qsizetype end = close < 0 ? size : close;
                value = decodeHtmlEntities(m_html.mid(m_pos + 1, end - m_pos - 1));
                m_pos = close < 0 ? size : close + 1;
            } else {
                const qsizetype start = m_pos;
                while (m_pos < size && !m_html[m_pos].isSpace() && m_html[m_pos] != u'>')
                    ++m_pos;
                value = decodeHtmlEntities(m_html.mid(start, m_pos - start));
            }
        }
        if (!name.isEmpty())
            tag.attributes.append({std::move(name), std::move(value)});
    }
}

}  // namespace tolvanir
