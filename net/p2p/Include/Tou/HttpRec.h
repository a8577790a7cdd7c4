#pragma once
// The record one signalling message is written into or read from: a plain,
// fixed-size record, zero-filled before every use; text fields keep at most
// their width less one.
#include <cstdint>

namespace Velkor {
namespace Tou {

enum HttpKind { HTTP_KIND_POST = 0, HTTP_KIND_GET = 1, HTTP_KIND_RESPONSE = 100 };

struct HTTP_WSSE {
    char username[64];
    char digest[32];
    char nonce[32];
    char created[32];
    char realm[32];
};

struct HTTP_REC {
    int32_t kind;
    char path[256];
    int32_t status;
    char reason[32];
    int32_t cseq;
    char host[32];
    char date[32];
    char platformVersion[16];
    int32_t headerLength;
    char contentType[256];
    int32_t contentLength;
    char* body;
    int32_t wssePresent;
    HTTP_WSSE wsse;
};

}  // namespace Tou
}  // namespace Velkor
