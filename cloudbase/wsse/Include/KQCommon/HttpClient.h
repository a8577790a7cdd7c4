#pragma once
// A small synchronous HTTP client over one libcurl easy handle; with WSSE on,
// every request carries the two WSSE header lines with a fresh nonce and
// creation time.
#include <memory>
#include <string>
#include <vector>

#include "KQCommon/HttpWsse.h"

struct curl_slist;

namespace Velkor {
namespace Infra {
class CMutex;
}
namespace KQCommon {

struct _tagHttpResponse {
    int statusCode = 0;
    std::string body;
};

// The libcurl write callback: appends size x count bytes to the sink.
size_t WriteData(char* data, size_t size, size_t count, std::string* sink);

class CHttpClient {
public:
    enum HTTP_METHOD { HTTP_GET = 0, HTTP_POST = 1 };
    // What a request answers for a body over the limit (-CURLE_FILESIZE_EXCEEDED).
    static constexpr int kBodyOverLimit = -63;

    CHttpClient();
    ~CHttpClient();
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;

    // Root certificates (PEM) every client trusts for HTTPS, beside the
    // system's store; process-wide.
    static void setTrustedRoots(const std::string& pem);

    // Seconds for the whole transfer; 0 or less: the default limit, since a
    // silent peer must not hold the caller for ever.
    void setTimeout(int seconds);
    // The largest body read; a longer one fails the request with
    // kBodyOverLimit at its first bytes past the limit.
    void setMaxBodySize(size_t bytes);
    // After a body refused as too long: its announced size, or the bytes
    // received until it was refused.
    long long refusedBodySize() const { return m_refusedBodySize; }
    // Installs the lines as the request's headers ("Accept: */*" when empty).
    bool setHeader(const std::vector<std::string>& lines);
    void enableWsse(bool enable, const std::string& user, const std::string& password,
                    const std::string& deviceSerial, WSSE_ALGORITHM algorithm);
    // A line already added (same bytes) is dropped.
    void addRequestHeader(const std::string& line);
    void removeAllHeader();

    // 0, or the negated libcurl code (-22 for a status of 400 or more, -28
    // for a time-out, -47 for too many redirects, -63 for a body over the
    // limit); -1 when the WSSE line could not be made whole.
    int sendPostRequest(const std::string& url, const std::string& body, _tagHttpResponse& response);
    int sendRequest(HTTP_METHOD method, const std::string& url, _tagHttpResponse& response, const std::string& body);

private:
    static constexpr int kDefaultTimeoutSeconds = 60;
    static constexpr size_t kDefaultMaxBodySize = 4 << 20;

    void* m_curl;
    int m_timeout = 0;
    size_t m_maxBodySize = kDefaultMaxBodySize;
    long long m_refusedBodySize = 0;
    curl_slist* m_headerList = nullptr;
    std::vector<std::string> m_requestHeaders;
    std::unique_ptr<Infra::CMutex> m_mutex;
    bool m_wsse = false;
    std::string m_wsseUser, m_wssePassword, m_wsseDeviceSerial;
    WSSE_ALGORITHM m_wsseAlgorithm = WSSE_ALGORITHM_PLAIN;
    std::string m_roots;  // copy of the trusted roots for the current request
};

}  // namespace KQCommon
}  // namespace Velkor
