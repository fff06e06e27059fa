// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_writer.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvanir {

FileWriter::FileWriter() = default;

// The destructor closes without syncing, so an error the disk reports only on sync or close is
// lost. Call finish to learn of it.
FileWriter::~FileWriter()
{
    close();
}

// Closing first lets one writer be reused. m_error is reset so that an error from an earlier file
// does not remain.
bool FileWriter::create(const QString& path)
{
    close();
    m_error = 0;
    const QByteArray name = QFile::encodeName(path);
    ::unlink(name.constData());  // a leftover, or a link: the link itself goes
    // If something takes the name between the unlink and the open, O_EXCL makes the open fail with
    // EEXIST instead of writing into it. The mode 0666 is reduced by the umask.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail();
    return opened(fd, 0);
}

bool FileWriter::openToAppend(const QString& path, qint64 size)
{
    close();
    m_error = 0;
    // O_NONBLOCK keeps the open from hanging on a FIFO put in the part's place. The S_ISREG check
    // below then rejects it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail();
    struct stat st {};
    int error = 0;
    // Example: a part expected to hold 1200 bytes that holds 1000 is refused with EINVAL, so no
    // data is appended after a gap.
    if (::fstat(fd, &st) != 0 || ::lseek(fd, size, SEEK_SET) != size)
        error = errno;
    else if (!S_ISREG(st.st_mode) || st.st_size != size)
        error = EINVAL;  // not the part it was
    if (error != 0) {
        ::close(fd);
        // The first error is restored, because close may overwrite errno before fail reads it.
        errno = error;
        return fail();
    }
    return opened(fd, size);
}

bool FileWriter::opened(int fd, qint64 length)
{
    m_fd = fd;
    m_length = length;
    // Unbuffered mode sends every write straight to writeData, so m_length and errors follow each
    // call at once.
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool FileWriter::truncate()
{
    // With no file open, EBADF is set so that fail records a real error number.
    if (m_fd < 0)
        errno = EBADF;
    if (m_fd < 0 || ::ftruncate(m_fd, 0) != 0 || ::lseek(m_fd, 0, SEEK_SET) != 0)
        return fail();
    // The length is reset only after both the truncate and the seek succeeded.
    m_length = 0;
    return true;
}

bool FileWriter::sync()
{
    if (m_fd < 0)
        errno = EBADF;
    if (m_fd < 0 || syncData(m_fd) != 0)
        return fail();
    return true;
}

bool FileWriter::finish()
{
    if (!sync())
        return false;
    // The descriptor is cleared before the system close. A close that fails is then not tried
    // again by close() or the destructor.
    const int fd = m_fd;
    m_fd = -1;
    QIODevice::close();
    if (::close(fd) != 0)
        return fail();
    return true;
}

void FileWriter::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (isOpen())
        QIODevice::close();
}

qint64 FileWriter::readData(char*, qint64)
{
    return -1;
}

qint64 FileWriter::writeData(const char* data, qint64 size)
{
    qint64 done = 0;
    // Short writes are continued and EINTR is retried. A write returning 0 is treated as EIO, so
    // the loop cannot spin.
    while (done < size) {
        const ssize_t n = writeSome(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;  // a regular file that takes nothing
            fail();
            return -1;
        }
        done += n;
        // After openToAppend the count starts at the part's size, so length() gives the whole
        // file.
        m_length += n;
    }
    return done;
}

ssize_t FileWriter::writeSome(int fd, const char* data, size_t size)
{
    return ::write(fd, data, size);
}

int FileWriter::syncData(int fd)
{
    return ::fdatasync(fd);
}

// Records errno and its system text, then returns false so that callers can write return fail().
bool FileWriter::fail()
{
    m_error = errno;
    setErrorString(QString::fromLocal8Bit(std::strerror(m_error)));
    return false;
}

bool syncFolder(const QString& folder)
{
    // O_DIRECTORY makes a path that is not a folder fail here.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace tolvanir
