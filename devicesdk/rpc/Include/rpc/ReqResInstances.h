// The typed request instances of the control and find tables: their
// structures as callers hand them in, and the parameter writers and reply
// readers that belong to them. Which writer and reader an instance uses is
// one row of the table below; `CReqRes` follows it.
#pragma once

#include <cstdint>

#include "rpc/DoorIntercomSerializers.h"
#include "rpc/PosExchangeSerializers.h"
#include "rpc/PosSerializers.h"
#include "rpc/ReqRes.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/DeviceControlSdk.h"
#include "devicesdk/RadiometrySdk.h"

// The instances: input and output with their sizes, how "params" is written
// and how the reply is read. ("own" writers and readers are the serialize and
// deserialize overloads of this header; "chan" writes the input's channel.)
#define STROVIN_REQRES_INSTANCES(X)                                                                  \
    X(tagNET_IN_RADIOMETRY_FETCH, 8, Ser, tagNET_OUT_RADIOMETRY_FETCH, 8, Des)                       \
    X(tagNET_IN_AUDIO_REC_MNG_NAME, 12, ChanSer, tagNET_OUT_AUDIO_REC_MNG_NAME, 264, Des)            \
    X(tagNET_IN_SNAP_MNG_SHOT, 12, Ser, tagNET_OUT_SNAP_MNG_SHOT, 4, None)                           \
    X(tagNET_IN_LOG_MNG_CTRL, 4, None, tagNET_OUT_LOG_MNG_CTRL, 4, None)                             \
    X(tagNET_IN_POS_REMOVE, 8, Ser, tagNET_OUT_POS_REMOVE, 8, Des)                                   \
    X(tagNET_IN_POS_REMOVE_MULTI, 72, Ser, tagNET_OUT_POS_REMOVE_MULTI, 76, Des)                     \
    X(tagNET_IN_SOUND_ALARM, 4, None, tagNET_OUT_SOUND_ALARM, 4, None)                               \
    X(tagNET_IN_SET_IC_SENDER, 8, Ser, tagNET_OUT_SET_IC_SENDER, 4, None)                            \
    X(tagNET_IN_TEST_MAIL, 4, None, tagNET_OUT_TEST_MAIL, 4, None)                                   \
    X(tagNET_IN_WIDE_VIEW_GENERATE_START, 8, None, tagNET_OUT_WIDE_VIEW_GENERATE_START, 4, None)     \
    X(tagNET_IN_WIDE_VIEW_GENERATE_STOP, 8, None, tagNET_OUT_WIDE_VIEW_GENERATE_STOP, 4, None)       \
    X(tagNET_IN_WIDE_VIEW_PROGRESS, 8, None, tagNET_OUT_WIDE_VIEW_PROGRESS, 8, Des)                  \
    X(tagNET_IN_WIDE_VIEW_IMAGE, 8, None, tagNET_OUT_WIDE_VIEW_IMAGE, 264, Des)                      \
    X(tagNET_IN_WIDE_VIEW_WV, 2828, Ser, tagNET_OUT_WIDE_VIEW_WV, 1028, Des)                         \
    X(tagNET_IN_WIDE_VIEW_PTZ, 1036, Ser, tagNET_OUT_WIDE_VIEW_PTZ, 2820, Des)                       \
    X(tagNET_IN_NET_IN_RECORD_FLUSH_INFO, 12, ChanSer, tagNET_OUT_RECORD_FLUSH_INFO, 4, None)         \
    X(tagNET_IN_POS_ADD, 43628, Ser, tagNET_OUT_POS_ADD, 12, Des)                                    \
    X(tagNET_IN_POSEXCHANGE_STARTFIND, 228, Ser, tagNET_OUT_POSEXCHANGE_STARTFIND, 12, Des)          \
    X(tagNET_IN_POSEXCHANGE_DOFIND, 16, Ser, tagNET_OUT_POSEXCHANGE_DOFIND, 100360, Des)             \
    X(tagNET_IN_POSEXCHANGE_STOPFIND, 8, Ser, tagNET_OUT_POSEXCHANGE_STOPFIND, 4, None)              \
    X(tagNET_IN_PATROL_STATUS_INFO, 8, Ser, tagNET_OUT_PATROL_STATUS_INFO, 4, None)

#define STROVIN_REQRES_TRAITS(In, inSize, inKind, Out, outSize, outKind)                    \
    static_assert(sizeof(In) == (inSize) && sizeof(Out) == (outSize), "the stamped size"); \
    template <>                                                                              \
    struct reqres_params<In> {                                                               \
        static constexpr ParamsKind kind = ParamsKind::inKind;                               \
    };                                                                                       \
    template <>                                                                              \
    struct reqres_reply<Out> {                                                               \
        static constexpr ReplyKind kind = ReplyKind::outKind;                                \
    };
STROVIN_REQRES_INSTANCES(STROVIN_REQRES_TRAITS)
#undef STROVIN_REQRES_TRAITS

bool serialize(const tagNET_IN_RADIOMETRY_FETCH& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_RADIOMETRY_FETCH& out);
bool serialize(const tagNET_IN_AUDIO_REC_MNG_NAME& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_AUDIO_REC_MNG_NAME& out);
bool serialize(const tagNET_IN_SNAP_MNG_SHOT& in, DuzADE::Json::Value& params);
// "posID" only when present: a reply without it keeps the caller's value.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POS_ADD& out);
bool serialize(const tagNET_IN_POS_REMOVE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POS_REMOVE& out);
bool serialize(const tagNET_IN_POS_REMOVE_MULTI& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POS_REMOVE_MULTI& out);
bool serialize(const tagNET_IN_SET_IC_SENDER& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WIDE_VIEW_PROGRESS& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WIDE_VIEW_IMAGE& out);
bool serialize(const tagNET_IN_WIDE_VIEW_WV& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WIDE_VIEW_WV& out);
bool serialize(const tagNET_IN_WIDE_VIEW_PTZ& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WIDE_VIEW_PTZ& out);
bool serialize(const tagNET_IN_NET_IN_RECORD_FLUSH_INFO& in, DuzADE::Json::Value& params);
