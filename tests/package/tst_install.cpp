// SPDX-License-Identifier: GPL-3.0-or-later
#include "../app/program_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::ProgramHome;
using tolvanir::test::ProgramResult;

namespace {

// Every file the install rules put under the prefix.
QStringList installedFiles()
{
    // Paths are relative to the prefix. The metainfo name is joined at compile time from the
    // string literals around TOLVANIR_APPSTREAM_ID.
    QStringList files = {
        QStringLiteral("bin/tolvanir"),
        QStringLiteral("share/applications/tolvanir.desktop"),
        QStringLiteral("share/icons/hicolor/scalable/apps/tolvanir.svg"),
        QStringLiteral("share/metainfo/" TOLVANIR_APPSTREAM_ID ".metainfo.xml"),
        QStringLiteral("share/man/man1/tolvanir.1.gz"),
        QStringLiteral("share/man/eo/man1/tolvanir.1.gz"),
        QStringLiteral("share/doc/tolvanir/copyright"),
    };
    // Sorted, so it compares equal to a sorted listing of the prefix or of the package whatever
    // order they are listed in.
    files.sort();
    return files;
}

// exitCode stays -1 on a timeout or a crash, so a check for 0 fails in both cases.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runTool(const QString& program, const QStringList& arguments, int timeoutMs = 120000,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    // On a timeout the process is killed and given five seconds to end, so it does not outlive the
    // test. err then holds a note instead of the tool's output.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = "did not finish in time";
        return run;
    }
    // An abnormal exit, such as a crash, is reported as -1 rather than whatever exitCode() holds.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The paragraphs of a Debian control-style file: fields by name, a field's
// continuation lines joined to it with line feeds.
QList<QMap<QString, QString>> paragraphs(const QString& text)
{
    // Starts with one empty paragraph. A blank line opens a new paragraph only if the current one
    // has fields, so runs of blank lines make no empty paragraphs. A trailing empty paragraph is
    // removed at the end.
    QList<QMap<QString, QString>> out{{}};
    QString last;
    for (const QString& line : text.split('\n')) {
        if (line.trimmed().isEmpty()) {
            if (!out.last().isEmpty())
                out.append(QMap<QString, QString>());
            continue;
        }
        // A line starting with a blank or tab is trimmed and added to the last field read, after a
        // line feed. For example "License: GPL-3.0-or-later" followed by " Some text" gives
        // "GPL-3.0-or-later\nSome text".
        if (line.startsWith(' ') || line.startsWith('\t')) {
            out.last()[last] += '\n' + line.trimmed();
            continue;
        }
        // The name is the text before the first colon and the value everything after it, so a
        // value holding colons, such as a URL, stays whole.
        last = line.section(':', 0, 0);
        out.last()[last] = line.section(':', 1).trimmed();
    }
    if (out.last().isEmpty())
        out.removeLast();
    return out;
}

// The value of a "Key=value" line of a desktop entry.
QString desktopValue(const QString& text, const QString& key)
{
    // The first matching line wins. The key must be followed directly by '=', so "Name" does not
    // match a "Name[ja]=" line.
    for (const QString& line : text.split('\n')) {
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    }
    return QString();
}

}  // namespace

// The install rules and the Debian package, as a user gets them: installed
// into a temporary prefix, the program run from there; the package built
// from the same build folder.
class TestInstall : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void installsTheListedFiles();
    void entriesNameEachOther();
    void manualPageInEachLanguage_data();
    void manualPageInEachLanguage();
    void installedProgramAnswersVersion();
    void installedProgramListsTheFixtureWeb();
    void packageHoldsTheSameFiles();
    void licenceStated();

private:
    // Path of a file inside the temporary install prefix.
    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }

    // Made once for the whole class: initTestCase installs into it, and every test reads from it.
    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // Runs cmake --install on the build folder into the temporary prefix; on failure both output
    // streams are shown.
    const Run run = runTool(TOLVANIR_CMAKE, {"--install", TOLVANIR_BUILD_DIR, "--prefix", m_prefix.path()});
    QVERIFY2(run.exitCode == 0, run.out + run.err);
}

void TestInstall::installsTheListedFiles()
{
    QStringList found;
    // Hidden files are listed too, so a stray dotfile also fails the comparison. Only files are
    // listed, not folders.
    QDirIterator it(m_prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(m_prefix.path()).relativeFilePath(it.next()));
    found.sort();
    QCOMPARE(found, installedFiles());
    QVERIFY(QFileInfo(installed("bin/tolvanir")).isExecutable());
    // Every listed file must also be non-empty.
    for (const QString& file : installedFiles())
        QVERIFY2(QFileInfo(installed(file)).size() > 0, qPrintable(file));
}

// The menu entry starts the installed program and shows the installed icon;
// the metadata names the entry and the program.
void TestInstall::entriesNameEachOther()
{
    const QString desktop = fileText(installed("share/applications/tolvanir.desktop"));
    // Exec and Icon give bare names, which the desktop entry format looks up through PATH and the
    // icon theme, and which must match the installed files.
    QCOMPARE(desktopValue(desktop, "Exec"), QString("tolvanir"));
    QCOMPARE(desktopValue(desktop, "Icon"), QString("tolvanir"));
    QCOMPARE(desktopValue(desktop, "Name"), QString("Tolvanir"));
    QVERIFY(!desktopValue(desktop, "Name[ja]").isEmpty());
    QVERIFY(desktopValue(desktop, "Keywords").contains("Esperanto"));
    QVERIFY(desktopValue(desktop, "Keywords").contains("ラジオ"));
    for (const char* key : {"Name[eo]", "GenericName[eo]", "Comment[eo]", "Keywords[eo]"})
        QVERIFY2(!desktopValue(desktop, key).isEmpty(), key);

    const QString metainfo = fileText(installed("share/metainfo/" TOLVANIR_APPSTREAM_ID ".metainfo.xml"));
    QVERIFY(metainfo.contains("<id>" TOLVANIR_APPSTREAM_ID "</id>"));
    QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">tolvanir.desktop</launchable>"));
    QVERIFY(metainfo.contains("<binary>tolvanir</binary>"));
    QVERIFY(metainfo.contains("<summary xml:lang=\"eo\">"));
    QVERIFY(metainfo.contains("<p xml:lang=\"eo\">"));
    // The release entry must carry the version the build was configured with.
    QVERIFY(metainfo.contains("<release version=\"" TOLVANIR_VERSION "\""));
    for (const char* shot : {"/main-window.png</image>", "/saved-files.png</image>"}) {
        QVERIFY2(metainfo.contains(QLatin1String(shot)), shot);
        // "/main-window.png</image>" cut at '<' gives "/main-window.png". Each screenshot the
        // metadata names must then exist under docs/screenshots in the source tree.
        const QString name = QString::fromLatin1(shot).section('<', 0, 0);
        QVERIFY2(QFile::exists(TOLVANIR_SOURCE_DIR "/docs/screenshots" + name), qPrintable(name));
    }
}

// man finds the installed page of the language asked for, as a reader
// gets it from the package.
void TestInstall::manualPageInEachLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("name");
    QTest::newRow("default") << QStringList{} << "NAME" << "tolvanir - listen to Esperanto radio broadcasts";
    QTest::newRow("-L en") << QStringList{"-L", "en"} << "NAME" << "tolvanir - listen to Esperanto radio broadcasts";
    QTest::newRow("-L eo") << QStringList{"-L", "eo"} << "NOMO" << "tolvanir - aŭskultu radioelsendojn en Esperanto";
}

void TestInstall::manualPageInEachLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, heading);
    QFETCH(QString, name);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // MANPATH points only at the installed pages, so no system copy is found. A fixed width and
    // C.UTF-8 keep the layout and encoding steady. Language and pager variables are removed, so
    // only -L picks the language and -P cat prints straight out.
    env.insert("MANPATH", installed("share/man"));
    env.insert("MANWIDTH", "80");
    env.insert("LC_ALL", "C.UTF-8");
    for (const char* variable : {"LANGUAGE", "LANG", "LC_MESSAGES", "MANOPT", "MANPAGER", "PAGER"})
        env.remove(variable);
    const Run run = runTool("man", arguments + QStringList{"-P", "cat", "tolvanir"}, 60000, env);
    QVERIFY2(run.exitCode == 0, run.err);
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    QVERIFY2(lines.size() > 4, run.out);
    // The third output line is the section heading in the chosen language, and the fourth begins
    // with the name line.
    QCOMPARE(lines.at(2), heading);
    QVERIFY2(lines.at(3).trimmed().startsWith(name), qPrintable(lines.at(3)));
}

void TestInstall::installedProgramAnswersVersion()
{
    // ProgramHome sets up the environment the program runs in; prepare() must succeed before
    // run().
    ProgramHome home;
    QVERIFY(home.prepare());
    const ProgramResult result = home.run(installed("bin/tolvanir"), {"--version"}, home.environment());
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QString("tolvanir " TOLVANIR_VERSION "\n"));
    QCOMPARE(result.err, QString());
}

void TestInstall::installedProgramListsTheFixtureWeb()
{
    ProgramHome home;
    QVERIFY(home.prepare());
    // The fixture web serves its routes, and --hosts points the program at it. The printed lines,
    // with empty ones dropped, must equal the fixture's expected entries in order.
    home.web().serveFixtureRoutes();
    const ProgramResult result = home.run(installed("bin/tolvanir"), {"--list", "--hosts", home.hostsFile()},
                                          home.environment());
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.split('\n', Qt::SkipEmptyParts), home.web().expectedEntries());
}

// cpack builds the package from the same install rules: the same files under
// /usr, and dependencies both computed and named.
void TestInstall::packageHoldsTheSameFiles()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // cpack gets four minutes (240000 ms) instead of the default two.
    const Run cpack = runTool(TOLVANIR_CPACK, {"-G", "DEB", "--config", TOLVANIR_BUILD_DIR "/CPackConfig.cmake", "-B", out.path()},
                              240000);
    QVERIFY2(cpack.exitCode == 0, cpack.out + cpack.err);
    // Exactly one .deb must start with the package name and version; the architecture part of its
    // name is left open.
    const QStringList debs = QDir(out.path()).entryList({"tolvanir_" TOLVANIR_VERSION "_*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = out.filePath(debs.first());

    const Run contents = runTool("dpkg-deb", {"-c", deb});
    QCOMPARE(contents.exitCode, 0);
    QStringList files;
    for (const QString& line : QString::fromUtf8(contents.out).split('\n', Qt::SkipEmptyParts)) {
        // dpkg-deb -c prints lines like ls -l, where regular files start with '-', so folders and
        // links are skipped.
        if (!line.startsWith('-'))
            continue;  // folders
        // The path is the last space-separated field. "./usr/" is 6 characters, so
        // "./usr/bin/tolvanir" becomes "bin/tolvanir", matching installedFiles().
        const QString path = line.section(' ', -1);
        QVERIFY2(path.startsWith("./usr/"), qPrintable(path));
        files.append(path.mid(6));
    }
    files.sort();
    QCOMPARE(files, installedFiles());

    const Run fields = runTool("dpkg-deb", {"-f", deb, "Package", "Version", "Depends"});
    QCOMPARE(fields.exitCode, 0);
    const QString control = QString::fromUtf8(fields.out);
    QVERIFY2(control.contains("Package: tolvanir\n"), qPrintable(control));
    QVERIFY2(control.contains("Version: " TOLVANIR_VERSION "\n"), qPrintable(control));
    // Everything after "Depends: ", which -f prints last since it was asked for last.
    const QString depends = control.section("Depends: ", 1);
    for (const char* package : {"libqt6widgets6", "libmpv2", "libqt6dbus6", "libcurl4", "ca-certificates", "libsqlite3-0",
                                "libc6", "qt6-qpa-plugins", "qt6-translations-l10n", "fonts-noto-cjk", "xdg-utils"}) {
        // A package counts only at the start of the list or after ", ", and only when a blank, a
        // comma or the end of the line follows. So "libc6" is not found inside "libc6-dev".
        const QRegularExpression named(QStringLiteral("(^|, )%1( |,|$)").arg(QRegularExpression::escape(package)),
                                       QRegularExpression::MultilineOption);
        QVERIFY2(named.match(depends).hasMatch(), qPrintable(QString(package) + " not in " + depends));
    }
    // Opened at run time, not linked: named with the version it was tested with.
    QVERIFY2(depends.contains(QStringLiteral("libmpv2 (>= 0.35.1)")), qPrintable(depends));
}

// GPL-3.0-or-later, stated where each reader looks: the LICENSE file, the
// machine-readable copyright file Debian reads, the AppStream metadata.
void TestInstall::licenceStated()
{
    const QString licence = fileText(TOLVANIR_SOURCE_DIR "/LICENSE");
    QVERIFY(licence.trimmed().startsWith("GNU GENERAL PUBLIC LICENSE"));
    QVERIFY(licence.contains("Version 3, 29 June 2007"));

    const QList<QMap<QString, QString>> copyright = paragraphs(fileText(installed("share/doc/tolvanir/copyright")));
    // At least the header paragraph and two more.
    QVERIFY(copyright.size() >= 3);
    QCOMPARE(copyright[0].value("Format"), QString("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    QCOMPARE(copyright[0].value("Upstream-Name"), QString("Tolvanir"));
    QStringList named;
    QStringList stated;
    for (const auto& paragraph : copyright.mid(1)) {
        const QString licenceField = paragraph.value("License");
        QVERIFY2(!licenceField.isEmpty(), qPrintable(paragraph.keys().join(',')));
        const QString shortName = licenceField.section('\n', 0, 0);
        if (paragraph.contains("Files")) {
            QVERIFY2(!paragraph.value("Copyright").isEmpty(), qPrintable(paragraph.value("Files")));
            if (!licenceField.contains('\n'))
                named.append(shortName);
        } else {
            stated.append(shortName);
        }
    }
    // The first group covers every file with the program's own licence.
    QCOMPARE(copyright[1].value("Files"), QString("*"));
    QCOMPARE(copyright[1].value("License"), QString("GPL-3.0-or-later"));
    for (const QString& name : named)
        QVERIFY2(stated.contains(name), qPrintable(name + " has no License paragraph"));

    const QString metainfo = fileText(installed("share/metainfo/" TOLVANIR_APPSTREAM_ID ".metainfo.xml"));
    QVERIFY(metainfo.contains("<project_license>GPL-3.0-or-later</project_license>"));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
