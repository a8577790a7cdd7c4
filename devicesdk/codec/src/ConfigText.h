// Small readers shared by the configuration parsers: fixed text fields
// from and to JSON, members present and not null, and the caller's buffer
// receiving the packed text.
#pragma once

#include <cstring>

#include "BoundedText.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"

namespace configtext {

// The field zero-filled, then a JSON string converted to the local set,
// at most the field less one byte; any other value leaves it empty.
template <size_t N>
void read(const DuzADE::Json::Value& value, char (&field)[N])
{
    memset(field, 0, N);
    GetJsonString(value, field, static_cast<int>(N), true);
}

inline bool present(const DuzADE::Json::Value& object, const char* name)
{
    return !CheckedJson::Member(object, name).isNull();
}

// The same, only when the object holds the member and it is not null.
template <size_t N>
void readPresent(const DuzADE::Json::Value& object, const char* name, char (&field)[N])
{
    if (present(object, name)) read(CheckedJson::Member(object, name), field);
}

inline int succeed(unsigned int* retLen, size_t length)
{
    if (retLen) *retLen = static_cast<unsigned int>(length);
    return 1;
}

// Written with a line feed; copied with its zero only when both fit.
inline int finish(const DuzADE::Json::Value& root, char* out, unsigned int outSize)
{
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// A caller's count within 0..limit.
inline int bounded(int count, int limit)
{
    return count < 0 ? 0 : (count > limit ? limit : count);
}

} // namespace configtext
