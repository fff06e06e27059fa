// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tolvanir {
namespace {
// The one section every key is read from and written to.
const QString kSection = QStringLiteral("TOLVANIR");
}

QString Settings::unreadableText()
{
    return QCoreApplication::translate("tolvanir::Settings", "設定ファイルを読めません。設定は保存されません。");
}

Settings::Settings(QString path) : m_file(std::move(path)) {}

QString Settings::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("tolvanir.ini"));
}

QString Settings::iniRead(const QString& key, const QString& defaultValue) const
{
    // Once the file has been found unreadable, no further read is tried for the rest of the run,
    // in this object or in any copy that shares the state.
    if (m_state->unreadable)
        return defaultValue.trimmed();
    IniText text;
    if (m_file.read(text) == IniFile::Access::Unreadable) {
        noteUnreadable();
        return defaultValue.trimmed();
    }
    return text.value(kSection, key).value_or(defaultValue).trimmed();
}

void Settings::iniWrite(const QString& key, const QString& value)
{
    if (m_state->unreadable)
        return;
    IniText text;
    // The file is read here only to learn whether it is readable before writing; the write itself
    // goes through setValue.
    if (m_file.read(text) == IniFile::Access::Unreadable) {
        noteUnreadable();
        return;
    }
    m_file.setValue(kSection, key, value);
}

void Settings::setUnreadableReport(std::function<void(const QString&)> report)
{
    m_state->report = std::move(report);
    // A report set after the file was found unreadable is called at once, unless an earlier one
    // already told the user.
    if (m_state->unreadable)
        noteUnreadable();
}

void Settings::noteUnreadable() const
{
    m_state->unreadable = true;
    if (m_state->reported || !m_state->report)
        return;
    // Marked before the call, so a report that reads or writes settings itself does not report a
    // second time.
    m_state->reported = true;
    m_state->report(unreadableText());
}

}  // namespace tolvanir
