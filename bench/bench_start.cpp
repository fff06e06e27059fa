// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start, as the command line and a list run pay for it:
//   - `tolvanir --version`, from its start to its end (goal: at most 50 ms),
//     beside this benchmark started to do nothing (a Qt program of its own);
//   - `tolvanir --list` against a loopback web whose every page answers
//     after 0.4 s (goal: at most 1.5 times that slowest page).
// Medians of 21 and 5 runs, on the clock.
#include "support/fixture_web.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace tolvanir;

namespace {

constexpr int kPageDelayMs = 400;

// Runs a program to its end with its output thrown away; the time taken, in ms.
double timedRun(const std::vector<QByteArray>& arguments, char** environment)
{
    std::vector<char*> argv;
    for (const QByteArray& a : arguments)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = clock.nsecsElapsed() / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double medianRun(int runs, const std::vector<QByteArray>& arguments, char** environment = environ)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(timedRun(arguments, environment));
    if (std::any_of(times.begin(), times.end(), [](double t) { return t < 0; }))
        return -1;
    return median(times);
}

// The environment of a list run: its own settings and download folder.
std::vector<QByteArray> listEnvironment(const QTemporaryDir& home)
{
    std::vector<QByteArray> env;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("XDG_CONFIG_HOME=") && !entry.startsWith("XDG_DATA_HOME=")
            && !entry.startsWith("DISPLAY=") && !entry.startsWith("WAYLAND_DISPLAY="))
            env.push_back(entry);
    }
    env.push_back("XDG_CONFIG_HOME=" + home.filePath(QStringLiteral("config")).toLocal8Bit());
    env.push_back("XDG_DATA_HOME=" + home.filePath(QStringLiteral("data")).toLocal8Bit());
    return env;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--nothing") == 0)
        return 0;
    QCoreApplication app(argc, argv);
    const QByteArray program = TOLVANIR_BINARY;
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();

    const double version = medianRun(21, {program, "--version"});
    const double nothing = medianRun(21, {self, "--nothing"});
    std::printf("tolvanir --version: %.1f ms (goal: at most 50 ms); a Qt program doing nothing: %.1f ms\n", version,
                nothing);

    test::FixtureWeb web;
    web.serveFixtureRoutes();
    web.server().setAnswerDelay(kPageDelayMs);
    QTemporaryDir home(QDir::current().filePath(QStringLiteral("bench-start-XXXXXX")));
    QDir().mkpath(home.filePath(QStringLiteral("radio")));
    QDir().mkpath(home.filePath(QStringLiteral("config")));
    QFile ini(home.filePath(QStringLiteral("config/tolvanir.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[TOLVANIR]\nhozon=" + home.filePath(QStringLiteral("radio")).toUtf8() + "\n");
    ini.close();
    QFile hosts(home.filePath(QStringLiteral("hosts.ini")));
    hosts.open(QIODevice::WriteOnly);
    hosts.write(web.hostsFileText(10).toUtf8());
    hosts.close();

    std::vector<QByteArray> env = listEnvironment(home);
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const double list = medianRun(5, {program, "--list", "--hosts", hosts.fileName().toLocal8Bit()}, envp.data());
    std::printf("tolvanir --list, every page answering after %d ms: %.0f ms, %.2f times the slowest page "
                "(goal: at most 1.5)\n",
                kPageDelayMs, list, list / kPageDelayMs);
    return 0;
}
