/*
 * Sends one POST through libcurl and splits the answer into status, three header values and body.
 * sendPost builds a fresh easy handle and a Response for each call; the two callbacks fill that
 * Response during the transfer, and parseResponse then reads the joined text. The callbacks signal
 * trouble through flags in the Response, which sendPost turns into error codes once the transfer
 * is over. The only state kept here between calls is the process-wide setting of trusted roots,
 * which each transfer copies.
 */
#include "KQReport/LibcurlEx.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>

#include "KQCommon/EasyHandle.h"
#include "KQCommon/TrustedRoots.h"
#include "ReportLog.h"

namespace Velkor {
namespace KQCommon {

namespace {

// The static inside the function is built on first use, so the roots can be set before other
// globals of this file would be ready.
TrustedRootsSetting& trustedRoots() {
    static TrustedRootsSetting roots;
    return roots;
}

// The parameter is unsigned char because toupper is undefined for negative values, which bytes
// above 127 can be as plain char. The length stays the same, so positions in the result also hold
// for the input.
std::string upperCase(const std::string& text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

struct EasyHandle {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderList {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

// libcurl counts its global initialisations, so each object's call here is paired with the cleanup
// in its destructor. ssl_version is null in a libcurl built without TLS and must not reach %s.
CLibcurlEx::CLibcurlEx() {
    curl_global_init(CURL_GLOBAL_ALL);
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    REPORT_DEBUG("curlver:%s|sslver:%s\n", info->version, info->ssl_version ? info->ssl_version : "");
}

CLibcurlEx::~CLibcurlEx() {
    curl_global_cleanup();
}

void CLibcurlEx::setTrustedRoots(const std::string& pem) {
    trustedRoots().set(pem);
}

namespace {

// The response of one transfer: the last hop's status line and headers (a
// redirect's or a "100 Continue"'s are dropped when the next hop begins) and
// the body, together bounded by CLibcurlEx::kMaxResponse.
struct Response {
    std::string headers;
    std::string body;
    bool overLimit = false;
    bool headersEnded = false;  // the last hop's blank line came

    // The new piece is compared with the room left instead of being added to the sum, so a huge
    // size cannot overflow. With 300 header bytes and 1048000 body bytes, 276 of the 1048576
    // remain: a piece of 276 fits, one of 277 does not. Once set, overLimit stays set and every
    // later piece is refused.
    bool fits(size_t more) {
        if (headers.size() + body.size() > CLibcurlEx::kMaxResponse ||
            more > CLibcurlEx::kMaxResponse - headers.size() - body.size())
            overLimit = true;
        return !overLimit;
    }
};

// libcurl calls this once for each complete header line, the status line and the closing blank
// line included. The data has no terminating null, so every test checks the length first.
size_t headerCallBack(char* data, size_t size, size_t count, void* userData) {
    auto* response = static_cast<Response*>(userData);
    const size_t bytes = size * count;
    if (bytes >= 5 && std::memcmp(data, "HTTP/", 5) == 0) {
        response->headers.clear();
        response->body.clear();  // a hop's body never reaches here, but be sure
        response->headersEnded = false;
    } else if ((bytes == 2 && data[0] == '\r' && data[1] == '\n') || (bytes == 1 && data[0] == '\n')) {
        response->headersEnded = true;
    }
    // Returning fewer bytes than were offered makes libcurl abort the transfer.
    if (!response->fits(bytes))
        return 0;
    response->headers.append(data, bytes);
    return bytes;
}

}  // namespace

size_t CLibcurlEx::writeCallBack(void* data, size_t size, size_t count, void* userData) {
    auto* response = static_cast<Response*>(userData);
    const size_t bytes = size * count;
    if (!response->fits(bytes))
        return 0;
    response->body.append(static_cast<const char*>(data), bytes);
    return bytes;
}

int32_t CLibcurlEx::sendPost(const std::string& url, const std::string& body, tagResponseInfo* responseInfo,
                             std::string userAgent, uint32_t timeoutMs, std::list<std::string>* headers) {
    REPORT_DEBUG("postUrl>%s\n", url.c_str());
    REPORT_DEBUG("postBody>\n%s\n", body.c_str());
    if (responseInfo == nullptr) {
        REPORT_ERROR("responseInfo is a null pointer!");
        return -1;
    }
    std::unique_ptr<CURL, EasyHandle> curl(curl_easy_init());
    if (!curl) {
        REPORT_ERROR("curl_easy_init failed!");
        return -2;
    }
    std::unique_ptr<Response> response;
    try {
        response.reset(new Response);
    } catch (const std::bad_alloc&) {
        REPORT_ERROR("have exception throw!!!");
        return -99;
    }

    char errorText[CURL_ERROR_SIZE + 1] = {};
    CURL* handle = curl.get();
    closeSocketsOnExec(handle);
    // The configured roots are added to the store of each TLS context.
    const std::string roots = trustedRoots().copy();
    setUpEasyHandle(handle);
    setUpTransfer(handle, url, roots, long(timeoutMs));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    // Headers come apart from the body, each hop's in turn; the response
    // text is the last hop's headers and the body.
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &headerCallBack);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, response.get());
    // This turns away a body whose announced length is too large before it is read. A body sent
    // without a length is bounded by fits in the write callback.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxResponse));
    curl_easy_setopt(handle, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // libcurl keeps only the pointer, so body must stay unchanged until the transfer ends. The
    // explicit size below lets null bytes inside the text be sent.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    if (!userAgent.empty())
        curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str());
    std::unique_ptr<curl_slist, HeaderList> headerList;
    if (headers != nullptr) {
        while (!headers->empty()) {
            curl_slist* grown = curl_slist_append(headerList.get(), headers->front().c_str());
            if (grown != nullptr) {
                // Appending to a list that has entries returns the same head. Without the release,
                // reset would free the very list it is about to hold. A failed append returns null
                // and leaves the old list in place.
                headerList.release();
                headerList.reset(grown);
            }
            headers->pop_front();
        }
        if (headerList)
            curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CLibcurlEx::writeCallBack);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, response.get());

    CURLcode code = curl_easy_perform(handle);
    // This test comes first because a refusal by a callback reaches us as a general write error,
    // which would hide the real cause.
    if (response->overLimit)
        code = CURLE_FILESIZE_EXCEEDED;  // refused as it came, or as it was announced: one answer
    else if (code == CURLE_OK && !response->headersEnded)
        code = CURLE_PARTIAL_FILE;  // closed in the middle of the headers: no answer at all
    if (code == CURLE_FILESIZE_EXCEEDED)
        REPORT_ERROR("response over %zu bytes, not read\n", kMaxResponse);
    if (code != CURLE_OK) {
        REPORT_ERROR("curlError>%d(%s)>%s\n", int(code), curl_easy_strerror(code), errorText);
        return int32_t(code);
    }
    long status = 200;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    responseInfo->httpCode = int32_t(status);
    return parseResponse(response->headers + response->body, responseInfo) ? 0 : -3;
}

// A missing header or body does not make this fail; its field is just left empty. httpCode is not
// touched, as sendPost takes it from libcurl.
bool CLibcurlEx::parseResponse(const std::string& text, tagResponseInfo* responseInfo) {
    if (text.empty() || responseInfo == nullptr)
        return false;
    REPORT_DEBUG("responseInfo>\n%s\n", text.c_str());
    getBody(text, responseInfo->body);
    getValueByKey(text, "Content-Type:", responseInfo->contentType);
    getValueByKey(text, "Content-Length:", responseInfo->contentLength);
    getValueByKey(text, "Server:", responseInfo->server);
    return true;
}

// The first blank line is the border, so later ones remain part of the body. In "HTTP/1.1 200
// OK\r\n\r\nab" the separator is at 15 and the body starts at 19. An empty body also returns
// false.
bool CLibcurlEx::getBody(const std::string& text, std::string& out) {
    out.clear();
    size_t separator = text.find("\r\n\r\n");
    size_t length = 4;
    if (separator == std::string::npos) {
        separator = text.find("\n\n");
        length = 2;
    }
    if (separator == std::string::npos)
        return false;
    out = text.substr(separator + length);
    return !out.empty();
}

// Both text and key are upper-cased, so the case of a header name does not matter. For
// "Content-Length: 42\r\n" the key ends at 15 and the line at 18, which gives " 42". A value whose
// line does not end in "\r\n" counts as not found.
bool CLibcurlEx::getValueByKey(const std::string& text, const std::string& key, std::string& out) {
    out.clear();
    if (text.empty() || key.empty())
        return false;
    const std::string upperText = upperCase(text);
    const size_t found = upperText.find(upperCase(key));
    if (found == std::string::npos)
        return false;
    const size_t valueStart = found + key.size();
    const size_t lineEnd = upperText.find("\r\n", valueStart);
    if (lineEnd == std::string::npos)
        return false;
    out = upperText.substr(valueStart, lineEnd - valueStart);
    return true;
}

}  // namespace KQCommon
}  // namespace Velkor
