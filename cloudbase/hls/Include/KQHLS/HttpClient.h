#pragma once
// One libcurl easy handle of an HLS work: playlists and slices by byte
// range, and the storage variant's POST requests. Used by one thread at a
// time; pause and resume are called from the progress function.
#include <cstddef>
#include <string>
#include <vector>

struct curl_slist;

namespace Velkor {
namespace KQCommon {
struct BoundedBody;
}  // namespace KQCommon
}  // namespace Velkor

namespace Velkor {
namespace KQHLS {

// Bytes to download, downloaded, to upload, uploaded; non-zero aborts.
using ProgressFunction = int (*)(void* user, double, double, double, double);
// Must return size x count to keep the transfer going.
using WriteFunction = size_t (*)(char* data, size_t size, size_t count, void* user);

class CHttpClient {
public:
    CHttpClient();
    ~CHttpClient();
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;

    // Root certificates (PEM) trusted for HTTPS beside the system's store,
    // for every HLS client of the process. Peer and host name are verified.
    static void setTrustedRoots(const std::string& pem);

    // Whole-transfer limit in seconds for the following requests; 0: none.
    void setTimeout(int seconds);
    // Replaces the header list; each line is a whole header. Empty: "Accept: */*".
    bool setHeader(const std::vector<std::string>& lines);

    // Bodies read into a string (playlists, the storage service's replies)
    // are text of a few KiB to a few MiB; a longer one fails the request.
    static constexpr size_t kMaxTextBody = 8 << 20;

    // `end` above 0 asks for bytes begin..end, otherwise from begin on.
    bool get(const std::string& url, std::string& body, std::string& error, void* progressData,
             ProgressFunction progress, int begin, int end);
    bool get(const std::string& url, std::string& error, void* progressData, ProgressFunction progress,
             WriteFunction write, int begin, int end);
    // An empty body keeps the handle's previous body.
    bool post(const std::string& url, const std::string& postBody, std::string& body, std::string& error,
              void* progressData, ProgressFunction progress, int begin, int end);
    bool post(const std::string& url, const std::string& postBody, std::string& error, void* progressData,
              ProgressFunction progress, WriteFunction write, int begin, int end);
    bool download(const std::string& url, std::string& error, void* progressData, ProgressFunction progress,
                  int begin, int end);

    int pause();
    int resume();

    static size_t WriteData(char* data, size_t size, size_t count, std::string* out);
    // Whether the last request ended because the progress hook asked it to
    // (its owner stopping), which is no failure of the transfer.
    bool lastStoppedByOwner() const;

private:
    bool prepare(const std::string& url, bool post, const std::string& postBody, void* writeTarget,
                 WriteFunction write);
    // `download` into a text body, refused past kMaxTextBody.
    bool downloadText(const std::string& url, const KQCommon::BoundedBody& body, std::string& error,
                      void* progressData, ProgressFunction progress, int begin, int end);

    void* m_curl;
    int timeout = 0;
    curl_slist* m_headers = nullptr;
    std::vector<std::string> m_lines;  // the header list as set
    bool m_post = false;
    int m_lastCode = 0;  // libcurl's result of the last request
    bool m_headersEnded = false;  // the last response's headers came whole
    std::string m_postBody;
    std::string m_roots;  // the trusted roots copied for the running request
};

}  // namespace KQHLS
}  // namespace Velkor
