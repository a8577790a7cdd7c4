#include "KQCommon/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "Infra/Mutex.h"
#include "KQCommon/EasyHandle.h"
#include "KQCommon/MobileLog.h"
#include "KQCommon/TrustedRoots.h"

namespace Velkor {
namespace KQCommon {

namespace {

const char kTag[] = "CHttpClient";
const size_t kWsseLineLimit = 511;

TrustedRootsSetting& trustedRoots() {
    static TrustedRootsSetting roots;
    return roots;
}

CURL* handle(void* curl) {
    return static_cast<CURL*>(curl);
}

}  // namespace

static_assert(CHttpClient::kBodyOverLimit == -CURLE_FILESIZE_EXCEEDED, "the negated libcurl code");

size_t WriteData(char* data, size_t size, size_t count, std::string* sink) {
    if (data == nullptr || sink == nullptr)
        return 0;
    sink->append(data, size * count);
    return size * count;
}

void CHttpClient::setTrustedRoots(const std::string& pem) {
    trustedRoots().set(pem);
}

CHttpClient::CHttpClient() : m_curl(curl_easy_init()), m_mutex(new Infra::CMutex) {
    if (m_curl == nullptr)
        return;
    setUpEasyHandle(m_curl);
    curl_easy_setopt(handle(m_curl), CURLOPT_FAILONERROR, 1L);
}

CHttpClient::~CHttpClient() {
    curl_slist_free_all(m_headerList);
    if (m_curl != nullptr)
        curl_easy_cleanup(handle(m_curl));
}

void CHttpClient::setTimeout(int seconds) {
    m_timeout = seconds > 0 ? seconds : 0;
}

void CHttpClient::setMaxBodySize(size_t bytes) {
    m_maxBodySize = bytes;
}

bool CHttpClient::setHeader(const std::vector<std::string>& lines) {
    curl_slist_free_all(m_headerList);
    m_headerList = nullptr;
    if (lines.empty())
        m_headerList = curl_slist_append(m_headerList, "Accept: */*");
    for (const std::string& line : lines)
        m_headerList = curl_slist_append(m_headerList, line.c_str());
    if (m_curl != nullptr)
        curl_easy_setopt(handle(m_curl), CURLOPT_HTTPHEADER, m_headerList);
    return true;
}

void CHttpClient::enableWsse(bool enable, const std::string& user, const std::string& password,
                             const std::string& deviceSerial, WSSE_ALGORITHM algorithm) {
    Infra::CGuard guard(*m_mutex);
    m_wsse = enable;
    m_wsseUser = user;
    m_wssePassword = password;
    m_wsseDeviceSerial = deviceSerial;
    m_wsseAlgorithm = algorithm;
}

void CHttpClient::addRequestHeader(const std::string& line) {
    Infra::CGuard guard(*m_mutex);
    if (std::find(m_requestHeaders.begin(), m_requestHeaders.end(), line) == m_requestHeaders.end())
        m_requestHeaders.push_back(line);
}

void CHttpClient::removeAllHeader() {
    Infra::CGuard guard(*m_mutex);
    m_requestHeaders.clear();
}

int CHttpClient::sendPostRequest(const std::string& url, const std::string& body, _tagHttpResponse& response) {
    Infra::CGuard guard(*m_mutex);
    return sendRequest(HTTP_POST, url, response, body);
}

int CHttpClient::sendRequest(HTTP_METHOD method, const std::string& url, _tagHttpResponse& response,
                             const std::string& body) {
    if (m_curl == nullptr)
        return -CURLE_FAILED_INIT;
    CURL* curl = handle(m_curl);
    curl_easy_setopt(curl, CURLOPT_POST, method == HTTP_POST ? 1L : 0L);
    if (!body.empty()) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    } else if (method == HTTP_POST) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, 0L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    std::vector<std::string> lines = m_requestHeaders;
    if (m_wsse) {
        lines.push_back("Authorization:WSSE profile=UsernameToken");
        HttpWsseInfo info;
        info.user = m_wsseUser;
        info.password = m_wssePassword;
        info.deviceSerial = m_wsseDeviceSerial;
        info.algorithm = m_wsseAlgorithm;
        const std::string token = CHttpWsse::instance()->genWsse(info);
        const std::string line = "X-WSSE:" + token;
        // A cut line would carry a broken token: send nothing instead.
        if (token.empty() || line.size() > kWsseLineLimit) {
            MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, 1, kTag, "%s", "WSSE line too long, not sent\n");
            return -1;
        }
        lines.push_back(line);
    }
    setHeader(lines);

    m_roots = trustedRoots().copy();
    setUpTransfer(curl, url, m_roots, 1000L * (m_timeout > 0 ? m_timeout : kDefaultTimeoutSeconds));

    std::string bytes;
    BoundedBody received{bytes, m_maxBodySize};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendBounded);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);

    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_WRITE_ERROR && received.refusedAt != 0) {
        curl_off_t announced = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        m_refusedBodySize = announced >= 0 ? static_cast<long long>(announced)
                                           : static_cast<long long>(received.refusedAt);
        MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, 1, kTag, "curl_easy_perform>body over %lld bytes\n",
                           static_cast<long long>(m_maxBodySize));
        return kBodyOverLimit;
    }
    if (code != CURLE_OK) {
        MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, 1, kTag, "curl_easy_perform>%s\n",
                           curl_easy_strerror(code));
        if (code == CURLE_HTTP_RETURNED_ERROR) {
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, 1, kTag, "curl_easy_perform>failed>RESPONSE_CODE:%d\n",
                               static_cast<int>(status));
        }
        return -static_cast<int>(code);
    }
    long status = 0;
    code = curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, 1, kTag, "curl_easy_getinfo>%s\n",
                           curl_easy_strerror(code));
        return -static_cast<int>(code);
    }
    response.statusCode = static_cast<int>(status);
    response.body = std::move(bytes);
    return 0;
}

}  // namespace KQCommon
}  // namespace Velkor
