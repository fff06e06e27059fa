// SPDX-License-Identifier: GPL-3.0-or-later
// The record of saved episode files over any document: whatever it takes
// is a web address with a bare, safe file name, no name twice in a folder,
// and it reads back the same after it is written. The same bytes as an
// audio address, a show's title: every name made of them is a bare, safe
// file name within its length.
#include "fuzz_check.h"
#include "podcasts/episode_file_name.h"
#include "podcasts/episode_files.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>

using namespace tolvanir;

namespace {

void checkName(const QString& name)
{
    FUZZ_CHECK(isSafeEpisodeFileName(name));
    FUZZ_CHECK(!name.contains(u'/') && !name.contains(u'\\') && !name.startsWith(u'.'));
    FUZZ_CHECK(name.size() <= kLongestEpisodeFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    static QTemporaryDir dir;
    EpisodeFiles files(QDir(dir.path()).filePath(QStringLiteral("episodes.json")));
    files.read(bytes);
    QSet<QString> names;
    for (const auto& [folder, url, name] : files.entries()) {
        FUZZ_CHECK(url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://")));
        checkName(name);
        const QString key = folder + QLatin1Char('\n') + name.toLower();
        FUZZ_CHECK(!names.contains(key));
        names.insert(key);
    }
    if (!files.entries().isEmpty()) {
        FUZZ_CHECK(files.save().isEmpty());
        EpisodeFiles again(files.path());
        FUZZ_CHECK(again.load().isEmpty());
        FUZZ_CHECK(again.entries().size() == files.entries().size());
    }

    const QString text = QString::fromUtf8(bytes);
    const QString own = episodeFileName(QStringLiteral("https://a.example/x/") + text);
    checkName(own);
    checkName(episodeFileName(text));
    checkName(showDatedFileName(text, QDateTime(), own));
    checkName(numberedFileName(own, 999));
    return 0;
}
