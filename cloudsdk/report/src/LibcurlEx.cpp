#include "KQReport/LibcurlEx.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <new>

#include "KQCommon/EasyHandle.h"
#include "KQCommon/TrustedRoots.h"
#include "ReportLog.h"

namespace Velkor {
namespace KQCommon {

namespace {

TrustedRootsSetting& trustedRoots() {
    static TrustedRootsSetting roots;
    return roots;
}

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

size_t CLibcurlEx::writeCallBack(void* data, size_t size, size_t count, void* userData) {
    static_cast<std::string*>(userData)->append(static_cast<const char*>(data), size * count);
    return size * count;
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
    std::unique_ptr<std::string> response;
    try {
        response.reset(new std::string);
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
    curl_easy_setopt(handle, CURLOPT_HEADER, 1L);
    curl_easy_setopt(handle, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    if (!userAgent.empty())
        curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str());
    std::unique_ptr<curl_slist, HeaderList> headerList;
    if (headers != nullptr) {
        while (!headers->empty()) {
            curl_slist* grown = curl_slist_append(headerList.get(), headers->front().c_str());
            if (grown != nullptr) {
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

    const CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK) {
        REPORT_ERROR("curlError>%d(%s)>%s\n", int(code), curl_easy_strerror(code), errorText);
        return int32_t(code);
    }
    long status = 200;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    responseInfo->httpCode = int32_t(status);
    return parseResponse(*response, responseInfo) ? 0 : -3;
}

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
