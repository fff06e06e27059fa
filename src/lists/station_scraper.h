// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace tolvanir {

class DateList;
class NetworkConfig;
class PageSource;
class SavedFileIndex;

// What a scraper works with: its station's list, the pages, the hosts and the
// download folder (for the saved marks), with the listing of that folder
// when the run made one (else the scraper lists the folder itself, once).
struct ScrapeContext {
    DateList& list;
    PageSource& pages;
    const NetworkConfig& net;
    QString downloadFolder;
    const SavedFileIndex* savedFiles = nullptr;
};

// The frame every scraper shares: appending entries with their saved marks,
// the duplicate tests, the capacity. Keeps sets of what the list holds so
// that every test costs the same however long the list is.
class StationFrame {
public:
    // `resetCount`: the station's count starts again from 0 for this call,
    // so the address test and the count look only at this call's entries.
    // The saved marks are looked up under the station's mark prefix.
    StationFrame(ScrapeContext& context, bool resetCount);
    ~StationFrame();

    // Entries stored, counted from the start of this call when the count was
    // reset, else from the start of the list.
    int count() const;
    bool isFull() const;

    // The page that the following entries come from.
    void setPage(const QString& url) { m_page = url; }
    // Fetches a page; its final address becomes the page of the following
    // entries.
    QString fetch(const QString& url);

    // Duplicate rules.
    bool hasAddress(const QString& url) const;         // same address
    bool hasDate(const QString& key) const;            // same date among entries
    bool hasEntry(const QString& key) const;           // same entry text: the key with its saved mark
    int indexOfKey(const QString& key) const;          // first entry equal to the key (its saved mark aside)
    void replaceAddress(int index, const QString& url);

    // Whether the download folder holds prefix + key + ".mp3".
    bool isSaved(const QString& key) const;

    // Appends the entry (its display text, saved or not) with its address;
    // false when the list is full (and then nothing is looked up).
    bool add(const QString& key, const QString& url, const QString& displayText);
    bool add(const QString& key, const QString& url) { return add(key, url, key); }

private:
    void remember(int index);

    const SavedFileIndex& savedFiles() const;

    ScrapeContext& m_context;
    mutable std::unique_ptr<SavedFileIndex> m_ownIndex;
    QString m_prefix;
    int m_first = 0;
    QString m_page;
    QSet<QString> m_addresses;
    QSet<QString> m_dates;
    QSet<QString> m_texts;
    QHash<QString, int> m_keys;
    mutable QHash<QString, bool> m_savedKeys;  // keys looked up so far: saved or not
};

}  // namespace tolvanir
