// What every record decoder of the event stream works from: the values the
// head computed for the event, the record's allocation (one zero-filled
// block, dropped with a log record when memory runs out) and the readers the
// decoders share. A decoder table of each record family maps codes to
// decoders; the dispatcher looks the event's code up in all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "events/EventGeneralInfo.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/Request.h"
#include "CheckedJson.h"

namespace eventstream {

using JValue = DuzADE::Json::Value;

struct EventContext {
    const JValue& event;
    const JValue& data; // the event's "Data" (the shared null value when absent)
    EVENT_GENERAL_INFO info;
    int action;   // "Pulse" 0, "Start" 1, "Stop" 2, "State" 3
    int stopFlag; // 0 for "Start", else 1
    int channel;  // "Index"
    NET_TIME date; // the event time without its millisecond
    unsigned char* bin;
    int binLen;
    bool logFailures; // whether a failed allocation writes a log record
};

using EventDecoder = bool (*)(const EventContext& event, __EVENT_DATA& out);
struct EventDecoderRow {
    int code;
    EventDecoder decode;
    bool logged; // allocation failures of this code are logged
    void (*releaseBuffers)(void* record) = nullptr; // frees the buffers the record owns
};
struct EventDecoderTable {
    const EventDecoderRow* rows;
    size_t count;
};

// The family tables the dispatcher consults.
extern const EventDecoderTable kVideoDetectionDecoders;
extern const EventDecoderTable kAlarmHostDecoders;
extern const EventDecoderTable kTransportDecoders;
extern const EventDecoderTable kDeviceHealthDecoders;
extern const EventDecoderTable kAccessPanelDecoders;
extern const EventDecoderTable kRecordingDecoders;
extern const EventDecoderTable kThermalAnalysisDecoders;
extern const EventDecoderTable kVehicleRailDecoders;

// The row of a code, or null.
const EventDecoderRow* findDecoder(int code);

template <size_t N>
constexpr EventDecoderTable tableOf(const EventDecoderRow (&rows)[N])
{
    return {rows, N};
}

inline void logAllocationFailure(const EventContext& event, size_t size, const char* format = nullptr)
{
    if (event.logFailures)
        SDK_LOG(0, static_cast<int>(0x90000002), format ? format : "Failed to malloc memory, size:%d",
                static_cast<int>(size));
}

// A zero-filled block of `size` bytes in the form the record's holder frees
// it in (operator delete); null when memory ran out.
inline void* zeroBlock(size_t size)
{
    void* block = operator new(size, std::nothrow);
    if (block) memset(block, 0, size);
    return block;
}

// The event's record, zero-filled and handed to `out` with its size.
template <class T>
T* newRecord(const EventContext& event, __EVENT_DATA& out)
{
    void* block = zeroBlock(sizeof(T));
    if (!block) {
        logAllocationFailure(event, sizeof(T));
        return nullptr;
    }
    out.pEventData = block;
    out.nDataLen = static_cast<int>(sizeof(T));
    return static_cast<T*>(block);
}

// A record of the size-first kind, its size set.
template <class T>
T* sizedRecord(const EventContext& event, __EVENT_DATA& out)
{
    T* r = newRecord<T>(event, out);
    if (r) r->dwSize = sizeof(T);
    return r;
}

// Gives the record back when a decoder refuses the event after allocating.
inline bool dropRecord(__EVENT_DATA& out)
{
    operator delete(out.pEventData);
    out.pEventData = nullptr;
    out.nDataLen = 0;
    return false;
}

// Readers over "Data": missing members read as 0 or the empty text.
using CheckedJson::Present;
inline int i32(const JValue& object, const char* name)
{
    return CheckedJson::IntOr(CheckedJson::Member(object, name));
}
inline unsigned int u32(const JValue& object, const char* name)
{
    return CheckedJson::UIntOr(CheckedJson::Member(object, name));
}
inline float f32(const JValue& object, const char* name)
{
    return CheckedJson::FloatOr(CheckedJson::Member(object, name));
}
template <size_t N>
void text(const JValue& object, const char* name, char (&field)[N])
{
    GetJsonString(CheckedJson::Member(object, name), field, static_cast<int>(N), true);
}
// The same, written only when the member is there.
template <size_t N>
void textIfPresent(const JValue& object, const char* name, char (&field)[N])
{
    if (Present(object, name)) text(object, name, field);
}
// A member's text, at most `keep` characters.
inline std::string word(const JValue& object, const char* name, size_t keep = std::string::npos)
{
    const JValue& value = CheckedJson::Member(object, name);
    std::string w = CheckedJson::StringOrBoolText(value);
    if (w.size() > keep) w.resize(keep);
    return w;
}

// The position of a member's text in `names` (an empty text matches
// nothing), or `miss`.
template <size_t N>
int lookUp(const char* const (&names)[N], const std::string& w, nametable::Case mode, int miss = 0)
{
    if (w.empty()) return miss;
    const int at = nametable::find(names, w, mode);
    return at < 0 ? miss : at;
}

// (text, value) rows for words that do not map to their positions.
struct WordValue {
    const char* word;
    int value;
};
// The value of a text in the rows, `miss` for another text or a value that
// is no text.
template <size_t N>
int wordValue(const JValue& value, const WordValue (&rows)[N], nametable::Case mode, int miss = 0)
{
    const char* w = CheckedJson::TextPtr(value);
    for (const WordValue& row : rows)
        if (mode == nametable::Case::Exact ? strcmp(w, row.word) == 0 : strcasecmp(w, row.word) == 0) return row.value;
    return miss;
}

// Up to `capacity` elements of an array as signed integers; the count kept.
template <class T>
int readArray(const JValue& value, T* out, int capacity)
{
    if (!value.isArray()) return 0;
    const int count = value.size() < static_cast<unsigned>(capacity) ? static_cast<int>(value.size()) : capacity;
    for (int i = 0; i < count; ++i) out[i] = static_cast<T>(CheckedJson::IntOr(value[static_cast<unsigned>(i)]));
    return count;
}

} // namespace eventstream
