// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/marker.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tolvanir {

// One broadcast of a date list: the text a scraper found for it (a date, or a
// name taken from its file), its address, the page it was found on, and its
// marker.
struct Entry {
    QString baseText;
    QString url;
    QString pageUrl;
    Marker marker = Marker::None;

    // What the list shows and a screen reader hears: the base text followed
    // by "*", "#" or "@".
    QString text() const;
};

// One station's date list. Entries are only appended, never removed or
// moved; their markers, and their addresses, may change in place. Holds at
// most `capacity` entries.
class DateList : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { UrlRole = Qt::UserRole + 1, PageUrlRole };

    DateList(int station, int capacity, QObject* parent = nullptr);

    int station() const { return m_station; }
    int capacity() const { return m_capacity; }
    int count() const { return int(m_entries.size()); }
    bool isFull() const { return count() >= m_capacity; }

    const Entry& entry(int index) const { return m_entries.at(index); }
    QString text(int index) const;
    // The text as the windows show it: a date line in the language on,
    // control characters as spaces.
    QString shownText(int index) const;
    QString baseText(int index) const;
    Marker marker(int index) const;
    QString url(int index) const;
    QString pageUrl(int index) const;
    // Every entry's text, in order.
    QStringList texts() const;

    // Appends an entry; false (and nothing changes) when the list is full.
    bool append(const QString& baseText, const QString& url, const QString& pageUrl = QString(),
                Marker marker = Marker::None);
    void setMarker(int index, Marker marker);
    // Drops the blanks around the base text (a download, and the reserve
    // button, work on the trimmed text).
    void trimBaseText(int index);
    void setUrl(int index, const QString& url, const QString& pageUrl);
    // Tells the views that every entry's shown text changed: a window calls
    // it when the language changes, since the date lines show their weekday
    // in the language on.
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool has(int index) const { return index >= 0 && index < count(); }
    void changed(int index, const QList<int>& roles);

    int m_station;
    int m_capacity;
    QList<Entry> m_entries;
};

// The fourteen date lists.
class BroadcastLists {
public:
    BroadcastLists();
    ~BroadcastLists();

    DateList& operator[](int station) { return *m_lists[station]; }
    const DateList& operator[](int station) const { return *m_lists[station]; }

    // True when any list holds an entry.
    bool anyEntries() const;
    // Every list's retranslate().
    void retranslate();

    // Set once a list building run has ended with at least one list; the
    // lists are built once per run of the program.
    bool isBuilt() const { return m_built; }
    void setBuilt() { m_built = true; }

private:
    std::vector<std::unique_ptr<DateList>> m_lists;
    bool m_built = false;
};

}  // namespace tolvanir
