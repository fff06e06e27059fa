// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_texts.h"

#ifndef TOLVANIR_VERSION
#error "TOLVANIR_VERSION must be defined by the build"
#endif

namespace tolvanir {
namespace {

bool japanese(MessageLanguage language) { return language == MessageLanguage::Japanese; }

QString pick(MessageLanguage language, const char* english, const char16_t* japaneseText)
{
    return japanese(language) ? QString::fromUtf16(japaneseText) : QString::fromUtf8(english);
}

struct OptionLine {
    const char* names;
    const char* valueEnglish;
    const char16_t* valueJapanese;
    const char* english;
    const char16_t* japanese;
};

const OptionLine optionLines[] = {
    {"-h, --help", "", u"", "show this help and exit", u"このヘルプを表示して終了する"},
    {"-v, --version", "", u"", "show the version and exit", u"バージョンを表示して終了する"},
    {"--list", "", u"", "build the lists without a window and print every entry",
     u"ウィンドウを開かずに放送リストを作って書き出す"},
    {"--stations", "all", u"all", "with --list: read every station, also those left out",
     u"--list で、設定で外した放送局も含めてすべて読む"},
    {"--hosts", "FILE", u"ファイル", "read the stations' hosts and time-outs from FILE",
     u"放送局のホストとタイムアウトをファイルから読む"},
    {"--feed", "ADDRESS|FILE", u"アドレス|ファイル", "print the episodes of one podcast feed",
     u"ポッドキャストのフィードひとつのエピソードを書き出す"},
    {"--feeds", "", u"", "refresh every subscribed feed and print their episodes",
     u"購読中のフィードをすべて更新してエピソードを書き出す"},
    {"--search", "WORDS", u"言葉", "print the episodes whose title or notes hold the words",
     u"題名か説明に言葉を含むエピソードを書き出す"},
    {"--import-opml", "FILE", u"ファイル", "add the feeds of an OPML file to the subscriptions",
     u"OPML ファイルのフィードを購読に加える"},
    {"--export-opml", "", u"", "print the subscriptions as OPML", u"購読を OPML で書き出す"},
};

QString optionsBlock(MessageLanguage language)
{
    QStringList left;
    int width = 0;
    for (const OptionLine& line : optionLines) {
        QString names = QString::fromUtf8(line.names);
        const QString value = pick(language, line.valueEnglish, line.valueJapanese);
        if (!value.isEmpty())
            names += QLatin1Char(' ') + value;
        left.append(names);
        width = std::max(width, terminalWidth(names));
    }
    QString out = pick(language, "Options:\n", u"オプション:\n");
    for (qsizetype i = 0; i < left.size(); ++i) {
        const OptionLine& line = optionLines[i];
        const QString padding(width - terminalWidth(left[i]) + 2, QLatin1Char(' '));
        out += QStringLiteral("  ") + left[i] + padding + pick(language, line.english, line.japanese) + QLatin1Char('\n');
    }
    return out;
}

QString usageLine(MessageLanguage language)
{
    return pick(language, "Usage: tolvanir [OPTION...]\n", u"使い方: tolvanir [オプション...]\n");
}

QString reason(const QString& text) { return QStringLiteral("tolvanir: ") + text + QLatin1Char('\n'); }

bool isJapaneseName(const QString& name) { return name.startsWith(QLatin1String("ja")); }

bool isPlainLocale(const QString& name)
{
    return name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) || name == QLatin1String("POSIX");
}

}  // namespace

MessageLanguage messageLanguage(const QProcessEnvironment& environment)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || isPlainLocale(locale))
        return MessageLanguage::English;
    const QString first = environment.value(QStringLiteral("LANGUAGE")).section(QLatin1Char(':'), 0, 0);
    const QString chosen = first.isEmpty() ? locale : first;
    return isJapaneseName(chosen) ? MessageLanguage::Japanese : MessageLanguage::English;
}

QString versionText() { return QStringLiteral("tolvanir " TOLVANIR_VERSION "\n"); }

QString helpText(MessageLanguage language)
{
    return usageLine(language)
        + pick(language,
               "Listens to Esperanto radio broadcasts: lists the broadcasts of fourteen\n"
               "stations by date, plays them and saves them. The windows are in Japanese\n"
               "and are made for use with a screen reader and the keyboard.\n",
               u"エスペラント語のラジオ放送を聞くためのソフトです。十四の放送局の放送を\n"
               u"日付ごとに一覧にし、再生や保存をします。スクリーンリーダーとキーボードで\n"
               u"操作できます。\n")
        + QLatin1Char('\n') + optionsBlock(language) + QLatin1Char('\n')
        + pick(language,
               "Qt's own options, such as -platform NAME, are accepted as well.\n"
               "Exit status: 0 done; 1 --list found no broadcast, or a feed or file could\n"
               "not be read; 2 wrong command line.\n"
               "More in the manual page: man tolvanir\n",
               u"-platform 名前 など、Qt のオプションも使えます。\n"
               u"終了コード: 0 正常終了、1 --list で放送が見つからない、またはフィードや\n"
               u"ファイルを読めない、2 コマンドラインの誤り\n"
               u"詳しくは man tolvanir をご覧ください。\n");
}

QString usageText(MessageLanguage language) { return usageLine(language) + QLatin1Char('\n') + optionsBlock(language); }

QString unknownOptionText(MessageLanguage language, const QString& option)
{
    return reason(pick(language, "unknown option: ", u"不明なオプションです: ") + option);
}

QString missingValueText(MessageLanguage language, const QString& option)
{
    return reason(japanese(language) ? option + QStringLiteral(" には値が必要です") : option + QStringLiteral(" needs a value"));
}

QString unexpectedValueText(MessageLanguage language, const QString& option)
{
    return reason(japanese(language) ? option + QStringLiteral(" には値を付けられません") : option + QStringLiteral(" takes no value"));
}

QString unexpectedArgumentText(MessageLanguage language, const QString& argument)
{
    return reason(pick(language, "unexpected argument: ", u"余分な引数です: ") + argument);
}

QString unreadableHostsFileText(MessageLanguage language, const QString& file)
{
    return reason(pick(language, "cannot read the hosts file: ", u"ホストファイルを読めません: ") + file);
}

QString unreadableOpmlFileText(MessageLanguage language, const QString& file)
{
    return reason(pick(language, "cannot read the OPML file: ", u"OPML ファイルを読めません: ") + file);
}

QString searchWithOtherModeText(MessageLanguage language)
{
    return reason(pick(language, "--search cannot be given with --list, --feed, --feeds, --import-opml or --export-opml",
                       u"--search は --list、--feed、--feeds、--import-opml、--export-opml と同時に指定できません"));
}

QString badStationsValueText(MessageLanguage language, const QString& value)
{
    return reason(pick(language, "--stations takes only the value all, not: ", u"--stations に指定できるのは all だけです: ")
                  + value);
}

QString stationsWithoutListText(MessageLanguage language)
{
    return reason(pick(language, "--stations goes with --list only", u"--stations は --list と一緒に指定してください"));
}

QString conflictingModesText(MessageLanguage language)
{
    return reason(pick(language, "give only one of --list, --feed, --feeds, --import-opml, --export-opml",
                       u"--list、--feed、--feeds、--import-opml、--export-opml はひとつだけ指定してください"));
}

int terminalWidth(const QString& text)
{
    int width = 0;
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
