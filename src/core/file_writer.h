// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

#include <sys/types.h>

namespace tolvanir {

// A file written through the system's calls, unbuffered, that keeps the
// errno of the call that failed: what a failed write means to the user (a
// full disk, no permission, a folder gone, a failing disk) depends on it,
// and QFile keeps only a text.
class FileWriter : public QIODevice {
    Q_OBJECT
public:
    FileWriter();
    ~FileWriter() override;

    // Creates the file anew: a leftover of that name (a file, or a link:
    // the link itself) is removed first, then the file is created
    // exclusively, so that a link planted under its name is never followed.
    bool create(const QString& path);
    // Opens a regular file, never through a link, to write on at its end;
    // only while it still holds `size` bytes.
    bool openToAppend(const QString& path, qint64 size);
    // Empties the file: the next byte written is its first.
    bool truncate();
    // Puts the bytes written so far on the disk.
    bool sync();
    // Puts the bytes on the disk and closes the file; false when either
    // failed (a disk may tell a write that failed only then).
    bool finish();

    // Bytes in the file.
    qint64 length() const { return m_length; }
    // The errno of the call that failed last; 0 while none failed.
    int errorNumber() const { return m_error; }

    bool isSequential() const override { return true; }
    // Closes the file without asking how it went.
    void close() override;

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

    // The calls through which bytes reach the disk, each as the system's
    // (-1 with errno set when it failed): a test's writer fails in them as
    // a disk does.
    virtual ssize_t writeSome(int fd, const char* data, size_t size);
    virtual int syncData(int fd);

private:
    bool opened(int fd, qint64 length);
    bool fail();

    int m_fd = -1;
    qint64 m_length = 0;
    int m_error = 0;
};

// Puts a folder's entries (files created, renamed or removed in it) on the
// disk; false when that failed.
bool syncFolder(const QString& folder);

}  // namespace tolvanir
