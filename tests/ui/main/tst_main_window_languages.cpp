// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's texts that are made of parts, in each language: the
// free-space report, the F1 reports, the guide (whose keys must be those of
// the language's menus), and the latest-broadcast items, whose dated ones
// open the same broadcast whatever the language.
#include "core/single_instance.h"
#include "core/translations.h"
#include "lists/date_list.h"
#include "support/fakes.h"
#include "ui/application.h"
#include "ui/main/focus_report.h"
#include "ui/main/guide_texts.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_menus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tolvanir;

namespace {

// The access key of a caption and the caption as read: "Krei elsendo&listojn"
// gives 'l' and "Krei elsendolistojn".
QChar accessKey(const QString& caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

QString readCaption(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    return caption.remove(QLatin1Char('&'));
}

struct Harness {
    Harness() : env(dir.path())
    {
        env.clock.time = QDateTime(QDate(2011, 3, 1), QTime(21, 0, 0));
        window = std::make_unique<MainWindow>(env.context, lists, dir.path());
        window->load();
    }

    QTemporaryDir dir;
    test::FakeEnvironment env;
    BroadcastLists lists;
    std::unique_ptr<MainWindow> window;
};

// The program started, with the saved-file screen open (the guide names its
// keys too).
struct ProgramHarness {
    ProgramHarness() : env(dir.path()), instance(dir.filePath("lock")), app(env.context, instance, dir.path())
    {
        env.context.settings.iniWrite("hozon", dir.path());
        if (!app.start())
            qFatal("the program did not start");
        app.openFilesScreen();
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    test::FakeEnvironment env;
    SingleInstance instance;
    Application app;
};

}  // namespace

class TestMainWindowLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", m_home.filePath("cache").toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    }
    void cleanup() { m_translations.apply(Language::Japanese); }
    void textsOfParts_data();
    void textsOfParts();
    void guideNamesTheMenusKeys_data();
    void guideNamesTheMenusKeys();
    void datedItemsOpenTheSameBroadcast_data();
    void datedItemsOpenTheSameBroadcast();

private:
    QTemporaryDir m_home;
    Translations m_translations;
};

void TestMainWindowLanguages::textsOfParts_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString noDate = QStringLiteral("\r\n日付は選択されていません。 ");
    const struct {
        Language language;
        const char* freeSpace;
        const char* buildButton;
        const char* urlBox;
        const char* noDate;
    } rows[] = {
        {Language::Japanese, "保存先は/srv/radio\r\n空き容量は 512 ﾒｶﾞﾊﾞｲﾄ", "フォーカスは日付作成ボタン　",
         "フォーカスはURL表示テキストボックス　", "\r\n日付は選択されていません。 "},
        {Language::Esperanto, "Elŝutujo: /srv/radio\r\nLibera spaco: 512 MB",
         "Fokuso ĉe la butono Krei elsendolistojn", "Fokuso ĉe la tekstokampo de la adreso (URL)",
         "\r\nNeniu dato estas elektita."},
        {Language::English, "Download folder: /srv/radio\r\nFree space: 512 MB",
         "Focus on the Make Broadcast Lists button", "Focus on the URL text box", "\r\nNo date is selected."},
    };
    for (const auto& row : rows) {
        const QByteArray code = languageCode(row.language).toLatin1();
        m_translations.apply(row.language);
        const auto none = [](int) -> std::optional<QString> { return std::nullopt; };
        QTest::newRow(code + " free space") << row.language << freeSpaceReport("/srv/radio", 512)
                                            << QString::fromUtf8(row.freeSpace);
        QTest::newRow(code + " build button") << row.language << focusReport("commandL", none).text
                                              << QString::fromUtf8(row.buildButton);
        QTest::newRow(code + " url box") << row.language << focusReport("text1", none).text
                                         << QString::fromUtf8(row.urlBox);
        // The station's name is the lists'; what follows it is the report's.
        const QString list = focusReport("list1  2", none).text;
        QTest::newRow(code + " date list without a date")
            << row.language << list.mid(list.indexOf(QLatin1Char('\r'))) << QString::fromUtf8(row.noDate);
    }
    m_translations.apply(Language::Japanese);
}

void TestMainWindowLanguages::textsOfParts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// The Japanese guide is as it has always been (it names keys of the saved-file
// screen too); the others are written for their own menus.
void TestMainWindowLanguages::guideNamesTheMenusKeys_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("eo") << Language::Esperanto;
    QTest::newRow("en") << Language::English;
}

// Every "Alt+K" the guide names opens, in that language, a menu or presses
// a button that the same line names, in the main window or the saved-file
// screen.
void TestMainWindowLanguages::guideNamesTheMenusKeys()
{
    QFETCH(Language, language);
    m_translations.apply(language);
    ProgramHarness h;
    QMultiHash<QChar, QString> captions;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            for (const QAction* item : main->menuBar()->actions())
                captions.insert(accessKey(item->text()), readCaption(item->text()));
        }
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            captions.insert(accessKey(button->text()), readCaption(button->text()));
    }
    static const QRegularExpression named(QStringLiteral("Alt[+ ]([A-Za-z])"));
    int keys = 0;
    for (const GuideTopic& topic : mainGuideTopics()) {
        for (const QString& line : topic.lines) {
            for (const QRegularExpressionMatch& match : named.globalMatch(line)) {
                const QChar key = match.captured(1).at(0).toLower();
                const QStringList named = captions.values(key);
                QVERIFY2(std::any_of(named.begin(), named.end(), [&](const QString& c) { return line.contains(c); }),
                         qPrintable(line + " / " + named.join(", ")));
                ++keys;
            }
        }
    }
    QVERIFY(keys > 0);
}

void TestMainWindowLanguages::datedItemsOpenTheSameBroadcast_data()
{
    QTest::addColumn<Language>("language");
    for (Language language : kLanguages)
        QTest::newRow(qPrintable(languageCode(language))) << language;
}

// The third item is the broadcast of 2011-02-28 in every language, and stays
// so when the language changes while the window is open.
void TestMainWindowLanguages::datedItemsOpenTheSameBroadcast()
{
    QFETCH(Language, language);
    Harness h;
    m_translations.apply(language);
    QCoreApplication::processEvents();
    auto* item = h.window->findChild<QAction*>(QStringLiteral("saishin_2"));
    QVERIFY(item);
    QVERIFY2(item->text().contains(QLatin1String("2011-02-28")), qPrintable(item->text()));
    item->trigger();
    QTRY_COMPARE(h.env.opener.opened.size(), 1);
    QVERIFY2(h.env.opener.opened.first().contains(QLatin1String("/2011/02/esperanto_3063_2011-02-28_19-00-00.rm")),
             qPrintable(h.env.opener.opened.first()));
}

QTEST_MAIN(TestMainWindowLanguages)
#include "tst_main_window_languages.moc"
