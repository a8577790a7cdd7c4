// A device's media capabilities as the capability and information queries
// ask for them: media-manager sensors, video mosaic, smart encoding and
// video-input stream conflicts.
#pragma once

#include <cstdint>

#include "rpc/ReqRes.h"

// Capability kind 0: sensor information.
struct tagNET_IN_MEDIAMANAGER_GETCAPS {
    uint32_t dwSize;
    int emCapsType;
};
struct tagNET_MEDIA_SENSOR_INFO {
    int emSensorType; // 0 "Normal", 1 "Lepton", 2 "Tau", 3 any other
    int nChannelNum;  // at most 512
    int nChannels[512];
    char reserved[512];
};
struct tagNET_OUT_MEDIAMANAGER_GETCAPS {
    uint32_t dwSize;
    int bSupport;
    int nSensorNum; // at most 16
    tagNET_MEDIA_SENSOR_INFO stuSensors[16];
    char reserved[1024];
};
static_assert(sizeof(tagNET_MEDIA_SENSOR_INFO) == 2568, "one sensor");

struct tagNET_IN_MEDIA_VIDEOMOSAIC_GETCAPS {
    uint32_t dwSize;
};
struct tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS {
    uint32_t dwSize;
    int nSupportNum; // at most 256
    int16_t nSupport[256];
    int nMosaicNum; // at most 8
    int8_t byMosaic[8];
    int nRectMaxWidth;
    int nRectMaxHeight;
    int nRectMinWidth;
    int nRectMinHeight;
};

struct tagNET_SMART_ENCODE_CONFIG {
    int nReserved; // not sent
    char szCompression[8];
    int nPolicy;
    int bEnable;
    int nWidth;
    int nHeight;
    float fFPS;
};
struct tagNET_IN_SMART_ENCODE_CAPS {
    uint32_t dwSize;
    int nChannel;
    int nConfigNum; // at most 4
    tagNET_SMART_ENCODE_CONFIG stuConfig[4];
};
struct tagNET_OUT_SMART_ENCODE_CAPS {
    uint32_t dwSize;
    int nCapsNum; // at most 4
    struct {
        int nReserved;
        int nValue;
    } stuCaps[4];
};
static_assert(sizeof(tagNET_SMART_ENCODE_CONFIG) == 32, "one smart-encode entry");

// The channel, group and stream make the encoder's object; "params" carries
// the channel.
struct tagNET_IN_VIDEO_ENCODE_CAPS {
    uint32_t dwSize;
    int nChannel;
    int nGroup;
    int emStream;
};
struct tagNET_OUT_VIDEO_ENCODE_CAPS {
    uint32_t dwSize;
    int nSvcTypeNum; // at most 32
    char szSvcTypes[32][32];
    int nGOPEncodeNum; // at most 32
    char szGOPEncodes[32][32];
    int nMaxSVCTLevel;
};

// The object of one channel's video input.
struct tagNET_VIDEOIN_CAPS_INSTANCE_INFO {
    uint32_t dwSize;
    int nChannel;
};
// The channel makes the object; kind 0 asks for the stream conflicts.
struct tagNET_IN_VIDEOIN_CAPS {
    uint32_t dwSize;
    int nChannel; // not sent
    int emCapsType;
};
struct tagNET_OUT_VIDEOIN_CAPS {
    uint32_t dwSize;
    int bConflict;
    int nConflictNum; // at most 128
    struct {
        int emFirst; // stream or function, by its conflict name
        int emSecond;
        char reserved[64];
    } stuConflict[128];
};

template <>
struct reqres_params<tagNET_IN_VIDEO_ENCODE_CAPS> {
    static constexpr ParamsKind kind = ParamsKind::Chan;
};
template <>
struct reqres_params<tagNET_VIDEOIN_CAPS_INSTANCE_INFO> {
    static constexpr ParamsKind kind = ParamsKind::Chan;
};

// "name": ["SensorInfo"] for kind 0, [""] otherwise.
bool serialize(const tagNET_IN_MEDIAMANAGER_GETCAPS& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_MEDIAMANAGER_GETCAPS& out);
// "name": ["VideoMosaic"].
bool serialize(const tagNET_IN_MEDIA_VIDEOMOSAIC_GETCAPS& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS& out);
// "caps": the SVC and GOP encode names (at most 32 each), "MaxSVCTLevel".
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_VIDEO_ENCODE_CAPS& out);
// "channel" and up to 4 "config" entries (none: "config" stays null).
bool serialize(const tagNET_IN_SMART_ENCODE_CAPS& in, DuzADE::Json::Value& params);
// False without "caps".
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SMART_ENCODE_CAPS& out);
// "name": "VideoInConflict" for kind 0, nothing otherwise.
bool serialize(const tagNET_IN_VIDEOIN_CAPS& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_VIDEOIN_CAPS& out);
