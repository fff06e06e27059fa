// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_texts.h"

#include "core/settings.h"

#include <QTranslator>

#include <iterator>
#include <memory>

#ifndef TOLVANIR_VERSION
#error "TOLVANIR_VERSION must be defined by the build"
#endif

namespace tolvanir {
namespace {

// This must equal the context string written in every QT_TRANSLATE_NOOP below, because the
// catalogue looks texts up by context and source together.
constexpr char kContext[] = "tolvanir::CommandLine";

QString text(Language language, const char* source) { return commandLineText(language, kContext, source); }

// The program's catalogue of a language, read once; none for Japanese, the
// texts' own language.
const QTranslator* catalogue(Language language)
{
    // One slot per language, created on first use and kept for the whole program. tried stops a
    // failed load from being retried, and loaded then stays null.
    static std::unique_ptr<QTranslator> loaded[std::size(kLanguages)];
    static bool tried[std::size(kLanguages)] = {};
    const auto index = size_t(language);
    // Japanese, and an index past the table, have no catalogue, so commandLineText falls back to
    // the source text.
    if (language == Language::Japanese || index >= std::size(kLanguages))
        return nullptr;
    if (!tried[index]) {
        tried[index] = true;
        auto translator = std::make_unique<QTranslator>();
        // The catalogue is read from the program's resources by language code; if the load fails,
        // the translator is dropped.
        if (translator->load(QStringLiteral(":/translations/app_") + languageCode(language) + QStringLiteral(".qm")))
            loaded[index] = std::move(translator);
    }
    return loaded[index].get();
}

// One row of the options block. names is printed as typed and never translated. value is empty for
// options that take none, which optionsBlock tests with *line.value.
struct OptionLine {
    const char* names;
    const char* value;  // the value's name, in the texts' language
    const char* text;
};

// Rows appear in the help in this order.
const OptionLine optionLines[] = {
    {"-h, --help", "", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "このヘルプを表示して終了する")},
    {"-v, --version", "", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "バージョンを表示して終了する")},
    {"--list", "", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "ウィンドウを開かずに放送リストを作って書き出す")},
    // "all" is the value itself, in every language.
    {"--stations all", "", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "--list で、設定で外した放送局も含めてすべて読む")},
    {"--hosts", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "ファイル"),
     QT_TRANSLATE_NOOP("tolvanir::CommandLine", "放送局のホストとタイムアウトをファイルから読む")},
    {"--feed", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "アドレス|ファイル"),
     QT_TRANSLATE_NOOP("tolvanir::CommandLine", "ポッドキャストのフィードひとつのエピソードを書き出す")},
    {"--feeds", "", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "購読中のフィードをすべて更新してエピソードを書き出す")},
    {"--search", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "言葉"),
     QT_TRANSLATE_NOOP("tolvanir::CommandLine", "題名か説明に言葉を含むエピソードを書き出す")},
    {"--search-directories", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "言葉"),
     QT_TRANSLATE_NOOP("tolvanir::CommandLine", "番組ディレクトリで言葉に合う番組を探して書き出す")},
    {"--import-opml", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "ファイル"),
     QT_TRANSLATE_NOOP("tolvanir::CommandLine", "OPML ファイルのフィードを購読に加える")},
    {"--export-opml", "", QT_TRANSLATE_NOOP("tolvanir::CommandLine", "購読を OPML で書き出す")},
};

// The options with their texts in two columns; a name too wide for the
// first column stands on its own line, its text on the next.
QString optionsBlock(Language language)
{
    // The first column is as wide as the widest entry that fits in 24 columns; wider entries stand
    // on a line of their own. With a width of 20, a 10-column entry gets 10+2 spaces, and a
    // 30-column entry gets a newline, 22 spaces, then 2 more. In both cases the text starts at
    // column 24.
    constexpr int kWidestColumn = 24;
    QStringList left;
    int width = 0;
    for (const OptionLine& line : optionLines) {
        QString names = QString::fromUtf8(line.names);
        if (*line.value)
            names += QLatin1Char(' ') + text(language, line.value);
        left.append(names);
        // Widths are in terminal columns, so a translated value name in Japanese counts double.
        if (terminalWidth(names) <= kWidestColumn)
            width = std::max(width, terminalWidth(names));
    }
    QString out = text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "オプション:\n"));
    for (qsizetype i = 0; i < left.size(); ++i) {
        const int used = terminalWidth(left[i]);
        out += QStringLiteral("  ") + left[i];
        if (used > width)
            out += QLatin1Char('\n') + QString(width + 2, QLatin1Char(' '));
        out += QString(std::max(0, width - used) + 2, QLatin1Char(' ')) + text(language, optionLines[i].text)
            + QLatin1Char('\n');
    }
    return out;
}

QString usageLine(Language language)
{
    return text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "使い方: tolvanir [オプション...]\n"));
}

// Puts the program's name in front and ends the line, the shape every refusal has.
QString reason(const QString& text) { return QStringLiteral("tolvanir: ") + text + QLatin1Char('\n'); }

}  // namespace

// A language stored in the settings wins; otherwise the locale's, and English when the locale
// names none.
Language commandLineLanguage(const QProcessEnvironment& environment, const Settings& settings)
{
    if (const std::optional<Language> stored = storedLanguage(settings))
        return *stored;
    return localeLanguage(environment).value_or(Language::English);
}

QString commandLineText(Language language, const char* context, const char* source)
{
    const QTranslator* translator = catalogue(language);
    // An empty translation, from a missing catalogue or an untranslated entry, falls back to the
    // source text read as UTF-8.
    const QString out = translator ? translator->translate(context, source) : QString();
    return out.isEmpty() ? QString::fromUtf8(source) : out;
}

// The version is joined to the literal at compile time; the #error above stops the build when it
// is not defined.
QString versionText() { return QStringLiteral("tolvanir " TOLVANIR_VERSION "\n"); }

QString helpText(Language language)
{
    return usageLine(language)
        + text(language,
               QT_TRANSLATE_NOOP("tolvanir::CommandLine",
                                 "エスペラント語のラジオ放送を聞くためのソフトです。十四の放送局の放送を\n"
                                 "日付ごとに一覧にし、再生や保存をします。スクリーンリーダーとキーボードで\n"
                                 "操作できます。\n"))
        + QLatin1Char('\n') + optionsBlock(language) + QLatin1Char('\n')
        + text(language,
               QT_TRANSLATE_NOOP("tolvanir::CommandLine",
                                 "-platform 名前 など、Qt のオプションも使えます。\n"
                                 "終了コード: 0 正常終了、1 --list で放送が見つからない、またはフィードや\n"
                                 "ファイルを読めない、2 コマンドラインの誤り\n"
                                 "詳しくは man tolvanir をご覧ください。\n"));
}

// Shorter than helpText: no description and no exit codes, for use after a refusal.
QString usageText(Language language) { return usageLine(language) + QLatin1Char('\n') + optionsBlock(language); }

QString unknownOptionText(Language language, const QString& option)
{
    return reason(text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "不明なオプションです: %1")).arg(option));
}

QString missingValueText(Language language, const QString& option)
{
    return reason(text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "%1 には値が必要です")).arg(option));
}

QString unexpectedValueText(Language language, const QString& option)
{
    return reason(text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "%1 には値を付けられません")).arg(option));
}

QString unexpectedArgumentText(Language language, const QString& argument)
{
    return reason(text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "余分な引数です: %1")).arg(argument));
}

QString unreadableHostsFileText(Language language, const QString& file)
{
    return reason(text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "ホストファイルを読めません: %1")).arg(file));
}

QString unreadableOpmlFileText(Language language, const QString& file)
{
    return reason(text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "OPML ファイルを読めません: %1")).arg(file));
}

QString searchWithOtherModeText(Language language)
{
    return reason(text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine",
                                                   "--search は --list、--feed、--feeds、--import-opml、--export-opml "
                                                   "と同時に指定できません")));
}

QString badStationsValueText(Language language, const QString& value)
{
    return reason(
        text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "--stations に指定できるのは all だけです: %1")).arg(value));
}

QString stationsWithoutListText(Language language)
{
    return reason(text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine", "--stations は --list と一緒に指定してください")));
}

QString conflictingModesText(Language language)
{
    return reason(text(language, QT_TRANSLATE_NOOP("tolvanir::CommandLine",
                                                   "--list、--feed、--feeds、--import-opml、--export-opml "
                                                   "はひとつだけ指定してください")));
}

int terminalWidth(const QString& text)
{
    int width = 0;
    // Counts UTF-16 units, one column each, or two for units in the listed wide and full-width
    // ranges. "--hosts ファイル" gives 8 + 4×2 = 16. A character outside the basic plane comes as two
    // surrogate units and counts 2.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
            || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
            || (u >= 0xFFE0 && u <= 0xFFE6);
        width += wide ? 2 : 1;
    }
    return width;
}

}  // namespace tolvanir
