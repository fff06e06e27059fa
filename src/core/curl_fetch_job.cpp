// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/curl_fetch_job.h"

#include "core/body_text.h"
#include "core/certificate_locations.h"
#include "core/fetch_failure_texts.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QUrl>

namespace tolvanir {
namespace {

// Runs one HTTP fetch on libcurl behind the FetchJob interface. The constructor refuses bad
// addresses, sets up an easy handle and adds it to the shared driver. libcurl then feeds header
// lines and body bytes through the static callbacks, where heads are judged, interim and redirect
// answers skipped and limits kept by recording a Stop and returning false. The end comes from
// transferDone, the head deadline, the idle check or cancel, and each path reaches end, which
// builds the FetchResult and calls finish. When m_stop is empty, end reports success.
constexpr long kMostRedirects = 20;
constexpr long kReceiveBuffer = 512 * 1024;  // bytes libcurl reads from a socket at a time
const char* const kUserAgent = "Tolvanir/7.42";

// Why an address is not asked for at all; empty text when it may be.
QString addressRefusal(const QUrl& url, const QString& asGiven)
{
    // An invalid QUrl is sorted by its error text: one mentioning a port gets the port-range
    // message, any other the general bad-address one.
    if (!url.isValid()) {
        if (url.errorString().contains(QLatin1String("port"), Qt::CaseInsensitive))
            return QCoreApplication::translate("tolvanir::FetchFailures", "アドレスのポート番号が正しくありません（1 から 65535 まで）: ") + shownAddress(asGiven);
        return QCoreApplication::translate("tolvanir::FetchFailures", "アドレスが正しくありません: ") + shownAddress(asGiven);
    }
    // The scheme is compared lower-cased, so HTTPS passes; anything but http and https is refused
    // before libcurl sees it.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QCoreApplication::translate("tolvanir::FetchFailures", "開けないアドレスです: ") + shownAddress(asGiven);
    if (url.host().isEmpty())
        return QCoreApplication::translate("tolvanir::FetchFailures", "アドレスが正しくありません: ") + shownAddress(asGiven);
    return {};
}

// The request's extra header lines as libcurl takes them; a line break
// inside a line can never start a field of its own.
curl_slist* fieldList(const QByteArray& fields)
{
    curl_slist* list = nullptr;
    // Each line is trimmed, so CRLF endings lose their CR. A blank line, or one still holding a CR
    // inside, is dropped: "A: 1\r\nB: 2" gives two fields, while "A: 1\rB: 2" gives none.
    for (QByteArray line : fields.split('\n')) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.contains('\r'))
            list = curl_slist_append(list, line.constData());
    }
    return list;
}

}  // namespace

// The time-out is at least one second: a timeoutSeconds of 0 or less becomes 1000 ms.
CurlFetchJob::CurlFetchJob(std::shared_ptr<CurlEventDriver> driver, FetchRequest request,
                           const CurlTransferSettings& settings)
    : m_driver(std::move(driver)), m_request(std::move(request)),
      m_timeoutMs(qint64(std::max(1, m_request.timeoutSeconds)) * 1000), m_headDeadlineMs(settings.headDeadlineMs),
      m_mostInterim(settings.mostInterimAnswers)
{
    // The clock starts here and the last-data time starts at 0, so the idle check counts from the
    // job's creation until the first data arrives.
    m_clock.start();
    const QUrl url(m_request.url);
    const QString refusal = addressRefusal(url, m_request.url);
    m_easy = curl_easy_init();
    // Every step must succeed for the job to run; being attached means the driver holds the handle
    // and detach must take it off.
    if (refusal.isEmpty() && m_easy && setUp(url.toEncoded(), settings) && m_driver->add(m_easy, this)) {
        m_attached = true;
        startTimers();
        return;
    }
    // A refusal found earlier is kept as it is; a failed init, setup or add is reported as a bad
    // address.
    m_stop = Stop{FetchOutcome::Failed, FetchFailure::BadAddress,
                  refusal.isEmpty() ? QCoreApplication::translate("tolvanir::FetchFailures", "アドレスが正しくありません: ") + shownAddress(m_request.url) : refusal};
    // Told from the event loop, never from inside WebClient::start().
    QMetaObject::invokeMethod(this, [this] { end(); }, Qt::QueuedConnection);
}

CurlFetchJob::~CurlFetchJob()
{
    detach();
    // The handle leaves the driver before it is cleaned up, and the lists are freed after that,
    // since libcurl may use them until cleanup.
    if (m_easy)
        curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_fields);
    curl_slist_free_all(m_resolve);
    curl_slist_free_all(m_connectTo);
}

bool CurlFetchJob::setUp(const QByteArray& url, const CurlTransferSettings& settings)
{
    CURL* e = m_easy;
    const bool sink = m_request.sink != nullptr;
    m_fields = fieldList(m_request.extraFields);
    for (const QByteArray& entry : settings.resolve)
        m_resolve = curl_slist_append(m_resolve, entry.constData());
    for (const QByteArray& entry : settings.connectTo)
        m_connectTo = curl_slist_append(m_connectTo, entry.constData());
    // If libcurl rejects the URL or either protocol list, setUp fails and the job ends as a bad
    // address; the options after this are set unchecked.
    const bool set = curl_easy_setopt(e, CURLOPT_URL, url.constData()) == CURLE_OK
        && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK
        && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    if (!set)
        return false;
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMostRedirects);
    // NOSIGNAL stops libcurl from raising signals, such as for name-lookup time-outs, in a
    // threaded program.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
    // A page takes every content coding this libcurl decodes; a broadcast
    // is asked for as stored (and decoded all the same when it is not).
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, sink ? "identity" : "");
    // The job owns these lists and keeps them as long as the handle; a null list leaves the option
    // empty.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, m_fields);
    curl_easy_setopt(e, CURLOPT_RESOLVE, m_resolve);
    curl_easy_setopt(e, CURLOPT_CONNECT_TO, m_connectTo);
    // Headers of a proxy's CONNECT answer stay out of the header callback, so the head reader sees
    // only the server's answers.
    curl_easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kReceiveBuffer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &CurlFetchJob::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlFetchJob::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    setUpLimits();
    setUpCertificates();
    return true;
}

// A page must be done within the time-out. A broadcast may take as long as
// it likes while data keeps coming: it ends when less than a byte a second
// arrived over the time-out's length (libcurl), or nothing at all (here).
void CurlFetchJob::setUpLimits()
{
    if (m_request.sink) {
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // LOW_SPEED_TIME takes whole seconds, so 30000 ms gives 30.
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, long(m_timeoutMs / 1000));
    } else {
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, long(m_timeoutMs));
    }
}

// Certificates are always checked, against the system's store unless the
// environment names other places as it does for curl.
void CurlFetchJob::setUpCertificates()
{
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const CertificateLocations where = certificateLocationsFromEnvironment();
    if (!where.file.isEmpty())
        curl_easy_setopt(m_easy, CURLOPT_CAINFO, where.file.constData());
    if (!where.folder.isEmpty())
        curl_easy_setopt(m_easy, CURLOPT_CAPATH, where.folder.constData());
}

void CurlFetchJob::startTimers()
{
    // The head deadline runs for every job, but the idle timer only with a sink, since a page is
    // bounded by CURLOPT_TIMEOUT_MS.
    m_headTimer.setSingleShot(true);
    QObject::connect(&m_headTimer, &QTimer::timeout, this, [this] { headLate(); });
    m_headTimer.start(m_headDeadlineMs);
    if (!m_request.sink)
        return;
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_idleTimer, &QTimer::timeout, this, [this] { checkIdle(); });
    m_idleTimer.start(std::chrono::milliseconds(m_timeoutMs));
}

size_t CurlFetchJob::onHeader(char* data, size_t size, size_t count, void* job)
{
    const size_t n = size * count;
    // Returning any count other than n makes libcurl abort with a write error, so 0 is returned
    // whenever the job refuses.
    return static_cast<CurlFetchJob*>(job)->takeHeaderLine(QByteArrayView(data, qsizetype(n))) ? n : 0;
}

size_t CurlFetchJob::onBody(char* data, size_t size, size_t count, void* job)
{
    const size_t n = size * count;
    return static_cast<CurlFetchJob*>(job)->takeBody(data, qsizetype(n)) ? n : 0;
}

bool CurlFetchJob::takeHeaderLine(QByteArrayView line)
{
    if (m_finalHead)
        return true;  // the trailer fields of a chunked body
    // When takeLine returns false the line is accepted and nothing more happens; true leads to
    // judging the head just read.
    if (!m_heads.takeLine(line))
        return true;
    return takeHeadEnd();
}

bool CurlFetchJob::takeHeadEnd()
{
    if (m_heads.status() == 0)
        return refuse(FetchFailure::BadAnswer, QCoreApplication::translate("tolvanir::FetchFailures", "サーバーの応答を読めません"));
    if (m_heads.isInterim()) {
        // With the default of 10, the eleventh 1xx head fails the transfer.
        if (++m_interims > m_mostInterim) {
            return refuse(FetchFailure::BadAnswer,
                          QCoreApplication::translate("tolvanir::FetchFailures", "サーバーの応答を読めません（中間応答 1xx が %n 回を超えました）", nullptr, m_mostInterim));
        }
        return true;
    }
    if (m_heads.isRedirect())
        return true;  // libcurl follows it: http and https only, at most 20 times
    return takeFinalHead();
}

bool CurlFetchJob::takeFinalHead()
{
    m_finalHead = true;
    m_head = m_heads.head();
    m_headTimer.stop();
    // A status of 400 or above fails at once, before any body byte arrives, with the status as the
    // code.
    if (m_head.status >= 400)
        return refuse(FetchFailure::HttpStatus, httpStatusText(m_head.status), m_head.status);
    // A page whose declared length is over maxHeldBody is refused before its body comes. A
    // negative (unknown) length passes here and is checked chunk by chunk.
    if (!m_request.sink && m_head.length > m_request.maxHeldBody)
        return refuse(FetchFailure::TooLarge, QCoreApplication::translate("tolvanir::FetchFailures", "ページが大きすぎます"));
    if (!m_request.sink && m_head.length > 0)
        m_body.reserve(m_head.length);
    // checkHead lets the caller refuse on the head alone; any non-empty text it returns fails the
    // transfer with that text.
    if (m_request.checkHead) {
        const QString refusal = m_request.checkHead(m_head);
        if (!refusal.isEmpty())
            return refuse(FetchFailure::Refused, refusal);
    }
    return true;
}

bool CurlFetchJob::takeBody(const char* data, qsizetype size)
{
    if (!m_finalHead)
        return true;  // the body of an answer that is not the final one
    if (m_request.sink) {
        // A short write to the sink fails the transfer with the device's own error text.
        if (m_request.sink->write(data, size) != size)
            return refuse(FetchFailure::WriteError, m_request.sink->errorString());
    } else {
        // The limit is checked before appending: with maxHeldBody at 1000 and 900 bytes held, a
        // 200-byte chunk is refused, so the held body never passes 1000.
        if (m_body.size() + size > m_request.maxHeldBody)
            return refuse(FetchFailure::TooLarge, QCoreApplication::translate("tolvanir::FetchFailures", "ページが大きすぎます"));
        m_body.append(data, size);
    }
    m_received += size;
    // The time of the latest data feeds the idle check. Progress is queued rather than emitted,
    // since this runs inside libcurl.
    m_lastDataMs = m_clock.elapsed();
    queueProgress();
    return true;
}

// Called from inside a libcurl callback: the transfer ends with this
// reason when libcurl returns (as a write error).
bool CurlFetchJob::refuse(FetchFailure failure, const QString& text, int code)
{
    m_stop = Stop{FetchOutcome::Failed, failure, text, code};
    return false;
}

void CurlFetchJob::transferDone(CURLcode code)
{
    m_attached = false;
    // A Stop recorded by refuse wins over libcurl's code, which is then only the write error it
    // caused. A clean finish without a final head still fails.
    if (!m_stop && code != CURLE_OK)
        m_stop = stopForCurl(code);
    else if (!m_stop && !m_finalHead)
        m_stop = Stop{FetchOutcome::Failed, FetchFailure::BadAnswer, QCoreApplication::translate("tolvanir::FetchFailures", "サーバーの応答を読めません"), 0};
    end();
}

CurlFetchJob::Stop CurlFetchJob::stopForCurl(CURLcode code) const
{
    long osError = 0;
    // libcurl's OS error number lets curlFailure tell causes apart.
    curl_easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &osError);
    const FailureReason reason = curlFailure(code, osError);
    Stop stop{FetchOutcome::Failed, reason.failure, reason.text, int(code)};
    // A cut-off reads differently before the head arrives. When the length was declared, the text
    // shows bytes received against bytes expected, e.g. 4096 / 10000.
    if (reason.failure == FetchFailure::CutOff && (code == CURLE_PARTIAL_FILE || code == CURLE_RECV_ERROR)) {
        if (!m_finalHead)
            stop.text = QCoreApplication::translate("tolvanir::FetchFailures", "応答が届く前に接続が切れました");
        else if (m_head.length >= 0)
            stop.text = QCoreApplication::translate("tolvanir::FetchFailures", "受信が途中で切れました（%1 / %2 バイト）").arg(m_received).arg(m_head.length);
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL && !m_heads.isRedirect()) {
        // Not a redirect to another scheme: the answer had no HTTP head.
        stop = Stop{FetchOutcome::Failed, FetchFailure::BadAnswer,
                    QCoreApplication::translate("tolvanir::FetchFailures", "サーバーの応答を読めません（HTTP の応答ではありません）"), int(code)};
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        // m_timeoutMs is a whole number of seconds, so this division is exact.
        const qint64 seconds = m_timeoutMs / 1000;
        stop.text = m_request.sink
            ? QCoreApplication::translate("tolvanir::FetchFailures", "タイムアウトしました（%n 秒のあいだ、毎秒 1 バイトも届きませんでした）", nullptr, int(seconds))
            : QCoreApplication::translate("tolvanir::FetchFailures", "タイムアウトしました（%n 秒以内に終わりませんでした）", nullptr, int(seconds));
    }
    return stop;
}

// A broadcast whose data stopped for the whole time-out ends. The timer is
// checked against the clock, so it never ends a transfer early.
void CurlFetchJob::checkIdle()
{
    const qint64 since = m_clock.elapsed() - m_lastDataMs;
    if (since < m_timeoutMs) {
        // A timer that fires before a full time-out has passed since the last data re-arms for the
        // rest, at least 1 ms: with a 30000 ms time-out and last data 20000 ms ago, it waits 10000
        // more.
        m_idleTimer.start(std::chrono::milliseconds(std::max<qint64>(1, m_timeoutMs - since)));
        return;
    }
    const int seconds = int(m_timeoutMs / 1000);
    endEarly(Stop{FetchOutcome::Failed, FetchFailure::TimedOut,
                  QCoreApplication::translate("tolvanir::FetchFailures",
                                              "タイムアウトしました（%n 秒のあいだ何も届きませんでした）", nullptr, seconds),
                  CURLE_OPERATION_TIMEDOUT});
}

// However slowly a server trickles its head, it must be there in time.
void CurlFetchJob::headLate()
{
    if (m_finalHead)
        return;
    // Rounds up, so a 2500 ms deadline reads as 3 seconds and one under a second never reads as 0.
    const int seconds = (m_headDeadlineMs + 999) / 1000;
    endEarly(Stop{FetchOutcome::Failed, FetchFailure::TimedOut,
                  QCoreApplication::translate("tolvanir::FetchFailures",
                                              "タイムアウトしました（応答の見出しが %n 秒以内に届きませんでした）", nullptr, seconds),
                  CURLE_OPERATION_TIMEDOUT});
}

void CurlFetchJob::cancel()
{
    if (isFinished())
        return;
    endEarly(Stop{FetchOutcome::Cancelled, FetchFailure::None, QCoreApplication::translate("tolvanir::FetchFailures", "中止しました"), 0});
}

void CurlFetchJob::endEarly(Stop stop)
{
    if (isFinished())
        return;
    // Detaching before end means the driver no longer calls back into a job that has finished.
    detach();
    m_stop = std::move(stop);
    end();
}

void CurlFetchJob::detach()
{
    if (!m_attached)
        return;
    m_attached = false;
    m_driver->remove(m_easy);
}

void CurlFetchJob::end()
{
    // Once isFinished holds, nothing more is reported, so a queued end after an early stop does
    // nothing.
    if (isFinished())
        return;
    m_headTimer.stop();
    m_idleTimer.stop();
    FetchResult result;
    result.head = m_head;
    result.received = m_received;
    result.url = effectiveUrl();
    if (m_stop) {
        result.outcome = m_stop->outcome;
        result.failure = m_stop->failure;
        result.code = m_stop->code;
        result.errorText = m_stop->text;
        // A failed transfer drops whatever body was held, so the result carries no partial page.
        m_body.clear();
        finish(std::move(result));
        return;
    }
    // The last progress is emitted before the result, so listeners see the final count.
    showProgress();
    result.outcome = FetchOutcome::Succeeded;
    if (!m_request.sink) {
        if (m_request.mode == BodyMode::Text)
            result.text = decodeBody(m_body, m_head.contentType);
        else
            result.body = m_body;
    }
    m_body = QByteArray();
    finish(std::move(result));
}

void CurlFetchJob::queueProgress()
{
    // However many chunks arrive, at most one progress report waits in the queue; it shows the
    // count as it stands when it runs.
    if (m_progressQueued)
        return;
    m_progressQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_progressQueued = false;
            showProgress();
        },
        Qt::QueuedConnection);
}

void CurlFetchJob::showProgress()
{
    // Nothing is emitted after finish, or when no new bytes have come since the last report.
    if (isFinished() || m_received == m_progressShown)
        return;
    m_progressShown = m_received;
    Q_EMIT progress(m_received, m_head.length);
}

QString CurlFetchJob::effectiveUrl() const
{
    char* url = nullptr;
    // This is libcurl's address after redirects, read as Latin-1; the requested address is used
    // when libcurl has none.
    if (m_easy && curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url && *url)
        return QString::fromLatin1(url);
    return m_request.url;
}

}  // namespace tolvanir
