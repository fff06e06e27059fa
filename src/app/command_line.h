#pragma once

#include <QString>
#include <QStringList>

namespace tolvanir {

struct CommandLine {
    bool listMode = false;  // --list: build the lists without windows, print them
    QString hostsFile;      // --hosts FILE
    QString error;          // set when the arguments cannot be understood
};

CommandLine parseCommandLine(const QStringList& arguments);

}  // namespace tolvanir
