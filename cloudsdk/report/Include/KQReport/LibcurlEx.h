#pragma once
// One HTTP or HTTPS POST per call with its own transfer handle: the status
// code, three response headers and the body come back in a tagResponseInfo.
// HTTPS peers are verified against the system's roots and the configured
// trusted roots.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

namespace Velkor {
namespace KQCommon {

struct tagResponseInfo {
    int32_t httpCode = 0;
    // Header values as found by getValueByKey: upper-cased, leading blank kept.
    std::string contentType;
    std::string contentLength;
    std::string server;
    std::string body;
};

class CLibcurlEx {
public:
    CLibcurlEx();
    ~CLibcurlEx();
    CLibcurlEx(const CLibcurlEx&) = delete;
    CLibcurlEx& operator=(const CLibcurlEx&) = delete;

    // PEM text of root certificates trusted beside the system's store; a
    // setting of the process, empty by default.
    static void setTrustedRoots(const std::string& pem);

    // The most a response (the last hop's headers and the body) may hold: a
    // report answer is a small JSON text. A longer one fails the request
    // with CURLE_FILESIZE_EXCEEDED.
    static constexpr size_t kMaxResponse = 1 << 20;

    // 0 done (any status), a positive libcurl error code, -1 null
    // responseInfo, -2 no transfer handle, -3 empty response, -99 no memory.
    // `headers` (complete header lines, or null) is consumed once the
    // transfer has been set up.
    int32_t sendPost(const std::string& url, const std::string& body, tagResponseInfo* responseInfo,
                     std::string userAgent, uint32_t timeoutMs, std::list<std::string>* headers);

    // The body's write function; `userData` is sendPost's response record,
    // and a piece that would pass kMaxResponse is refused.
    static size_t writeCallBack(void* data, size_t size, size_t count, void* userData);
    static bool parseResponse(const std::string& text, tagResponseInfo* responseInfo);
    static bool getBody(const std::string& text, std::string& out);
    static bool getValueByKey(const std::string& text, const std::string& key, std::string& out);
};

}  // namespace KQCommon
}  // namespace Velkor
