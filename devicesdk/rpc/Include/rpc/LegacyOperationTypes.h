// The callers' structures of the single JSON-RPC operations the legacy
// configuration module carries: record control, operator names, lift status,
// ring files, composite-channel layouts, parking lights, police terminals and
// the web password reset. Each starts with its size field except the two
// operator-name structures.
#pragma once

#include <cstdint>
#include <string>

#include "rpc/JsonShapes.h"
#include "rpc/JsonTime.h"
#include "devicesdk/CourseSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PoliceSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/TrafficSdk.h"

static_assert(sizeof(tagNET_IN_REST_WEB_PWD) == 260, "the reset input's layout");

static_assert(sizeof(tagNET_PARKING_SPACE_LIGHT_PLAN_INFO) == 140, "a light-plan entry's layout");

static_assert(sizeof(tagNET_MPT_SLOT_STATE) == 292, "a slot state's layout");

static_assert(sizeof(tagNET_POLICE_ID_SLOT) == 1544, "a slot entry's layout");

// Their parameter writers and reply readers (false: the request is not sent
// or the reply not taken).
bool serialize(const tagNET_IN_REC_MNG_CTRL_ZLW418& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_LINK_RECORD_CTRL& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_HADT_STATUS& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_RINGFILELIST& out);
bool serialize(const tagNET_IN_SET_TEMP_SOURCE& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_SET_TEMP_SPLIT& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_GET_TEMP_SPLIT& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_TEMP_SPLIT& out);
bool serialize(const tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_GET_MPT_STATUS& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_MPT_STATUS& out);
bool serialize(const tagNET_IN_WRITE_POLICE_ID& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WRITE_POLICE_ID& out);
bool serialize(const tagNET_IN_MARK_MPT_RECORD_FILE& in, DuzADE::Json::Value& params);
// "operator" into the name (at most 63 characters); always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_OPERATOR_NAME& out);

// The split-mode names belong to the split request family; until it
// registers its conversions, requests that carry a split mode are not built.
struct SplitModeNames {
    bool (*ToText)(int mode, std::string& text);
    bool (*ToMode)(const std::string& text, int& mode);
};
// The registered conversions, or null.
const SplitModeNames* RegisteredSplitModeNames();
void RegisterSplitModeNames(const SplitModeNames* names);

// The stream-type names ("Main", "Extra1", ...) of the same family, handed
// down the same way.
struct StreamTypeNames {
    bool (*ToText)(int type, std::string& text);
    bool (*ToType)(const char* text, int& type);
};
const StreamTypeNames* RegisteredStreamTypeNames();
void RegisterStreamTypeNames(const StreamTypeNames* names);
