// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/file_writer.h"

#include <cerrno>
#include <functional>
#include <memory>

namespace tolvanir::test {

// A part file on a disk that fails as the test says: a write that would
// take the file past `failAfter` bytes fails with `writeError`, the sync
// before the close fails with `syncError`; `beforeWrite` runs before each
// write reaches the file (with the bytes written so far).
class FaultyDisk : public FileWriter {
public:
    int writeError = 0;
    qint64 failAfter = 0;
    int syncError = 0;
    std::function<void(qint64 written)> beforeWrite;

protected:
    ssize_t writeSome(int fd, const char* data, size_t size) override
    {
        if (beforeWrite)
            beforeWrite(length());
        if (writeError != 0 && length() + qint64(size) > failAfter) {
            errno = writeError;
            return -1;
        }
        return FileWriter::writeSome(fd, data, size);
    }

    int syncData(int fd) override
    {
        if (syncError != 0) {
            errno = syncError;
            return -1;
        }
        return FileWriter::syncData(fd);
    }
};

// A maker of writers for DownloadJob::Request::makeWriter that sets each
// up as `setUp` says.
inline std::function<std::unique_ptr<FileWriter>()> faultyDisk(std::function<void(FaultyDisk&)> setUp)
{
    return [setUp] {
        auto disk = std::make_unique<FaultyDisk>();
        setUp(*disk);
        return std::unique_ptr<FileWriter>(std::move(disk));
    };
}

}  // namespace tolvanir::test
