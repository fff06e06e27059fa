// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ini_text.h"

#include <QStringDecoder>

namespace tolvanir {
namespace {

QString decodedWhole(QStringDecoder::Encoding encoding, const QByteArray& bytes, bool* whole)
{
    // A stateless decoder takes the whole array at once, so hasError covers every byte.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    *whole = !decoder.hasError();
    return text;
}

// The section name of a header line "[name]", or nothing for other lines.
std::optional<QString> sectionOf(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return std::nullopt;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return std::nullopt;
    // Text after the closing bracket is ignored, e.g. "[main] ; note" is the section "main".
    return settingText(t.mid(1, close - 1).trimmed());
}

bool isComment(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    return t.startsWith(';') || t.startsWith('#');
}

// Key and value of a "key=value" line.
std::optional<std::pair<QString, QString>> keyValueOf(const QByteArray& line)
{
    if (isComment(line))
        return std::nullopt;
    const qsizetype eq = line.indexOf('=');
    // A line starting with '=' has no key and is no entry.
    if (eq <= 0)
        return std::nullopt;
    // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c".
    return std::make_pair(settingText(line.left(eq)).trimmed(), settingText(line.mid(eq + 1)).trimmed());
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isBlank(const QByteArray& line)
{
    return line.trimmed().isEmpty();
}

}  // namespace

QString settingText(const QByteArray& bytes)
{
    bool whole = false;
    QString text = decodedWhole(QStringDecoder::Utf8, bytes, &whole);
    if (whole)
        return text;
    // The local 8-bit encoding comes second; when it too reports an error, Latin-1 maps each byte
    // to one character, so nothing is lost.
    text = decodedWhole(QStringDecoder::System, bytes, &whole);
    if (whole)
        return text;
    return QString::fromLatin1(bytes);
}

IniText IniText::parse(const QByteArray& bytes)
{
    IniText ini;
    qsizetype pos = 0;
    // The UTF-8 byte-order mark is kept apart, so section and key checks never see it and bytes()
    // writes it back.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        ini.m_bom = bytes.left(3);
        pos = 3;
    }
    while (pos < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', pos);
        const qsizetype end = lf < 0 ? bytes.size() : lf;
        Line line;
        line.content = bytes.mid(pos, end - pos);
        if (lf >= 0) {
            line.ending = "\n";
            // A CR is removed only right before an LF; a CR anywhere else stays in the content.
            if (line.content.endsWith('\r')) {
                line.content.chop(1);
                line.ending = "\r\n";
            }
        }
        // Only the first line decides m_newline, and only when it ends with a break; a one-line
        // file without one keeps LF.
        if (ini.m_lines.isEmpty() && !line.ending.isEmpty())
            ini.m_newline = line.ending;
        ini.m_lines.append(line);
        // A trailing LF adds no empty last line, and empty input gives no lines at all.
        pos = lf < 0 ? bytes.size() : lf + 1;
    }
    return ini;
}

QByteArray IniText::bytes() const
{
    QByteArray out = m_bom;
    for (const Line& line : m_lines)
        out += line.content + line.ending;
    return out;
}

std::pair<qsizetype, qsizetype> IniText::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionOf(m_lines[i].content);
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        // The section runs to the next header line or to the end of the file.
        while (end < m_lines.size() && !sectionOf(m_lines[end].content))
            ++end;
        return {i, end};
    }
    return {-1, -1};
}

std::optional<QString> IniText::value(const QString& section, const QString& key) const
{
    for (const auto& [k, v] : entries(section)) {
        if (sameName(k, key))
            return v;
    }
    return std::nullopt;
}

QList<std::pair<QString, QString>> IniText::entries(const QString& section) const
{
    QList<std::pair<QString, QString>> out;
    const auto [begin, end] = findSection(section);
    // The begin >= 0 test leaves the loop at once when the section is absent.
    for (qsizetype i = begin + 1; begin >= 0 && i < end; ++i) {
        if (auto kv = keyValueOf(m_lines[i].content))
            out.append(*kv);
    }
    return out;
}

void IniText::insertLine(qsizetype at, const QByteArray& content)
{
    // The line before a new one ends with a line break.
    if (at > 0 && m_lines[at - 1].ending.isEmpty())
        m_lines[at - 1].ending = m_newline;
    // New lines get the file's own line ending, and so does a last line that had none.
    m_lines.insert(at, Line{content, m_newline});
}

void IniText::setValue(const QString& section, const QString& key, const QString& value)
{
    // The line is rebuilt as key=value in UTF-8 with no spaces, whatever the old line's spacing or
    // bytes were.
    const QByteArray newLine = (key + QLatin1Char('=') + value).toUtf8();
    const auto [begin, end] = findSection(section);
    if (begin < 0) {
        // A blank line separates a new section from a last line that is not blank.
        if (!m_lines.isEmpty() && !isBlank(m_lines.last().content))
            insertLine(m_lines.size(), QByteArray());
        insertLine(m_lines.size(), '[' + section.toUtf8() + ']');
        insertLine(m_lines.size(), newLine);
        return;
    }
    // A new key goes after the section's last non-blank line, so blank lines before the next
    // section stay after it; in a section holding only blank lines it goes right after the header.
    qsizetype lastFilled = begin;
    for (qsizetype i = begin + 1; i < end; ++i) {
        if (!isBlank(m_lines[i].content))
            lastFilled = i;
        const auto kv = keyValueOf(m_lines[i].content);
        // An existing key, matched without regard to case, is replaced in place and keeps its line
        // ending.
        if (kv && sameName(kv->first, key)) {
            m_lines[i].content = newLine;
            return;
        }
    }
    insertLine(lastFilled + 1, newLine);
}

}  // namespace tolvanir
