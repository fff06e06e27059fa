// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/file_name_bytes.h"

#include <QCryptographicHash>
#include <QTextBoundaryFinder>

namespace tolvanir {
namespace {

// The same cut between two code points: a surrogate pair stays whole.
qsizetype codePointCut(QStringView text, qsizetype bytes, qsizetype units)
{
    // end is the cut so far and used the bytes taken up to the code point being tried; both start
    // at the text's front.
    qsizetype end = 0;
    qsizetype used = 0;
    while (end < text.size()) {
        // A high surrogate followed by a low one counts as one code point; a lone surrogate is
        // stepped over as a unit of its own.
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const qsizetype next = end + (pair ? 2 : 1);
        used += fileNameBytes(text.mid(end, next - end));
        // Stops before the code point that would pass either limit, so end stays at the last whole
        // code point that fit, and is 0 when not even the first fits.
        if (used > bytes || next > units)
            break;
        end = next;
    }
    return end;
}

}  // namespace

qsizetype fileNameBytes(QStringView name)
{
    return name.toUtf8().size();
}

QString frontInBytes(const QString& text, qsizetype bytes, qsizetype units)
{
    // A text already within both limits comes back whole, without the boundary search.
    if (text.size() <= units && fileNameBytes(text) <= bytes)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    qsizetype used = 0;
    // toNextBoundary() gives -1 after the last boundary, which ends the loop; next is always the
    // end of the grapheme just passed. Example: "日本" with bytes = 4 keeps "日" (3 bytes) and stops
    // at "本" (6 bytes in all).
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        used += fileNameBytes(QStringView(text).mid(end, next - end));
        if (used > bytes || next > units)
            break;
        end = next;
    }
    // Only when the first grapheme alone is too long (an emoji with many joined parts, say) is the
    // text cut between code points instead.
    if (end == 0)
        end = codePointCut(text, bytes, units);
    return text.left(end);
}

QString nameHash(const QString& name, qsizetype digits)
{
    // The hash is taken over the UTF-8 bytes; its hex form has 64 lower-case digits, so any digits
    // above 64 still give 64.
    return QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(digits));
}

}  // namespace tolvanir
