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
// ">" outside quoted values.
void HtmlTagScanner::skipAttributes()
{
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
    while (m_pos < m_html.size()) {
        const qsizetype open = m_html.indexOf(u'<', m_pos);
        if (open < 0) {
            m_pos = m_html.size();
            return false;
        }
        m_pos = open + 1;
        if (m_html.mid(m_pos).startsWith(u"!--")) {
            skipPast(u"-->");
            continue;
        }
        tag = HtmlTag();
        if (m_pos < m_html.size() && m_html[m_pos] == u'/') {
            tag.closing = true;
            ++m_pos;
        }
        const qsizetype nameStart = m_pos;
        while (m_pos < m_html.size() && isNameCharacter(m_html[m_pos]))
            ++m_pos;
        if (m_pos == nameStart || !m_html[nameStart].isLetter())
            continue;  // "<" as text, "<!DOCTYPE", "<?xml"
        const QStringView name = m_html.mid(nameStart, m_pos - nameStart);
        const bool script = isTagName(name, QLatin1String("script"));
        const bool style = isTagName(name, QLatin1String("style"));
        bool give = true;
        if (m_filter) {
            const qsizetype afterName = m_pos;
            skipAttributes();
            give = m_filter(name, m_html.mid(open, m_pos - open));
            if (give)
                m_pos = afterName;
        }
        if (give) {
            tag.name = name.toString().toLower();
            readAttributes(tag);
        }
        if (!tag.closing && (script || style))
            skipPast(script ? QStringView(u"</script") : QStringView(u"</style"));
        if (give)
            return true;
    }
    return false;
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
