// The text side of the subscriptions that write and read whole messages
// themselves: the compact request text in a new buffer, and a message
// parsed within the length given.
#pragma once

#include <cstring>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "qxdvr/ParseErrorCode.h"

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

// The SDK code of a failed reply's "error"; 0x80000015 when there is none.
inline int deviceError(const DuzADE::Json::Value& root)
{
    return static_cast<int>(ParseErrorCode(root));
}

// A fresh number for a subscription, told to the device as "proc" in place
// of anything of this process's memory; never 0.
int nextSubscriptionProc();

} // namespace pdutext
