// The typed request instances of the extended configuration's information,
// capability and subscription queries whose writers and readers live here:
// the object-creation records (work group, video and audio encode, audio
// input), the traffic radar version, the remote IVS device, and the
// external-sensor, point-of-sale and user-manager capabilities.
#pragma once

#include <cstdint>

#include "rpc/ReqRes.h"
#include "devicesdk/ConfigSdk.h"

// Object-creation records: no size member, copied whole.
struct WORKGROUP_INSTANCE {
    char szName[32];
};
struct VIDEOENCODECAPS_INSTANCE {
    int nChannel;
    int nGroup;
    int emStream; // 1 "Main" .. 6 "Talkback", anything else ""
};
struct AUDIOENCODECAPS_INSTANCE {
    int nChannel;
    int emStream;
};
struct AUDIOINCAPS_INSTANCE {
    int nChannel;
};
struct VideoStatSumResponse {
    uint32_t nSID;
    int nProc;
};

// The instances' traits: how "params" is written, how the reply is read.
#define STROVIN_EXTCONFIG_PARAMS(X)                \
    X(WORKGROUP_INSTANCE, 32, Ser)                 \
    X(VIDEOENCODECAPS_INSTANCE, 12, Ser)           \
    X(AUDIOENCODECAPS_INSTANCE, 8, Ser)            \
    X(AUDIOINCAPS_INSTANCE, 4, ChanSer)            \
    X(VideoStatSumResponse, 8, Ser)                \
    X(tagNET_IN_TRAFFICRADAR_VERSION, 8, None)     \
    X(tagNET_IN_IVS_REMOTE_DEV_INFO, 8, ChanSer)   \
    X(tagNET_IN_EXTERNALSENSOR_CAPS, 4, None)      \
    X(tagNET_IN_POS_GETCAPS, 4, Ser)               \
    X(tagNET_IN_USER_MNG_GETCAPS, 4, None)         \
    X(tagNET_IN_AUDIO_ENCODE_CAPS, 12, Chan)       \
    X(tagNET_IN_AUDIO_IN_CAPS, 8, Chan)            \
    X(tagNET_IN_FACEBOARD_CAPS, 4, None)
#define STROVIN_EXTCONFIG_REPLIES(X)               \
    X(tagNET_OUT_TRAFFICRADAR_VERSION, 36)         \
    X(tagNET_OUT_IVS_REMOTE_DEV_INFO, 328)         \
    X(tagNET_OUT_EXTERNALSENSOR_CAPS, 16)          \
    X(tagNET_OUT_POS_GETCAPS, 100)                 \
    X(tagNET_OUT_USER_MNG_GETCAPS, 284)            \
    X(tagNET_OUT_FACEBOARD_CAPS, 56)

#define STROVIN_EXTCONFIG_PARAMS_TRAIT(In, size, inKind)                  \
    static_assert(sizeof(In) == (size), "the stamped size");              \
    template <>                                                           \
    struct reqres_params<In> {                                            \
        static constexpr ParamsKind kind = ParamsKind::inKind;            \
    };
#define STROVIN_EXTCONFIG_REPLY_SIZE(Out, size) static_assert(sizeof(Out) == (size), "the stamped size");
STROVIN_EXTCONFIG_PARAMS(STROVIN_EXTCONFIG_PARAMS_TRAIT)
STROVIN_EXTCONFIG_REPLIES(STROVIN_EXTCONFIG_REPLY_SIZE)
#undef STROVIN_EXTCONFIG_PARAMS_TRAIT
#undef STROVIN_EXTCONFIG_REPLY_SIZE

bool serialize(const WORKGROUP_INSTANCE& in, DuzADE::Json::Value& params);
bool serialize(const VIDEOENCODECAPS_INSTANCE& in, DuzADE::Json::Value& params);
bool serialize(const AUDIOENCODECAPS_INSTANCE& in, DuzADE::Json::Value& params);
bool serialize(const AUDIOINCAPS_INSTANCE& in, DuzADE::Json::Value& params);
bool serialize(const VideoStatSumResponse& in, DuzADE::Json::Value& params);
// "SID" only: the attach reply names the summary stream.
bool deserialize(const DuzADE::Json::Value& params, VideoStatSumResponse& out);
bool serialize(const tagNET_IN_IVS_REMOTE_DEV_INFO& in, DuzADE::Json::Value& params);
// "type" is always "All": the device lists every kind it can take.
bool serialize(const tagNET_IN_POS_GETCAPS& in, DuzADE::Json::Value& params);
// False when "version" is missing or not a text.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_TRAFFICRADAR_VERSION& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_IVS_REMOTE_DEV_INFO& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_EXTERNALSENSOR_CAPS& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POS_GETCAPS& out);
// Password rules ("PwdSpeci") only when the device sends them; fields the
// reply leaves out keep the caller's values.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_USER_MNG_GETCAPS& out);
// The unit fields are left as they were when the device names no units.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_FACEBOARD_CAPS& out);
