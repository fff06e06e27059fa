#include "core/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolvanir {
namespace {

struct IniText {
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
};

IniText readIni(const QString& path)
{
    IniText ini;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ini;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    if (text.contains(QLatin1String("\r\n")))
        ini.lineEnd = QStringLiteral("\r\n");
    ini.lines = text.split(QLatin1Char('\n'));
    if (!ini.lines.isEmpty() && ini.lines.last().isEmpty())
        ini.lines.removeLast();  // the text ended with a line break
    for (QString& line : ini.lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return ini;
}

// The section name of a header line "[name]", or nothing for other lines.
std::optional<QString> sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool isComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// Key and value of a "key=value" line.
std::optional<std::pair<QString, QString>> keyValueOf(const QString& line)
{
    if (isComment(line))
        return std::nullopt;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return std::nullopt;
    return std::make_pair(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Line range [begin, end) of the first section of that name; begin is the
// header line, or -1 when the section is absent.
std::pair<qsizetype, qsizetype> findSection(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionOf(lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionOf(lines[end]))
            ++end;
        return {i, end};
    }
    return {-1, -1};
}

}  // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    for (const auto& [k, v] : entries(section)) {
        if (sameName(k, key))
            return v;
    }
    return std::nullopt;
}

QList<std::pair<QString, QString>> IniFile::entries(const QString& section) const
{
    QList<std::pair<QString, QString>> out;
    const IniText ini = readIni(m_path);
    const auto [begin, end] = findSection(ini.lines, section);
    for (qsizetype i = begin + 1; begin >= 0 && i < end; ++i) {
        if (auto kv = keyValueOf(ini.lines[i]))
            out.append(*kv);
    }
    return out;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    IniText ini = readIni(m_path);
    const QString newLine = key + QLatin1Char('=') + value;
    const auto [begin, end] = findSection(ini.lines, section);
    if (begin < 0) {
        if (!ini.lines.isEmpty() && !ini.lines.last().trimmed().isEmpty())
            ini.lines.append(QString());
        ini.lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        ini.lines.append(newLine);
    } else {
        qsizetype keyLine = -1;
        qsizetype lastFilled = begin;
        for (qsizetype i = begin + 1; i < end; ++i) {
            if (!ini.lines[i].trimmed().isEmpty())
                lastFilled = i;
            const auto kv = keyValueOf(ini.lines[i]);
            if (keyLine < 0 && kv && sameName(kv->first, key))
                keyLine = i;
        }
        if (keyLine >= 0)
            ini.lines[keyLine] = newLine;
        else
            ini.lines.insert(lastFilled + 1, newLine);
    }

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((ini.lines.join(ini.lineEnd) + ini.lineEnd).toUtf8());
    return file.commit();
}

}  // namespace tolvanir
