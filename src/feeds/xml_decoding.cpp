// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/xml_decoding.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace tolvanir {
namespace {

// Only this many leading bytes are searched for an XML declaration, so a missing "?>" never makes
// the search run through the whole document.
constexpr qsizetype kDeclarationWindow = 512;

// What the leading bytes tell: an encoding name, empty when nothing was recognised, and how many
// bytes of mark to skip before decoding.
struct Sniffed {
    QByteArray encoding;
    qsizetype skip = 0;  // bytes of the mark
};

Sniffed byteOrder(const QByteArray& b)
{
    if (b.startsWith("\xEF\xBB\xBF"))
        return {"UTF-8", 3};
    // The four-byte UTF-32LE mark begins with the two bytes of the UTF-16LE mark, so it must be
    // tested first or a UTF-32LE document would be read as UTF-16LE.
    if (b.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)))
        return {"UTF-32LE", 4};
    if (b.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        return {"UTF-32BE", 4};
    if (b.startsWith("\xFF\xFE"))
        return {"UTF-16LE", 2};
    if (b.startsWith("\xFE\xFF"))
        return {"UTF-16BE", 2};
    // No mark: a "<" written in UTF-16 shows its zero byte.
    if (b.startsWith(QByteArray("<\x00", 2)))
        return {"UTF-16LE", 0};
    if (b.startsWith(QByteArray("\x00<", 2)))
        return {"UTF-16BE", 0};
    // An empty name tells callers to look at the declaration next.
    return {};
}

bool allowedInXml(char16_t u)
{
    // Below 0x20 only tab, line feed and carriage return pass; surrogate halves are not tested, so
    // surrogate pairs survive.
    if (u < 0x20)
        return u == 0x09 || u == 0x0A || u == 0x0D;
    return u != 0xFFFE && u != 0xFFFF;
}

void dropDisallowed(QString& text)
{
    // Scanning up to the first disallowed unit lets text with none return without any write.
    qsizetype first = 0;
    while (first < text.size() && allowedInXml(text[first].unicode()))
        ++first;
    if (first == text.size())
        return;
    // Compacts in place: `out` never passes `i`, so allowed units move down and the tail is cut;
    // for example "a\x01b" leaves out at 2 and becomes "ab".
    qsizetype out = first;
    for (qsizetype i = first; i < text.size(); ++i) {
        if (allowedInXml(text[i].unicode()))
            text[out++] = text[i];
    }
    text.truncate(out);
}

bool isUtf8Name(const QByteArray& name)
{
    // Names compare without case, so "UTF-8", "utf-8" and "Utf8" all count.
    const QByteArray lower = name.toLower();
    return lower == "utf-8" || lower == "utf8";
}

}  // namespace

bool isUtf8Xml(const QByteArray& bytes)
{
    const Sniffed sniffed = byteOrder(bytes);
    // A mark decides outright: a UTF-16 mark gives false even when the declaration names UTF-8.
    if (!sniffed.encoding.isEmpty())
        return sniffed.encoding == "UTF-8";
    const QByteArray declared = declaredEncoding(bytes);
    // No declaration means UTF-8 by default, so true.
    return declared.isEmpty() || isUtf8Name(declared);
}

QByteArray declaredEncoding(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(kDeclarationWindow);
    // The declaration counts only at the very first byte; anything before "<?xml", even
    // whitespace, gives empty.
    if (!head.startsWith("<?xml"))
        return {};
    const qsizetype end = head.indexOf("?>");
    // Without "?>" inside the window, the whole window is searched.
    const QByteArray declaration = end < 0 ? head : head.left(end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    // 8 is the length of "encoding"; spaces, tabs and '=' after it are skipped in any mix.
    qsizetype i = at + 8;
    while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '=' || declaration[i] == '\t'))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    // The value ends at the same quote it began with, so encoding='ISO-8859-1' gives ISO-8859-1;
    // with no closing quote the result is empty.
    const qsizetype close = declaration.indexOf(declaration[i], i + 1);
    return close < 0 ? QByteArray() : declaration.mid(i + 1, close - i - 1).trimmed();
}

DecodedXml decodeXml(const QByteArray& bytes)
{
    Sniffed sniffed = byteOrder(bytes);
    if (sniffed.encoding.isEmpty()) {
        // The declaration is consulted only when the bytes carried neither a mark nor a UTF-16
        // "<".
        sniffed.encoding = declaredEncoding(bytes);
        if (sniffed.encoding.isEmpty())
            sniffed.encoding = "UTF-8";
    }
    QStringDecoder decoder(sniffed.encoding.constData());
    // A name the converters do not know gives empty text and an error quoting at most 40 bytes of
    // it.
    if (!decoder.isValid())
        return {{}, QCoreApplication::translate("tolvanir::Feeds", "対応していない文字コードです（%1）").arg(QString::fromLatin1(sniffed.encoding.left(40)))};
    DecodedXml out;
    // Skipping the mark keeps it out of the text; skip is 0 when the name came from a zero-byte
    // hint, the declaration or the default.
    out.text = decoder.decode(QByteArrayView(bytes.constData() + sniffed.skip, bytes.size() - sniffed.skip));
    dropDisallowed(out.text);
    return out;
}

}  // namespace tolvanir
