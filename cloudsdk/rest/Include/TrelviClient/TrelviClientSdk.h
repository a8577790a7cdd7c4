#pragma once
// The cloud REST client: process-wide client identity settings, handles
// bound to one server and one set of credentials, and one signed request per
// call over HTTP or (port 443) HTTPS, retried once with the server's clock
// when the server finds the request stale.
#include <cstdint>

#include "TrelviClient/ConstString.h"
#include "TrelviClient/Reflection.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

struct client_t {
    int32_t port;  // 443: HTTPS
    char* host;
    char* username;  // may be null
    char* password;  // signing key; may be null
};

struct TrelviRequest {
    const_string_t name;     // e.g. "GetServerConfig"; for log lines
    const_string_t api;      // e.g. "civil.misc.GetServerConfig"
    const_string_t method;   // "POST" or "GET"
    const_string_t uri;
    const_string_t headers;  // header lines joined by CR LF, written by sign
    const_string_t content_type;
    const_string_t body;     // written by build
    metainfo_t* meta;
    int (*build)(TrelviRequest* request);
    int (*sign)(TrelviRequest* request, const char* username, const char* password, const char* date);
    void (*destroy)(TrelviRequest* request);
};

struct TrelviResponse {
    const_string_t headers;
    const_string_t date;  // the server's date; a retry signs with it
    int32_t http_code;
    const_string_t reason;
    int32_t code;  // business result of a civil body; 0 when absent
    const_string_t desc;
    int32_t body_length;
    const_string_t body;
    metainfo_t* meta;
    int (*parse)(TrelviResponse* response);
    int (*copy)(TrelviResponse* destination, const TrelviResponse* source);
    void (*destroy)(TrelviResponse* response);
};

enum { TRELVI_LOG_ERROR = 0, TRELVI_LOG_WARN = 1, TRELVI_LOG_INFO = 2, TRELVI_LOG_DEBUG = 3, TRELVI_LOG_VERBOSE = 4 };
typedef void (*trelvi_logger_t)(int level, const char* text);

// Settings. Texts are copied; getters hand out owned copies (none when
// unset) that the caller clears with const_string_clear.
void trelvi_client_set_client(const char* client_type, const char* client_mac);
void trelvi_client_set_client_pushid(const char* value);
void trelvi_client_set_project(const char* value);
void trelvi_client_set_uri_prefix(const char* value);
void trelvi_client_set_client_version(const char* value);
void trelvi_client_set_client_id(const char* value);
void trelvi_client_set_proxy(const char* address, int port);
void trelvi_client_clear_proxy();
// Root certificates (PEM) trusted for HTTPS beside the system's store.
void trelvi_client_set_trusted_roots(const char* pem);
const_string_t trelvi_client_get_client_type();
const_string_t trelvi_client_get_client_mac();
const_string_t trelvi_client_get_client_pushid();
const_string_t trelvi_client_get_project();
const_string_t trelvi_client_get_uri_prefix();
const_string_t trelvi_client_get_client_version();
const_string_t trelvi_client_get_client_id();
const_string_t get_uri_prefix();
// A null sink is refused (the current one stays).
void trelvi_client_set_logger(trelvi_logger_t sink);

client_t* trelvi_client_create(const char* host, int port);
void trelvi_client_destroy(client_t* client);
// The password is kept as its lower-case hexadecimal MD5.
void trelvi_client_set_auth(client_t* client, const char* username, const char* password);
void trelvi_client_set_auth_base_md5(client_t* client, const char* username, const char* key);
void trelvi_client_set_domain_auth(client_t* client, const char* domain, const char* username, const char* password);

// Results of trelvi_client_request besides 0 and -1.
const int TRELVI_REPLY_UNREADABLE = -4;  // a success status whose body the response record could not read
const int TRELVI_REPLY_TOO_LARGE = -5;   // the reply passed TRELVI_MAX_REPLY_BYTES and was not read further
// Replies are JSON or XML envelopes of a few KiB.
const unsigned long long TRELVI_MAX_REPLY_BYTES = 4ull << 20;
// A time-out of 0 or less stands for this one: no request waits for ever.
const int TRELVI_DEFAULT_TIMEOUT_SECONDS = 60;

// 0 when an HTTP exchange completed with a readable reply, or a failure
// status; -1 when no exchange completed; TRELVI_REPLY_UNREADABLE or
// TRELVI_REPLY_TOO_LARGE.
int trelvi_client_request(client_t* client, TrelviRequest* request, TrelviResponse* response, int timeout_seconds);

// Formats into 1,024 bytes; a longer text is announced and cut.
void logger(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void default_logger(int level, const char* text);
// "YYYY-MM-DD hh:mm:ss[ms]" into a buffer of at least 64 bytes.
char* getCurTime(char* buffer);

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
