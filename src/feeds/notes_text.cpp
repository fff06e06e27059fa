// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/notes_text.h"

#include "feeds/audio_links.h"
#include "feeds/html_attributes.h"
#include "feeds/html_text.h"

#include <QSet>

namespace tolvanir {
namespace {

bool isBlank(char16_t u)
{
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || u == 0xA0 || u == 0x3000
        || u == 0x2002 || u == 0x2003 || u == 0x2009;
}

enum class TagKind { Other, Paragraph, Line, Item, Cell, Link, Skipped };

struct TagRule {
    const char* name;
    TagKind kind;
};

// How a tag shapes the text. Skipped elements are left out with their
// contents.
TagKind kindOfTag(QStringView name)
{
    static const TagRule rules[] = {
        {"p", TagKind::Paragraph},       {"div", TagKind::Paragraph},    {"h1", TagKind::Paragraph},
        {"h2", TagKind::Paragraph},      {"h3", TagKind::Paragraph},     {"h4", TagKind::Paragraph},
        {"h5", TagKind::Paragraph},      {"h6", TagKind::Paragraph},     {"blockquote", TagKind::Paragraph},
        {"ul", TagKind::Paragraph},      {"ol", TagKind::Paragraph},     {"dl", TagKind::Paragraph},
        {"table", TagKind::Paragraph},   {"section", TagKind::Paragraph}, {"article", TagKind::Paragraph},
        {"header", TagKind::Paragraph},  {"footer", TagKind::Paragraph}, {"pre", TagKind::Paragraph},
        {"hr", TagKind::Paragraph},      {"figure", TagKind::Paragraph}, {"address", TagKind::Paragraph},
        {"main", TagKind::Paragraph},    {"aside", TagKind::Paragraph},  {"nav", TagKind::Paragraph},
        {"br", TagKind::Line},           {"tr", TagKind::Line},          {"dt", TagKind::Line},
        {"dd", TagKind::Line},           {"figcaption", TagKind::Line},  {"li", TagKind::Item},
        {"td", TagKind::Cell},           {"th", TagKind::Cell},          {"a", TagKind::Link},
        {"script", TagKind::Skipped},    {"style", TagKind::Skipped},    {"head", TagKind::Skipped},
        {"title", TagKind::Skipped},     {"template", TagKind::Skipped}, {"noscript", TagKind::Skipped},
        {"iframe", TagKind::Skipped},    {"object", TagKind::Skipped},   {"svg", TagKind::Skipped},
        {"math", TagKind::Skipped},      {"textarea", TagKind::Skipped}, {"select", TagKind::Skipped},
        {"audio", TagKind::Skipped},     {"video", TagKind::Skipped},
    };
    for (const TagRule& rule : rules) {
        if (isTagName(name, QLatin1String(rule.name)))
            return rule.kind;
    }
    return TagKind::Other;
}

bool isNameStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return isNameStart(c) || (u >= u'0' && u <= u'9') || u == u'-' || u == u':';
}

// Gathers the text: blanks and breaks are held back until the next visible
// character, so that no line begins or ends with a blank and no more than
// one empty line ever stands between paragraphs.
class NotesWriter {
public:
    explicit NotesWriter(qsizetype room = 0) { m_text.reserve(std::min(room, kLongestNotes)); }

    bool isFull() const { return m_full; }

    void blank() { m_blank = true; }
    void breakLine(int breaks) { m_breaks = std::max(m_breaks, breaks); }
    void bullet()
    {
        breakLine(1);
        m_bullet = true;
    }

    void text(QStringView text)
    {
        for (const QChar c : text) {
            if (m_full)
                return;
            const char16_t u = c.unicode();
            if (isBlank(u))
                m_blank = true;
            else if (!isHiddenCharacter(u))
                visible(c);
        }
    }

    // Plain text: its own line breaks count, one as a line, more as a paragraph.
    void plainText(QStringView text)
    {
        qsizetype i = 0;
        while (i < text.size() && !m_full) {
            if (text[i] != u'\n' && text[i] != u'\r') {
                qsizetype end = i;
                while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
                    ++end;
                this->text(text.mid(i, end - i));
                i = end;
                continue;
            }
            int lines = 0;
            while (i < text.size() && isBlank(text[i].unicode())) {
                if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
                    ++lines;
                ++i;
            }
            breakLine(lines > 1 ? 2 : 1);
        }
    }

    QString finish()
    {
        if (m_full) {
            m_text += QStringLiteral("\n\n");
            m_text += notesCutText();
        }
        m_text.squeeze();
        return std::move(m_text);
    }

private:
    void visible(QChar c)
    {
        if (!m_text.isEmpty()) {
            if (m_breaks > 0)
                m_text += m_breaks > 1 ? QStringLiteral("\n\n") : QStringLiteral("\n");
            else if (m_blank && !m_bullet)
                m_text += u' ';
        }
        if (m_bullet)
            m_text += QStringLiteral("・");
        m_breaks = 0;
        m_blank = false;
        m_bullet = false;
        m_text += c;
        if (m_text.size() >= kLongestNotes)
            cut();
    }

    // Cut at the last line's end when one is near, never inside a pair of
    // surrogates.
    void cut()
    {
        const qsizetype lineEnd = m_text.lastIndexOf(u'\n');
        if (lineEnd > kLongestNotes - 4096)
            m_text.truncate(lineEnd);
        else if (m_text.back().isHighSurrogate())
            m_text.chop(1);
        while (!m_text.isEmpty() && m_text.back() == u'\n')
            m_text.chop(1);
        m_full = true;
    }

    QString m_text;
    int m_breaks = 0;
    bool m_blank = false;
    bool m_bullet = false;
    bool m_full = false;
};

class NotesReader {
public:
    NotesReader(QStringView html, const QUrl& base) : m_html(html), m_base(base), m_writer(html.size() / 2) {}

    NotesText read()
    {
        const qsizetype size = m_html.size();
        while (m_pos < size && !m_writer.isFull()) {
            const qsizetype open = m_html.indexOf(u'<', m_pos);
            const qsizetype textEnd = open < 0 ? size : open;
            if (textEnd > m_pos)
                m_writer.text(decodeHtmlEntities(m_html.mid(m_pos, textEnd - m_pos)));
            if (open < 0)
                break;
            m_pos = open;
            readMarkup();
        }
        return NotesText{m_writer.finish(), std::move(m_links)};
    }

private:
    // At a "<": a tag, a comment or a declaration is stepped over; any
    // other "<" is text.
    void readMarkup()
    {
        const qsizetype size = m_html.size();
        const qsizetype after = m_pos + 1;
        if (after < size && m_html[after] == u'!') {
            skipPast(m_html.sliced(after).startsWith(u"!--") ? u"-->" : u">");
            return;
        }
        if (after < size && m_html[after] == u'?') {
            skipPast(u">");
            return;
        }
        const bool closing = after < size && m_html[after] == u'/';
        const qsizetype nameStart = closing ? after + 1 : after;
        if (nameStart >= size || !isNameStart(m_html[nameStart])) {
            m_writer.text(u"<");
            m_pos = after;
            return;
        }
        qsizetype nameEnd = nameStart;
        while (nameEnd < size && isNameCharacter(m_html[nameEnd]))
            ++nameEnd;
        const QStringView name = m_html.sliced(nameStart, nameEnd - nameStart);
        const qsizetype tagEnd = endOfTag(nameEnd);
        const TagKind kind = kindOfTag(name);
        if (kind == TagKind::Link && !closing)
            keepLink(m_html.sliced(m_pos, tagEnd - m_pos));
        m_pos = tagEnd;
        shape(kind, closing);
        if (kind == TagKind::Skipped && !closing)
            skipContents(name);
    }

    void shape(TagKind kind, bool closing)
    {
        switch (kind) {
        case TagKind::Paragraph:
            m_writer.breakLine(2);
            break;
        case TagKind::Line:
            m_writer.breakLine(1);
            break;
        case TagKind::Item:
            if (closing)
                m_writer.breakLine(1);
            else
                m_writer.bullet();
            break;
        case TagKind::Cell:
            m_writer.blank();
            break;
        case TagKind::Skipped:
            m_writer.blank();
            break;
        case TagKind::Other:
        case TagKind::Link:
            break;
        }
    }

    // Past the ">" that ends a tag, outside quoted values; the end of the
    // text for a tag cut off.
    qsizetype endOfTag(qsizetype from) const
    {
        const qsizetype size = m_html.size();
        const qsizetype close = m_html.indexOf(u'>', from);
        if (close < 0)
            return size;
        const QStringView inside = m_html.sliced(from, close - from);
        if (inside.count(u'"') % 2 == 0 && inside.count(u'\'') % 2 == 0)
            return close + 1;
        QChar quote;
        for (qsizetype i = from; i < size; ++i) {
            const QChar c = m_html[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if ((c == u'"' || c == u'\'') && (m_html[i - 1] == u'=' || m_html[i - 1].isSpace())) {
                quote = c;
            } else if (c == u'>') {
                return i + 1;
            }
        }
        return size;
    }

    void keepLink(QStringView tagText)
    {
        if (m_links.size() >= kMostNoteLinks)
            return;
        HtmlTagScanner scanner(tagText);
        HtmlTag tag;
        if (!scanner.next(tag))
            return;
        const QString href = tag.attribute(QStringLiteral("href")).trimmed();
        if (href.isEmpty() || href.size() > 4096)
            return;
        const QUrl url = m_base.resolved(QUrl(href));
        if (!isWebAddress(url))
            return;
        const QString address = url.toString(QUrl::FullyEncoded);
        if (m_seenLinks.contains(address))
            return;
        m_seenLinks.insert(address);
        m_links.append(address);
    }

    void skipContents(QStringView name)
    {
        const QString end = QStringLiteral("</") + name.toString();
        qsizetype at = m_pos;
        while (true) {
            at = m_html.indexOf(end, at, Qt::CaseInsensitive);
            if (at < 0) {
                m_pos = m_html.size();
                return;
            }
            const qsizetype after = at + end.size();
            if (after >= m_html.size() || !isNameCharacter(m_html[after])) {
                m_pos = endOfTag(after);
                return;
            }
            at = after;
        }
    }

    void skipPast(QStringView marker)
    {
        const qsizetype end = m_html.indexOf(marker, m_pos + 1);
        m_pos = end < 0 ? m_html.size() : end + marker.size();
    }

    QStringView m_html;
    QUrl m_base;
    qsizetype m_pos = 0;
    NotesWriter m_writer;
    QStringList m_links;
    QSet<QString> m_seenLinks;
};

// Whether the text holds anything that looks like a tag.
bool looksLikeHtml(QStringView text)
{
    qsizetype at = text.indexOf(u'<');
    while (at >= 0 && at + 1 < text.size()) {
        const QChar next = text[at + 1];
        if (isNameStart(next) || next == u'/' || next == u'!')
            return true;
        at = text.indexOf(u'<', at + 1);
    }
    return false;
}

}  // namespace

QString notesCutText()
{
    return QStringLiteral("（長すぎるため、ここから先は省略しました）");
}

bool isHiddenCharacter(char32_t c)
{
    if (c == u'\n')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString oneLineText(QStringView text)
{
    NotesWriter writer;
    writer.text(text);  // a line break is a blank there
    return writer.finish();
}

NotesText notesOfHtml(QStringView html, const QUrl& base)
{
    if (looksLikeHtml(html))
        return NotesReader(html, base).read();
    NotesWriter writer(html.size());
    writer.plainText(html);
    return NotesText{writer.finish(), {}};
}

}  // namespace tolvanir
