// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads a body of 300 MB (or the sizes given, in MB) over http and over
// https from a loopback server inside this program through the project's
// download path, exactly as choosing an entry does (part file, rename, size
// check), and prints the throughput and the growth of the peak memory
// during the transfer. Beside it, from the same server, the same body read
// into /dev/null by a plain socket loop (http; the ceiling) and, where curl
// is installed, `curl -s -o` into a file of the same folder, with the ratio
// of the program's speed to curl's; the fastest of three runs each. The https server's certificate comes
// from a CA made for the run with the openssl tool; both the program and
// curl are told to trust it (SSL_CERT_FILE, --cacert).
//
//   bench_download [MB...]        run from the build folder or anywhere
#include "control/app_controller.h"
#include "control/broadcast_downloads.h"
#include "core/curl_web_client.h"
#include "lists/date_list.h"
#include "support/fakes.h"
#include "support/test_certificates.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace tolvanir;

namespace {

// One connection of the server, plain or under TLS.
class Connection {
public:
    Connection(int socket, SSL_CTX* tls) : m_socket(socket)
    {
        if (!tls)
            return;
        m_ssl = SSL_new(tls);
        SSL_set_fd(m_ssl, socket);
        if (SSL_accept(m_ssl) != 1) {
            SSL_free(m_ssl);
            m_ssl = nullptr;
            m_failed = true;
        }
    }
    ~Connection()
    {
        if (m_ssl) {
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
    }
    bool failed() const { return m_failed; }
    ssize_t receive(char* buffer, size_t size)
    {
        return m_ssl ? SSL_read(m_ssl, buffer, int(size)) : ::recv(m_socket, buffer, size, 0);
    }
    bool sendAll(const char* data, size_t size)
    {
        while (size > 0) {
            const ssize_t n = m_ssl ? SSL_write(m_ssl, data, int(size)) : ::send(m_socket, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= size_t(n);
        }
        return true;
    }

private:
    int m_socket;
    SSL* m_ssl = nullptr;
    bool m_failed = false;
};

// Answers every GET with `size` bytes of a fixed pattern, sent from one
// buffer, so that the server adds nothing to the memory it measures. With
// a certificate and key it speaks https.
class PatternServer {
public:
    PatternServer(const QString& certificate = {}, const QString& key = {})
    {
        if (!certificate.isEmpty()) {
            m_tls = SSL_CTX_new(TLS_server_method());
            if (SSL_CTX_use_certificate_chain_file(m_tls, QFile::encodeName(certificate).constData()) != 1
                || SSL_CTX_use_PrivateKey_file(m_tls, QFile::encodeName(key).constData(), SSL_FILETYPE_PEM) != 1)
                qFatal("the https server cannot use its certificate");
        }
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
        if (m_tls)
            SSL_CTX_free(m_tls);
    }

    void setSize(qint64 bytes) { m_size = bytes; }
    bool secure() const { return m_tls != nullptr; }
    QString url() const
    {
        return QStringLiteral("%1://127.0.0.1:%2/elsendo.mp3").arg(secure() ? "https" : "http").arg(m_port);
    }
    quint16 port() const { return m_port; }

private:
    void serve()
    {
        while (!m_stop) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                return;
            {
                Connection connection(client, m_tls);
                if (!connection.failed())
                    answer(connection);
            }
            ::shutdown(client, SHUT_WR);
            char drain[256];
            while (::recv(client, drain, sizeof drain, 0) > 0) {
            }
            ::close(client);
        }
    }

    void answer(Connection& connection)
    {
        char request[8192];
        size_t have = 0;
        while (have < sizeof request) {
            const ssize_t n = connection.receive(request + have, sizeof request - have);
            if (n <= 0)
                return;
            have += size_t(n);
            if (std::strstr(std::string(request, have).c_str(), "\r\n\r\n"))
                break;
        }
        const qint64 size = m_size;
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " + QByteArray::number(size)
            + "\r\nConnection: close\r\n\r\n";
        if (!connection.sendAll(head.constData(), size_t(head.size())))
            return;
        qint64 left = size;
        while (left > 0) {
            const size_t piece = size_t(std::min<qint64>(left, qint64(sizeof m_pattern)));
            if (!connection.sendAll(m_pattern, piece))
                return;
            left -= qint64(piece);
        }
    }

    SSL_CTX* m_tls = nullptr;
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

// The project's download path: choosing a reserved entry, as Enter does.
bool projectDownload(const PatternServer& server, const QString& folder, qint64 size, Run& run)
{
    QTemporaryDir settings;
    test::FakeEnvironment env(settings.path());
    CurlWebClient web;
    env.context.svc.web = &web;
    env.context.prefs.setDownloadFolder(folder);
    env.context.prefs.setAnnouncementMode(AnnouncementMode::None);
    BroadcastLists lists;
    lists.setBuilt();
    CountingWindow window;
    lists[9].append(QStringLiteral("elsendo"), server.url(), QString(), Marker::Reserved);
    const QString path = QDir(folder).filePath(QStringLiteral("esp-elsendo.mp3"));
    AppController controller(env.context, lists, window);
    BroadcastDownloads broadcasts(env.context, lists, window, controller.downloads());
    controller.downloads().addSource(&broadcasts);
    QEventLoop loop;
    QObject::connect(&controller, &AppController::workStateChanged, &loop, [&] {
        if (controller.workState() == WorkState::Idle)
            loop.quit();
    });
    broadcasts.choose(9, 0);
    if (controller.workState() != WorkState::Idle)
        loop.exec();
    run.progressUpdates = window.updates;
    const bool ok = QFileInfo(path).size() == size && lists[9].text(0) == QLatin1String("elsendo*");
    for (const QString& message : env.dialogs.messages)
        std::printf("  %s\n", qPrintable(message));
    QFile::remove(path);
    return ok;
}

bool curlDownload(const PatternServer& server, const QString& curl, const QString& caFile, const QString& folder,
                  qint64 size)
{
    const QString path = QDir(folder).filePath(QStringLiteral("curl.mp3"));
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-o"), path, server.url()};
    if (server.secure())
        arguments << QStringLiteral("--cacert") << caFile;
    const int status = QProcess::execute(curl, arguments);
    const bool ok = status == 0 && QFileInfo(path).size() == size;
    QFile::remove(path);
    return ok;
}

void print(const char* what, qint64 mb, const Run& run, const char* note = "")
{
    const double speed = run.ok ? double(mb) / run.seconds : 0;
    std::printf("%-26s %6lld MB %9.0f MB/s %8.1f MB peak growth  %s%s\n", what, static_cast<long long>(mb), speed,
                run.peakGrowthKb / 1024.0, run.ok ? "" : "FAILED ", note);
    std::fflush(stdout);
}

// The faster of two runs, with the larger peak growth of both.
Run better(const Run& a, const Run& b)
{
    if (!a.ok || !b.ok)
        return a.ok ? b : a;
    Run best = a.seconds <= b.seconds ? a : b;
    best.peakGrowthKb = std::max(a.peakGrowthKb, b.peakGrowthKb);
    return best;
}

// The same body over one scheme: the ceiling (http only), curl and the
// program, taking turns, the fastest of three runs each (the machine may
// be shared).
void compare(PatternServer& server, const QString& curl, const QString& caFile, const QString& folder, qint64 mb)
{
    constexpr int kRuns = 3;
    const qint64 size = mb * 1024 * 1024;
    server.setSize(size);
    const char* scheme = server.secure() ? "https" : "http";
    Run ceiling;
    Run viaCurl;
    Run project;
    for (int i = 0; i < kRuns; ++i) {
        if (!server.secure())
            ceiling = i == 0 ? measured([&](Run&) { return plainRead(server, size); })
                             : better(ceiling, measured([&](Run&) { return plainRead(server, size); }));
        if (!curl.isEmpty()) {
            const Run run = measured([&](Run&) { return curlDownload(server, curl, caFile, folder, size); });
            viaCurl = i == 0 ? run : better(viaCurl, run);
        }
        const Run run = measured([&](Run& r) { return projectDownload(server, folder, size, r); });
        project = i == 0 ? run : better(project, run);
    }
    if (!server.secure())
        print("http plain read /dev/null", mb, ceiling);
    if (!curl.isEmpty())
        print(qPrintable(QStringLiteral("%1 curl -o file").arg(scheme)), mb, viaCurl, "(curl's own memory not counted)");
    QByteArray note = QByteArray::number(project.progressUpdates) + " progress updates";
    if (viaCurl.ok && project.ok)
        note += ", " + QByteArray::number(viaCurl.seconds / project.seconds, 'f', 2) + " x curl's speed";
    print(qPrintable(QStringLiteral("%1 tolvanir download").arg(scheme)), mb, project, note.constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QList<qint64> sizes;
    for (const QString& arg : app.arguments().mid(1))
        sizes.append(arg.toLongLong());
    if (sizes.isEmpty())
        sizes = {300};
    test::TestCertificates certificates(QStringLiteral("Tolvanir benchmark"));
    if (!certificates.isValid())
        qFatal("cannot make the certificates: %s", qPrintable(certificates.error()));
    QTemporaryDir keys;
    const QString certificate = keys.filePath(QStringLiteral("server.pem"));
    const QString key = keys.filePath(QStringLiteral("server.key"));
    for (const auto& [path, bytes] : {std::pair{certificate, certificates.server().certificate},
                                      std::pair{key, certificates.server().key}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    // As curl reads them: CURL_CA_BUNDLE would hide SSL_CERT_FILE.
    qunsetenv("CURL_CA_BUNDLE");
    qputenv("SSL_CERT_FILE", QFile::encodeName(certificates.caFile()));
    PatternServer http;
    PatternServer https(certificate, key);
    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("bench-download-XXXXXX")));
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    std::printf("peak growth: VmHWM during the transfer minus VmRSS before it (MB = 2^20 bytes)\n");
    for (const qint64 mb : sizes) {
        compare(http, curl, certificates.caFile(), folder.path(), mb);
        compare(https, curl, certificates.caFile(), folder.path(), mb);
    }
    return 0;
}
