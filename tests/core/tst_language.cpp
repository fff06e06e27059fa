// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language.h"
#include "core/settings.h"
#include "core/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultLanguage_data();
    void defaultLanguage();
    void keptChoice_data();
    void keptChoice();
    void storingKeepsTheOtherBytes();
    void cataloguesAreBuiltIn();
    void applyTranslatesAndJapaneseIsTheSource();
};

// Precedence is LC_ALL, then LC_MESSAGES, then LANG. A LANGUAGE list is only used when a locale is
// also set, and then its first entry wins. Locales other than ja and eo, and C, give English. If a
// settings file already existed, the result is Japanese whatever the environment says.
void TestLanguage::defaultLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("settingsFileExisted");
    QTest::addColumn<Language>("expected");
    QTest::newRow("no locale") << QStringList{} << false << Language::English;
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << false << Language::English;
    QTest::newRow("Japanese") << QStringList{"LANG=ja_JP.UTF-8"} << false << Language::Japanese;
    QTest::newRow("Esperanto") << QStringList{"LANG=eo.UTF-8"} << false << Language::Esperanto;
    QTest::newRow("Esperanto with territory") << QStringList{"LANG=eo_XX.UTF-8"} << false << Language::Esperanto;
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << false << Language::English;
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=eo.UTF-8"} << false
                                             << Language::Esperanto;
    QTest::newRow("LC_ALL before LC_MESSAGES") << QStringList{"LC_MESSAGES=eo.UTF-8", "LC_ALL=ja_JP.UTF-8"} << false
                                               << Language::Japanese;
    QTest::newRow("LANGUAGE first entry") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=eo:en"} << false
                                          << Language::Esperanto;
    QTest::newRow("LANGUAGE without a locale") << QStringList{"LANGUAGE=eo"} << false << Language::English;
    QTest::newRow("existing settings, English") << QStringList{"LANG=en_US.UTF-8"} << true << Language::Japanese;
    QTest::newRow("existing settings, Esperanto") << QStringList{"LANG=eo.UTF-8"} << true << Language::Japanese;
}

void TestLanguage::defaultLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, settingsFileExisted);
    QFETCH(Language, expected);
    // Starts from an empty environment, so the variables of the machine running the test cannot
    // affect the result.
    QProcessEnvironment env;
    for (const QString& pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    QCOMPARE(tolvanir::defaultLanguage(env, settingsFileExisted), expected);
}

void TestLanguage::keptChoice_data()
{
    QTest::addColumn<QByteArray>("file");
    // The language is kept under "gengo" in the [TOLVANIR] section. Only the exact lower-case
    // codes ja, eo and en are understood. Anything else, including "EO", counts as no choice and
    // becomes -1 here.
    QTest::addColumn<int>("expected");  // -1: no choice
    QTest::newRow("none") << QByteArray("[TOLVANIR]\r\nmp3= 1\r\n") << -1;
    QTest::newRow("ja") << QByteArray("[TOLVANIR]\r\ngengo=ja\r\n") << int(Language::Japanese);
    QTest::newRow("eo") << QByteArray("[TOLVANIR]\r\ngengo=eo\r\n") << int(Language::Esperanto);
    QTest::newRow("en") << QByteArray("[TOLVANIR]\r\ngengo=en\r\n") << int(Language::English);
    QTest::newRow("unknown") << QByteArray("[TOLVANIR]\r\ngengo=fr\r\n") << -1;
    QTest::newRow("upper case") << QByteArray("[TOLVANIR]\r\ngengo=EO\r\n") << -1;
}

void TestLanguage::keptChoice()
{
    QFETCH(QByteArray, file);
    QFETCH(int, expected);
    QTemporaryDir dir;
    QFile f(dir.filePath("tolvanir.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    const std::optional<Language> stored = storedLanguage(Settings(f.fileName()));
    QCOMPARE(stored ? int(*stored) : -1, expected);
}

void TestLanguage::storingKeepsTheOtherBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    // The file uses CR LF, a backslash path and a comment line. These are what storing the
    // language must leave untouched.
    const QByteArray before("[TOLVANIR]\r\nmp3= 2\r\nhozon=C:\\radio\r\n; note\r\n");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(before);
    f.close();
    Settings settings(path);
    storeLanguage(settings, Language::Esperanto);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    // The original bytes must survive either as a prefix (without the final CR LF) or as the two
    // settings lines verbatim. Existing entries must not be rewritten or escaped.
    QVERIFY2(after.startsWith(before.left(before.size() - 2)) || after.contains("mp3= 2\r\nhozon=C:\\radio\r\n"),
             after.constData());
    QVERIFY(after.contains("gengo=eo"));
    // A fresh `Settings` on the same path reads the stored choice back.
    QCOMPARE(storedLanguage(Settings(path)), std::optional<Language>(Language::Esperanto));
}

void TestLanguage::cataloguesAreBuiltIn()
{
    // Japanese has no catalogue files because the source texts are Japanese. Each other language
    // needs at least ten files.
    QVERIFY(Translations::catalogueFiles(Language::Japanese).isEmpty());
    for (Language language : {Language::Esperanto, Language::English}) {
        const QStringList files = Translations::catalogueFiles(language);
        QVERIFY2(files.size() >= 10, qPrintable(files.join(QLatin1Char(' '))));
    }
}

// A text of the catalogues: the Japanese source in Japanese, its
// translation in the others, the source again after switching back.
void TestLanguage::applyTranslatesAndJapaneseIsTheSource()
{
    const char* context = "tolvanir::MainWindow";
    const char* source = "終了(&X)";
    Translations translations;
    translations.apply(Language::Esperanto);
    const QString esperanto = QCoreApplication::translate(context, source);
    translations.apply(Language::English);
    const QString english = QCoreApplication::translate(context, source);
    translations.apply(Language::Japanese);
    // Switching back to Japanese must drop the previous catalogue, so the source text returns
    // unchanged.
    QCOMPARE(QCoreApplication::translate(context, source), QString::fromUtf8(source));
    QVERIFY(esperanto != QString::fromUtf8(source));
    QVERIFY(english != QString::fromUtf8(source));
    QVERIFY(esperanto != english);
}

// `QTEST_MAIN` builds the application object and runs every private slot of the class.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
