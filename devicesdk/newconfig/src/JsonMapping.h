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
    List,     // an array per channel (of plans, for example), converted whole
    Whole,    // the whole table goes with the first element (matrices)
};

// How a get prepares the working structure before decoding into it.
enum class GetStart {
    Cleared,    // zeroed (the set's index echoed for the sets shapes)
    KeepIndex,  // zeroed, the caller's second field (its period) echoed
    FromCaller, // the caller's element: its array pointers and capacities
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
    GetStart getStart = GetStart::Cleared;
    // The whole shape: the table with the number of entries the device
    // returned (1 for one channel) instead of one entry.
    void (*decodeTable)(const DuzADE::Json::Value& table, unsigned int entries, void* working) = nullptr;
    void (*encodeTable)(DuzADE::Json::Value& table, unsigned int entries, const void* working) = nullptr;
    // A caller element the conversion cannot take (a null array pointer);
    // asked before any element is converted.
    bool (*refuses)(const void* working) = nullptr;
};

template <class T, void (*Decode)(const DuzADE::Json::Value&, T&), void (*Encode)(DuzADE::Json::Value&, const T&)>
constexpr JsonMapping makeJsonMapping(uint32_t type, EntryShape shape, bool allChannels,
                                      GetStart getStart = GetStart::Cleared)
{
    return {type, shape, allChannels, sizeof(T),
            [](const DuzADE::Json::Value& entry, void* working) { Decode(entry, *static_cast<T*>(working)); },
            [](DuzADE::Json::Value& entry, const void* working) { Encode(entry, *static_cast<const T*>(working)); },
            getStart};
}

// A type that is only read.
template <class T, void (*Decode)(const DuzADE::Json::Value&, T&)>
constexpr JsonMapping makeReadOnlyJsonMapping(uint32_t type, EntryShape shape, bool allChannels)
{
    return {type, shape, allChannels, sizeof(T),
            [](const DuzADE::Json::Value& entry, void* working) { Decode(entry, *static_cast<T*>(working)); },
            nullptr};
}

struct JsonMappingList {
    const JsonMapping* rows;
    size_t count;
};

// The channel title, audio and alarm-sound mappings.
JsonMappingList audioTitleMappings();
// The video-input mappings: mode, colour, image, exposure, backlight,
// lighting, defog, focus, white balance, day/night, sharpness, denoise.
JsonMappingList videoInMappings();
// Snapshot mode, vehicle, supplementary lighting, media, statistics plans,
// calibration, radar and intercom user.
JsonMappingList deviceMappings();
// The wireless access points.
JsonMappingList accessPointMappings();
// Every list above.
const JsonMappingList* allJsonMappings(size_t* count);

// Decodes the parsed table into the caller's elements (`set` false) or lays
// them over it. `elements` holds `count` structures `stride` bytes apart;
// with `channel` -1 and a table of channel entries, entry i goes with
// element i for i below `entries`; otherwise the table is one channel's
// entry and goes with element 0. A set index outside the sets reads as
// zeros and leaves the table as it is.
void convertJsonTable(const JsonMapping& mapping, DuzADE::Json::Value& table, int channel, unsigned int entries,
                      char* elements, uint32_t stride, unsigned int count, bool set);
