// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/html_text.h"

#include <QHash>
#include <QStringList>

namespace tolvanir {
namespace {

// The names of Latin-1's upper half, U+00A0 to U+00FF, in order.
const char* const latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// Other names feeds use, the Esperanto letters among them.
const struct {
    // The name as written, matched case-sensitively; code holds one UTF-16 unit, so only
    // characters below U+10000.
    const char* name;
    char16_t code;
} otherNames[] = {
    {"amp", u'&'},      {"lt", u'<'},       {"gt", u'>'},       {"quot", u'"'},     {"apos", u'\''},
    {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160},  {"scaron", 0x161},  {"Yuml", 0x178},
    {"fnof", 0x192},    {"circ", 0x2C6},    {"tilde", 0x2DC},   {"ensp", 0x2002},   {"emsp", 0x2003},
    {"thinsp", 0x2009}, {"zwnj", 0x200C},   {"zwj", 0x200D},    {"lrm", 0x200E},    {"rlm", 0x200F},
    {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"sbquo", 0x201A},
    {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"bdquo", 0x201E},  {"dagger", 0x2020}, {"Dagger", 0x2021},
    {"bull", 0x2022},   {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032},  {"Prime", 0x2033},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},   {"trade", 0x2122},  {"larr", 0x2190},
    {"rarr", 0x2192},   {"Ccirc", 0x108},   {"ccirc", 0x109},   {"Gcirc", 0x11C},   {"gcirc", 0x11D},
    {"Hcirc", 0x124},   {"hcirc", 0x125},   {"Jcirc", 0x134},   {"jcirc", 0x135},   {"Scirc", 0x15C},
    {"scirc", 0x15D},   {"Ubreve", 0x16C},  {"ubreve", 0x16D}};

// Built once, on first use, from both tables: 96 is the count from U+00A0 to U+00FF, so
// latin1Names[i] maps to 0xA0 + i, e.g. index 9 "copy" to U+00A9.
const QHash<QString, QChar>& entityTable()
{
    static const QHash<QString, QChar> table = [] {
        QHash<QString, QChar> t;
        for (int i = 0; i < 96; ++i)
            t.insert(QString::fromLatin1(latin1Names[i]), QChar(char16_t(0xA0 + i)));
        for (const auto& e : otherNames)
            t.insert(QString::fromLatin1(e.name), QChar(e.code));
        return t;
    }();
    return table;
}

// The text of a numeric reference's digits ("233", "xE9"); empty when it
// names no character.
QString numericReference(QStringView digits)
{
    // Digits after '#', with 'x' or 'X' meaning hex: "xE9" reads E9 as 233 and gives U+00E9. More
    // than eight digits, or none ("x" alone), gives empty text so the reference stays as written;
    // a number that does not parse, is zero, lies past U+10FFFF or is a surrogate gives U+FFFD.
    bool ok = false;
    const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
    const QStringView number = hex ? digits.mid(1) : digits;
    if (number.isEmpty() || number.size() > 8)
        return {};
    const uint code = number.toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString(QChar::ReplacementCharacter);
    // fromUcs4 writes a code above U+FFFF as a surrogate pair, so &#128512; gives two UTF-16
    // units.
    const char32_t c = code;
    return QString::fromUcs4(&c, 1);
}

// The most characters between '&' and ';' taken as a reference; "#x0010FFFF", the longest numeric
// form, is exactly 10.
constexpr qsizetype kLongestReference = 10;

// Tags that break a line where they stand; every other tag joins its
// neighbours ("Ep<b>1</b>" reads "Ep1").
bool breaksLine(QStringView tag)
{
    // The tag's text between its angle brackets; a leading '/' is skipped and the name runs to the
    // first character that is neither letter nor digit, so "BR/" gives "br" and "!--" gives an
    // empty name that breaks nothing.
    qsizetype start = tag.startsWith(u'/') ? 1 : 0;
    qsizetype end = start;
    while (end < tag.size() && tag[end].isLetterOrNumber())
        ++end;
    const QString name = tag.mid(start, end - start).toString().toLower();
    static const QStringList names = {"br", "p", "div", "li", "ul", "ol", "tr", "td", "th", "h1", "h2", "h3",
                                      "h4", "h5", "h6", "blockquote", "hr", "section", "article", "header", "footer"};
    return names.contains(name);
}

}  // namespace

QString htmlEntityText(QStringView name)
{
    const auto& table = entityTable();
    // Case matters: "Eacute" and "eacute" are different characters.
    const auto found = table.constFind(name.toString());
    return found == table.constEnd() ? QString() : QString(*found);
}

QString decodeHtmlEntities(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype amp = text.indexOf(u'&', i);
        if (amp < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, amp - i);
        // The next ';' anywhere after the '&': in "AT&T; x" it gives the name "T", which is
        // unknown, so the '&' is kept and scanning resumes at "T".
        const qsizetype semicolon = text.indexOf(u';', amp + 1);
        QString replacement;
        // The name must be 1 to kLongestReference characters; "&;" and longer runs are not
        // references.
        if (semicolon > amp + 1 && semicolon - amp - 1 <= kLongestReference) {
            const QStringView name = text.mid(amp + 1, semicolon - amp - 1);
            replacement = name.startsWith(u'#') ? numericReference(name.mid(1)) : htmlEntityText(name);
        }
        if (replacement.isEmpty()) {
            out += u'&';
            // Resuming just after the '&' means a following '&' is tried too: "&&amp;" gives "&&".
            i = amp + 1;
        } else {
            out += replacement;
            i = semicolon + 1;
        }
    }
    return out;
}

QString plainTextOfHtml(QStringView html)
{
    // Tags first, so that an escaped "&lt;b&gt;" stays as text.
    QString stripped;
    stripped.reserve(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype open = html.indexOf(u'<', i);
        // '<' starts a tag only before a letter, '/', '!' or '?'; "a < b" and a '<' at the very
        // end stay as text.
        const bool tag = open >= 0 && open + 1 < html.size()
            && (html[open + 1].isLetter() || html[open + 1] == u'/' || html[open + 1] == u'!' || html[open + 1] == u'?');
        if (!tag) {
            // The '<' itself is kept and scanning resumes after it.
            const qsizetype end = open < 0 ? html.size() : open + 1;
            stripped += html.mid(i, end - i);
            i = end;
            continue;
        }
        stripped += html.mid(i, open - i);
        const qsizetype close = html.indexOf(u'>', open);
        // A tag with no '>' drops the rest of the text.
        const qsizetype end = close < 0 ? html.size() : close;
        // A block tag becomes a blank so "a<br>b" reads "a b"; simplified() later folds repeated
        // blanks into one.
        if (breaksLine(html.mid(open + 1, end - open - 1)))
            stripped += u' ';
        i = close < 0 ? html.size() : close + 1;
    }
    return decodeHtmlEntities(stripped).simplified();
}

}  // namespace tolvanir
