// A device's media capabilities as the capability and information queries
// ask for them: media-manager sensors, video mosaic, smart encoding and
// video-input stream conflicts.
#pragma once

#include <cstdint>

#include "rpc/ReqRes.h"
#include "devicesdk/DeviceSdk.h"

static_assert(sizeof(tagNET_MEDIA_SENSOR_INFO) == 2568, "one sensor");

static_assert(sizeof(tagNET_SMART_ENCODE_CONFIG) == 32, "one smart-encode entry");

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
