// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolvanir {

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

IniFile::Access IniFile::read(IniText& text) const
{
    text = IniText();
    const QFileInfo info(m_path);
    // A dangling symbolic link counts as present, so opening it fails as Unreadable and setValue
    // will not replace it.
    if (!info.exists() && !info.isSymLink())
        return Access::Missing;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return Access::Unreadable;
    const QByteArray bytes = file.readAll();
    // A read error after opening counts as Unreadable, not as empty text.
    if (file.error() != QFileDevice::NoError)
        return Access::Unreadable;
    text = IniText::parse(bytes);
    return Access::Read;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    IniText text;
    // The access result is ignored; on failure the text stays empty and the value comes back
    // absent.
    read(text);
    return text.value(section, key);
}

QList<std::pair<QString, QString>> IniFile::entries(const QString& section) const
{
    IniText text;
    read(text);
    return text.entries(section);
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    IniText text;
    if (read(text) == Access::Unreadable)
        return false;  // what it holds would be lost
    text.setValue(section, key, value);
    // The result of mkpath is not checked; a folder that could not be made shows up as the open
    // below failing.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.bytes());
    // The file is replaced only when commit succeeds, which needs every write to have succeeded.
    return file.commit();
}

}  // namespace tolvanir
