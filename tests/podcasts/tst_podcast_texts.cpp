// SPDX-License-Identifier: GPL-3.0-or-later
// The shows' and episodes' lines and the refresh's reports in each of the
// program's languages, counts with their plural forms, and the lines made
// again when the language changes.
#include "core/translations.h"
#include "feeds/notes_text.h"
#include "podcasts/episode_text.h"
#include "podcasts/notes_page.h"
#include "podcasts/show_list.h"
#include "podcasts/shows_refresh.h"

#include <QSignalSpy>
#include <QTest>

// Registers both enums with Qt's meta-type system, which QTest::addColumn and QFETCH need in order
// to carry them as data columns.
Q_DECLARE_METATYPE(tolvanir::Language)
Q_DECLARE_METATYPE(tolvanir::Marker)

using namespace tolvanir;

// QTest runs each private slot as a test, in the order declared; a slot named X_data supplies the
// rows for X, and cleanup runs after each test function.
class PodcastTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void showLines_data();
    void showLines();
    void episodeLines_data();
    void episodeLines();
    void refreshReports_data();
    void refreshReports();
    void linesMadeAgain();
    void notesMarks_data();
    void notesMarks();

private:
    // Shared by every test; each test applies its own language first, and cleanup sets it back to
    // Japanese.
    Translations m_translations;
};

void PodcastTextsTest::cleanup()
{
    // Japanese is put back after every test, so a test that starts from Japanese, as
    // linesMadeAgain does, never inherits the language of an earlier row.
    m_translations.apply(Language::Japanese);
}

void PodcastTextsTest::showLines_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("episodes");
    QTest::addColumn<int>("fresh");
    QTest::addColumn<QString>("line");
    // A row with no fresh episodes (this one, en many) leaves the new count out entirely; English
    // and Esperanto pick singular or plural from the count, and 0 takes the plural (eo none).
    QTest::newRow("ja one") << Language::Japanese << 1 << 0 << "Kern.punkto　1件　最新 2025-04-06(日)";
    QTest::newRow("ja many") << Language::Japanese << 12 << 2 << "Kern.punkto　12件　新着 2　最新 2025-04-06(日)";
    QTest::newRow("eo one new") << Language::Esperanto << 1 << 1 << "Kern.punkto, 1 epizodo, 1 nova, plej nova 2025-04-06 (dim)";
    QTest::newRow("eo many") << Language::Esperanto << 12 << 2 << "Kern.punkto, 12 epizodoj, 2 novaj, plej nova 2025-04-06 (dim)";
    QTest::newRow("eo none") << Language::Esperanto << 0 << 0 << "Kern.punkto, 0 epizodoj, plej nova 2025-04-06 (dim)";
    QTest::newRow("en one new") << Language::English << 1 << 1 << "Kern.punkto, 1 episode, 1 new, latest 2025-04-06 (Sun)";
    QTest::newRow("en many") << Language::English << 1234 << 0 << "Kern.punkto, 1234 episodes, latest 2025-04-06 (Sun)";
}

void PodcastTextsTest::showLines()
{
    QFETCH(Language, language);
    QFETCH(int, episodes);
    QFETCH(int, fresh);
    QFETCH(QString, line);
    m_translations.apply(language);
    // Sunday 6 April 2025, 09:00 at +02:00, which is 07:00 UTC, so it is the 6th either way; every
    // row expects this date and weekday.
    const QDateTime newest = QDateTime::fromString(QStringLiteral("2025-04-06T09:00:00+02:00"), Qt::ISODate);
    QCOMPARE(showLineText(QStringLiteral("Kern.punkto"), episodes, fresh, newest),
             line);
}

void PodcastTextsTest::episodeLines_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<bool>("heard");
    QTest::addColumn<Marker>("marker");
    QTest::addColumn<QString>("line");
    // The marker's sign follows the text: Reserved adds '#', Saved '*', Downloading '@', None
    // nothing; in Japanese the fresh mark leads, and the heard mark joins the duration with no
    // separator.
    QTest::newRow("ja new") << Language::Japanese << true << false << Marker::Reserved << "新 Kongresoj　1:15:01#";
    QTest::newRow("ja heard") << Language::Japanese << false << true << Marker::Saved << "Kongresoj　1:15:01済*";
    QTest::newRow("eo new") << Language::Esperanto << true << false << Marker::Reserved << "nova, Kongresoj, 1:15:01#";
    QTest::newRow("eo heard") << Language::Esperanto << false << true << Marker::Saved
                              << "Kongresoj, 1:15:01, aŭskultita*";
    QTest::newRow("eo plain") << Language::Esperanto << false << false << Marker::None << "Kongresoj, 1:15:01";
    QTest::newRow("en both") << Language::English << true << true << Marker::Downloading
                             << "new, Kongresoj, 1:15:01, heard@";
}

void PodcastTextsTest::episodeLines()
{
    QFETCH(Language, language);
    QFETCH(bool, fresh);
    QFETCH(bool, heard);
    QFETCH(Marker, marker);
    QFETCH(QString, line);
    m_translations.apply(language);
    Episode episode;
    episode.title = QStringLiteral("Kongresoj");
    // 4501 seconds is 1 h 15 min 1 s (3600 + 900 + 1), shown as 1:15:01.
    episode.duration = 4501;
    // The base text (title and duration) is made first; episodeLineText then adds the fresh and
    // heard words and the marker's sign to it.
    QCOMPARE(episodeLineText(episodeBaseText(episode), EpisodeFlags{fresh, heard}, marker), line);
}

void PodcastTextsTest::refreshReports_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("done");  // after 1 and after 3 new episodes
    QTest::addColumn<QString>("oneFailed");
    QTest::addColumn<QString>("twoFailed");
    QTest::newRow("ja") << Language::Japanese
                        << QStringList{"更新完了　新しいエピソード 1 件", "更新完了　新しいエピソード 3 件"}
                        << "更新できなかった番組 1 件\nA: x" << "更新できなかった番組 2 件\nA: x\nB: y";
    QTest::newRow("eo") << Language::Esperanto
                        << QStringList{"Ĝisdatigo finita, 1 nova epizodo", "Ĝisdatigo finita, 3 novaj epizodoj"}
                        << "1 podkasto ne ĝisdatiĝis:\nA: x" << "2 podkastoj ne ĝisdatiĝis:\nA: x\nB: y";
    QTest::newRow("en") << Language::English
                        << QStringList{"Update finished, 1 new episode", "Update finished, 3 new episodes"}
                        << "1 podcast could not be updated:\nA: x" << "2 podcasts could not be updated:\nA: x\nB: y";
}

void PodcastTextsTest::refreshReports()
{
    QFETCH(Language, language);
    QFETCH(QStringList, done);
    QFETCH(QString, oneFailed);
    QFETCH(QString, twoFailed);
    m_translations.apply(language);
    // The extra parentheses keep the comma in the braced list from splitting QCOMPARE's macro
    // arguments.
    QCOMPARE((QStringList{refreshDoneText(1), refreshDoneText(3)}), done);
    // The failure report puts the count line first and each given failure on its own line below
    // it, in the order given.
    QCOMPARE(refreshFailureText({QStringLiteral("A: x")}), oneFailed);
    QCOMPARE(refreshFailureText({QStringLiteral("A: x"), QStringLiteral("B: y")}), twoFailed);
}

// The episodes' lines are kept once made: a new language makes them again,
// and the views hear that every line changed.
void PodcastTextsTest::linesMadeAgain()
{
    ShowList shows;
    // append returns the row of the new show, which every later lookup uses.
    const int row = shows.append({QStringLiteral("Kern.punkto"), QStringLiteral("https://kern.example/feed")});
    Episode episode;
    episode.title = QStringLiteral("Kongresoj");
    episode.audioUrl = QStringLiteral("https://kern.example/1.mp3");
    // 245 seconds is 4 min 5 s, shown as 0:04:05.
    episode.duration = 245;
    // Every merged episode gets the Saved marker and is flagged fresh but not heard, which gives
    // the leading fresh mark and the trailing '*' checked below.
    shows.merge(row, {episode}, [](const Episode&) { return Marker::Saved; },
                [](const Episode&) { return EpisodeFlags{true, false}; });
    EpisodeList& episodes = shows.episodes(row);
    QCOMPARE(episodes.text(0), QStringLiteral("新 Kongresoj　0:04:05*"));
    // The episode has no date, and unlike the lines in showLines, the show's line here has no
    // latest part.
    QCOMPARE(shows.text(row), QStringLiteral("Kern.punkto　1件　新着 1"));

    m_translations.apply(Language::Esperanto);
    // The spies start after the language change and before retranslate, so they count only what
    // retranslate sends: one dataChanged per model that covers all its rows, not one signal per
    // line.
    QSignalSpy showsChanged(&shows, &QAbstractItemModel::dataChanged);
    QSignalSpy episodesChanged(&episodes, &QAbstractItemModel::dataChanged);
    shows.retranslate();
    QCOMPARE(showsChanged.size(), 1);
    QCOMPARE(episodesChanged.size(), 1);
    QCOMPARE(episodes.text(0), QStringLiteral("nova, Kongresoj, 0:04:05*"));
    // The accessible text role hands out the same remade line.
    QCOMPARE(episodes.data(episodes.index(0, 0), Qt::AccessibleTextRole).toString(), episodes.text(0));
    QCOMPARE(shows.text(row), QStringLiteral("Kern.punkto, 1 epizodo, 1 nova"));

    // After switching back to Japanese, the remade line matches the first one exactly.
    m_translations.apply(Language::Japanese);
    shows.retranslate();
    QCOMPARE(episodes.text(0), QStringLiteral("新 Kongresoj　0:04:05*"));
}

// Builds a main that creates a QCoreApplication, with no GUI, and runs every private slot of the
// class.
QTEST_GUILESS_MAIN(PodcastTextsTest)
// The marks the reader writes into the kept notes in Japanese (a list
// item's, the cut's) are shown in the language on; the notes' own words stay.
void PodcastTextsTest::notesMarks_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("expected");  // the notes' part of the page
    // A bullet at the start of a line becomes the language's own bullet followed by a space; the
    // mid-line ・ in "・ne marko" stays, and the notes' own words are not translated.
    QTest::newRow("ja") << Language::Japanese
                        << QStringLiteral("Enkonduko\n・unua\n・dua ・ne marko\n\n（長すぎるため、ここから先は省略しました）");
    QTest::newRow("eo") << Language::Esperanto
                        << QStringLiteral("Enkonduko\n• unua\n• dua ・ne marko\n\n(Tro longa; la resto estas preterlasita.)");
    QTest::newRow("en") << Language::English
                        << QStringLiteral("Enkonduko\n• unua\n• dua ・ne marko\n\n(Too long; the rest has been left out.)");
}

void PodcastTextsTest::notesMarks()
{
    QFETCH(Language, language);
    QFETCH(QString, expected);
    m_translations.apply(language);
    Episode episode;
    episode.title = QStringLiteral("Kern.punkto 124");
    // The notes end with notesCutText() after a blank line, so the page has to show the cut in the
    // language just applied.
    episode.notes = QStringLiteral("Enkonduko\n・unua\n・dua ・ne marko\n\n") + notesCutText();
    const QString page = notesPageText(episode);
    // contains() ignores the title and anything else the page adds around the notes; on failure
    // the whole page is printed.
    QVERIFY2(page.contains(expected), qPrintable(page));
}

#include "tst_podcast_texts.moc"
