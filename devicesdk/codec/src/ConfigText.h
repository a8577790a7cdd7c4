// Small readers shared by the codecs: fixed text fields from and to JSON,
// members read only when present (not null, the field kept otherwise),
// counts bounded by their arrays, and the caller's buffer receiving the
// packed text. Every codec file takes these from here, so any two of them
// may share a unit of the batched build.
#pragma once

#include <cstring>

#include "BoundedText.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"

namespace configtext {

// The log codes of the codecs' failure lines: arguments refused, a JSON
// value of the wrong shape.
constexpr int kLogBadParam = static_cast<int>(0x90000001);
constexpr int kLogBadJson = static_cast<int>(0x90003002);

// The field zero-filled, then a JSON string converted to the local set,
// at most the field less one byte; any other value leaves it empty.
template <size_t N>
void read(const DuzADE::Json::Value& value, char (&field)[N])
{
    memset(field, 0, N);
    GetJsonString(value, field, static_cast<int>(N), true);
}

inline bool given(const DuzADE::Json::Value& value)
{
    return !value.isNull();
}

inline bool present(const DuzADE::Json::Value& object, const char* name)
{
    return given(CheckedJson::Member(object, name));
}

inline void readInt(const DuzADE::Json::Value& object, const char* name, int& field)
{
    if (present(object, name)) field = CheckedJson::IntOr(CheckedJson::Member(object, name));
}

// The device SDK's truth of a value (true, a non-zero number, a non-empty
// text, array or object) as 1 or 0.
inline void readBool(const DuzADE::Json::Value& object, const char* name, int& field)
{
    if (present(object, name)) field = jsonread::truthy(CheckedJson::Member(object, name)) ? 1 : 0;
}

inline void readBool(const DuzADE::Json::Value& object, const char* name, bool& field)
{
    if (present(object, name)) field = jsonread::truthy(CheckedJson::Member(object, name));
}

// The same, only when the object holds the member and it is not null.
template <size_t N>
void readPresent(const DuzADE::Json::Value& object, const char* name, char (&field)[N])
{
    if (present(object, name)) read(CheckedJson::Member(object, name), field);
}

// The same, the text copied as it came (no conversion of its character set).
template <size_t N>
void readCopied(const DuzADE::Json::Value& object, const char* name, char (&field)[N])
{
    if (!present(object, name)) return;
    memset(field, 0, N);
    GetJsonString(CheckedJson::Member(object, name), field, static_cast<int>(N), false);
}

// A value read as a signed integer only when it is not null.
inline void intWhenPresent(const DuzADE::Json::Value& value, int& field)
{
    if (given(value)) field = CfgAsInt(value);
}

// A capability reply's values ("params" / "caps").
inline const DuzADE::Json::Value& replyCaps(const DuzADE::Json::Value& root)
{
    return CheckedJson::Member(CheckedJson::Member(root, "params"), "caps");
}

// A parser's arguments: a text that is not empty and a buffer of at least
// one record.
inline bool acceptArguments(const char* json, const void* out, unsigned int outSize, size_t size)
{
    return json && out && json[0] && outSize >= size;
}

// The same, then the reply read, its "result" required to be true.
inline bool readFixed(const char* json, const void* out, unsigned int outSize, unsigned int size,
                      DuzADE::Json::Value& root)
{
    return acceptArguments(json, out, outSize, size) && codecframe::readReply(json, root, codecframe::Result::Required);
}

// A packer's arguments: a record in, a buffer out; the buffer is cleared.
inline bool packable(const void* in, unsigned int inSize, char* out, unsigned int outSize, size_t recordSize)
{
    if (!in || !out || inSize < recordSize || outSize == 0) return false;
    memset(out, 0, outSize);
    return true;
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

// How many elements of a list fit `capacity` (0 for anything but an array).
inline int fitting(const DuzADE::Json::Value& list, int capacity)
{
    const int size = list.isArray() ? static_cast<int>(list.size()) : 0;
    return size < capacity ? size : capacity;
}

} // namespace configtext
