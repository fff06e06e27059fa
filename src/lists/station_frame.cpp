// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/station_scraper.h"

#include "lists/date_list.h"
#include "lists/page_source.h"
#include "lists/saved_file_index.h"
#include "lists/saved_files.h"
#include "lists/station_table.h"

namespace tolvanir {

// With resetCount, m_first is the count before this call, so count() and the address set cover
// only the entries this call adds; the mark prefix is the row's markPrefix, not its
// savedFilePrefix.
StationFrame::StationFrame(ScrapeContext& context, bool resetCount)
    : m_context(context), m_prefix(QString::fromLatin1(stationRow(context.list.station()).markPrefix)), m_first(resetCount ? context.list.count() : 0)
{
    // Every entry already in the list, older ones included, feeds the date, text and key sets, so
    // a new entry is still tested against them.
    for (int i = 0; i < context.list.count(); ++i)
        remember(i);
}

StationFrame::~StationFrame() = default;

void StationFrame::remember(int index)
{
    const DateList& list = m_context.list;
    const QString text = list.text(index);
    // Addresses of entries before m_first are left out, so an address kept from an earlier call
    // can be taken again after a reset.
    if (index >= m_first)
        m_addresses.insert(list.url(index));
    // The date key is the first ten characters of the entry's text.
    m_dates.insert(text.left(10));
    m_texts.insert(text);
    // A saved entry is keyed by its base text, so indexOfKey finds it by the bare key whatever its
    // mark.
    const QString key = list.marker(index) == Marker::Saved ? list.baseText(index) : text;
    if (!m_keys.contains(key))
        m_keys.insert(key, index);  // the first entry of a key is the one found
}

int StationFrame::count() const
{
    // A list holding 5 entries when the count was reset gives m_first 5; after 3 more entries,
    // count() is 3.
    return m_context.list.count() - m_first;
}

bool StationFrame::isFull() const
{
    return m_context.list.isFull();
}

QString StationFrame::fetch(const QString& url)
{
    FetchedPage fetched = m_context.pages.page(url);
    // The page's final address, when there is one, becomes the page of the entries that follow;
    // otherwise the address asked for does.
    m_page = fetched.address.isEmpty() ? url : fetched.address;
    return std::move(fetched.text);
}

bool StationFrame::hasAddress(const QString& url) const
{
    return m_addresses.contains(url);
}

bool StationFrame::hasDate(const QString& key) const
{
    return m_dates.contains(key);
}

bool StationFrame::hasEntry(const QString& key) const
{
    // Builds the text an entry of this key would show, with the saved mark isSaved gives it, and
    // looks that text up among those stored.
    return m_texts.contains(Entry{key, QString(), QString(), isSaved(key) ? Marker::Saved : Marker::None}.text());
}

int StationFrame::indexOfKey(const QString& key) const
{
    return m_keys.value(key, -1);
}

void StationFrame::replaceAddress(int index, const QString& url)
{
    // The new address is stored with the current page; the old address stays in the set, so it
    // still counts as taken.
    m_context.list.setUrl(index, url, m_page);
    m_addresses.insert(url);
}

const SavedFileIndex& StationFrame::savedFiles() const
{
    // The run's shared listing is used when given; otherwise the frame lists the folder itself on
    // the first lookup and keeps that listing for its life.
    if (m_context.savedFiles)
        return *m_context.savedFiles;
    if (!m_ownIndex)
        m_ownIndex = std::make_unique<SavedFileIndex>(m_context.downloadFolder);
    return *m_ownIndex;
}

bool StationFrame::isSaved(const QString& key) const
{
    auto known = m_savedKeys.constFind(key);
    // Each key is checked against the folder listing once per frame; later tests of the same key
    // use the kept answer.
    if (known == m_savedKeys.constEnd()) {
        const bool saved = savedFiles().contains(broadcastFileName(m_prefix, key));
        known = m_savedKeys.insert(key, saved);
    }
    return *known;
}

bool StationFrame::add(const QString& key, const QString& url, const QString& displayText)
{
    // Tested first so that a full list costs no saved-file lookup.
    if (m_context.list.isFull())
        return false;
    // When the list refuses the entry nothing is remembered, so the duplicate sets stay as they
    // were.
    if (!m_context.list.append(displayText, url, m_page, isSaved(key) ? Marker::Saved : Marker::None))
        return false;
    // The appended entry is the last, at count() - 1.
    remember(m_context.list.count() - 1);
    return true;
}

}  // namespace tolvanir
