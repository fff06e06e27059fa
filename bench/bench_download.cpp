// Downloads a body of 20, 200 and 600 MB (or the sizes given, in MB) from a
// loopback server inside this program through the project's download path,
// exactly as choosing an entry does (part file, rename, size check), and
// prints the throughput and the growth of the peak memory during the
// transfer. Beside it, as the ceiling, the same body read from the same
// server into /dev/null by a plain socket loop, and, where curl is
// installed, `curl -o` into a file of the same folder.
//
//   bench_download [MB...]        run from the build folder or anywhere
#include "core/curl_web_client.h"
#include "lists/date_list.h"
#include "playback/download_entry.h"
#include "support/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace tolvanir;

namespace {

// Answers every GET with `size` bytes of a fixed pattern, sent from one
// buffer, so that the server adds nothing to the memory it measures.
class PatternServer {
public:
    PatternServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 8) != 0)
            qFatal("cannot listen on loopback");
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        for (size_t i = 0; i < sizeof m_pattern; ++i)
            m_pattern[i] = char('a' + i % 26);
        m_thread = std::thread([this] { serve(); });
    }

    ~PatternServer()
    {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
    }

    void setSize(qint64 bytes) { m_size = bytes; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/elsendo.mp3").arg(m_port); }
    quint16 port() const { return m_port; }

private:
    void serve()
    {
        while (!m_stop) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                return;
            answer(client);
            ::close(client);
        }
    }

    void answer(int client)
    {
        char request[8192];
        size_t have = 0;
        while (have < sizeof request) {
            const ssize_t n = ::recv(client, request + have, sizeof request - have, 0);
            if (n <= 0)
                return;
            have += size_t(n);
            if (std::strstr(std::string(request, have).c_str(), "\r\n\r\n"))
                break;
        }
        const qint64 size = m_size;
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " + QByteArray::number(size)
            + "\r\nConnection: close\r\n\r\n";
        if (!sendAll(client, head.constData(), size_t(head.size())))
            return;
        qint64 left = size;
        while (left > 0) {
            const size_t piece = size_t(std::min<qint64>(left, qint64(sizeof m_pattern)));
            if (!sendAll(client, m_pattern, piece))
                return;
            left -= qint64(piece);
        }
        ::shutdown(client, SHUT_WR);
        char drain[256];
        while (::recv(client, drain, sizeof drain, 0) > 0) {
        }
    }

    static bool sendAll(int socket, const char* data, size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::send(socket, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= size_t(n);
        }
        return true;
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<qint64> m_size{0};
    std::atomic<bool> m_stop{false};
    char m_pattern[1024 * 1024];
    std::thread m_thread;
};

// Kilobytes of a line of /proc/self/status.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The peak resident size starts again from the present one.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Run {
    double seconds = 0;
    qint64 peakGrowthKb = 0;
    bool ok = false;
    int progressUpdates = 0;
};

template <class Transfer>
Run measured(Transfer transfer)
{
    resetPeak();
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    Run run;
    run.ok = transfer(run);
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.peakGrowthKb = statusKb("VmHWM:") - before;
    return run;
}

// The ceiling: the body read by a plain socket loop into /dev/null.
bool plainRead(const PatternServer& server, qint64 size)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server.port());
    if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return false;
    const QByteArray request = "GET /elsendo.mp3 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ::send(s, request.constData(), size_t(request.size()), 0);
    QFile null(QStringLiteral("/dev/null"));
    null.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    static char buffer[256 * 1024];
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        null.write(buffer, n);
        total += n;
    }
    ::close(s);
    return total > size;  // the head and the body
}

// A window that counts the progress updates reaching it.
class CountingWindow : public test::RecordingMainWindow {
public:
    void setProgress(qint64 received, qint64 total) override
    {
        if (total > 0)
            ++updates;
        RecordingMainWindow::setProgress(received, total);
    }
    int updates = 0;
};

// The project's download path: choosing an entry in download mode 2.
bool projectDownload(const PatternServer& server, const QString& folder, qint64 size, Run& run)
{
    QTemporaryDir settings;
    test::FakeEnvironment env(settings.path());
    CurlWebClient web;
    env.context.svc.web = &web;
    env.context.state.hozon = folder;
    env.context.state.mes = QStringLiteral("0");
    BroadcastLists lists;
    CountingWindow window;
    lists[9].append(QStringLiteral("elsendo"), server.url());
    const QString path = QDir(folder).filePath(QStringLiteral("esp-elsendo.mp3"));
    downloadEntry(env.context, lists, window, server.url(), path + QLatin1Char('#'), 9, 0);
    run.progressUpdates = window.updates;
    const bool ok = QFileInfo(path).size() == size && lists[9].text(0) == QLatin1String("elsendo*");
    QFile::remove(path);
    return ok;
}

bool curlDownload(const PatternServer& server, const QString& curl, const QString& folder, qint64 size)
{
    const QString path = QDir(folder).filePath(QStringLiteral("curl.mp3"));
    const int status = QProcess::execute(curl, {QStringLiteral("-s"), QStringLiteral("-o"), path, server.url()});
    const bool ok = status == 0 && QFileInfo(path).size() == size;
    QFile::remove(path);
    return ok;
}

void print(const char* what, qint64 mb, const Run& run, double ceiling, const char* note = "")
{
    const double speed = run.ok ? double(mb) / run.seconds : 0;
    std::printf("%-22s %6lld MB %9.0f MB/s %7.2f of ceiling %8.1f MB peak growth  %s%s\n", what, static_cast<long long>(mb),
                speed, ceiling > 0 ? speed / ceiling : 0.0, run.peakGrowthKb / 1024.0, run.ok ? "" : "FAILED ", note);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QList<qint64> sizes;
    for (const QString& arg : app.arguments().mid(1))
        sizes.append(arg.toLongLong());
    if (sizes.isEmpty())
        sizes = {20, 200, 600};
    PatternServer server;
    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("bench-download-XXXXXX")));
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    std::printf("peak growth: VmHWM during the transfer minus VmRSS before it (MB = 2^20 bytes)\n");
    for (const qint64 mb : sizes) {
        const qint64 size = mb * 1024 * 1024;
        server.setSize(size);
        const Run ceiling = measured([&](Run&) { return plainRead(server, size); });
        const double ceilingSpeed = double(mb) / ceiling.seconds;
        print("plain read, /dev/null", mb, ceiling, ceilingSpeed);
        if (!curl.isEmpty()) {
            const Run viaCurl = measured([&](Run&) { return curlDownload(server, curl, folder.path(), size); });
            print("curl -o file", mb, viaCurl, ceilingSpeed, "(curl's own memory not counted)");
        }
        const Run project = measured([&](Run& run) { return projectDownload(server, folder.path(), size, run); });
        const QByteArray note = QByteArray::number(project.progressUpdates) + " progress updates";
        print("tolvanir download", mb, project, ceilingSpeed, note.constData());
    }
    return 0;
}
