// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/fixture_web.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tolvanir::test {

// What a run of the program left behind.
struct ProgramResult {
    bool finished = false;  // ended within the time given
    int exitCode = -1;
    QString out;            // standard output, UTF-8
    QString err;            // standard error, UTF-8
};

// A home for runs of the real program: a configuration folder whose settings
// name a download folder holding the fixtures' saved files, and whose
// tolvanir-hosts.ini points every host at a fixture web on loopback (so that
// even a run without --hosts reaches nothing else); a runtime folder of its
// own; no display.
class ProgramHome {
public:
    ProgramHome();

    // Writes the files; false when any could not be written.
    bool prepare();

    FixtureWeb& web() { return *m_web; }

    // A hosts file outside the configuration folder, for --hosts.
    QString hostsFile() const { return m_dir.filePath(QStringLiteral("hosts.ini")); }
    QString runtimeFolder() const { return m_dir.filePath(QStringLiteral("runtime")); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The environment of a run: this home, the given locale, no display.
    QProcessEnvironment environment(const QString& locale = QStringLiteral("C.UTF-8")) const;

    ProgramResult run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                      int timeoutMs = 120000) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FixtureWeb> m_web;
};

}  // namespace tolvanir::test
