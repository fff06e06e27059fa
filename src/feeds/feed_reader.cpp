// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_reader.h"

#include "feeds/audio_links.h"
#include "feeds/chapters.h"
#include "feeds/entity_budget.h"
#include "feeds/feed_dates.h"
#include "feeds/feed_numbers.h"
#include "feeds/html_text.h"
#include "feeds/nesting_limit.h"
#include "feeds/notes_source.h"
#include "feeds/notes_text.h"
#include "feeds/xml_decoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSet>
#include <QXmlStreamReader>

namespace tolvanir {
namespace {

// The expansion of a document's own entities may add this many characters
// beyond the document's own size.
constexpr qint64 kEntityAllowance = 1024 * 1024;
// Qt's bound on the expansion of a single entity.
constexpr int kSingleEntityLimit = 4096;

QString entityBudgetText() { return QCoreApplication::translate("tolvanir::Feeds", "フィードの実体の展開が大きすぎます"); }
QString tooDeepText()
{
    return QCoreApplication::translate("tolvanir::Feeds", "フィードの入れ子が深すぎます（%1 階層を超えています）").arg(kDeepestNesting);
}

// A refusal that reading the document in another way cannot change.
bool isFinalRefusal(const QString& reason)
{
    return reason == entityBudgetText() || reason == tooDeepText();
}

enum class Space { Core, Itunes, Media, Content, Dc, Enc, Rdf, Psc, Other };

Space spaceOfUri(QStringView uri)
{
    QStringView u = uri;
    while (u.endsWith(u'/') || u.endsWith(u'#'))
        u.chop(1);
    static const struct {
        const char16_t* uri;
        Space space;
    } known[] = {
        {u"", Space::Core},
        {u"http://www.w3.org/2005/Atom", Space::Core},
        {u"http://purl.org/atom/ns", Space::Core},
        {u"http://purl.org/rss/1.0", Space::Core},
        {u"http://my.netscape.com/rdf/simple/0.9", Space::Core},
        {u"http://backend.userland.com/rss2", Space::Core},
        {u"http://www.itunes.com/dtds/podcast-1.0.dtd", Space::Itunes},
        {u"http://search.yahoo.com/mrss", Space::Media},
        {u"http://search.yahoo.com/rss", Space::Media},
        {u"http://purl.org/rss/1.0/modules/content", Space::Content},
        {u"http://purl.org/dc/elements/1.1", Space::Dc},
        {u"http://purl.org/dc/terms", Space::Dc},
        {u"http://purl.oclc.org/net/rss_2.0/enc", Space::Enc},
        {u"http://www.w3.org/1999/02/22-rdf-syntax-ns", Space::Rdf},
        {u"http://podlove.org/simple-chapters", Space::Psc},
    };
    for (const auto& k : known) {
        if (u.compare(QStringView(k.uri), Qt::CaseInsensitive) == 0)
            return k.space;
    }
    return Space::Other;
}

// Without namespace processing (for feeds that use a prefix they never
// declared) the usual prefixes stand for their namespaces.
Space spaceOfPrefix(QStringView prefix)
{
    static const struct {
        const char16_t* prefix;
        Space space;
    } known[] = {{u"", Space::Core},      {u"atom", Space::Core}, {u"itunes", Space::Itunes}, {u"media", Space::Media},
                 {u"content", Space::Content}, {u"dc", Space::Dc}, {u"dcterms", Space::Dc}, {u"enc", Space::Enc},
                 {u"rdf", Space::Rdf}, {u"psc", Space::Psc}};
    for (const auto& k : known) {
        if (prefix == QStringView(k.prefix))
            return k.space;
    }
    return Space::Other;
}

struct Name {
    Space space = Space::Other;
    QString local;

    bool is(Space s, const char* name) const { return space == s && local == QLatin1String(name); }
};

// HTML's named characters, which feeds use without declaring them.
class HtmlEntityResolver : public QXmlStreamEntityResolver {
public:
    QString resolveUndeclaredEntity(const QString& name) override { return htmlEntityText(name); }
};

// One audio file as an item gives it.
struct FoundAudio {
    AudioLink link;
    qint64 length = -1;
    qint64 duration = -1;
    bool enclosure = false;
};

// Where an item's notes came from, the best first.
enum class NotesSource { Content, Description, Summary, None };

// The longest guid taken; a longer one counts as none.
constexpr qsizetype kLongestGuid = 2048;
// The most chapters read of one item, before they are put in order.
constexpr qsizetype kMostChaptersReadOfAnItem = 4 * kMostEpisodeChapters;

struct Item {
    QString title;
    QString guid;
    QString link;
    QString notesHtml;
    QUrl notesBase;
    NotesSource notesSource = NotesSource::None;
    QList<Chapter> chapters;
    QString itunesTitle;
    QDateTime pubDate;
    QDateTime dcDate;
    QDateTime published;
    QDateTime updated;
    qint64 itunesDuration = -1;
    QList<FoundAudio> audio;

    QDateTime date() const
    {
        for (const QDateTime* d : {&pubDate, &dcDate, &published, &updated}) {
            if (d->isValid())
                return *d;
        }
        return {};
    }
};

QString fileNameOf(const QUrl& url)
{
    return url.fileName(QUrl::FullyDecoded);
}

// A document as the reader is given it: bytes the XML reader decodes
// itself, or text decoded before.
struct Document {
    const QByteArray* bytes = nullptr;
    const QString* text = nullptr;
};

class Reader {
public:
    Reader(const Document& document, const QUrl& address, bool namespaces, NotesAs notesAs)
        : m_document(document), m_namespaces(namespaces), m_notesAs(notesAs)
    {
        if (document.text) {
            m_xml.addData(*document.text);
        } else {
            // Through a device the XML reader decodes a few kilobytes at a
            // time; given the bytes themselves it decodes them whole into a
            // buffer twice their size first, and reads a large feed three
            // times slower.
            m_input.setData(*document.bytes);
            m_input.open(QIODevice::ReadOnly);
            m_xml.setDevice(&m_input);
        }
        m_xml.setNamespaceProcessing(namespaces);
        m_xml.setEntityResolver(&m_resolver);
        m_xml.setEntityExpansionLimit(kSingleEntityLimit);
        m_bases.append(address);
    }

    FeedReading read();

private:
    QXmlStreamReader::TokenType next();
    bool nextChild();
    QString elementText();
    void readElementTextInto(QString& out);
    void skipElement();
    Name name() const;
    QString attribute(Space space, const char* local) const;
    QUrl base() const { return m_bases.last(); }
    QUrl resolved(const QString& address) const { return base().resolved(QUrl(address.trimmed())); }

    void readContainer(bool isChannel);
    void readItem();
    void readEnclosure(Item& item, const QString& url, const QString& type, const QString& length);
    FoundAudio mediaContent() const;
    void readMediaGroup(Item& item);
    void readHtml(Item& item, NotesSource source);
    void readAtomContent(Item& item);
    void readXhtml(Item& item);
    void readLink(Item& item);
    void readChapters(Item& item);
    void keepNotes(Item& item, NotesSource source, const QString& html, const QUrl& base);
    void addAudio(Item& item, FoundAudio found);
    void finishItem(const Item& item);
    QString untitledName(const Item& item, const Episode& episode) const;

    Document m_document;
    bool m_namespaces;
    NotesAs m_notesAs;
    QBuffer m_input;
    QXmlStreamReader m_xml;
    HtmlEntityResolver m_resolver;
    QList<QUrl> m_bases;
    ElementDepth m_depth;
    QSet<QString> m_seenAudio;
    QSet<QString> m_seenGuids;
    Feed m_feed;
    QString m_html;  // an item's HTML, one element at a time
    bool m_budgetExceeded = false;
    bool m_tooDeep = false;
};

// The next token; keeps the stack of xml:base addresses, stops at an
// element nested deeper than kDeepestNesting (so that every part of the
// reader, whatever it descends into, stays within that depth) and checks
// the document's own entities once their declarations are known.
QXmlStreamReader::TokenType Reader::next()
{
    const auto token = m_xml.readNext();
    if (!m_depth.take(token)) {
        m_tooDeep = true;
        m_xml.raiseError(QStringLiteral("elements nested too deeply"));
        return QXmlStreamReader::Invalid;
    }
    if (token == QXmlStreamReader::StartElement) {
        const QString declared = attribute(Space::Other, "xml:base");
        m_bases.append(declared.isEmpty() ? base() : resolved(declared));
    } else if (token == QXmlStreamReader::EndElement) {
        if (m_bases.size() > 1)
            m_bases.removeLast();
    } else if (token == QXmlStreamReader::DTD && !m_xml.entityDeclarations().isEmpty()) {
        // Bytes the XML reader decodes itself are looked at whole, the DTD
        // with them.
        const bool within = m_document.text
            ? entityExpansionWithin(m_xml.entityDeclarations(), QStringView(*m_document.text).mid(m_xml.characterOffset()),
                                    m_document.text->size() + kEntityAllowance)
            : entityExpansionWithin(m_xml.entityDeclarations(), QByteArrayView(*m_document.bytes),
                                    m_document.bytes->size() + kEntityAllowance);
        if (!within) {
            m_budgetExceeded = true;
            m_xml.raiseError(QStringLiteral("entities expand too far"));
        }
    }
    return token;
}

// Moves to the next child of the current element: true at its start,
// false once the current element has ended.
bool Reader::nextChild()
{
    while (!m_xml.atEnd()) {
        const auto token = next();
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::EndElement)
            return false;
    }
    return false;
}

// The text of the current element with all its descendants'; the element
// has ended afterwards.
QString Reader::elementText()
{
    QString out;
    readElementTextInto(out);
    return out;
}

// The same into a buffer that keeps its room from one element to the next.
void Reader::readElementTextInto(QString& out)
{
    out.resize(0);
    int depth = 1;
    while (!m_xml.atEnd()) {
        const auto token = next();
        if (token == QXmlStreamReader::Characters)
            out += m_xml.text();
        else if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement && --depth == 0)
            break;
    }
}

void Reader::skipElement()
{
    int depth = 1;
    while (!m_xml.atEnd()) {
        const auto token = next();
        if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement && --depth == 0)
            break;
    }
}

Name Reader::name() const
{
    if (m_namespaces)
        return {spaceOfUri(m_xml.namespaceUri()), m_xml.name().toString()};
    const QStringView qualified = m_xml.qualifiedName();
    const qsizetype colon = qualified.indexOf(u':');
    if (colon < 0)
        return {Space::Core, qualified.toString()};
    return {spaceOfPrefix(qualified.left(colon)), qualified.mid(colon + 1).toString()};
}

// An attribute of the current element: Space::Other with a qualified name
// ("xml:base") or a plain name; another space for a prefixed one.
QString Reader::attribute(Space space, const char* local) const
{
    const QLatin1String wanted(local);
    const QXmlStreamAttributes attributes = m_xml.attributes();
    for (const QXmlStreamAttribute& a : attributes) {
        if (space == Space::Other) {
            if (a.qualifiedName() == wanted || (a.prefix().isEmpty() && a.name() == wanted))
                return a.value().toString();
            continue;
        }
        const QStringView qualified = a.qualifiedName();
        const qsizetype colon = qualified.indexOf(u':');
        const Space s = m_namespaces ? spaceOfUri(a.namespaceUri()) : spaceOfPrefix(qualified.left(std::max<qsizetype>(0, colon)));
        if (colon >= 0 && s == space && qualified.mid(colon + 1) == wanted)
            return a.value().toString();
    }
    return {};
}

FeedReading Reader::read()
{
    FeedReading out;
    if (nextChild()) {
        const Name root = name();
        if (root.local.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0) {
            out.kind = FeedReading::Kind::HtmlPage;
            return out;
        }
        if (root.is(Space::Core, "rss") || root.is(Space::Rdf, "RDF") || root.is(Space::Core, "feed")) {
            readContainer(root.local == QLatin1String("feed"));
            if (!m_xml.hasError()) {
                out.kind = FeedReading::Kind::Feed;
                for (Episode& e : m_feed.episodes)
                    e.feedTitle = m_feed.title;
                out.feed = std::move(m_feed);
                return out;
            }
        } else {
            out.reason = QCoreApplication::translate("tolvanir::Feeds", "RSS でも Atom でもありません（%1）").arg(m_xml.qualifiedName().left(40));
            return out;
        }
    }
    if (m_budgetExceeded) {
        out.reason = entityBudgetText();
    } else if (m_tooDeep) {
        out.reason = tooDeepText();
    } else if (m_xml.hasError()) {
        out.reason = QCoreApplication::translate("tolvanir::Feeds", "フィードを XML として読めません（%1 行 %2 列: %3）")
                         .arg(m_xml.lineNumber())
                         .arg(m_xml.columnNumber())
                         .arg(m_xml.errorString());
    }
    return out;
}

// The children of the root or of an RSS channel: items, entries, the
// feed's title, and channels.
void Reader::readContainer(bool isChannel)
{
    while (nextChild()) {
        const Name n = name();
        if (n.space == Space::Core && (n.local == QLatin1String("item") || n.local == QLatin1String("entry"))) {
            readItem();
        } else if (n.is(Space::Core, "channel")) {
            readContainer(true);
        } else if (isChannel && n.is(Space::Core, "title") && m_feed.title.isEmpty()) {
            m_feed.title = plainTextOfHtml(elementText());
        } else {
            skipElement();
        }
    }
}

void Reader::readItem()
{
    Item item;
    item.guid = attribute(Space::Rdf, "about").trimmed();  // RSS 1.0
    while (nextChild()) {
        const Name n = name();
        if (n.is(Space::Core, "title")) {
            item.title = elementText();
        } else if (n.is(Space::Itunes, "title")) {
            item.itunesTitle = elementText();
        } else if (n.is(Space::Core, "pubDate")) {
            item.pubDate = feedDate(elementText());
        } else if (n.is(Space::Dc, "date")) {
            item.dcDate = feedDate(elementText());
        } else if (n.is(Space::Core, "published")) {
            item.published = feedDate(elementText());
        } else if (n.is(Space::Core, "updated") || n.is(Space::Core, "modified")) {
            item.updated = feedDate(elementText());
        } else if (n.is(Space::Itunes, "duration")) {
            item.itunesDuration = durationSeconds(elementText());
        } else if (n.is(Space::Core, "enclosure")) {
            readEnclosure(item, attribute(Space::Other, "url"), attribute(Space::Other, "type"),
                          attribute(Space::Other, "length"));
        } else if (n.is(Space::Enc, "enclosure")) {
            readEnclosure(item, attribute(Space::Rdf, "resource"), attribute(Space::Enc, "type"),
                          attribute(Space::Enc, "length"));
        } else if (n.is(Space::Core, "link") && attribute(Space::Other, "rel") == QLatin1String("enclosure")) {
            readEnclosure(item, attribute(Space::Other, "href"), attribute(Space::Other, "type"),
                          attribute(Space::Other, "length"));
        } else if (n.is(Space::Core, "link")) {
            readLink(item);
        } else if (n.is(Space::Core, "guid") || n.is(Space::Core, "id")) {
            item.guid = elementText().trimmed();
        } else if (n.is(Space::Psc, "chapters")) {
            readChapters(item);
        } else if (n.is(Space::Itunes, "summary")) {
            keepNotes(item, NotesSource::Summary, elementText(), base());
        } else if (n.is(Space::Media, "content")) {
            FoundAudio found = mediaContent();
            skipElement();
            addAudio(item, std::move(found));
        } else if (n.is(Space::Media, "group")) {
            readMediaGroup(item);
        } else if (n.is(Space::Content, "encoded")) {
            readHtml(item, NotesSource::Content);
        } else if (n.is(Space::Core, "description") || n.is(Space::Core, "summary")) {
            readHtml(item, NotesSource::Description);
        } else if (n.is(Space::Core, "content")) {
            readAtomContent(item);
        } else {
            skipElement();
        }
    }
    if (!m_xml.hasError())
        finishItem(item);
}

void Reader::readEnclosure(Item& item, const QString& url, const QString& type, const QString& length)
{
    const QUrl address = resolved(url);
    skipElement();
    if (url.trimmed().isEmpty() || !isWebAddress(address))
        return;
    const QString identifier = archiveEmbedIdentifier(address);
    if (identifier.isEmpty() && !isAudioType(type) && !hasAudioExtension(address))
        return;
    FoundAudio found;
    found.link = {address, identifier};
    found.length = declaredLength(length);
    found.enclosure = true;
    addAudio(item, std::move(found));
}

// A media:content element when it is audio (by type, medium or file name);
// an empty address otherwise.
FoundAudio Reader::mediaContent() const
{
    const QString url = attribute(Space::Other, "url").trimmed();
    const QUrl address = resolved(url);
    if (url.isEmpty() || !isWebAddress(address))
        return {};
    const bool audio = isAudioType(attribute(Space::Other, "type"))
        || attribute(Space::Other, "medium").compare(QLatin1String("audio"), Qt::CaseInsensitive) == 0
        || hasAudioExtension(address);
    if (!audio)
        return {};
    FoundAudio found;
    found.link = {address, archiveEmbedIdentifier(address)};
    found.length = declaredLength(attribute(Space::Other, "fileSize"));
    found.duration = durationSeconds(attribute(Space::Other, "duration"));
    return found;
}

// A media:group holds one piece of content in several forms: its default
// audio form, else the first audio form.
void Reader::readMediaGroup(Item& item)
{
    FoundAudio chosen;
    bool chosenIsDefault = false;
    while (nextChild()) {
        if (!name().is(Space::Media, "content")) {
            skipElement();
            continue;
        }
        const FoundAudio found = mediaContent();
        const bool isDefault = attribute(Space::Other, "isDefault") == QLatin1String("true");
        skipElement();
        if (found.link.url.isEmpty() || chosenIsDefault)
            continue;
        if (chosen.link.url.isEmpty() || isDefault) {
            chosen = found;
            chosenIsDefault = isDefault;
        }
    }
    addAudio(item, std::move(chosen));
}

void Reader::readHtml(Item& item, NotesSource source)
{
    const QUrl htmlBase = base();
    readElementTextInto(m_html);
    for (const AudioLink& link : audioLinksInHtml(m_html, htmlBase))
        addAudio(item, FoundAudio{link});
    keepNotes(item, source, m_html, htmlBase);
}

// The notes of the best source the item has: its content, else its
// description, else its iTunes summary.
void Reader::keepNotes(Item& item, NotesSource source, const QString& html, const QUrl& base)
{
    if (source >= item.notesSource || QStringView(html).trimmed().isEmpty())
        return;
    item.notesHtml = keptNotesSource(html);
    item.notesBase = base;
    item.notesSource = source;
}

// RSS's <link>page</link>, or Atom's <link href> of the page itself.
void Reader::readLink(Item& item)
{
    const QString href = attribute(Space::Other, "href");
    const QString rel = attribute(Space::Other, "rel");
    const QString text = elementText().trimmed();
    const QString address = href.isEmpty() ? text : href;
    if (!item.link.isEmpty() || address.isEmpty() || (!rel.isEmpty() && rel != QLatin1String("alternate")))
        return;
    const QUrl url = resolved(address);
    if (isWebAddress(url))
        item.link = url.toString(QUrl::FullyEncoded);
}

// Podlove Simple Chapters: <psc:chapter start="00:01:30.000" title="..."/>.
void Reader::readChapters(Item& item)
{
    while (nextChild()) {
        if (name().is(Space::Psc, "chapter") && item.chapters.size() < kMostChaptersReadOfAnItem) {
            if (const auto chapter = chapterOf(attribute(Space::Other, "start"), attribute(Space::Other, "title")))
                item.chapters.append(*chapter);
        }
        skipElement();
    }
}

// Atom content: out of line (src), inline XHTML, or HTML or text.
void Reader::readAtomContent(Item& item)
{
    const QString src = attribute(Space::Other, "src");
    const QString type = attribute(Space::Other, "type");
    if (!src.isEmpty()) {
        readEnclosure(item, src, type, QString());
        return;
    }
    if (type == QLatin1String("xhtml"))
        readXhtml(item);
    else
        readHtml(item, NotesSource::Content);
}

// Inline XHTML: its audio, and its text written again as HTML for the notes
// (element names and links only).
void Reader::readXhtml(Item& item)
{
    const QUrl notesBase = base();
    QString html;
    int depth = 1;
    bool insideAudio = false;
    while (!m_xml.atEnd() && depth > 0) {
        const auto token = next();
        if (token == QXmlStreamReader::Characters) {
            html += m_xml.text().toString().toHtmlEscaped();
            continue;
        }
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (m_xml.name() == QLatin1String("audio"))
                insideAudio = false;
            if (depth > 0)
                html += QStringLiteral("</") + m_xml.name().toString() + u'>';
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        HtmlTag tag;
        tag.name = m_xml.name().toString().toLower();
        if (tag.name == QLatin1String("audio"))
            insideAudio = true;
        const QXmlStreamAttributes attributes = m_xml.attributes();
        for (const QXmlStreamAttribute& a : attributes)
            tag.attributes.append({a.name().toString().toLower(), a.value().toString()});
        addAudio(item, FoundAudio{audioLinkOfTag(tag, insideAudio, base())});
        html += u'<' + tag.name;
        const QString href = tag.attribute(QStringLiteral("href"));
        if (!href.isEmpty())
            html += QStringLiteral(" href=\"") + href.toHtmlEscaped() + u'"';
        html += u'>';
    }
    keepNotes(item, NotesSource::Content, html, notesBase);
}

// The file an address names, for telling files apart: an audio file's
// address without query and fragment, so that a player's "x.mp3?_=1" and
// the link "x.mp3" are one; any other address whole.
QString fileKey(const QUrl& url)
{
    QString key = url.toString(QUrl::FullyEncoded);
    if (hasAudioExtension(url)) {
        const qsizetype query = key.indexOf(QLatin1Char('?'));
        const qsizetype fragment = key.indexOf(QLatin1Char('#'));
        const qsizetype end = std::min(query < 0 ? key.size() : query, fragment < 0 ? key.size() : fragment);
        key.truncate(end);
    }
    return key;
}

// Adds an audio file to the item unless it is none or the feed has it
// already. A file the item named before takes what the new mention adds:
// the address without a query, a declared length or duration.
void Reader::addAudio(Item& item, FoundAudio found)
{
    if (found.link.url.isEmpty())
        return;
    const QString key = fileKey(found.link.url);
    if (!m_seenAudio.contains(key)) {
        m_seenAudio.insert(key);
        item.audio.append(std::move(found));
        return;
    }
    for (FoundAudio& known : item.audio) {
        if (fileKey(known.link.url) != key)
            continue;
        if (known.link.url.hasQuery() && !found.link.url.hasQuery())
            known.link.url = found.link.url;
        if (known.length < 0)
            known.length = found.length;
        if (known.duration < 0)
            known.duration = found.duration;
        known.enclosure = known.enclosure || found.enclosure;
        return;
    }
}

QString Reader::untitledName(const Item& item, const Episode& episode) const
{
    const QDateTime date = item.date();
    if (date.isValid())
        return date.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString file = fileNameOf(QUrl(episode.audioUrl));
    return file.isEmpty() ? QUrl(episode.audioUrl).host() : file;
}

void Reader::finishItem(const Item& item)
{
    const qsizetype count = item.audio.size();
    if (count == 0)
        return;
    QString title = plainTextOfHtml(item.title);
    if (title.isEmpty())
        title = plainTextOfHtml(item.itunesTitle);
    // A guid an earlier item had already tells nothing apart: these
    // episodes are known by their audio addresses instead.
    QString guid = item.guid.size() <= kLongestGuid ? item.guid : QString();
    if (!guid.isEmpty() && m_seenGuids.contains(guid))
        guid.clear();
    if (!guid.isEmpty())
        m_seenGuids.insert(guid);
    const NotesText notes = m_notesAs == NotesAs::Text ? notesOfHtml(item.notesHtml, item.notesBase) : NotesText();
    bool durationGiven = false;
    for (qsizetype i = 0; i < count; ++i) {
        const FoundAudio& found = item.audio[i];
        Episode e;
        e.published = item.date();
        e.audioUrl = found.link.url.toString(QUrl::FullyEncoded);
        e.archiveIdentifier = found.link.archiveIdentifier;
        e.length = found.length;
        e.duration = found.duration;
        // The item's iTunes duration is its (first) enclosure's.
        if (e.duration < 0 && !durationGiven && (count == 1 || found.enclosure)) {
            e.duration = item.itunesDuration;
            durationGiven = true;
        }
        e.title = title.isEmpty() ? untitledName(item, e) : title;
        if (count > 1)
            e.title += QStringLiteral(" (%1/%2)").arg(i + 1).arg(count);
        if (!guid.isEmpty())
            e.guid = i == 0 ? guid : guid + u'#' + QString::number(i + 1);
        e.link = item.link;
        e.notes = notes.text;
        e.links = notes.links;
        if (m_notesAs == NotesAs::Source) {
            e.notesSource = item.notesHtml;
            e.notesBase = item.notesBase;
        }
        e.chapters = tidyEpisodeChapters(item.chapters, e.duration);
        m_feed.episodes.append(std::move(e));
    }
}

bool looksLikeHtml(const QString& text)
{
    const QStringView head = QStringView(text).left(4096);
    return head.contains(u"<html", Qt::CaseInsensitive) || head.contains(u"<!doctype html", Qt::CaseInsensitive)
        || head.contains(u"<head", Qt::CaseInsensitive) || head.contains(u"<body", Qt::CaseInsensitive);
}

}  // namespace

FeedReading readFeed(const QByteArray& bytes, const QUrl& address, NotesAs notes)
{
    FeedReading out;
    if (bytes.isEmpty()) {
        out.reason = QCoreApplication::translate("tolvanir::Feeds", "フィードが空です");
        return out;
    }
    if (bytes.size() > kMaxFeedBytes) {
        out.reason = QCoreApplication::translate("tolvanir::Feeds", "フィードが大きすぎます（32 MB を超えています）");
        return out;
    }
    // UTF-8, the common case, goes to the XML reader as it is; should that
    // fail (a character XML does not allow, say), the decoded way below
    // takes the document again.
    if (isUtf8Xml(bytes)) {
        FeedReading direct = Reader(Document{&bytes, nullptr}, address, true, notes).read();
        if (direct.kind != FeedReading::Kind::Failed || isFinalRefusal(direct.reason))
            return direct;
    }
    const DecodedXml decoded = decodeXml(bytes);
    if (!decoded.error.isEmpty()) {
        out.reason = decoded.error;
        return out;
    }
    FeedReading first = Reader(Document{nullptr, &decoded.text}, address, true, notes).read();
    if (first.kind != FeedReading::Kind::Failed || isFinalRefusal(first.reason))
        return first;
    // A prefix used without its declaration is the commonest fault of real
    // feeds; without namespace processing the usual prefixes still work.
    FeedReading second = Reader(Document{nullptr, &decoded.text}, address, false, notes).read();
    if (second.kind != FeedReading::Kind::Failed)
        return second;
    if (looksLikeHtml(decoded.text)) {
        first.kind = FeedReading::Kind::HtmlPage;
        first.reason.clear();
    }
    return first;
}

}  // namespace tolvanir
