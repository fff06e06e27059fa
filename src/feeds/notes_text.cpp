// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/notes_text.h"

#include "feeds/audio_links.h"
#include "feeds/html_attributes.h"
#include "feeds/html_text.h"

#include <QHash>
#include <QSet>

#include <array>
#include <vector>

namespace tolvanir {
namespace {

// A character that is neither blank nor hidden, decided at once for the
// common ones.
inline bool isPlain(char16_t u)
{
    // Printable ASCII from '!' to '~' is plain. This lets text() grow a run without asking isBlank
    // and isHiddenCharacter about each character.
    if (u > 0x20 && u < 0x7F)
        return true;
    // From 0xA1 up to but not including 0x2000, every code point is plain except the one
    // isHiddenCharacter counts as hidden. 0xA0 falls below the span and stays a blank.
    if (u >= 0xA1 && u < 0x2000)
        return u != 0x061C;
    // Everything else, including every code point from 0x2000 up, is not decided here, and text()
    // falls back to isBlank and isHiddenCharacter.
    return false;
}

bool isBlank(char16_t u)
{
    // '\n', '\r' and '\t' are blanks too, so inside text() a line break is just one more blank.
    // Only plainText() turns line breaks into breaks.
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || u == 0xA0 || u == 0x3000
        || u == 0x2002 || u == 0x2003 || u == 0x2009;
}

// Paragraph asks for an empty line, Line for a line break, Item for a bullet, and Cell and Skipped
// for a blank. Other and Link change nothing in the text.
enum class TagKind { Other, Paragraph, Line, Item, Cell, Link, Skipped };

struct TagRule {
    QLatin1String name;
    TagKind kind;
};

// How a tag shapes the text. Skipped elements are left out with their
// contents.
TagKind kindOfTag(QStringView name)
{
    static const TagRule rules[] = {
        {QLatin1String("p"), TagKind::Paragraph},
        {QLatin1String("div"), TagKind::Paragraph},
        {QLatin1String("h1"), TagKind::Paragraph},
        {QLatin1String("h2"), TagKind::Paragraph},
        {QLatin1String("h3"), TagKind::Paragraph},
        {QLatin1String("h4"), TagKind::Paragraph},
        {QLatin1String("h5"), TagKind::Paragraph},
        {QLatin1String("h6"), TagKind::Paragraph},
        {QLatin1String("blockquote"), TagKind::Paragraph},
        {QLatin1String("ul"), TagKind::Paragraph},
        {QLatin1String("ol"), TagKind::Paragraph},
        {QLatin1String("dl"), TagKind::Paragraph},
        {QLatin1String("table"), TagKind::Paragraph},
        {QLatin1String("section"), TagKind::Paragraph},
        {QLatin1String("article"), TagKind::Paragraph},
        {QLatin1String("header"), TagKind::Paragraph},
        {QLatin1String("footer"), TagKind::Paragraph},
        {QLatin1String("pre"), TagKind::Paragraph},
        {QLatin1String("hr"), TagKind::Paragraph},
        {QLatin1String("figure"), TagKind::Paragraph},
        {QLatin1String("address"), TagKind::Paragraph},
        {QLatin1String("main"), TagKind::Paragraph},
        {QLatin1String("aside"), TagKind::Paragraph},
        {QLatin1String("nav"), TagKind::Paragraph},
        {QLatin1String("br"), TagKind::Line},
        {QLatin1String("tr"), TagKind::Line},
        {QLatin1String("dt"), TagKind::Line},
        {QLatin1String("dd"), TagKind::Line},
        {QLatin1String("figcaption"), TagKind::Line},
        {QLatin1String("li"), TagKind::Item},
        {QLatin1String("td"), TagKind::Cell},
        {QLatin1String("th"), TagKind::Cell},
        {QLatin1String("a"), TagKind::Link},
        {QLatin1String("script"), TagKind::Skipped},
        {QLatin1String("style"), TagKind::Skipped},
        {QLatin1String("head"), TagKind::Skipped},
        {QLatin1String("title"), TagKind::Skipped},
        {QLatin1String("template"), TagKind::Skipped},
        {QLatin1String("noscript"), TagKind::Skipped},
        {QLatin1String("iframe"), TagKind::Skipped},
        {QLatin1String("object"), TagKind::Skipped},
        {QLatin1String("svg"), TagKind::Skipped},
        {QLatin1String("math"), TagKind::Skipped},
        {QLatin1String("textarea"), TagKind::Skipped},
        {QLatin1String("select"), TagKind::Skipped},
        {QLatin1String("audio"), TagKind::Skipped},
        {QLatin1String("video"), TagKind::Skipped},
    };
    // The rules by the first letter of their names.
    static const std::array<std::vector<TagRule>, 26> byLetter = [] {
        std::array<std::vector<TagRule>, 26> out;
        for (const TagRule& rule : rules)
            out[size_t(rule.name[0].unicode() - u'a')].push_back(rule);
        return out;
    }();
    // No name in rules is longer than ten characters ("blockquote" and "figcaption" have ten), so
    // longer names and empty ones return Other without a look-up.
    if (name.isEmpty() || name.size() > 10)
        return TagKind::Other;
    // Or-ing 0x20 turns 'A'..'Z' into 'a'..'z' and leaves lower-case letters as they are. For 'P',
    // 0x50 | 0x20 = 0x70, which is 'p'.
    const char16_t first = name[0].unicode() | 0x20;  // a letter: lower case
    if (first < u'a' || first > u'z')
        return TagKind::Other;
    // Only the rules sharing the first letter are compared. 't', for one, holds table, tr, td, th,
    // title, template and textarea.
    for (const TagRule& rule : byLetter[size_t(first - u'a')]) {
        if (isTagName(name, rule.name))
            return rule.kind;
    }
    return TagKind::Other;
}

// Letters only: readMarkup takes a '<' as the start of a tag only when one follows it, so "a < b"
// and "<3" stay text.
bool isNameStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// Digits, '-' and ':' may follow the first letter, so names such as h1, custom-tag or o:p are read
// whole.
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
    // The reserve is a guess at the output's size, capped at kLongestNotes; the default of zero
    // reserves nothing.
    explicit NotesWriter(qsizetype room = 0) { m_text.reserve(std::min(room, kLongestNotes)); }

    // Set by cut(). From then on text() and plainText() write nothing, and NotesReader::read
    // stops.
    bool isFull() const { return m_full; }

    // blank(), breakLine() and bullet() only record what is pending; nothing is written until
    // visible() meets the next visible character.
    void blank() { m_blank = true; }
    // The stronger request is kept: two breaks (an empty line) win over one. So "</p><br>" still
    // yields one empty line and never more.
    void breakLine(int breaks) { m_breaks = std::max(m_breaks, breaks); }
    void bullet()
    {
        // A list item starts on its own line, and visible() writes the "・" before the item's first
        // word.
        breakLine(1);
        m_bullet = true;
    }

    // Runs of visible characters are taken whole; blanks and hidden
    // characters one by one.
    void text(QStringView text)
    {
        const qsizetype size = text.size();
        qsizetype i = 0;
        while (i < size && !m_full) {
            const char16_t u = text[i].unicode();
            // A blank only marks a pending blank, so any run of blanks, of any kind, becomes at
            // most one space.
            if (isBlank(u)) {
                m_blank = true;
                ++i;
                continue;
            }
            // A hidden character vanishes without marking a blank, so the letters on both sides of
            // it join.
            if (isHiddenCharacter(u)) {
                ++i;
                continue;
            }
            // A single blank between two visible characters stays in the run.
            qsizetype end = i + 1;
            // The run grows past plain characters and past characters that are neither blank nor
            // hidden. It ends at the first blank, other than a lone space between two plain
            // characters, or at a hidden character. For "ab cd  e" the first run is "ab cd"; the
            // double space becomes a pending blank before "e".
            while (end < size) {
                const char16_t next = text[end].unicode();
                if (isPlain(next) || (next == u' ' && end + 1 < size && isPlain(text[end + 1].unicode()))) {
                    ++end;
                    continue;
                }
                if (isBlank(next) || isHiddenCharacter(next))
                    break;
                ++end;
            }
            // A run may overshoot kLongestNotes; visible() then cuts it back.
            visible(text.sliced(i, end - i));
            i = end;
        }
    }

    // Plain text: its own line breaks count, one as a line, more as a paragraph.
    void plainText(QStringView text)
    {
        qsizetype i = 0;
        while (i < text.size() && !m_full) {
            // Text between line breaks goes through text(), where its spaces and tabs collapse.
            if (text[i] != u'\n' && text[i] != u'\r') {
                qsizetype end = i;
                while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
                    ++end;
                this->text(text.mid(i, end - i));
                i = end;
                continue;
            }
            // The line breaks in a run of blanks are counted. A '\n' counts once, and so does a
            // '\r' not followed by '\n', so "\r\n" is one break. For "a\r\n\r\nb" the count is 2
            // and an empty line is asked for. "a\n  \nb" gives 2 as well, because the spaces
            // belong to the run.
            int lines = 0;
            while (i < text.size() && isBlank(text[i].unicode())) {
                if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
                    ++lines;
                ++i;
            }
            // Any count above one still asks for just one empty line.
            breakLine(lines > 1 ? 2 : 1);
        }
    }

    QString finish()
    {
        // The cut notice follows on a paragraph of its own. cut() has already removed the text's
        // trailing line breaks.
        if (m_full) {
            m_text += QStringLiteral("\n\n");
            m_text += notesCutText();
        }
        // Gives back the unused reserve, which can be far larger than the text when markup made up
        // most of the input.
        m_text.squeeze();
        return std::move(m_text);
    }

private:
    // Pending breaks outrank a pending blank. Nothing pending is written while the text is still
    // empty, and whatever is still pending at the end is never written, so the text neither opens
    // nor ends with a blank or a break. A bullet swallows a pending blank: "<li> x" gives "・x".
    void visible(QStringView word)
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
        m_text += word;
        // The length is checked after each word rather than each character. A word can overshoot
        // the limit by its own length, and cut() removes the excess.
        if (m_text.size() >= kLongestNotes)
            cut();
    }

    // Cut at the last line's end when one is near, never inside a pair of
    // surrogates.
    void cut()
    {
        // With kLongestNotes = 262144 the text is first cut to that many characters. If its last
        // line break lies after index 258048 (within the last 4096), the text is cut there and the
        // partial line is dropped. Otherwise the cut stays mid-line, where a lone high surrogate
        // at the end is chopped so no half character remains.
        m_text.truncate(kLongestNotes);
        const qsizetype lineEnd = m_text.lastIndexOf(u'\n');
        if (lineEnd > kLongestNotes - 4096)
            m_text.truncate(lineEnd);
        else if (m_text.back().isHighSurrogate())
            m_text.chop(1);
        // Strips the line breaks left before the cut, such as the first '\n' of a "\n\n" paragraph
        // break, so finish() puts exactly one empty line before the notice.
        while (!m_text.isEmpty() && m_text.back() == u'\n')
            m_text.chop(1);
        m_full = true;
    }

    QString m_text;
    // 0, 1 or 2: the strongest break asked for since the last word.
    int m_breaks = 0;
    // A blank was met since the last word was written.
    bool m_blank = false;
    // A list item's mark is due before the next word.
    bool m_bullet = false;
    // Set only by cut() and never cleared.
    bool m_full = false;
};

// Walks the HTML once with m_pos, alternating runs of text and markup, and feeds one NotesWriter
// while collecting links.
class NotesReader {
public:
    // Reserves room for half as many characters as the HTML has; NotesWriter caps this at
    // kLongestNotes.
    NotesReader(QStringView html, const QUrl& base) : m_html(html), m_base(base), m_writer(html.size() / 2) {}

    NotesText read()
    {
        const qsizetype size = m_html.size();
        // Each pass writes the text up to the next '<', then lets readMarkup move m_pos past
        // whatever starts there. The loop ends at the end of the HTML or once the writer is full,
        // so the rest of a long document is never scanned.
        while (m_pos < size && !m_writer.isFull()) {
            const qsizetype open = m_html.indexOf(u'<', m_pos);
            const qsizetype textEnd = open < 0 ? size : open;
            if (textEnd > m_pos)
                readText(m_html.sliced(m_pos, textEnd - m_pos));
            if (open < 0)
                break;
            m_pos = open;
            readMarkup();
        }
        // Links met before a cut are kept; tags after the cut are never read.
        return NotesText{m_writer.finish(), std::move(m_links)};
    }

private:
    // Text between tags, its character references replaced one by one.
    void readText(QStringView run)
    {
        qsizetype i = 0;
        while (i < run.size()) {
            const qsizetype amp = run.indexOf(u'&', i);
            if (amp < 0) {
                m_writer.text(run.sliced(i));
                return;
            }
            if (amp > i)
                m_writer.text(run.sliced(i, amp - i));
            const qsizetype semicolon = run.indexOf(u';', amp + 1);
            // A reference may span at most 11 characters from '&' to ';' ("&amp;" spans 4). With
            // no ';' that close, the '&' is written as it stands and the scan resumes right after
            // it, so "Q&A" keeps its '&'.
            if (semicolon < 0 || semicolon - amp > 11) {
                m_writer.text(u"&");
                i = amp + 1;
                continue;
            }
            const QStringView reference = run.sliced(amp, semicolon - amp + 1);
            // The name between '&' and ';' is tried against the common few first. Any other
            // reference, with its '&' and ';', goes whole to decodeHtmlEntities.
            const QString decoded = knownReference(reference.sliced(1, reference.size() - 2));
            if (!decoded.isNull()) {
                // Decoded text goes through the writer like any other text, so a decoded blank
                // joins the collapsing and a decoded '<' stays text.
                m_writer.text(decoded);
            } else {
                const QString other = decodeHtmlEntities(reference);
                m_writer.text(other);
            }
            i = semicolon + 1;
        }
    }

    // The references notes use most, without a look-up; null for others.
    static QString knownReference(QStringView name)
    {
        // Built once and handed out as implicitly shared copies, so the common references cost no
        // new string per use.
        static const QString amp = QStringLiteral("&"), lt = QStringLiteral("<"), gt = QStringLiteral(">"),
                             quot = QStringLiteral("\""), apos = QStringLiteral("'"), nbsp = QStringLiteral(" ");
        if (name == u"amp")
            return amp;
        if (name == u"lt")
            return lt;
        if (name == u"gt")
            return gt;
        if (name == u"quot")
            return quot;
        if (name == u"apos" || name == u"#39")
            return apos;
        if (name == u"nbsp")
            return nbsp;
        // A null string, unlike an empty one, tells readText to fall back to decodeHtmlEntities.
        return QString();
    }

    // At a "<": a tag, a comment or a declaration is stepped over; any
    // other "<" is text.
    void readMarkup()
    {
        const qsizetype size = m_html.size();
        const qsizetype after = m_pos + 1;
        // A comment runs to "-->", so a '>' inside it does not end it; any other "<!" declaration
        // ends at the first '>'. If the end marker is missing, the rest of the text is swallowed.
        if (after < size && m_html[after] == u'!') {
            skipPast(m_html.sliced(after).startsWith(u"!--") ? u"-->" : u">");
            return;
        }
        // A processing instruction ends at its first '>'.
        if (after < size && m_html[after] == u'?') {
            skipPast(u">");
            return;
        }
        const bool closing = after < size && m_html[after] == u'/';
        const qsizetype nameStart = closing ? after + 1 : after;
        // A '<' or "</" not followed by a letter is written as text, and scanning resumes right
        // after the '<'.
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
        // m_pos still points at the '<' here, so keepLink gets the whole opening tag from '<'
        // through '>'.
        if (kind == TagKind::Link && !closing)
            keepLink(m_html.sliced(m_pos, tagEnd - m_pos));
        m_pos = tagEnd;
        // The break or blank is asked for after the tag and before any contents are skipped, so a
        // skipped element still keeps the words around it apart.
        shape(kind, closing);
        // Only an opening skipped tag skips. A stray closing "</script>" is treated as an ordinary
        // tag.
        if (kind == TagKind::Skipped && !closing)
            skipContents(name);
    }

    void shape(TagKind kind, bool closing)
    {
        // The opening and the closing tag of a Paragraph or Line element both ask for the break,
        // so text right after "</p>" also starts a new paragraph. Tags of kind Other, such as span
        // or b, add nothing, so "a<b>c</b>" gives "ac".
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
            // A blank keeps neighbouring cells of a row apart: "<td>1</td><td>2</td>" gives "1 2".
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
        // If both kinds of quote before the first '>' come in even numbers, no quoted value is
        // still open there, and that '>' ends the tag.
        int doubleQuotes = 0;
        int singleQuotes = 0;
        for (qsizetype i = from; i < close; ++i) {
            const char16_t c = m_html[i].unicode();
            doubleQuotes += c == u'"';
            singleQuotes += c == u'\'';
        }
        if (doubleQuotes % 2 == 0 && singleQuotes % 2 == 0)
            return close + 1;
        // Otherwise the scan starts again from the name and tracks quotes. A quote opens only
        // right after '=' or a blank, so an apostrophe inside a bare word opens none, and a '>'
        // inside an open quote is passed over. In <a title="1 > 0" href=x> the first '>' has one
        // '"' before it, and the walk ends at the last '>'.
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
        // A quote never closed, or no '>' at all, runs to the end of the text, and read() then
        // stops.
        return size;
    }

    void keepLink(QStringView tagText)
    {
        // Once kMostNoteLinks (200) links are listed, no further tag is even parsed.
        if (m_links.size() >= kMostNoteLinks)
            return;
        // Notes link to the same page again and again, by the same tag.
        const size_t hash = qHash(tagText);
        const auto seen = m_seenTags.constFind(hash);
        // A tag seen before is skipped before any parsing. Its text is compared as well, because
        // different tags can share a hash.
        if (seen != m_seenTags.cend() && *seen == tagText)
            return;
        // At most kMostSeenTags texts are remembered, one per hash; a later tag with the same hash
        // replaces the earlier one. Past that limit, new tags are parsed every time but still
        // listed only once through m_seenLinks.
        if (m_seenTags.size() < kMostSeenTags)
            m_seenTags.insert(hash, tagText.toString());
        HtmlTagScanner scanner(tagText);
        HtmlTag tag;
        if (!scanner.next(tag))
            return;
        const QString href = tag.attribute(QStringLiteral("href")).trimmed();
        // The href is trimmed first; an empty one or one over 4096 characters is dropped.
        if (href.isEmpty() || href.size() > 4096)
            return;
        // A relative href such as "../ep" is resolved against the feed's base into a full address
        // before isWebAddress judges it.
        const QUrl url = m_base.resolved(QUrl(href));
        if (!isWebAddress(url))
            return;
        // The fully encoded form is compared, so tags whose href text differs but resolves to the
        // same address give one entry.
        const QString address = url.toString(QUrl::FullyEncoded);
        if (m_seenLinks.contains(address))
            return;
        m_seenLinks.insert(address);
        m_links.append(address);
    }

    void skipContents(QStringView name)
    {
        // Searched case-insensitively, so the contents of <SCRIPT> end at </script>.
        const QString end = QStringLiteral("</") + name.toString();
        qsizetype at = m_pos;
        while (true) {
            at = m_html.indexOf(end, at, Qt::CaseInsensitive);
            if (at < 0) {
                // No closing tag: everything after the opening tag is dropped.
                m_pos = m_html.size();
                return;
            }
            const qsizetype after = at + end.size();
            // The match must not run on into a longer name: for <svg>, "</svgx" is passed over. A
            // match at the very end of the text is accepted, and endOfTag then returns the end.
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
        // The search starts one past the '<'. With no marker, the rest of the text is skipped.
        m_pos = end < 0 ? m_html.size() : end + marker.size();
    }

    // A view only: the HTML it looks at must stay alive as long as the reader.
    QStringView m_html;
    QUrl m_base;
    // Index of the next unread character; it only ever moves forward.
    qsizetype m_pos = 0;
    NotesWriter m_writer;
    // Bounds m_seenTags at four times the link limit, which is 800 entries.
    static constexpr qsizetype kMostSeenTags = 4 * kMostNoteLinks;

    QStringList m_links;
    // The fully encoded addresses already listed, kept in step with m_links.
    QSet<QString> m_seenLinks;
    QHash<size_t, QString> m_seenTags;  // by the hash of the tag's text
};

// Whether the text holds anything that looks like a tag.
bool looksLikeHtml(QStringView text)
{
    // A '<' counts only when a letter, '/' or '!' follows it, so "a < b" or "x<3" stays plain text
    // and keeps its line breaks. A single tag anywhere sends the whole text through NotesReader.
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
    // '\n' passes so notes keep their lines. '\t' and '\r' fall below 0x20 and count as hidden
    // here, but NotesWriter asks isBlank first and treats them as blanks.
    if (c == u'\n')
        return false;
    // Covers every control below 0x20, DEL and the C1 controls through 0x9F, plus the single code
    // points and the two ranges listed.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString oneLineText(QStringView text)
{
    // With no reserve, and only text() called, a line break never becomes a break. Leading and
    // trailing blanks are never written, which trims the result.
    NotesWriter writer;
    writer.text(text);  // a line break is a blank there
    return writer.finish();
}

NotesText notesOfHtml(QStringView html, const QUrl& base)
{
    // Text with tags keeps its shape and yields links. Otherwise its references are decoded, its
    // own line breaks are kept, and no links are listed.
    if (looksLikeHtml(html))
        return NotesReader(html, base).read();
    NotesWriter writer(html.size());
    // No NotesReader runs on this path, so a '<' that comes out of decoding is never read as a
    // tag.
    writer.plainText(decodeHtmlEntities(html));
    return NotesText{writer.finish(), {}};
}

}  // namespace tolvanir
