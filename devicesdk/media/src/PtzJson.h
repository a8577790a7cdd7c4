// The text handling the PTZ requests that write their own envelope share:
// the request copied out for the sender, the reply read within its length,
// and "result" judged as the devices send it.
#pragma once

#include <cfloat>
#include <climits>
#include <cstring>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "qxdvr/ParseErrorCode.h"
#include "CheckedJson.h"

namespace ptzjson {

// A new[] copy with its length, or null with length 0.
inline char* textCopy(const std::string& text, int& len)
{
    len = 0;
    auto* out = new (std::nothrow) char[text.size() + 1];
    if (!out) return nullptr;
    memcpy(out, text.c_str(), text.size() + 1);
    len = static_cast<int>(text.size());
    return out;
}

// Bounded by the length given; a length of 0 (a reply buffer the channel
// has already handed on) is a terminated text.
inline bool readReply(const char* text, int len, DuzADE::Json::Value& root)
{
    if (!text) return false;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    return DuzADE::Json::ReadText(text, length, root);
}

// A device's real truncated toward zero; 0 where no int holds it.
inline int truncated(double value)
{
    return value > INT_MIN - 1.0 && value < INT_MAX + 1.0 ? static_cast<int>(value) : 0;
}

// A device's real as a float, held at the float range's ends.
inline float narrowed(double value)
{
    return value > FLT_MAX ? FLT_MAX : value < -FLT_MAX ? -FLT_MAX : static_cast<float>(value);
}

// 0 for a true "result"; the device's error otherwise (absent counts as false).
inline int judgeResult(const DuzADE::Json::Value& root)
{
    if (CheckedJson::BoolOr(root["result"])) return 0;
    return static_cast<int>(ParseErrorCode(root));
}

// A fixed text field up to its terminator, never more than its width less one.
template <size_t N>
void writeText(DuzADE::Json::Value& value, const char (&field)[N])
{
    char bounded[N] = {};
    memcpy(bounded, field, strnlen(field, N - 1));
    SetJsonString(value, bounded, true);
}

} // namespace ptzjson
