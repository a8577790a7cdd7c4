#pragma once
// The set-up of a libcurl easy handle that the cloud clients share: the
// options every handle carries and, for each transfer, the redirect policy,
// the trusted roots, the time limit, a body read up to a size and the hook
// through which an owner stops a transfer. Handles are passed as void* (a
// CURL*), so that the callers' headers need no libcurl.
#include <cstddef>
#include <string>

namespace Velkor {
namespace KQCommon {

// No signals (transfers run on worker threads), redirects followed, peer and
// host name verified, connections close-on-exec (closeSocketsOnExec).
void setUpEasyHandle(void* curl);

// The handle's connections are made close-on-exec, as every descriptor of
// the library: libcurl's own sockets are not, and a program the caller
// starts would keep a server's connection open.
void closeSocketsOnExec(void* curl);

// For a transfer to `url`: the redirect limits, `roots` added to each TLS
// context (they must outlive the transfer) and the whole-transfer limit in
// milliseconds, 0 for none.
void setUpTransfer(void* curl, const std::string& url, const std::string& roots, long timeoutMs);

// A body read into `text` up to `limit` bytes: the piece that would pass the
// limit is refused, which ends the transfer with CURLE_WRITE_ERROR.
struct BoundedBody {
    std::string& text;
    size_t limit;
    size_t refusedAt = 0;  // bytes received when the body was refused; 0 while it fits
};

// The write function of a BoundedBody, the body passed as its user data.
size_t appendBounded(char* data, size_t size, size_t count, void* body);

// Bytes to download, downloaded, to upload, uploaded; non-zero stops the transfer.
using ProgressFunction = int (*)(void* user, double, double, double, double);

struct AbortHook {
    ProgressFunction function;
    void* user;
};

// The transfers on `curl` call `hook`, which must outlive them, as they
// progress; null: no hook.
void watchTransfer(void* curl, const AbortHook* hook);

}  // namespace KQCommon
}  // namespace Velkor
