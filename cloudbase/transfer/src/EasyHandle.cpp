/*
 * Writes options into a libcurl handle, which keeps them until they are set again. Callbacks then
 * run inside the transfer: one opens its sockets, one passes progress to the AbortHook, and
 * appendBounded collects the body once a caller installs it with a BoundedBody.
 */
#include "KQCommon/EasyHandle.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include "KQCommon/RedirectPolicy.h"
#include "KQCommon/TrustedRoots.h"

namespace Velkor {
namespace KQCommon {

namespace {

int progress(void* hook, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    const auto* abort = static_cast<const AbortHook*>(hook);
    return abort->function(abort->user, double(dlTotal), double(dlNow), double(ulTotal), double(ulNow));
}

curl_socket_t openCloseOnExec(void*, curlsocktype, curl_sockaddr* address) {
    // The flag goes in with the socket call itself, so no other thread can fork and exec before it
    // is set.
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace

void closeSocketsOnExec(void* curl) { curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &openCloseOnExec); }

void setUpEasyHandle(void* curl) {
    closeSocketsOnExec(curl);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
}

void setUpTransfer(void* curl, const std::string& url, const std::string& roots, long timeoutMs) {
    limitRedirects(curl, url);
    trustRootsOn(curl, roots);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
}

size_t appendBounded(char* data, size_t size, size_t count, void* sink) {
    auto* body = static_cast<BoundedBody*>(sink);
    const size_t bytes = size * count;
    // The size test comes first because the unsigned subtraction would wrap if the text were
    // already past the limit. With limit 10 and 8 bytes held, a piece of 3 exceeds the 2 left:
    // refusedAt becomes 11 and the text keeps its 8.
    if (body->text.size() > body->limit || bytes > body->limit - body->text.size()) {
        body->refusedAt = body->text.size() + bytes;
        return 0;
    }
    if (data == nullptr)
        return 0;
    body->text.append(data, bytes);
    return bytes;
}

void watchTransfer(void* curl, const AbortHook* hook) {
    // libcurl calls the progress function only while NOPROGRESS is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, hook != nullptr ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, hook != nullptr ? &progress : nullptr);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, hook);
}

}  // namespace KQCommon
}  // namespace Velkor
