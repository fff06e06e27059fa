// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/subscriptions_file.h"

#include "core/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolvanir {

SubscriptionsFile::SubscriptionsFile(QString path) : m_path(std::move(path)) {}

QString SubscriptionsFile::defaultPath()
{
    // The file sits in the same folder as the settings file.
    return QFileInfo(Settings::defaultPath()).dir().filePath(QStringLiteral("tolvanir-subscriptions.opml"));
}

QList<Subscription> SubscriptionsFile::defaults()
{
    return {
        {QStringLiteral("Pola Retradio"), QStringLiteral("https://pola-retradio.org/feed/")},
        {QStringLiteral("Varsovia Vento"), QStringLiteral("https://www.podkasto.net/feed/")},
        {QStringLiteral("Kern.punkto"), QStringLiteral("https://kern.punkto.info/feed/mp3/")},
        {QStringLiteral("Movada Vidpunkto"), QStringLiteral("https://movada-vid.punkto.info/feed/mp3/")},
        {QStringLiteral("Esperanta Retradio"), QStringLiteral("https://esperantaretradio.blogspot.com/feeds/posts/default")},
        {QStringLiteral("Radio Vatikana"), QStringLiteral("https://www.vaticannews.va/eo/podcast/esperanto-programo.podcast.xml")},
    };
}

SubscriptionsFile::Load SubscriptionsFile::load() const
{
    Load out;
    const QFileInfo info(m_path);
    // A missing file gets the defaults, which are written out. A dangling symbolic link still
    // exists as a link, so it goes on to open(), fails there, and is never replaced.
    if (!info.exists() && !info.isSymLink()) {
        // ok stays true even when writing fails: the caller still gets the defaults, and error
        // says why the file was not created.
        out.ok = true;
        out.subscriptions = defaults();
        out.error = save(out.subscriptions);
        out.created = out.error.isEmpty();
        return out;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = QCoreApplication::translate("tolvanir::Subscriptions", "購読ファイルを読めません: %1（%2）").arg(m_path, file.errorString());
        return out;
    }
    // A file that is too large is refused before anything is read.
    if (file.size() > kMaxOpmlBytes) {
        out.error = QCoreApplication::translate("tolvanir::Subscriptions", "購読ファイルが大きすぎます: %1").arg(m_path);
        return out;
    }
    // Reading one byte past the limit means a file that grew after the size check still exceeds
    // kMaxOpmlBytes, and readOpml refuses it.
    const QByteArray bytes = file.read(kMaxOpmlBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        out.error = QCoreApplication::translate("tolvanir::Subscriptions", "購読ファイルを読めません: %1（%2）").arg(m_path, file.errorString());
        return out;
    }
    const OpmlReading reading = readOpml(bytes);
    // Not ok, so the caller must not save over a file that is no OPML.
    if (!reading.error.isEmpty()) {
        out.error = QCoreApplication::translate("tolvanir::Subscriptions", "購読ファイルを読めません: %1（%2）").arg(m_path, reading.error);
        return out;
    }
    out.ok = true;
    out.subscriptions = reading.subscriptions;
    return out;
}

SubscriptionsFile::Import SubscriptionsFile::import(const QByteArray& opml) const
{
    Import out;
    // The new document is read first, so a bad one leaves the file untouched. load() may then
    // create the file with the defaults before the merge.
    const OpmlReading reading = readOpml(opml);
    if (!reading.error.isEmpty()) {
        out.error = reading.error;
        return out;
    }
    Load current = load();
    if (!current.ok) {
        out.error = QCoreApplication::translate("tolvanir::Subscriptions", "%1。購読ファイルは書き換えません。").arg(current.error);
        return out;
    }
    out.added = mergeSubscriptions(current.subscriptions, reading.subscriptions);
    // The limit applies to the merged list. Over it nothing is written, although added still
    // reports the count.
    if (current.subscriptions.size() > kMostSubscriptions) {
        out.error = QCoreApplication::translate("tolvanir::Subscriptions", "購読が多すぎます（%n 件まで）", nullptr,
                                                int(kMostSubscriptions));
        return out;
    }
    // Nothing is written when every feed was already followed.
    if (out.added > 0)
        out.error = save(current.subscriptions);
    out.ok = out.error.isEmpty();
    return out;
}

QString SubscriptionsFile::save(const QList<Subscription>& subscriptions) const
{
    // mkpath's result is not checked here; open() reports any failure.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the old one only on commit(), so a failed
    // write leaves the previous list in place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("tolvanir::Subscriptions", "購読ファイルを書けません: %1（%2）").arg(m_path, file.errorString());
    file.write(writeOpml(subscriptions, QStringLiteral("Tolvanir")));
    if (!file.commit())
        return QCoreApplication::translate("tolvanir::Subscriptions", "購読ファイルを書けません: %1（%2）").arg(m_path, file.errorString());
    return {};
}

}  // namespace tolvanir
