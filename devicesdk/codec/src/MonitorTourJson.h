// One monitor tour of an event handler: { "Enable", "Split", "Channels" }.
// Both handlers' tour records share the field names but the split mode's
// and the channel list's capacity.
#pragma once

#include <algorithm>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"
#include "rpc/LegacyOperationTypes.h"
#include "CheckedJson.h"

namespace monitortour {

template <class Tour>
constexpr int capacity()
{
    return static_cast<int>(sizeof(Tour::nChannels) / sizeof(Tour::nChannels[0]));
}

// The split mode only through the split requests' names (kept as it was
// without them or for a name they do not know).
template <class Tour>
void parse(const DuzADE::Json::Value& entry, Tour& tour, int Tour::*split)
{
    tour.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
    const DuzADE::Json::Value& mode = CheckedJson::Member(entry, "Split");
    const SplitModeNames* names = RegisteredSplitModeNames();
    int number = 0;
    if (mode.isString() && names && names->ToMode(CheckedJson::TextOr(mode), number)) tour.*split = number;
    const DuzADE::Json::Value& channels = CheckedJson::Member(entry, "Channels");
    tour.nChannelCount = channels.isArray() ? std::min(static_cast<int>(channels.size()), capacity<Tour>()) : 0;
    for (int c = 0; c < tour.nChannelCount; ++c) tour.nChannels[c] = CfgAsInt(channels.subscript(c));
}

template <class Tour>
void pack(const Tour& tour, int Tour::*split, DuzADE::Json::Value& entry)
{
    entry["Enable"] = tour.bEnable != 0;
    const SplitModeNames* names = RegisteredSplitModeNames();
    std::string text;
    if (names && names->ToText(tour.*split, text) && !text.empty()) entry["Split"] = text;
    const int count = std::max(0, std::min(tour.nChannelCount, capacity<Tour>()));
    for (int c = 0; c < count; ++c) entry["Channels"].subscript(c) = tour.nChannels[c];
}

} // namespace monitortour
