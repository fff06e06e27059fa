// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader and writer over any file: reading and writing back
// unchanged gives the same bytes; a value set reads back; every other
// section keeps its entries, and the settings section its other keys.
#include "core/ini_text.h"
#include "fuzz_check.h"

#include <QRegularExpression>

#include <cstdint>

using namespace tolvanir;

namespace {

// The section every check below reads from and writes to; it is compared case-insensitively
// against the file's own section names further down.
const QString kSection = QStringLiteral("TOLVANIR");

// Finds section headers with a scan of its own, separate from IniText, so the two can be compared.
// For example, the line "  [ Foo ] x" trims to "[ Foo ] x", its ']' is at 6, and the name is " Foo
// " trimmed to "Foo". Repeated headers stay in the list, so the list lines up with `before` by
// index.
QStringList sectionNames(const QByteArray& bytes)
{
    QStringList names;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray t = line.trimmed();
        const qsizetype close = t.indexOf(']');
        if (t.startsWith('[') && close > 0)
            names.append(settingText(t.mid(1, close - 1).trimmed()));
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniText ini = IniText::parse(bytes);
    // Parsing and writing back an unchanged file must give every byte back, including comments,
    // blanks and malformed lines.
    FUZZ_CHECK(ini.bytes() == bytes);
    for (const char* key : {"mp3", "mes", "hozon"}) {
        if (const auto value = ini.value(kSection, QString::fromLatin1(key))) {
            FUZZ_CHECK(*value == value->trimmed());
        }
    }
    const QStringList sections = sectionNames(bytes);
    QList<QList<std::pair<QString, QString>>> before;
    for (const QString& name : sections)
        before.append(ini.entries(name));
    auto ownBefore = ini.entries(kSection);

    // The value is given with a leading blank; the check below expects "2", which holds only if
    // reading trims values, as the check above requires.
    ini.setValue(kSection, QStringLiteral("mp3"), QStringLiteral(" 2"));
    const IniText again = IniText::parse(ini.bytes());
    FUZZ_CHECK(again.bytes() == ini.bytes());
    FUZZ_CHECK(again.value(kSection, QStringLiteral("mp3")) == QStringLiteral("2"));
    // Sections are skipped under any spelling of the settings name, because setValue may have
    // written into any of them. Every other section must keep its entries exactly, in order.
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (sections[i].compare(kSection, Qt::CaseInsensitive) != 0)
            FUZZ_CHECK(again.entries(sections[i]) == before[i]);
    }
    auto ownAfter = again.entries(kSection);
    const auto notMp3 = [](const std::pair<QString, QString>& kv) {
        return kv.first.compare(QLatin1String("mp3"), Qt::CaseInsensitive) != 0;
    };
    // Only "mp3" entries (in any case) are removed from both sides, so every other key of the
    // settings section must survive in the same order.
    ownBefore.removeIf([&](const auto& kv) { return !notMp3(kv); });
    ownAfter.removeIf([&](const auto& kv) { return !notMp3(kv); });
    FUZZ_CHECK(ownBefore == ownAfter);
    return 0;
}
