// The caller structures of the one-request peripheral controls (laser and
// image stabilisation, door work mode, cabin LED sign, telephone line check,
// waypoint count, analysis result, alarm output, laser distance, atmosphere
// readings, device class). Each versioned one starts with `dwSize`, the size
// the caller built it with.
#pragma once

#include <cstdint>

#include "rpc/JsonShapes.h"
#include "rpc/ReqRes.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceLogSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/MeasurementSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/UavSdk.h"

// Gives each one-request control its conversion between the caller's structure and the JSON
// "params" of the request or reply. The overloads of serialize write inputs and those of
// deserialize fill outputs, and the record's type alone picks the overload at compile time. Inputs
// that have nothing to send get a reqres_params specialisation at the end instead of a writer. The
// size checks hold the structures to the layout that callers were built with.
const int kCabinLedSections = 8;

static_assert(sizeof(tagNET_IN_CTRL_CABINLED_SET_SCHEDULE) == 232, "schedule of eight sections");
static_assert(sizeof(tagNET_OUT_CTRL_CABINLED_GET_CONTENT) == 532, "content and its text");

static_assert(sizeof(tagNET_ANALYSE_RESULT_INFO) == 208, "analysis result");
// Capacity of the input's result array. The check below compares whole bytes with one element
// times 64, so changing either the array or this constant alone fails to compile.
const int kMaxAnalyseResults = 64;
static_assert(sizeof(tagNET_IN_SET_ANALYSERESULT_INFO::stuResult) ==
                  sizeof(tagNET_IN_SET_ANALYSERESULT_INFO::stuResult[0]) * kMaxAnalyseResults,
              "tagNET_IN_SET_ANALYSERESULT_INFO::stuResult holds kMaxAnalyseResults");

// The device class text of "magicBox.getDeviceClass" (no size member).
struct DEV_CLASS {
    // Room for 15 characters and the terminator.
    char szType[16];
};

// Exported entry types of the cabin LED control.
enum tagEM_CABIN_LED_CONTROL_TYPE {
    // Only this value is written out and the rest count up from it, ending at 7 for the character
    // encoding. A new entry belongs at the end, since one placed in between would renumber values
    // that callers already have compiled in.
    EM_CABIN_LED_CONTROL_TYPE_SYNC_TIME = 1,
    EM_CABIN_LED_CONTROL_TYPE_PLAY_CONTROL,
    EM_CABIN_LED_CONTROL_TYPE_MODIFY_CONTENT,
    EM_CABIN_LED_CONTROL_TYPE_GET_CONTENT,
    EM_CABIN_LED_CONTROL_TYPE_SET_SCHEDULE,
    EM_CABIN_LED_CONTROL_TYPE_GET_SCHEDULE,
    EM_CABIN_LED_CONTROL_TYPE_GET_CHAR_ENCODING,
};

// An input is taken by const reference and its members go into the caller's `params`, so a writer
// leaves the structure as it was.
bool serialize(const tagLASER_IN_INFO& in, DuzADE::Json::Value& params);
// Readers take the output by reference and fill the object they are given, so its storage belongs
// to the caller.
bool deserialize(const DuzADE::Json::Value& params, tagLaser_OUT_INFO& out);
bool serialize(const tagEIS_IN_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagEIS_OUT_INFO& out);
bool serialize(const tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_CTRL_CABINLED_PLAYCONTROL& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_CTRL_CABINLED_MODIFY_CONTENT& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_CTRL_CABINLED_SET_SCHEDULE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_CTRL_CABINLED_SET_SCHEDULE& out);
bool serialize(const tagNET_IN_CTRL_CABINLED_GET_SCHEDULE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_CTRL_CABINLED_GET_SCHEDULE& out);
bool serialize(const tagNET_IN_CTRL_CABINLED_GET_CONTENT& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_CTRL_CABINLED_GET_CONTENT& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_CTRL_CABINLED_GET_CHAR_ENCODING& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_PSTN_MANUALCHECK_STATE& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_UAVMISSION_COUNT& out);
bool serialize(const tagNET_IN_SET_ANALYSERESULT_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SET_ANALYSERESULT_INFO& out);
bool serialize(const tagNET_IN_SET_ALARMOUT& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SET_ALARMOUT& out);
bool serialize(const tagNET_IN_GET_LASER_DISTANCE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_LASER_DISTANCE& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_ATOMSPHDATA& out);
// DEV_CLASS has no dwSize, so this reader cannot learn from the record how large the caller's
// structure is; the layout has to stay fixed.
bool deserialize(const DuzADE::Json::Value& params, DEV_CLASS& out);

// Inputs whose requests carry "params": null.
template <>
struct reqres_params<tagNET_IN_CTRL_SYNC_CABINLED_TIME> {
    // The kind is a compile-time constant found through the input's type. A specialisation must be
    // declared before the first use that would instantiate the general template for that type, so
    // keep these in the header that code sending such inputs includes.
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_CTRL_CABINLED_GET_CHAR_ENCODING> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_PSTN_MANUALCHECK_STATE> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_UAVMISSION_COUNT> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_GET_ATOMSPHDATA> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
