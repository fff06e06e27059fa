// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/mp3_file_list.h"

#include "core/text_numbers.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace tolvanir {
namespace {

// Names shorter than 29 characters are padded so that name and gap fill 30 characters; longer
// names get a single space.
constexpr int kNameColumn = 30;
// The size is right-aligned in this width; a wider size text makes the line longer instead of
// being cut.
constexpr int kSizeField = 10;

// Writes exactly two decimal digits, so `value` must lie in 0..99; month, day, hour, minute and
// second always do.
void appendTwoDigits(QString& out, int value)
{
    out += QLatin1Char(char('0' + value / 10));
    out += QLatin1Char(char('0' + value % 10));
}

// Case-insensitive order with a case-sensitive tie-break, so that the order
// never depends on the order the folder gave.
int compareLines(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded : a.compare(b, Qt::CaseSensitive);
}

// Pairs each file with its date key, so the key is built once per file and not on every
// comparison; the key stays empty for the by-name order.
struct SortItem {
    QString key;  // date key, for the newest-first order
    ListedFile file;
};

}  // namespace

bool isMp3Name(const QString& name)
{
    return name.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".mpga"), Qt::CaseInsensitive);
}

qint64 kilobytes(qint64 bytes)
{
    // Rounds up without floating point, for example 1 and 1024 bytes give 1, 1025 gives 2, and
    // zero or negative sizes give 0.
    return bytes <= 0 ? 0 : (bytes - 1) / 1024 + 1;
}

QString displayLine(const QString& name, qint64 bytes)
{
    const QString size = groupThousands(kilobytes(bytes));
    // For example, a 10-character name gets a gap of 20, and a 28-character name gets a gap of 2.
    // Names of 29 or more characters get a gap of 1, so they end at least one space before the
    // size field.
    const qsizetype gap = name.size() < kNameColumn - 1 ? kNameColumn - name.size() : 1;
    QString line;
    line.reserve(name.size() + gap + std::max<qsizetype>(kSizeField, size.size()) + 3);
    line += name;
    // Gap and left padding of the size go into one run of spaces; a 5-character size text gets 5
    // extra spaces so it ends at the field's right edge.
    line += QString(gap + std::max<qsizetype>(0, kSizeField - size.size()), QLatin1Char(' '));
    line += size;
    line += QLatin1String(" kb");
    return line;
}

QString dateKey(const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    // Every field has a fixed width, with the year padded to four digits, so comparing keys as
    // text orders them by time.
    QString key = QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
    // 18 is the full length of "yyyy/MM/ddhh:mm:ss" with a four-digit year.
    key.reserve(18);
    key += QLatin1Char('/');
    appendTwoDigits(key, date.month());
    key += QLatin1Char('/');
    appendTwoDigits(key, date.day());
    appendTwoDigits(key, clock.hour());
    key += QLatin1Char(':');
    appendTwoDigits(key, clock.minute());
    key += QLatin1Char(':');
    appendTwoDigits(key, clock.second());
    return key;
}

QList<Mp3File> readMp3Files(const QString& folder, const std::function<bool(const QString&)>& alsoListed)
{
    QList<Mp3File> files;
    // An empty folder setting lists nothing and is never handed to the iterator.
    if (folder.isEmpty())
        return files;
    // Only files are taken, and without a recursion flag, so subfolders and their contents never
    // appear, even when a subfolder's name ends in ".mp3".
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        // The extension test comes first, so `alsoListed` is asked only about other names, and
        // only when it holds a callable.
        if (!isMp3Name(name) && !(alsoListed && alsoListed(name)))
            continue;
        const QFileInfo info = it.fileInfo();
        files.append(Mp3File{name, info.size(), info.lastModified()});
    }
    return files;
}

QList<ListedFile> sortedLines(const QList<Mp3File>& files, FileOrder order)
{
    QList<SortItem> items;
    items.reserve(files.size());
    for (const Mp3File& f : files) {
        // The date key is built only for the newest-first order, which is the only order that
        // reads it.
        items.append(SortItem{order == FileOrder::NewestFirst ? dateKey(f.modified) : QString(),
                              ListedFile{displayLine(f.name, f.bytes), f.name}});
    }
    if (order == FileOrder::NewestFirst) {
        // std::sort is not stable, so the comparator must decide every pair. A tie in the date key
        // falls to compareLines, which ends in a case-sensitive comparison, so different file
        // names never compare equal.
        std::sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) {
            const int byKey = a.key.compare(b.key);
            return byKey != 0 ? byKey > 0 : compareLines(a.file.line, b.file.line) > 0;
        });
    } else {
        std::sort(items.begin(), items.end(),
                  [](const SortItem& a, const SortItem& b) { return compareLines(a.file.line, b.file.line) < 0; });
    }
    QList<ListedFile> out;
    out.reserve(items.size());
    // Each file is moved out of its item, since the items are not used afterwards.
    for (SortItem& item : items)
        out.append(std::move(item.file));
    return out;
}

void Mp3FileList::reset(QList<ListedFile> files)
{
    // The begin/end pair tells attached views to drop their rows and selection before the list is
    // swapped, then to read it again.
    beginResetModel();
    m_files = std::move(files);
    endResetModel();
}

QString Mp3FileList::line(int row) const
{
    // A row out of range gives empty text and does not index the list.
    return row >= 0 && row < count() ? m_files[row].line : QString();
}

QString Mp3FileList::fileName(int row) const
{
    return row >= 0 && row < count() ? m_files[row].name : QString();
}

int Mp3FileList::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : count();
}

QVariant Mp3FileList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    // The accessible text is the same line, so a screen reader reads the name and size as shown.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_files[index.row()].line;
    return {};
}

}  // namespace tolvanir
