// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/opml.h"

#include "feeds/audio_links.h"
#include "feeds/entity_budget.h"
#include "feeds/nesting_limit.h"
#include "feeds/xml_decoding.h"

#include <QCoreApplication>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tolvanir {
namespace {

// Titles are cut to 500 characters before their white space is simplified.
constexpr qsizetype kLongestTitle = 500;
// Addresses longer than 4096 characters are not kept.
constexpr qsizetype kLongestAddress = 4096;
// Entity expansion is allowed 64 KiB on top of the document's own length.
constexpr qint64 kEntityAllowance = 64 * 1024;

// A title as kept: control characters taken out, white space made single
// blanks, at most kLongestTitle characters; the same again when read back.
QString oneLine(const QString& text)
{
    QString out = text;
    // Tabs and line breaks become spaces first, so removing the other control characters next
    // cannot join two words.
    out.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.removeIf([](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); });
    // left() comes before simplified(), so a title of 500 characters with many doubled blanks can
    // end well short of 500.
    return out.left(kLongestTitle).simplified();
}

QString attributeOf(const QXmlStreamAttributes& attributes, const char* name)
{
    // OPML writers disagree on the case: xmlUrl, xmlurl, XMLURL.
    for (const QXmlStreamAttribute& a : attributes) {
        // The first attribute whose name matches in any case wins; if none matches, the result is
        // an empty string.
        if (a.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return a.value().toString();
    }
    return {};
}

// The address as it is kept: a web address, written in full; empty when the
// text is no web address.
QString keptAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() > kLongestAddress)
        return {};
    // StrictMode refuses text that is not a well-formed URL. The fully encoded form is what
    // readOpml compares to take each address once.
    const QUrl url(trimmed, QUrl::StrictMode);
    return isWebAddress(url) ? url.toString(QUrl::FullyEncoded) : QString();
}

}  // namespace

OpmlReading readOpml(const QByteArray& bytes)
{
    OpmlReading out;
    // The size is checked on the raw bytes, before any decoding, against kMaxOpmlBytes (4 MiB).
    if (bytes.size() > kMaxOpmlBytes) {
        out.error = QCoreApplication::translate("tolvanir::Opml", "OPML ファイルが大きすぎます（4 MB を超えています）");
        return out;
    }
    const DecodedXml decoded = decodeXml(bytes);
    if (!decoded.error.isEmpty()) {
        out.error = decoded.error;
        return out;
    }
    // A file of white space only is reported as empty rather than as an XML error.
    if (decoded.text.trimmed().isEmpty()) {
        out.error = QCoreApplication::translate("tolvanir::Opml", "OPML ファイルが空です");
        return out;
    }
    QXmlStreamReader xml(decoded.text);
    // Element names are compared as written, prefix included, since namespaces are not processed.
    xml.setNamespaceProcessing(false);
    bool rootSeen = false;
    QSet<QString> seen;
    ElementDepth depth;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // ElementDepth judges every token; when it refuses, everything read so far is discarded.
        if (!depth.take(token)) {
            out.subscriptions.clear();
            out.error = QCoreApplication::translate("tolvanir::Opml", "OPML ファイルの入れ子が深すぎます（%1 階層を超えています）")
                            .arg(kDeepestNesting);
            return out;
        }
        // At the DTD, the declared entities are checked against the rest of the document. The
        // limit is the text's length plus kEntityAllowance: a text of 1,000,000 characters gets
        // 1,065,536.
        if (token == QXmlStreamReader::DTD
            && !entityExpansionWithin(xml.entityDeclarations(), QStringView(decoded.text).mid(xml.characterOffset()),
                                      decoded.text.size() + kEntityAllowance)) {
            out.error = QCoreApplication::translate("tolvanir::Opml", "OPML ファイルの実体の展開が大きすぎます");
            return out;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!rootSeen) {
            rootSeen = true;
            // The first element must be named opml, in any case. Its name, cut to 40 characters,
            // goes into the error.
            if (xml.name().compare(QLatin1String("opml"), Qt::CaseInsensitive) != 0) {
                out.error = QCoreApplication::translate("tolvanir::Opml", "OPML ファイルではありません（%1）").arg(xml.name().left(40));
                return out;
            }
            continue;
        }
        // Only elements named exactly "outline" count, at any depth. Past kMostSubscriptions they
        // are ignored but reading goes on, so an XML error later in the file still rejects the
        // whole file.
        if (xml.name() != QLatin1String("outline") || out.subscriptions.size() >= kMostSubscriptions)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString url = keptAddress(attributeOf(attributes, "xmlUrl"));
        // An outline without a usable xmlUrl, or with an address already taken, is passed over.
        if (url.isEmpty() || seen.contains(url))
            continue;
        seen.insert(url);
        QString title = oneLine(attributeOf(attributes, "title"));
        if (title.isEmpty())
            title = oneLine(attributeOf(attributes, "text"));
        if (title.isEmpty())
            title = oneLine(url);
        out.subscriptions.append({title, url});
    }
    // An XML error throws away the feeds read before it: a file is taken whole or not at all.
    if (xml.hasError()) {
        out.subscriptions.clear();
        out.error = QCoreApplication::translate("tolvanir::Opml", "OPML ファイルを XML として読めません（%1 行 %2 列: %3）")
                        .arg(xml.lineNumber())
                        .arg(xml.columnNumber())
                        .arg(xml.errorString());
    } else if (!rootSeen) {
        out.error = QCoreApplication::translate("tolvanir::Opml", "OPML ファイルに要素がありません");
    }
    return out;
}

QByteArray writeOpml(const QList<Subscription>& subscriptions, const QString& documentTitle)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("opml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("head"));
    xml.writeTextElement(QStringLiteral("title"), documentTitle);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("body"));
    for (const Subscription& s : subscriptions) {
        // Both text and title carry the name, and xmlUrl carries the address. readOpml reads title
        // first, then text.
        xml.writeEmptyElement(QStringLiteral("outline"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("rss"));
        xml.writeAttribute(QStringLiteral("text"), s.title);
        xml.writeAttribute(QStringLiteral("title"), s.title);
        xml.writeAttribute(QStringLiteral("xmlUrl"), s.url);
    }
    // The two end calls close body and then opml.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

qsizetype mergeSubscriptions(QList<Subscription>& into, const QList<Subscription>& more)
{
    // Addresses are compared exactly as stored, and the titles already in `into` are kept.
    // Duplicates inside `more` are added once: for into {A, B} and more {B, C, C}, one is added.
    QSet<QString> have;
    for (const Subscription& s : into)
        have.insert(s.url);
    qsizetype added = 0;
    for (const Subscription& s : more) {
        if (have.contains(s.url))
            continue;
        have.insert(s.url);
        into.append(s);
        ++added;
    }
    return added;
}

}  // namespace tolvanir
