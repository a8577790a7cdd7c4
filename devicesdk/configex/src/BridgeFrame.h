// What the JSON-text bridges over legacy blocks share: the channel checks,
// the legacy reads and writes (through the legacy module, or the way the
// exported configuration functions make them), and the converter calls
// around them. Every structure buffer is a wiped heap block: many of them
// carry passwords.
#pragma once

#include <string>

#include "config/SecretBuffer.h"
#include "devicesdk/SdkCodes.h"

class CDevConfig;
class CDevConfigEx;
class afk_device_s;

namespace jsonbridge {

using Block = cfgsecret::Buffer<unsigned char>;

// The arguments every bridge gets; `text` is the read's output buffer or the
// write's table text.
struct Call {
    CDevConfigEx& module;
    long login;
    int channel;
    char* text;
    unsigned int size;
    int waittime;

    afk_device_s* device() const { return reinterpret_cast<afk_device_s*>(login); }
};

const int kNoText = -1;

// Records `code` as the thread's last error; 0.
int fail(const Call& call, int code);

// The channel checks, each recording CLIENT_ERR_INVALID_PARAM when it fails: the login
// must be current and report channels; `Full` also wants the channel from 0
// to below the count, `Below` only below it (negative channels pass).
enum class Check { None, LoginOnly, Below, Full };
bool checkChannel(const Call& call, Check check);
int channelCount(const Call& call);

// The legacy module reads and writes by command code (below 37 the legacy
// configuration, from 37 on the newer commands): 0, or a negative code. A
// read that returns another length than `size` gives CLIENT_ERR_BAD_REPLY (unless
// `checkLength` is off, for a reader that reports none): its own
// (non-negative) count would read as success.
int legacyRead(const Call& call, unsigned int command, int channel, void* block, unsigned int size,
               bool checkLength = true);
int legacyWrite(const Call& call, unsigned int command, int channel, const void* block, unsigned int size);
// The same commands the way the exported functions carry them: the login is
// held for the call, a failure is recorded as the last error; true on success.
bool exportedRead(const Call& call, unsigned int command, int channel, void* block, unsigned int size,
                  unsigned int* returned = nullptr);
bool exportedWrite(const Call& call, unsigned int command, int channel, const void* block, unsigned int size);

// The legacy configuration module, or null while its slot holds a stub.
CDevConfig* legacyOf(const Call& call);
// A legacy module operation the way an exported function makes it (true
// when it answered 0 or more); CLIENT_ERR_NOT_SUPPORTED without the module.
template <class Op>
bool exportedLegacy(const Call& call, Op op);
bool exportedWith(const Call& call, int (*op)(const Call&, void*), void* context);

// One conversion request of the legacy adapter.
struct Conversion {
    const char* name;
    int channel;
    int mode = 0;
    int videoStandard = 0;
    int step = 0;
    const char* baseText = nullptr;
};
// The structure's JSON text; false when the adapter wrote none.
bool pack(const Conversion& conversion, const void* block, int size, std::string& text);
// The table text applied to the structure: 1, -1 or 0 as the adapter answers.
int apply(const Conversion& conversion, void* block, int size, const char* table);

// The text with its terminator into the read's buffer: 1, or CLIENT_ERR_BUFFER_TOO_SMALL
// (recorded) when it does not fit; nothing is written then.
int copyOut(const Call& call, const std::string& text);
// Pack and copy out: 0 with last error -1 when the adapter wrote no text.
int packOut(const Call& call, const Conversion& conversion, const void* block, int size);
// Wipes a text that may hold passwords before it goes.
void wipe(std::string& text);

template <class Op>
bool exportedLegacy(const Call& call, Op op)
{
    return exportedWith(call, [](const Call& c, void* context) -> int {
        CDevConfig* legacy = legacyOf(c);
        return legacy ? (*static_cast<Op*>(context))(*legacy) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }, &op);
}

} // namespace jsonbridge
