// The text side of the subscriptions that write and read whole messages
// themselves: the compact request text in a new buffer, and a message
// parsed within the length given.
#pragma once

#include <cstring>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

namespace pdutext {

// A new NUL-terminated copy the caller deletes with delete[]; null, with
// `len` 0, when it cannot be had.
inline char* copyOut(const DuzADE::Json::Value& root, int& len)
{
    const std::string text = DuzADE::Json::WriteFastText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// A message need not end in a zero: only `len` bytes of it are read.
inline bool parse(const char* buf, int len, DuzADE::Json::Value& root)
{
    if (!buf || len <= 0) return false;
    return DuzADE::Json::ReadText(buf, strnlen(buf, static_cast<size_t>(len)), root) && root.isObject();
}

// A message of a subscription that writes its own envelope: the attach
// reply (a non-null "result", which sets the respond type to 1 or 0 and the
// code to 0 or CLIENT_ERR_BAD_REPLY) or a push of `method`, compared exactly. True,
// with the message in `root`, only for such a push; otherwise `code` is
// the result.
inline bool pushOf(const char* buf, int len, const char* method, DuzADE::Json::Value& root, int& respondType, int& code)
{
    const int unusable = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    code = 0;
    if (!parse(buf, len, root)) return (code = unusable), false;
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isNull()) {
        respondType = jsonread::truthy(result) ? 1 : 0;
        code = respondType ? 0 : unusable;
        return false;
    }
    const DuzADE::Json::Value& name = root["method"];
    if (CheckedJson::TextOr(name) != method) return (code = unusable), false;
    return true;
}

// The SDK code of a failed reply's "error"; CLIENT_ERR_BAD_REPLY when there is none.
inline int deviceError(const DuzADE::Json::Value& root)
{
    return static_cast<int>(ParseErrorCode(root));
}

// A fresh number for a subscription, told to the device as "proc" in place
// of anything of this process's memory; never 0.
int nextSubscriptionProc();

} // namespace pdutext
