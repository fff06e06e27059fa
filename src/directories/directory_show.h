// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tolvanir {

// The public podcast directories searched for shows; none needs a key.
enum class Directory {
    Apple,    // Apple's podcast search (the iTunes Search API)
    Fyyd,     // fyyd.de, API 0.2
    Gpodder,  // gpodder.net
};

QList<Directory> allDirectories();
// "apple", "fyyd", "gpodder.net": how a line names the directories.
QString directoryName(Directory directory);

// A show as a directory lists it, its texts cleaned (no control
// characters, blanks made one, each bounded) and its feed address an http
// or https one.
struct DirectoryShow {
    QString title;
    QString author;
    QString description;
    QString language;   // as the directory gives it ("eo", "de"...); empty: not known
    QString feedUrl;
    int episodes = -1;  // -1: not known
    QStringList directories;  // the names of those that listed it

    // In Esperanto: its language is "eo" (or "eo-..."), or its title or
    // description names Esperanto.
    bool isEsperanto() const;
};

}  // namespace tolvanir
