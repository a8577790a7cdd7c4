#include "TrelviClient/TrelviClientSdk.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "KQCommon/EasyHandle.h"
#include "KQCommon/RedirectPolicy.h"
#include "KQCommon/TrustedRoots.h"
#include "ResponseParse.h"
#include "Settings.h"
#include "TrelviClient/Common.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

namespace {

const size_t kUrlLimit = 1023;

struct curl_obj_t {
    CURL* curl;
    free_buffer_t buffer;
    bool tooLarge;  // the reply passed TRELVI_MAX_REPLY_BYTES
};

// One lock per kind of shared data libcurl may ask for.
std::mutex g_share_locks[CURL_LOCK_DATA_LAST];

void curl_share_lock(CURL*, curl_lock_data data, curl_lock_access, void*) {
    if (data >= 0 && data < CURL_LOCK_DATA_LAST)
        g_share_locks[data].lock();
}

void curl_share_unlock(CURL*, curl_lock_data data, void*) {
    if (data >= 0 && data < CURL_LOCK_DATA_LAST)
        g_share_locks[data].unlock();
}

size_t write_data(char* data, size_t size, size_t count, void* object) {
    auto* transfer = static_cast<curl_obj_t*>(object);
    if (size * count > TRELVI_MAX_REPLY_BYTES - transfer->buffer.size) {
        transfer->tooLarge = true;
        return 0;
    }
    free_buffer_append(&transfer->buffer, data, size * count);
    return size * count;
}

CURLcode sslctx_function(CURL*, void* sslContext, void* pem) {
    if (pem != nullptr)
        KQCommon::addTrustedRoots(sslContext, static_cast<const char*>(pem));
    return CURLE_OK;
}

char* copyText(const char* text) {
    return text != nullptr ? strdup(text) : nullptr;
}

void replace(char*& field, char* value) {
    std::free(field);
    field = value;
}

void release(curl_obj_t* object) {
    curl_easy_cleanup(object->curl);
    free_buffer_destroy(&object->buffer);
    std::free(object);
}

int _parse_response(curl_obj_t* object, TrelviResponse* response) {
    long status = 0, headerSize = 0;
    curl_easy_getinfo(object->curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(object->curl, CURLINFO_HEADER_SIZE, &headerSize);
    return parse_reply(response, reinterpret_cast<const char*>(object->buffer.buffer), object->buffer.size, headerSize,
                       status);
}

// Splits the signed header text at its CR LF into one list entry per line.
curl_slist* appendLines(curl_slist* list, const char* text) {
    std::string rest = text != nullptr ? text : "";
    while (!rest.empty()) {
        const size_t end = rest.find("\r\n");
        const std::string line = rest.substr(0, end);
        if (!line.empty())
            list = curl_slist_append(list, line.c_str());
        rest = end == std::string::npos ? std::string() : rest.substr(end + 2);
    }
    return list;
}

int _request(client_t* client, curl_obj_t* object, TrelviRequest* request, TrelviResponse* response, int timeout,
             const char* date) {
    if (request->build != nullptr)
        request->build(request);
    char now[64];
    logger(TRELVI_LOG_INFO, "[%s]request: %s", currentTimeText(now), request->uri.cstr != nullptr ? request->uri.cstr : "");
    logger(TRELVI_LOG_DEBUG, "[%s]request body:\n%s", currentTimeText(now),
           request->body.cstr != nullptr ? request->body.cstr : "");
    const_string_clear(&request->headers);
    if (request->sign != nullptr)
        request->sign(request, client->username, client->password, date);

    char url[2048];
    const int length = std::snprintf(url, sizeof url, "%s://%s:%d%s", client->port == 443 ? "https" : "http",
                                     client->host != nullptr ? client->host : "", client->port,
                                     request->uri.cstr != nullptr ? request->uri.cstr : "");
    // A cut URL would address another resource: nothing is sent.
    if (length < 0 || static_cast<size_t>(length) > kUrlLimit) {
        logger(TRELVI_LOG_ERROR, "%s", "request url too long!");
        return -1;
    }

    curl_slist* headers = appendLines(nullptr, request->headers.cstr);
    CURL* curl = object->curl;
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeout > 0 ? timeout : TRELVI_DEFAULT_TIMEOUT_SECONDS));
    KQCommon::limitRedirects(curl, url);
    const_string_t roots{nullptr};
    if (client->port == 443) {
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        roots = trustedRoots();
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &sslctx_function);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, roots.cstr);
    }
    curl_easy_setopt(curl, CURLOPT_URL, url);
    headers = curl_slist_append(headers, "Connection: close");
    headers = curl_slist_append(headers, "Accept:");
    if (request->method.cstr != nullptr && std::strcmp(request->method.cstr, "POST") == 0) {
        const std::string contentType =
            std::string("Content-Type: ") + (request->content_type.cstr != nullptr ? request->content_type.cstr : "");
        headers = curl_slist_append(headers, contentType.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(const_string_length(&request->body)));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request->body.cstr != nullptr ? request->body.cstr : "");
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    free_buffer_clear(&object->buffer);
    object->tooLarge = false;
    logger(TRELVI_LOG_DEBUG, "[%s]request now send\n", currentTimeText(now));
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, nullptr);
    const_string_clear(&roots);
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && object->tooLarge)) {
        logger(TRELVI_LOG_ERROR, "response [%s] over %llu bytes, not read",
               request->name.cstr != nullptr ? request->name.cstr : "", TRELVI_MAX_REPLY_BYTES);
        return TRELVI_REPLY_TOO_LARGE;
    }
    if (code != CURLE_OK) {
        logger(TRELVI_LOG_ERROR, "%s: %s", "curl_easy_perform fail", curl_easy_strerror(code));
        return -1;
    }
    logger(TRELVI_LOG_DEBUG, "[%s]request now recv ok\n", currentTimeText(now));
    return _parse_response(object, response);
}

bool needsRetry(const TrelviRequest* request, const TrelviResponse* response) {
    if (response->http_code == 412)
        return true;
    return response->http_code == 401 && const_string_start_with(&request->uri, "/device/") == 0;
}

}  // namespace

void* shareHandle() {
    static CURLSH* share = [] {
        CURLSH* handle = curl_share_init();
        if (handle != nullptr) {
            curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
            curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, &curl_share_lock);
            curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, &curl_share_unlock);
        }
        return handle;
    }();
    return share;
}

client_t* trelvi_client_create(const char* host, int port) {
    auto* client = static_cast<client_t*>(std::calloc(1, sizeof(client_t)));
    if (client == nullptr) {
        logger(TRELVI_LOG_ERROR, "%s", "malloc fail!");
        return nullptr;
    }
    client->host = copyText(host);
    client->port = port;
    return client;
}

void trelvi_client_destroy(client_t* client) {
    if (client == nullptr)
        return;
    std::free(client->host);
    std::free(client->username);
    std::free(client->password);
    std::free(client);
}

void trelvi_client_set_auth(client_t* client, const char* username, const char* password) {
    if (client == nullptr)
        return;
    char key[33] = {0};
    common_algorithm_md5_lowercase(password != nullptr ? password : "", key);
    replace(client->username, copyText(username));
    replace(client->password, copyText(key));
}

void trelvi_client_set_auth_base_md5(client_t* client, const char* username, const char* key) {
    if (client == nullptr)
        return;
    replace(client->username, copyText(username));
    replace(client->password, copyText(key));
}

void trelvi_client_set_domain_auth(client_t* client, const char* domain, const char* username, const char* password) {
    if (client == nullptr)
        return;
    char joined[128];
    std::snprintf(joined, sizeof joined, "%s/%s", domain != nullptr ? domain : "", username != nullptr ? username : "");
    replace(client->username, copyText(joined));
    replace(client->password, copyText(password));
}

int trelvi_client_request(client_t* client, TrelviRequest* request, TrelviResponse* response, int timeout_seconds) {
    if (client == nullptr || request == nullptr || response == nullptr)
        return -1;
    auto* object = static_cast<curl_obj_t*>(std::calloc(1, sizeof(curl_obj_t)));
    if (object == nullptr) {
        logger(TRELVI_LOG_ERROR, "%s", "malloc curl_obj fail!");
        return -1;
    }
    object->curl = curl_easy_init();
    if (object->curl == nullptr) {
        logger(TRELVI_LOG_ERROR, "%s", "curl_easy_init fail!");
        std::free(object);
        return -1;
    }
    CURL* curl = object->curl;
    Velkor::KQCommon::closeSocketsOnExec(curl);
    curl_easy_setopt(curl, CURLOPT_SHARE, shareHandle());
    curl_easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_data);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, object);
    curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(TRELVI_MAX_REPLY_BYTES));
    std::string proxy;
    int proxyPort = -1;
    if (proxySetting(proxy, proxyPort)) {
        logger(TRELVI_LOG_INFO, "proxyAddr[%s],proxyPort[%d]!!!", proxy.c_str(), proxyPort);
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(proxyPort));
    }

    const char* name = request->name.cstr != nullptr ? request->name.cstr : "";
    int result = _request(client, object, request, response, timeout_seconds, nullptr);
    if (result >= 0) {
        logger(TRELVI_LOG_INFO, "response [%s] return: %d", name, response->http_code);
        if (needsRetry(request, response)) {
            const std::string date = response->date.cstr != nullptr ? response->date.cstr : "";
            logger(TRELVI_LOG_WARN, "request [%s] again with date[%s]", name, date.c_str());
            result = _request(client, object, request, response, timeout_seconds, date.c_str());
            if (result >= 0)
                logger(TRELVI_LOG_INFO, "response [%s] return: %d", name, response->http_code);
        }
    }
    release(object);
    if (result == TRELVI_REPLY_TOO_LARGE)
        return result;
    if (result < 0)
        return -1;
    // A success status whose body the record could not read carries no
    // data: that is no success.
    if (result > 0 && response->http_code >= 200 && response->http_code < 300) {
        logger(TRELVI_LOG_ERROR, "response [%s] unreadable", name);
        return TRELVI_REPLY_UNREADABLE;
    }
    return 0;
}

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
