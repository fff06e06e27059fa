// SPDX-License-Identifier: GPL-3.0-or-later
#include "directories/directory_show.h"

namespace tolvanir {

QList<Directory> allDirectories()
{
    // Every enumerator of Directory, in declaration order; directoryName gives each one its name.
    return {Directory::Apple, Directory::Fyyd, Directory::Gpodder};
}

QString directoryName(Directory directory)
{
    switch (directory) {
    case Directory::Apple:
        return QStringLiteral("apple");
    case Directory::Fyyd:
        return QStringLiteral("fyyd");
    case Directory::Gpodder:
        return QStringLiteral("gpodder.net");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer, and
    // gives an empty name.
    return QString();
}

bool DirectoryShow::isEsperanto() const
{
    // Trimmed and lowered first, so " EO-Br" matches as "eo-br"; a code such as "eon" does not,
    // since the prefix needs a dash or underscore after "eo".
    const QString code = language.trimmed().toLower();
    if (code == u"eo" || code.startsWith(QLatin1String("eo-")) || code.startsWith(QLatin1String("eo_")))
        return true;
    // Without an Esperanto code, the word in the title or description, in any case, is enough, so
    // a show marked "de" can still count.
    return title.contains(QLatin1String("esperanto"), Qt::CaseInsensitive)
        || description.contains(QLatin1String("esperanto"), Qt::CaseInsensitive);
}

}  // namespace tolvanir
