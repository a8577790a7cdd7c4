/*
 * Fills a response record from one received buffer: headers first, then the status code, the
 * reason phrase cut from the headers, and the body. The record's own parse callback runs last, so
 * it can rely on those fields being set.
 */
#include "ResponseParse.h"
#include "Settings.h"

#include <cstdio>
#include <cstring>

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

namespace {

// Takes ownership of value and releases the old text first, so value must not share memory with
// the target.
void setText(const_string_t* target, const_string_t value) {
    const_string_clear(target);
    *target = value;
}

}  // namespace

int parse_reply(TrelviResponse* response, const char* bytes, uint64_t received, long headerSize, long status) {
    if (response == nullptr)
        return -1;
    // This test keeps the body length subtraction below from wrapping, and a rejected reply leaves
    // the record untouched.
    if (headerSize < 0 || static_cast<uint64_t>(headerSize) > received) {
        logger(TRELVI_LOG_ERROR, "%s", "http response headers error!");
        return -1;
    }
    setText(&response->headers, const_string_new_length(bytes, static_cast<int>(headerSize)));
    response->http_code = static_cast<int32_t>(status);

    // The reason is what follows " <status> " up to the line end.
    char statusText[24];
    std::snprintf(statusText, sizeof statusText, " %ld ", status);
    const_string_t reason = const_string_new("");
    const int found = const_string_indexof(&response->headers, statusText);
    if (found >= 0) {
        // For "HTTP/1.1 404 Not Found", " 404 " is found at 8 and is 5 long, so the reason starts
        // at 13.
        const int start = found + static_cast<int>(std::strlen(statusText));
        const int end = const_string_indexof_from(&response->headers, "\r\n", start);
        if (end >= 0) {
            const_string_clear(&reason);
            reason = const_string_sub(&response->headers, start, end);
        }
    }
    setText(&response->reason, reason);

    response->body_length = static_cast<int32_t>(received - static_cast<uint64_t>(headerSize));
    // The body text ends at its first NUL; body_length counts every byte.
    setText(&response->body, const_string_new(bytes != nullptr ? bytes + headerSize : ""));
    char now[64];
    logger(TRELVI_LOG_DEBUG, "[%s]response body:\n%s", currentTimeText(now), response->body.cstr);
    return response->parse != nullptr && response->parse(response) != 0 ? 1 : 0;
}

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
