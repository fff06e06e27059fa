#include "core/settings.h"

#include <QDir>
#include <QStandardPaths>

namespace tolvanir {
namespace {
const QString kSection = QStringLiteral("TOLVANIR");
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
    return m_file.value(kSection, key).value_or(defaultValue).trimmed();
}

void Settings::iniWrite(const QString& key, const QString& value)
{
    m_file.setValue(kSection, key, value);
}

}  // namespace tolvanir
