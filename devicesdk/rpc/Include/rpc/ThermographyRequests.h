// The requests of a thermal camera's "ThermographyManager" object: the
// picture settings of a preset mode, the optimised region, the external
// system's versions, the shutter and the capabilities.
#pragma once

#include <cstdint>

#include "rpc/RadiometryRequests.h"
#include "devicesdk/RadiometrySdk.h"

const int kThermalValueUnset = static_cast<int>(0x80000000);

#define STROVIN_THERMOGRAPHY_INSTANCES(X)                                                          \
    X(tagNET_IN_THERMO_GET_PRESETINFO, ChanSer, tagNET_OUT_THERMO_GET_PRESETINFO, Des)             \
    X(tagNET_IN_THERMO_GET_OPTREGION, Chan, tagNET_OUT_THERMO_GET_OPTREGION, Des)                  \
    X(tagNET_IN_THERMO_GET_EXTSYSINFO, Chan, tagNET_OUT_THERMO_GET_EXTSYSINFO, Des)                \
    X(tagNET_IN_THERMO_EN_SHUTTER, ChanSer, tagNET_OUT_THERMO_EN_SHUTTER, None)                    \
    X(tagNET_IN_THERMO_GETCAPS, ChanSer, tagNET_OUT_THERMO_GETCAPS, Des)
STROVIN_THERMOGRAPHY_INSTANCES(STROVIN_THERMAL_TRAITS)

bool serialize(const tagNET_IN_THERMO_GET_PRESETINFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_THERMO_GET_PRESETINFO& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_THERMO_GET_OPTREGION& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_THERMO_GET_EXTSYSINFO& out);
bool serialize(const tagNET_IN_THERMO_EN_SHUTTER& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_THERMO_GETCAPS& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_THERMO_GETCAPS& out);
// Every member; an absent one reads as 0.
bool deserialize(const DuzADE::Json::Value& value, tagNET_THERMO_GRAPHY_INFO& out);
// Brightness and sharpness only when set.
bool serialize(const tagNET_THERMO_GRAPHY_INFO& info, DuzADE::Json::Value& value);
// Nothing for a null value.
bool deserialize(const DuzADE::Json::Value& value, tagNET_THERMO_GRAPHY_OPT_REGION& out);
bool serialize(const tagNET_THERMO_GRAPHY_OPT_REGION& region, DuzADE::Json::Value& value);
