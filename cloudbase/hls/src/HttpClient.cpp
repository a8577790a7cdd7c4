/*
 * Runs HTTP GET and POST transfers on one libcurl easy handle, with the body going either into a
 * size-limited string or to a caller's write callback. Each get() or post() first calls prepare()
 * for the URL, method and sink, and then download(), which adds range, abort hook, trusted roots
 * and timeout, performs the transfer and reduces its outcome to a bool and an error text. The
 * string variants go through downloadText(), which sets the size cap around that call. The trusted
 * roots are shared by the clients of the process, while handle, header list and last result code
 * belong to one object.
 */
#include "KQHLS/HttpClient.h"

#include <curl/curl.h>

#include <cstring>

#include "Infra/UrlMask.h"
#include "KQCommon/EasyHandle.h"
#include "KQCommon/TrustedRoots.h"
#include "KQHLS/HlsLog.h"

namespace Velkor {
namespace KQHLS {

namespace {

// Process-wide: setTrustedRoots() replaces the text here, and download() takes a copy for each
// transfer, so existing clients use new roots from their next transfer on.
KQCommon::TrustedRootsSetting g_roots;

const char kOverLimit[] = "response body over the limit";

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// Notes whether the last response's headers ended with their blank line:
// a server that closes in the middle of them leaves libcurl with an empty,
// seemingly whole reply.
size_t headerEnd(char* data, size_t size, size_t count, void* ended) {
    // libcurl hands over one header line per call and does not end it with a null, hence the
    // length checks before each read.
    const size_t bytes = size * count;
    bool& seen = *static_cast<bool*>(ended);
    // A status line opens a new header block, for example the final reply after "100 Continue", so
    // the flag ends up describing the last block.
    if (bytes >= 5 && std::memcmp(data, "HTTP/", 5) == 0)
        seen = false;
    else if ((bytes == 2 && data[0] == '\r' && data[1] == '\n') || (bytes == 1 && data[0] == '\n'))
        seen = true;
    // Any other return value would make libcurl abort the transfer.
    return bytes;
}

}  // namespace

CHttpClient::CHttpClient() {
    // A function-local static is initialised once even if several threads construct clients
    // together, and before the first curl_easy_init() below.
    static CurlGlobal global;
    (void)global;
    m_curl = curl_easy_init();
    if (m_curl == nullptr)
        return;
    KQCommon::setUpEasyHandle(m_curl);
    // Makes a status of 400 or above fail inside curl_easy_perform(), so a 404 gets libcurl's
    // error text.
    curl_easy_setopt(m_curl, CURLOPT_FAILONERROR, 1L);
}

CHttpClient::~CHttpClient() {
    if (m_curl != nullptr)
        curl_easy_cleanup(m_curl);
    // libcurl keeps a pointer to the list, not a copy, so the list is freed after the handle.
    curl_slist_free_all(m_headers);
}

void CHttpClient::setTrustedRoots(const std::string& pem) {
    g_roots.set(pem);
}

void CHttpClient::setTimeout(int seconds) { timeout = seconds; }

// An empty vector selects the default Accept line. The text is kept in m_lines because download()
// builds a second list from it for a POST. The old list is freed while the handle still points to
// it, so this must not run during a transfer.
bool CHttpClient::setHeader(const std::vector<std::string>& lines) {
    m_lines = lines.empty() ? std::vector<std::string>{"Accept: */*"} : lines;
    curl_slist_free_all(m_headers);
    m_headers = nullptr;
    for (const std::string& line : m_lines)
        m_headers = curl_slist_append(m_headers, line.c_str());
    if (m_curl != nullptr)
        curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, m_headers);
    return true;
}

bool CHttpClient::prepare(const std::string& url, bool post, const std::string& postBody, void* writeTarget,
                          WriteFunction write) {
    if (m_curl == nullptr)
        return false;
    curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, write);
    // The handle stores just this pointer, so the target has to live until the transfer is over;
    // the string variants keep theirs on the stack across the whole call.
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, writeTarget);
    m_post = post;
    if (post) {
        curl_easy_setopt(m_curl, CURLOPT_POST, 1L);
        if (!postBody.empty()) {
            // libcurl does not copy CURLOPT_POSTFIELDS, so the bytes need a member to live in; the
            // explicit size lets them contain zero bytes.
            m_postBody = postBody;
            curl_easy_setopt(m_curl, CURLOPT_POSTFIELDS, m_postBody.c_str());
            curl_easy_setopt(m_curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_postBody.size()));
        }
    } else {
        // Also switches a handle that was last used for a POST back to GET.
        curl_easy_setopt(m_curl, CURLOPT_HTTPGET, 1L);
    }
    return true;
}

bool CHttpClient::get(const std::string& url, std::string& body, std::string& error, void* progressData,
                      ProgressFunction progress, int begin, int end) {
    KQCommon::BoundedBody text{body, kMaxTextBody};
    if (!prepare(url, false, std::string(), &text, KQCommon::appendBounded)) {
        error = "no transfer handle";
        return false;
    }
    return downloadText(url, text, error, progressData, progress, begin, end);
}

bool CHttpClient::get(const std::string& url, std::string& error, void* progressData, ProgressFunction progress,
                      WriteFunction write, int begin, int end) {
    // With a null write function libcurl would fall back to fwrite() and take the write target for
    // a FILE pointer.
    if (write == nullptr) {
        error = "dataCallBack can't be NULL\n\r";
        return false;
    }
    // progressData is both the write target and the progress hook's argument: the two callbacks
    // get the same pointer.
    if (!prepare(url, false, std::string(), progressData, write)) {
        error = "no transfer handle";
        return false;
    }
    return download(url, error, progressData, progress, begin, end);
}

bool CHttpClient::post(const std::string& url, const std::string& postBody, std::string& body, std::string& error,
                       void* progressData, ProgressFunction progress, int begin, int end) {
    KQCommon::BoundedBody text{body, kMaxTextBody};
    if (!prepare(url, true, postBody, &text, KQCommon::appendBounded)) {
        error = "no transfer handle";
        return false;
    }
    return downloadText(url, text, error, progressData, progress, begin, end);
}

bool CHttpClient::downloadText(const std::string& url, const KQCommon::BoundedBody& body, std::string& error,
                               void* progressData, ProgressFunction progress, int begin, int end) {
    // Catches a body whose announced length is too large before it is read; one without an
    // announced length is stopped by appendBounded, which shows in refusedAt.
    curl_easy_setopt(m_curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxTextBody));
    const bool ok = download(url, error, progressData, progress, begin, end);
    // Zero lifts the limit again, since the same handle may next fetch a large body through a
    // write callback.
    curl_easy_setopt(m_curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(0));
    if (!ok && (body.refusedAt != 0 || m_lastCode == CURLE_FILESIZE_EXCEEDED)) {
        error = kOverLimit;
        HLS_LOG(HLS_LOG_ERROR, "body of [%s] over %zu bytes, not read\n", Infra::maskedUrl(url).c_str(), kMaxTextBody);
    }
    return ok;
}

bool CHttpClient::post(const std::string& url, const std::string& postBody, std::string& error, void* progressData,
                       ProgressFunction progress, WriteFunction write, int begin, int end) {
    if (write == nullptr) {
        error = "dataCallBack can't be NULL\n\r";
        return false;
    }
    if (!prepare(url, true, postBody, progressData, write)) {
        error = "no transfer handle";
        return false;
    }
    return download(url, error, progressData, progress, begin, end);
}

bool CHttpClient::lastStoppedByOwner() const { return m_lastCode == CURLE_ABORTED_BY_CALLBACK; }

bool CHttpClient::download(const std::string& url, std::string& error, void* progressData,
                           ProgressFunction progress, int begin, int end) {
    if (m_curl == nullptr) {
        error = "no transfer handle";
        return false;
    }
    // The end is inclusive, and zero or less means open-ended: 196084 and 207363 give
    // "196084-207363", which is 11280 bytes, while 0 and 0 give "0-". Two ints and the dash need
    // at most 23 characters.
    char range[32];
    if (end > 0)
        std::snprintf(range, sizeof range, "%d-%d", begin, end);
    else
        std::snprintf(range, sizeof range, "%d-", begin);
    curl_easy_setopt(m_curl, CURLOPT_RANGE, range);
    // libcurl sends Range only with GET: a POST carries it as a header line.
    curl_slist* postHeaders = nullptr;
    if (m_post) {
        for (const std::string& line : m_lines)
            postHeaders = curl_slist_append(postHeaders, line.c_str());
        // This list replaces m_headers for the transfer, so the normal lines were copied in first.
        // CURLOPT_RANGE takes the bare numbers, but a header line needs the unit as well.
        postHeaders = curl_slist_append(postHeaders, (std::string("Range: bytes=") + range).c_str());
        curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, postHeaders);
    }
    const KQCommon::AbortHook hook{progress, progressData};
    KQCommon::watchTransfer(m_curl, progress != nullptr ? &hook : nullptr);
    m_roots = g_roots.copy();
    KQCommon::setUpTransfer(m_curl, url, m_roots, timeout > 0 ? 1000L * timeout : 0L);
    // Cleared so that the blank line of an earlier transfer does not count for this one.
    m_headersEnded = false;
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &headerEnd);
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, &m_headersEnded);
    CURLcode code = curl_easy_perform(m_curl);
    // A reply that broke off inside its headers is turned into an error here and takes the failure
    // path below.
    if (code == CURLE_OK && !m_headersEnded)
        code = CURLE_PARTIAL_FILE;
    m_lastCode = code;
    // The hook lives on this stack frame, so the handle must let go of it before the function
    // returns.
    KQCommon::watchTransfer(m_curl, nullptr);
    // The handle gets its lasting list back before the temporary one is freed.
    if (postHeaders != nullptr) {
        curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, m_headers);
        curl_slist_free_all(postHeaders);
    }
    // A body cut short (fewer bytes than announced, a chunked body without
    // its last chunk) fails like any other broken transfer: its bytes are
    // not the whole playlist or slice.
    if (code != CURLE_OK) {
        error = curl_easy_strerror(code);
        HLS_LOG_AT(lastStoppedByOwner() ? HLS_LOG_INFO : HLS_LOG_ERROR, "easy_perform error[%s][%s][%p]\n", url.c_str(),
                error.c_str(), m_curl);
        return false;
    }
    long status = 0;
    const CURLcode info = curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    if (info != CURLE_OK) {
        error = curl_easy_strerror(info);
        HLS_LOG(HLS_LOG_ERROR, "error[%d][%s]\n", 0, error.c_str());
        return false;
    }
    // A server that ignores the range answers 200 with the whole body, and that counts as success
    // too. Other codes that reach this point, such as 204, fail, although their body has already
    // gone to the sink.
    if (status == 200)
        return true;
    if (status == 206) {
        HLS_LOG(HLS_LOG_INFO, "response_code[206] partial content\n\r");
        return true;
    }
    char text[64];
    std::snprintf(text, sizeof text, "response_code [%d]", static_cast<int>(status));
    error = text;
    HLS_LOG(HLS_LOG_ERROR, "download error[%s]\n\r", text);
    return false;
}

// Returns libcurl's code, 0 for success, or -1 without a handle.
int CHttpClient::pause() { return m_curl != nullptr ? curl_easy_pause(m_curl, CURLPAUSE_RECV) : -1; }

int CHttpClient::resume() { return m_curl != nullptr ? curl_easy_pause(m_curl, CURLPAUSE_CONT) : -1; }

// Has the form of a libcurl write callback: returning 0 for offered bytes ends the transfer with a
// write error.
size_t CHttpClient::WriteData(char* data, size_t size, size_t count, std::string* out) {
    if (data == nullptr || out == nullptr)
        return 0;
    out->append(data, size * count);
    return size * count;
}

}  // namespace KQHLS
}  // namespace Velkor
