// The requests of a thermal camera's "RadiometryManager" object: its
// capabilities, the temperature of a point or a meter region, the OSD mark,
// and the search of stored temperatures; the request template writes and
// reads their "params" through the overloads below.
#pragma once

#include <cstdint>

#include "rpc/JsonShapes.h"
#include "rpc/JsonTime.h"
#include "rpc/JsonValueTables.h"
#include "rpc/ReqRes.h"
#include "devicesdk/RadiometrySdk.h"

static_assert(sizeof(tagNET_IN_RADIOMETRY_SETOSDMARK) == 340, "the OSD mark input");
static_assert(sizeof(tagNET_RADIOMETRY_QUERY) == 120, "one found record");
static_assert(sizeof(tagNET_OUT_RADIOMETRY_DOFIND) == 14472, "the search page");

#define STROVIN_RADIOMETRY_INSTANCES(X)                                                        \
    X(tagNET_IN_RADIOMETRY_GETCAPS, ChanSer, tagNET_OUT_RADIOMETRY_GETCAPS, Des)               \
    X(tagNET_IN_RADIOMETRY_GETPOINTTEMPER, ChanSer, tagNET_OUT_RADIOMETRY_GETPOINTTEMPER, Des) \
    X(tagNET_IN_RADIOMETRY_GETTEMPER, Ser, tagNET_OUT_RADIOMETRY_GETTEMPER, Des)               \
    X(tagNET_IN_RADIOMETRY_SETOSDMARK, Ser, tagNET_OUT_RADIOMETRY_SETOSDMARK, None)            \
    X(tagNET_IN_RADIOMETRY_STARTFIND, Ser, tagNET_OUT_RADIOMETRY_STARTFIND, Des)               \
    X(tagNET_IN_RADIOMETRY_DOFIND, Ser, tagNET_OUT_RADIOMETRY_DOFIND, Des)                     \
    X(tagNET_IN_RADIOMETRY_STOPFIND, Ser, tagNET_OUT_RADIOMETRY_STOPFIND, None)

#define STROVIN_THERMAL_TRAITS(In, inKind, Out, outKind)       \
    template <>                                                \
    struct reqres_params<In> {                                 \
        static constexpr ParamsKind kind = ParamsKind::inKind; \
    };                                                         \
    template <>                                                \
    struct reqres_reply<Out> {                                 \
        static constexpr ReplyKind kind = ReplyKind::outKind;  \
    };
STROVIN_RADIOMETRY_INSTANCES(STROVIN_THERMAL_TRAITS)

bool serialize(const tagNET_IN_RADIOMETRY_GETCAPS& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_RADIOMETRY_GETCAPS& out);
bool serialize(const tagNET_IN_RADIOMETRY_GETPOINTTEMPER& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_RADIOMETRY_GETPOINTTEMPER& out);
bool serialize(const tagNET_IN_RADIOMETRY_GETTEMPER& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_RADIOMETRY_GETTEMPER& out);
bool serialize(const tagNET_IN_RADIOMETRY_SETOSDMARK& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_RADIOMETRY_STARTFIND& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_RADIOMETRY_STARTFIND& out);
bool serialize(const tagNET_IN_RADIOMETRY_DOFIND& in, DuzADE::Json::Value& params);
// "found" as the device says; at most 32 results filled.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_RADIOMETRY_DOFIND& out);
bool serialize(const tagNET_IN_RADIOMETRY_STOPFIND& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& value, tagNET_RADIOMETRYINFO& out);
