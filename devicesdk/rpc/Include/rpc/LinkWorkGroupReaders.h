// Requests and replies of a device's logical video channels, video links,
// local video outputs, storage work groups and wireless scan, as the
// information queries ask for them.
#pragma once

#include <cstdint>

#include "rpc/ReqRes.h"
#include "devicesdk/FieldPeripheralSdk.h"

static_assert(sizeof(tagNET_OUT_GET_VIDEOCHANNELSINFO) == 4 + 832 + 1032 + 512, "the documented blocks");

static_assert(sizeof(tagNET_WLAN_ACCESSPOINT_INFO) == 1064, "one access point");

template <>
struct reqres_params<tagNET_IN_GET_LINKCHANNELS> {
    static constexpr ParamsKind kind = ParamsKind::Chan;
};
template <>
struct reqres_params<tagNET_IN_GET_ALLLINKCHANNELS> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_GET_VIDEOOUTPUTCHANNELS> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_WORKGROUP_NAMES> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_WORKGROUP_INFO> {
    static constexpr ParamsKind kind = ParamsKind::None;
};

// "type": the channel kind's name (the empty text outside 0 to 2).
bool serialize(const tagNET_IN_GET_VIDEOCHANNELSINFO& in, DuzADE::Json::Value& params);
// The lists of "info"."Input" and "info"."Output", each cut to its room.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_VIDEOCHANNELSINFO& out);
// "SSID" when one is named, "Name": "eth2" always.
bool serialize(const tagNET_IN_WLAN_ACCESSPOINT& in, DuzADE::Json::Value& params);
// "wlanDevice": at most 64 access points.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WLAN_ACCESSPOINT& out);
// "linkList": at most 512 channel numbers.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_LINKCHANNELS& out);
// "linkList": at most 64 lists of at most 512 channel numbers.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_ALLLINKCHANNELS& out);
// "channelCountInfo"."MaxLocal".
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_VIDEOOUTPUTCHANNELS& out);
// "list": at most 64 names of at most 31 characters.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WORKGROUP_NAMES& out);
// "info": "State" by name, "TotalSpace", "FreeSpace".
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WORKGROUP_INFO& out);
