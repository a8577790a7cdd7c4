// What the adapter's table converters share: the request they serve, access
// to its buffers, and the field maps most tables are written as.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "configreq/ReqConfigProtocolFix.h"
#include "CheckedJson.h"

namespace fix {

using Json = DuzADE::Json::Value;

// Converter results.
const int kDone = 1;
const int kRefused = -1;

// The request one converter serves. A binary record is handed out only when
// the buffer holds the whole record: the converters read and write fixed
// offsets, whatever a caller's size says.
struct Context {
    const PROTOCOL_FIX_INFO& info;

    bool binary() const { return info.nType == CReqConfigProtocolFix::kBinary; }
    template <class T>
    const T* source() const
    {
        return binary() && info.lpInBuffer && info.dwInBufferSize >= static_cast<int>(sizeof(T))
                   ? static_cast<const T*>(info.lpInBuffer) : nullptr;
    }
    template <class T>
    T* target() const
    {
        return binary() && info.lpOutBuffer && info.dwOutBufferSize >= static_cast<int>(sizeof(T))
                   ? static_cast<T*>(info.lpOutBuffer) : nullptr;
    }
};

using ReadConverter = int (*)(const Context&, Json& table);
using WriteConverter = int (*)(const Context&, const Json& table);

using CheckedJson::Present;
inline bool isInteger(const Json& value)
{
    return value.type() == ::Json::intValue || value.type() == ::Json::uintValue;
}
// A string's text; anything else reads as the empty text.
inline std::string text(const Json& value)
{
    return CheckedJson::StringOrBoolText(value);
}
bool sameText(const std::string& a, const char* b); // ignoring case

// A text field to JSON: up to its terminator, never past its width.
inline void putText(Json& node, const char* field, size_t width)
{
    node = std::string(field, strnlen(field, width));
}
template <size_t N>
void putText(Json& node, const char (&field)[N])
{
    putText(node, field, N);
}
// JSON to a text field: cleared, then at most width - 1 characters of a
// string, so it stays terminated.
void getText(const Json& node, char* field, size_t width);
template <size_t N>
void getText(const Json& node, char (&field)[N])
{
    getText(node, field, N);
}

// How one structure field and one table member correspond.
enum class Kind {
    Text,    // NUL-terminated text of the field's width
    Flag,    // read: true when the field is 1; write: 1 or 0
    NonZero, // read: true when the field is not 0; write: 1 or 0
    Number,  // read: the field's value; write: a signed integer cut to the width
    Unsigned, // read: the field's value; write: an unsigned integer cut to the width
    Real      // a float32 field: read and written as a real number
};

struct Field {
    const char* key;
    Kind kind;
    size_t offset;
    size_t width;
};
#define FIX_FIELD(key, kind, Record, member) \
    fix::Field { key, fix::Kind::kind, offsetof(Record, member), sizeof(Record::member) }

// Every field to its member.
void packFields(Json& object, const void* record, const Field* fields, size_t count);
template <size_t N>
void packFields(Json& object, const void* record, const Field (&fields)[N])
{
    packFields(object, record, fields, N);
}
// Every present member into its field; the others keep the record's value.
void parseFields(const Json& object, void* record, const Field* fields, size_t count);
template <size_t N>
void parseFields(const Json& object, void* record, const Field (&fields)[N])
{
    parseFields(object, record, fields, N);
}

// The older protocol's text in a caller's buffer: false unless it ends
// inside the buffer and is JSON.
bool readF5(const void* buffer, int size, Json& root);
// The merged text back into the caller's buffer with its terminator; the
// buffer is left as it was when the text does not fit.
int writeF5(const PROTOCOL_FIX_INFO& info, const Json& root);

// Index of `name` in a list of names (exactly, or ignoring case), or -1.
int indexOf(const char* const* names, int count, const std::string& name, bool ignoreCase);

} // namespace fix
