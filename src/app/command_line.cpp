#include "app/command_line.h"

namespace tolvanir {

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine out;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--list")) {
            out.listMode = true;
        } else if (arg == QLatin1String("--hosts")) {
            if (i + 1 >= arguments.size()) {
                out.error = QStringLiteral("--hosts needs a file");
                return out;
            }
            out.hostsFile = arguments[++i];
        } else if (arg.startsWith(QLatin1String("--hosts="))) {
            out.hostsFile = arg.mid(8);
        }
        // Other arguments (Qt's own, such as -platform) are left to Qt.
    }
    return out;
}

}  // namespace tolvanir
