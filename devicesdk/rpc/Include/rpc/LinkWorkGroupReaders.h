// Replies of a device's video links, its local video outputs and its
// storage work groups, as the information queries ask for them.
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
