// How one operate type's structure meets its configuration table in the
// generic JSON route: the shape of one channel's entry, the forms it is
// converted in, and the member mapping of one structure over one entry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"

enum class EntryShape {
    Object,   // one object per channel
    Sets,     // an array of configuration sets; the element's `emCfgType` picks one
    FirstSet, // an array of configuration sets, always the first
    Number,   // a bare integer per channel
};

struct JsonMapping {
    uint32_t type;
    EntryShape shape;
    bool allChannels; // also the all-channels form (-1), not only one channel
    size_t size;      // the structure's current layout
    // Fill a zeroed working structure from one entry (or one set).
    void (*decode)(const DuzADE::Json::Value& entry, void* working);
    // Lay a working structure over one entry; null: the type is only read.
    void (*encode)(DuzADE::Json::Value& entry, const void* working);
};

template <class T, void (*Decode)(const DuzADE::Json::Value&, T&), void (*Encode)(DuzADE::Json::Value&, const T&)>
constexpr JsonMapping makeJsonMapping(uint32_t type, EntryShape shape, bool allChannels)
{
    return {type, shape, allChannels, sizeof(T),
            [](const DuzADE::Json::Value& entry, void* working) { Decode(entry, *static_cast<T*>(working)); },
            [](DuzADE::Json::Value& entry, const void* working) { Encode(entry, *static_cast<const T*>(working)); }};
}

struct JsonMappingList {
    const JsonMapping* rows;
    size_t count;
};

// The channel title, audio and alarm-sound mappings.
JsonMappingList audioTitleMappings();

// Decodes the parsed table into the caller's elements (`set` false) or lays
// them over it. `elements` holds `count` structures `stride` bytes apart;
// with `channel` -1 and a table of channel entries, entry i goes with
// element i for i below `entries`; otherwise the table is one channel's
// entry and goes with element 0. A set index outside the sets reads as
// zeros and leaves the table as it is.
void convertJsonTable(const JsonMapping& mapping, DuzADE::Json::Value& table, int channel, unsigned int entries,
                      char* elements, uint32_t stride, unsigned int count, bool set);
