// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace tolvanir::test {
namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // WriteOnly truncates an existing file; a file that cannot be opened and a short write both
    // give false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

ProgramHome::ProgramHome() : m_web(std::make_unique<FixtureWeb>()) {}

bool ProgramHome::prepare()
{
    // QTemporaryDir could not create its folder.
    if (!m_dir.isValid())
        return false;
    const QString radio = path(QStringLiteral("radio"));
    const QString config = path(QStringLiteral("config"));
    if (!QDir().mkpath(radio) || !QDir().mkpath(config) || !QDir().mkpath(runtimeFolder()))
        return false;
    // The folder given as XDG_RUNTIME_DIR is made owner-only, the permissions Qt expects of a
    // runtime folder and warns about otherwise.
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The same hosts text goes to the file given with --hosts and to the copy in the configuration
    // folder, so runs with and without --hosts reach the same fixture web.
    const QByteArray hosts = m_web->hostsFileText(10).toUtf8();
    // The settings name the radio folder as hozon, and set mp3 and mes to 0.
    bool ok = writeFile(hostsFile(), hosts) && writeFile(config + QStringLiteral("/tolvanir-hosts.ini"), hosts)
        && writeFile(config + QStringLiteral("/tolvanir.ini"), ("[TOLVANIR]\nmp3=0\nmes=0\nhozon=" + radio + "\n").toUtf8());
    // One empty file per line of the fixture list; because ok is chained with &&, writing stops at
    // the first failure and the result stays false.
    for (const QString& name : fixtureLines(QStringLiteral("list-mode/saved.txt")))
        ok = ok && writeFile(radio + QLatin1Char('/') + name, QByteArray());
    return ok;
}

QProcessEnvironment ProgramHome::environment(const QString& locale) const
{
    // Starting from the system environment keeps variables such as PATH that the run needs.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    // Display variables are removed so the program gets no display, and the language variables so
    // that only LANG, set next, decides the locale.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), locale);
    // Keeps requests to loopback off any proxy the environment sets.
    env.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1"));
    return env;
}

ProgramResult ProgramHome::run(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramResult result;
    // waitForFinished also returns false when the program could not be started.
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        // A run that overran is killed and waited for, up to 5 seconds, so no process outlives the
        // test; the result then says not finished, with exit code -1 and no output.
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    // A crash gives -1, since Qt defines the exit code only for a normal exit.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Output is decoded as UTF-8 once the process has ended; QProcess buffers it while waiting.
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

}  // namespace tolvanir::test
