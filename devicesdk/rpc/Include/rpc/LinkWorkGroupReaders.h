// Requests and replies of a device's logical video channels, video links,
// local video outputs, storage work groups and wireless scan, as the
// information queries ask for them.
#pragma once

#include <cstdint>

#include "rpc/ReqRes.h"

struct tagNET_IN_GET_LINKCHANNELS {
    uint32_t dwSize;
    int nChannel;
};
struct tagNET_OUT_GET_LINKCHANNELS {
    uint32_t dwSize;
    int nChannelCount; // at most 512
    int nChannels[512];
};
struct tagNET_IN_GET_ALLLINKCHANNELS {
    uint32_t dwSize;
};
struct tagNET_OUT_GET_ALLLINKCHANNELS {
    uint32_t dwSize;
    int nListCount; // at most 64
    int nChannelCounts[64]; // each at most 512
    int nChannels[64][512];
};
struct tagNET_IN_GET_VIDEOOUTPUTCHANNELS {
    uint32_t dwSize;
};
struct tagNET_OUT_GET_VIDEOOUTPUTCHANNELS {
    uint32_t dwSize;
    int nMaxLocal;
};
struct tagNET_IN_WORKGROUP_NAMES {
    uint32_t dwSize;
};
struct tagNET_OUT_WORKGROUP_NAMES {
    uint32_t dwSize;
    int nCount; // at most 64
    char szNames[64][32];
};
// The group's name makes its object; the query itself sends nothing.
struct tagNET_IN_WORKGROUP_INFO {
    uint32_t dwSize;
    char szWorkGroup[32];
};
struct tagNET_OUT_WORKGROUP_INFO {
    uint32_t dwSize;
    int emState; // 0 not given, 1 "Normal", 2 "Ruined", 3 "Error"
    int nTotalSpace;
    int nFreeSpace;
};

// Channel kind: 0 "All", 1 "Input", 2 "Output".
struct tagNET_IN_GET_VIDEOCHANNELSINFO {
    uint32_t dwSize;
    int emType;
};
template <int N>
struct NET_CHANNEL_LIST {
    int nCount;
    int nChannels[N];
};
struct tagNET_OUT_GET_VIDEOCHANNELSINFO {
    uint32_t dwSize;
    struct {
        NET_CHANNEL_LIST<64> stuThermography;
        NET_CHANNEL_LIST<4> stuMultiPreview;
        NET_CHANNEL_LIST<4> stuPIP;
        NET_CHANNEL_LIST<4> stuCompressPlay;
        NET_CHANNEL_LIST<64> stuSD;
        char reserved[252];
    } stuInputChannels;
    struct {
        NET_CHANNEL_LIST<128> stuVGA;
        NET_CHANNEL_LIST<128> stuTV;
    } stuOutputChannels;
    char reserved[512];
};
static_assert(sizeof(tagNET_OUT_GET_VIDEOCHANNELSINFO) == 4 + 832 + 1032 + 512, "the documented blocks");

// The network name to look for (empty: every network).
struct tagNET_IN_WLAN_ACCESSPOINT {
    uint32_t dwSize;
    char szSSID[36];
};
struct tagNET_WLAN_ACCESSPOINT_INFO {
    char szSSID[36];
    int nStrength;
    int nAuthMode;
    int nEncrAlgr;
    char reserved[1016];
};
struct tagNET_OUT_WLAN_ACCESSPOINT {
    uint32_t dwSize;
    int nCount; // at most 64
    tagNET_WLAN_ACCESSPOINT_INFO stuInfo[64];
};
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
