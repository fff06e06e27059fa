// SPDX-License-Identifier: GPL-3.0-or-later
// Searching the public podcast directories: each directory's answer in its
// real shape and in hostile ones, the search side by side with one failing
// in its own way, and --search-directories through the real program.
#include "core/curl_web_client.h"
#include "directories/directory_answers.h"
#include "directories/directory_search.h"
#include "support/loopback_server.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::LoopbackServer;
using tolvanir::test::Reply;

// Tests the podcast directory search at four levels: readDirectoryAnswer turning each directory's
// JSON into shows and refusing hostile answers, directorySearchAddress building each query,
// DirectorySearch running all three directories through CurlWebClient against a LoopbackServer,
// and the built program run through QProcess with --search-directories. The Directories fixture
// puts the three canned "esperanto" answers on loopback sites. Its services() hands those sites to
// the in-process search, and hostsFileText() hands them to the program. Q_DECLARE_METATYPE lets
// Reply be a QTest data column in failingDirectoryNamed_data.
Q_DECLARE_METATYPE(tolvanir::test::Reply)

namespace {

// Answers as the directories give them, cut to the fields read and a few
// beside them.
const QByteArray kAppleAnswer = R"({"resultCount":2,"results":[
 {"wrapperType":"track","kind":"podcast","collectionId":1,"artistName":"Varsovia Vento",
  "collectionName":"Varsovia Vento","feedUrl":"https://vento.example/feed.xml","trackCount":120,
  "country":"POL","primaryGenreName":"Music"},
 {"wrapperType":"track","kind":"podcast","collectionId":2,"artistName":"Radio Anglo",
  "collectionName":"English Lessons","feedUrl":"https://anglo.example/rss","trackCount":40}]})";

// The second entry is Apple's first feed again with http and a trailing "/", so the merge sees one
// show. It has no author or episode_count, so those read as empty and -1. Its description holds
// "Esperanto" while its language is "pl".
const QByteArray kFyydAnswer = R"({"status":1,"msg":"ok","meta":{"API_INFO":{"API_VERSION":0.2}},"data":[
 {"title":"Kern.punkto","id":85,"xmlURL":"https://kern.example/feed/","htmlURL":"https://kern.example",
  "language":"eo","author":"Kern","description":"Podkasto pri lingvoj","episode_count":300},
 {"title":"Varsovia Vento","id":86,"xmlURL":"http://vento.example/feed.xml/","language":"pl",
  "description":"Muzika programo en Esperanto"}]})";

// The second entry is fyyd's first feed without the trailing "/". No entry's "subscribers" is read
// as an episode count; answers_data expects -1 for both.
const QByteArray kGpodderAnswer = R"([
 {"url":"https://stelo.example/podcast.rss","title":"La Stelo","author":"Stelanoj",
  "description":"Novaĵoj","subscribers":12,"logo_url":null,"website":"https://stelo.example"},
 {"url":"https://kern.example/feed","title":"Kern.punkto","author":"","description":"","subscribers":3}])";

QByteArray manyShows(int count)
{
    QByteArray out = "[";
    for (int i = 0; i < count; ++i) {
        // A comma goes before every entry but the first, so the array stays valid JSON.
        if (i > 0)
            out += ',';
        out += "{\"url\":\"https://s" + QByteArray::number(i) + ".e/f\"}";
    }
    return out + "]";
}

// Only status 200 gets the reason "OK"; any other status is sent as "Error" with the same JSON
// content type.
Reply json(const QByteArray& body, int status = 200)
{
    Reply reply;
    reply.status = status;
    reply.reason = status == 200 ? "OK" : "Error";
    reply.contentType = "application/json";
    reply.body = body;
    return reply;
}

// The three directories on loopback sites, answering "esperanto".
struct Directories {
    // Each site is added before its reply is set. The tests then replace single replies through
    // apple(), fyyd() and gpodder().
    Directories()
    {
        server.addSite("apple");
        server.addSite("fyyd");
        server.addSite("gpodder");
        apple(json(kAppleAnswer));
        fyyd(json(kFyydAnswer));
        gpodder(json(kGpodderAnswer));
    }
    // These paths are exactly the addresses directorySearchAddress builds for "esperanto" (compare
    // searchAddresses), so replacing one of them changes what DirectorySearch fetches from that
    // directory.
    void apple(const Reply& r) { server.setReply("apple", "/search?media=podcast&entity=podcast&term=esperanto&limit=50", r); }
    void fyyd(const Reply& r) { server.setReply("fyyd", "/0.2/search/podcast?term=esperanto&count=50", r); }
    void gpodder(const Reply& r) { server.setReply("gpodder", "/search.json?q=esperanto", r); }

    // Each base has an empty path; the search path and query come from directorySearchAddress, as
    // the root base in searchAddresses shows.
    QList<DirectoryService> services() const
    {
        return {{Directory::Apple, QUrl(server.url("apple", QString()))},
                {Directory::Fyyd, QUrl(server.url("fyyd", QString()))},
                {Directory::Gpodder, QUrl(server.url("gpodder", QString()))}};
    }

    // INI text with a [hosts] section mapping each directory name to its loopback base.
    // commandLine writes it to hosts.ini and passes it with --hosts, so the program asks these
    // sites.
    QString hostsFileText() const
    {
        return QStringLiteral("[hosts]\napple=%1\nfyyd=%2\ngpodder=%3\n")
            .arg(server.url("apple", QString()), server.url("fyyd", QString()), server.url("gpodder", QString()));
    }

    LoopbackServer server;
};

// Keeps the shows' order, which mergedEsperantoFirst relies on when it slices the first two.
QStringList titles(const QList<DirectoryShow>& shows)
{
    QStringList out;
    for (const DirectoryShow& show : shows)
        out.append(show.title);
    return out;
}

}  // namespace

class TestDirectorySearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
    void hostileAnswers_data();
    void hostileAnswers();
    void searchAddresses();
    void mergedEsperantoFirst();
    void failingDirectoryNamed_data();
    void failingDirectoryNamed();
    void resultsComeAsTheyArrive();
    void commandLine_data();
    void commandLine();
};

// Rows: the directory, its answer, and the shows read as
// "title|author|episodes|language|feed".
void TestDirectorySearch::answers_data()
{
    QTest::addColumn<int>("directory");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("shows");
    // Apple's answer has no language field that is read, so language is empty even though country
    // and genre are present; trackCount becomes the episode count.
    QTest::newRow("apple") << int(Directory::Apple) << kAppleAnswer
                           << QStringList{"Varsovia Vento|Varsovia Vento|120||https://vento.example/feed.xml",
                                          "English Lessons|Radio Anglo|40||https://anglo.example/rss"};
    // fyyd's feed addresses are read as given, http and trailing "/" included; a missing author
    // and episode_count give "" and -1.
    QTest::newRow("fyyd") << int(Directory::Fyyd) << kFyydAnswer
                          << QStringList{"Kern.punkto|Kern|300|eo|https://kern.example/feed/",
                                         "Varsovia Vento||-1|pl|http://vento.example/feed.xml/"};
    // gpodder.net gives no episode count, so every show reads -1 episodes.
    QTest::newRow("gpodder.net") << int(Directory::Gpodder) << kGpodderAnswer
                                 << QStringList{"La Stelo|Stelanoj|-1||https://stelo.example/podcast.rss",
                                                "Kern.punkto||-1||https://kern.example/feed"};
    // An empty result list is no error: the reading succeeds with zero shows.
    QTest::newRow("none found") << int(Directory::Apple) << QByteArray(R"({"resultCount":0,"results":[]})")
                                << QStringList();
}

void TestDirectorySearch::answers()
{
    QFETCH(int, directory);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, shows);
    // The int column is cast back to Directory, which chooses how the answer's shape is read.
    const DirectoryReading reading = readDirectoryAnswer(Directory(directory), answer);
    QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
    QStringList read;
    for (const DirectoryShow& s : reading.shows) {
        // The fields are joined in the same order as the rows' strings, so one QCOMPARE checks
        // them all.
        read.append(QStringList{s.title, s.author, QString::number(s.episodes), s.language, s.feedUrl}.join('|'));
        // A freshly read show names only the directory it came from; merging adds more names
        // later.
        QCOMPARE(s.directories, QStringList{directoryName(Directory(directory))});
    }
    QCOMPARE(read, shows);
}

// Rows: an answer, the error expected (empty: read), and how many shows.
void TestDirectorySearch::hostileAnswers_data()
{
    QTest::addColumn<int>("directory");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("shows");
    QTest::newRow("not JSON") << int(Directory::Apple) << QByteArray("<html>busy</html>")
                              << "答えが JSON ではありません" << 0;
    // Forty bytes stop inside the first object, and the expected text is the same one the HTML row
    // gets, so a truncated answer is not told apart from a non-JSON one.
    QTest::newRow("truncated") << int(Directory::Gpodder) << kGpodderAnswer.left(40)
                               << "答えが JSON ではありません" << 0;
    // One byte over kMaxDirectoryAnswerBytes and all spaces. The size error is expected rather
    // than the not-JSON one, so size is checked before parsing.
    QTest::newRow("over the cap") << int(Directory::Gpodder)
                                  << QByteArray(kMaxDirectoryAnswerBytes + 1, ' ') << "答えが大きすぎます" << 0;
    // Even with an empty data list present, fyyd's status 0 is reported as a refusal rather than
    // as no shows.
    QTest::newRow("fyyd's refusal") << int(Directory::Fyyd) << QByteArray(R"({"status":0,"msg":"error","data":[]})")
                                    << "検索に失敗したと答えました" << 0;
    QTest::newRow("no list") << int(Directory::Apple) << QByteArray(R"({"resultCount":1})")
                             << "答えに番組の一覧がありません" << 0;
    // A top-level array handed to the fyyd reader gives the no-list error, not the not-JSON one,
    // because it is valid JSON of the wrong shape.
    QTest::newRow("a list where an object was") << int(Directory::Fyyd) << kGpodderAnswer
                                                << "答えに番組の一覧がありません" << 0;
    // 100,000 valid entries read without error but are cut to kMostShowsPerDirectory.
    QTest::newRow("100,000 shows") << int(Directory::Gpodder) << manyShows(100000) << QString()
                                   << kMostShowsPerDirectory;
    // Of eight entries only the last stays. The ftp, javascript and file schemes are dropped,
    // along with https without a host, a numeric url, a missing url and a bare string. None of
    // them is an error.
    QTest::newRow("feeds not on the web")
        << int(Directory::Gpodder)
        << QByteArray(R"j([{"url":"ftp://a.example/f","title":"a"},{"url":"javascript:alert(1)","title":"b"},
                        {"url":"file:///etc/passwd","title":"c"},{"url":"https://","title":"d"},{"url":7,"title":"e"},
                        {"title":"f"},"a string",{"url":"https://ok.example/f","title":"ok"}])j")
        << QString() << 1;
    // 2000 nested empty arrays are grammatical JSON, yet the not-JSON error is expected, so
    // nesting this deep must fail to parse.
    QTest::newRow("deep nesting") << int(Directory::Gpodder) << QByteArray(2000, '[') + QByteArray(2000, ']')
                                  << "答えが JSON ではありません" << 0;
}

void TestDirectorySearch::hostileAnswers()
{
    QFETCH(int, directory);
    QFETCH(QByteArray, answer);
    QFETCH(QString, error);
    QFETCH(int, shows);
    const DirectoryReading reading = readDirectoryAnswer(Directory(directory), answer);
    // The error must match exactly, an empty string meaning the answer was read.
    QCOMPARE(reading.error, error);
    // The count is checked on failing rows too, so a failed reading must carry no shows.
    QCOMPARE(reading.shows.size(), shows);
}

// Texts cleaned: no control or direction characters, bounded; counts out
// of range unknown.
void TestDirectorySearch::searchAddresses()
{
    // The space, "&" and "#" are percent-encoded within the term, so "&" cannot start another
    // parameter and "#" cannot start a fragment: "la & vento#1" becomes "la%20%26%20vento%231".
    const QUrl apple = directorySearchAddress(QUrl("https://itunes.apple.com"), Directory::Apple, "la & vento#1");
    QCOMPARE(apple.toString(QUrl::FullyEncoded),
             QString("https://itunes.apple.com/search?media=podcast&entity=podcast&term=la%20%26%20vento%231&limit=50"));
    // A base with a port and a trailing "/" still gives a single "/" before the path; "ĉ" is sent
    // as its UTF-8 bytes %C4%89.
    QCOMPARE(directorySearchAddress(QUrl("http://127.0.0.1:8080/"), Directory::Fyyd, "ĉu")
                 .toString(QUrl::FullyEncoded),
             QString("http://127.0.0.1:8080/0.2/search/podcast?term=%C4%89u&count=50"));
    QCOMPARE(directorySearchAddress(QUrl("https://gpodder.net"), Directory::Gpodder, "esperanto")
                 .toString(QUrl::FullyEncoded),
             QString("https://gpodder.net/search.json?q=esperanto"));

    // The title holds a bell, a right-to-left override, a newline and a tab. The author is 5000
    // characters.
    const QByteArray hostile = "[{\"url\":\"https://a.example/f\",\"title\":\"La\\u0007 \\u202eStelo\\n\\tNova\","
                               "\"author\":\"" + QByteArray(5000, 'x') + "\"}]";
    const DirectoryReading reading = readDirectoryAnswer(Directory::Gpodder, hostile);
    QCOMPARE(reading.shows.size(), 1);
    QCOMPARE(reading.shows[0].title, QString("La Stelo Nova"));
    // Overlong text is cut to 300 characters and the show is kept.
    QCOMPARE(reading.shows[0].author.size(), 300);
    // A negative count and one far beyond int both become -1 (unknown) while their shows still
    // count.
    const DirectoryReading counts = readDirectoryAnswer(
        Directory::Fyyd, R"({"status":1,"data":[{"xmlURL":"https://a.example/f","episode_count":-4},
                                                {"xmlURL":"https://b.example/f","episode_count":1e300}]})");
    QCOMPARE(counts.shows.size(), 2);
    QCOMPARE(counts.shows[0].episodes, -1);
    QCOMPARE(counts.shows[1].episodes, -1);
}

// The three answers merged: the same feed (http or https, with or without
// its last "/") is one show named by each directory that listed it;
// Esperanto shows (by language, or by name in title or description)
// first, the others as merged.
void TestDirectorySearch::mergedEsperantoFirst()
{
    Directories d;
    CurlWebClient web;
    DirectorySearch search(web, "esperanto", d.services(), 10);
    // The spy is made before start() so an early finished signal is not lost.
    QSignalSpy finished(&search, &Job::finished);
    search.start();
    // wait() runs the event loop for up to 20 s while the three requests are answered.
    QVERIFY(finished.wait(20000));
    QVERIFY(search.outcome().succeeded());
    QVERIFY(search.failures().isEmpty());
    const QList<DirectoryShow> shows = search.shows();
    // Six listed shows become four: Varsovia Vento (apple and fyyd) and Kern.punkto (fyyd and
    // gpodder.net) each merge once.
    QCOMPARE(shows.size(), 4);
    QCOMPARE(titles(shows.mid(0, 2)).size(), 2);
    // Esperanto first: Kern.punkto (eo), Varsovia Vento ("en Esperanto"); then the others.
    QStringList esperanto = titles(shows.mid(0, 2));
    esperanto.sort();
    QCOMPARE(esperanto, (QStringList{"Kern.punkto", "Varsovia Vento"}));
    QStringList others = titles(shows.mid(2));
    others.sort();
    QCOMPARE(others, (QStringList{"English Lessons", "La Stelo"}));
    for (const DirectoryShow& show : shows) {
        QStringList directories = show.directories;
        directories.sort();
        if (show.title == "Kern.punkto") {
            QCOMPARE(directories, (QStringList{"fyyd", "gpodder.net"}));
            // The merged show keeps fyyd's 300, where gpodder.net had -1.
            QCOMPARE(show.episodes, 300);
        } else if (show.title == "Varsovia Vento") {
            QCOMPARE(directories, (QStringList{"apple", "fyyd"}));
            // The episode count comes from Apple and the language from fyyd, so a merged show
            // takes each known field from whichever directory had it.
            QCOMPARE(show.episodes, 120);
            QCOMPARE(show.language, QString("pl"));
        }
    }
}

// Rows: how gpodder.net fails, and the reason's beginning.
void TestDirectorySearch::failingDirectoryNamed_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("reason");
    // A stalled reply never answers; the search must still finish within the 20 s wait and name
    // gpodder.net.
    Reply stalled;
    stalled.stall = true;
    Reply cut = json(kGpodderAnswer);
    // The connection closes 20 bytes into the body.
    cut.dropAfterBytes = 20;
    // The body is 100 bytes over the cap; the expected reason is empty, so only a non-empty reason
    // naming gpodder.net is checked.
    Reply huge = json(QByteArray(kMaxDirectoryAnswerBytes + 100, ' '));
    QTest::newRow("server error") << json("{}", 500) << "HTTP 500";
    QTest::newRow("nonsense") << json("<html>ok</html>") << "答えが JSON ではありません";
    // An empty reason matches any text, so rows with "" only require the non-empty reason at the
    // check below.
    QTest::newRow("no answer in time") << stalled << "";
    QTest::newRow("cut off") << cut << "";
    QTest::newRow("too large") << huge << "";
}

void TestDirectorySearch::failingDirectoryNamed()
{
    QFETCH(Reply, reply);
    QFETCH(QString, reason);
    Directories d;
    d.gpodder(reply);
    CurlWebClient web;
    // Only gpodder.net's reply is replaced; Apple and fyyd answer as usual.
    DirectorySearch search(web, "esperanto", d.services(), 2);
    QSignalSpy failed(&search, &DirectorySearch::directoryFailed);
    QSignalSpy finished(&search, &Job::finished);
    search.start();
    QVERIFY(finished.wait(20000));
    // One failing directory gives exactly one directoryFailed signal and one entry in failures().
    QCOMPARE(failed.size(), 1);
    QCOMPARE(search.failures().size(), 1);
    QVERIFY(search.failures()[0].directory == Directory::Gpodder);
    QVERIFY(!search.failures()[0].reason.isEmpty());
    // The reason is printed on failure so a changed wording is visible.
    QVERIFY2(search.failures()[0].reason.contains(reason), qPrintable(search.failures()[0].reason));
    QCOMPARE(search.shows().size(), 3);  // apple's two and fyyd's Kern.punkto stay
}

// The fast directories' shows are there while a slow one still answers.
void TestDirectorySearch::resultsComeAsTheyArrive()
{
    Directories d;
    // gpodder.net's answer comes in 50-byte pieces 200 ms apart, so it takes several delays to
    // arrive.
    Reply slow = json(kGpodderAnswer);
    slow.chunkSize = 50;
    slow.chunkDelayMs = 200;
    d.gpodder(slow);
    CurlWebClient web;
    DirectorySearch search(web, "esperanto", d.services(), 20);
    QSignalSpy arrived(&search, &DirectorySearch::showsArrived);
    QSignalSpy finished(&search, &Job::finished);
    search.start();
    // Two arrivals are Apple's and fyyd's answers; QTRY polls the event loop for up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 2, 10000);
    QVERIFY(!search.isFinished());
    // Apple's two and fyyd's two are three shows, because Varsovia Vento merges.
    QCOMPARE(search.shows().size(), 3);
    QVERIFY(finished.wait(20000));
    // Once gpodder.net answers, La Stelo is added and its Kern.punkto merges into fyyd's, giving
    // four.
    QCOMPARE(search.shows().size(), 4);
}

// Rows: the arguments after --hosts, the exit code, the lines printed and
// what standard error holds.
void TestDirectorySearch::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fyydFails");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("error");
    QTest::newRow("found") << QStringList{"--search-directories", "esperanto"} << false << 0 << 4 << QString();
    // With fyyd failing, Apple's two and gpodder.net's two share no feed, so four lines remain,
    // exit stays 0, and standard error names fyyd.
    QTest::newRow("one fails") << QStringList{"--search-directories", "esperanto"} << true << 0 << 4
                               << QString("tolvanir: fyyd: ");
    // Finding nothing exits 1 with no output and a quiet standard error.
    QTest::newRow("none found") << QStringList{"--search-directories", "nenio"} << false << 1 << 0 << QString();
    // Blank words are a usage error (exit 2) that names the option.
    QTest::newRow("no words") << QStringList{"--search-directories", "  "} << false << 2 << 0
                              << QString("--search-directories");
    // --search-directories with another mode is also refused with exit 2.
    QTest::newRow("with another mode") << QStringList{"--search-directories", "x", "--feeds"} << false << 2 << 0
                                       << QString("tolvanir: ");
}

void TestDirectorySearch::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fyydFails);
    QFETCH(int, exitCode);
    QFETCH(int, lines);
    QFETCH(QString, error);
    Directories d;
    // fyyd's answer becomes a body that is not JSON.
    if (fyydFails)
        d.fyyd(json("nonsense"));
    // All three directories answer "nenio" with empty lists, so the none-found row sees no
    // failures and expects nothing on standard error.
    d.server.setReply("apple", "/search?media=podcast&entity=podcast&term=nenio&limit=50",
                      json(R"({"resultCount":0,"results":[]})"));
    d.server.setReply("fyyd", "/0.2/search/podcast?term=nenio&count=50", json(R"({"status":1,"data":[]})"));
    d.server.setReply("gpodder", "/search.json?q=nenio", json("[]"));
    // Config and home point inside this temporary directory, so the run reads and writes no
    // configuration outside it.
    QTemporaryDir home;
    QFile hosts(home.filePath("hosts.ini"));
    QVERIFY(hosts.open(QIODevice::WriteOnly));
    hosts.write(d.hostsFileText().toUtf8());
    hosts.close();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("HOME", home.path());
    // LANG is C.UTF-8 so the program's output decodes as UTF-8 below; DISPLAY is removed so the
    // run cannot reach a display.
    environment.insert("LANG", "C.UTF-8");
    environment.remove("DISPLAY");
    program.setProcessEnvironment(environment);
    // TOLVANIR_BINARY is the program's path; --hosts comes before each row's own arguments.
    program.start(TOLVANIR_BINARY, QStringList{"--hosts", hosts.fileName()} + arguments);
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode(), exitCode);
    // SkipEmptyParts drops the empty piece after the final newline, so lines counts printed shows
    // only.
    const QStringList printed = out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(printed.size(), lines);
    if (lines > 0) {
        // Esperanto first; six fields; the directories comma-separated.
        const QStringList first = printed[0].split('\t');
        QCOMPARE(first.size(), 6);
        QVERIFY2(first[1] == "Kern.punkto" || first[1] == "Varsovia Vento", qPrintable(printed[0]));
        for (const QString& line : printed) {
            const QStringList fields = line.split('\t');
            QCOMPARE(fields.size(), 6);
            // Only when fyyd answers is Varsovia Vento merged from Apple and fyyd; Apple's form of
            // the feed address is the one printed.
            if (fields[1] == "Varsovia Vento" && !fyydFails) {
                QCOMPARE(fields[0], QString("apple,fyyd"));
                QCOMPARE(fields[3], QString("120"));
                QCOMPARE(fields[4], QString("pl"));
                QCOMPARE(fields[5], QString("https://vento.example/feed.xml"));
            }
            // gpodder.net gave no count, so the episode field is empty rather than -1.
            if (fields[1] == "La Stelo")
                QCOMPARE(fields[3], QString());  // not known
        }
    }
    // An empty expected error means standard error must be empty.
    if (error.isEmpty())
        QVERIFY2(err.isEmpty(), qPrintable(err));
    else
        QVERIFY2(err.contains(error), qPrintable(err));
}

// The tests run without a GUI, on an event loop that serves the network and QProcess.
QTEST_GUILESS_MAIN(TestDirectorySearch)
#include "tst_directory_search.moc"
