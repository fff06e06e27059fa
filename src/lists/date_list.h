// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace tolvanir {

// One station's date list: its entries (the texts shown) and, at the same
// positions, the broadcasts' addresses and the pages they were found on.
// Entries are only appended, never removed or moved; their texts and
// addresses may be rewritten in place. Holds at most `capacity` entries.
class DateList : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { UrlRole = Qt::UserRole + 1, PageUrlRole };

    DateList(int station, int capacity, QObject* parent = nullptr);

    int station() const { return m_station; }
    int capacity() const { return m_capacity; }
    int count() const { return int(m_texts.size()); }
    bool isFull() const { return count() >= m_capacity; }

    QString text(int index) const { return m_texts.value(index); }
    // The text as the windows show it: control characters as spaces.
    QString shownText(int index) const;
    QString url(int index) const { return m_urls.value(index); }
    QString pageUrl(int index) const { return m_pageUrls.value(index); }
    const QStringList& texts() const { return m_texts; }
    const QStringList& urls() const { return m_urls; }
    const QStringList& pageUrls() const { return m_pageUrls; }

    // Appends an entry; false (and nothing changes) when the list is full.
    bool append(const QString& text, const QString& url, const QString& pageUrl = QString());
    void setText(int index, const QString& text);
    void setUrl(int index, const QString& url, const QString& pageUrl);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int m_station;
    int m_capacity;
    QStringList m_texts;
    QStringList m_urls;
    QStringList m_pageUrls;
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

private:
    std::vector<std::unique_ptr<DateList>> m_lists;
};

}  // namespace tolvanir
