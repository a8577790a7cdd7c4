// The caller structures of the one-request peripheral controls (laser and
// image stabilisation, door work mode, cabin LED sign, telephone line check,
// waypoint count, analysis result, alarm output, laser distance, atmosphere
// readings, device class). Each versioned one starts with `dwSize`, the size
// the caller built it with.
#pragma once

#include <cstdint>

#include "rpc/JsonShapes.h"
#include "rpc/ReqRes.h"
#include "devicesdk/TypedControlTypesSdk.h"

struct tagLASER_IN_INFO {
    uint32_t dwSize;
    uint32_t nChannel;
};
struct tagLaser_OUT_INFO {
    uint32_t dwSize;
};
struct tagEIS_IN_INFO {
    uint32_t dwSize;
    uint32_t nChannel;
};
struct tagEIS_OUT_INFO {
    uint32_t dwSize;
};

// 1 "Normal", 2 "ShutLock", 3 "Unused", 4 "OpenDoorContinue".
struct tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE {
    uint32_t dwSize;
    int emMode;
};
struct tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE {
    uint32_t dwSize;
};

const int kCabinLedSections = 8;

static_assert(sizeof(tagNET_IN_CTRL_CABINLED_SET_SCHEDULE) == 232, "schedule of eight sections");
static_assert(sizeof(tagNET_OUT_CTRL_CABINLED_GET_CONTENT) == 532, "content and its text");

struct tagNET_IN_PSTN_MANUALCHECK_STATE {
    uint32_t dwSize;
};
struct tagNET_OUT_PSTN_MANUALCHECK_STATE {
    uint32_t dwSize;
    int emState;
};

struct tagNET_IN_UAVMISSION_COUNT {
    uint32_t dwSize;
};
struct tagNET_OUT_UAVMISSION_COUNT {
    uint32_t dwSize;
    int nCount;
};

// One plate the analysis server found; the tail bytes are not sent.
struct tagNET_ANALYSE_RESULT_INFO {
    char szPlateNumber[64];
    tagNET_RECT stuBoundingBox;
    char byReserved[128];
};
static_assert(sizeof(tagNET_ANALYSE_RESULT_INFO) == 208, "analysis result");
const int kMaxAnalyseResults = 64;
struct tagNET_IN_SET_ANALYSERESULT_INFO {
    uint32_t dwSize;
    int nChannel;
    int nResultCount;
    tagNET_ANALYSE_RESULT_INFO stuResult[kMaxAnalyseResults];
    uint32_t nFrameSequence;
};
struct tagNET_OUT_SET_ANALYSERESULT_INFO {
    uint32_t dwSize;
};

struct tagNET_IN_SET_ALARMOUT {
    uint32_t dwSize;
    int nChannel;
    int nTime;
    int nLevel;
};
struct tagNET_OUT_SET_ALARMOUT {
    uint32_t dwSize;
};

struct tagNET_IN_GET_LASER_DISTANCE {
    uint32_t dwSize;
    uint32_t nChannel;
};
struct tagNET_OUT_GET_LASER_DISTANCE {
    uint32_t dwSize;
    uint32_t nDistance;
};

struct tagNET_IN_GET_ATOMSPHDATA {
    uint32_t dwSize;
};
struct tagNET_OUT_GET_ATOMSPHDATA {
    uint32_t dwSize;
    float fWindSpeed;
    float fWindDirection;
    float fHumidity;
    float fTemperature;
    float fAirPressure;
    float fSunshine;
};

// The device class text of "magicBox.getDeviceClass" (no size member).
struct DEV_CLASS {
    char szType[16];
};

// Exported entry types of the cabin LED control.
enum tagEM_CABIN_LED_CONTROL_TYPE {
    EM_CABIN_LED_CONTROL_TYPE_SYNC_TIME = 1,
    EM_CABIN_LED_CONTROL_TYPE_PLAY_CONTROL,
    EM_CABIN_LED_CONTROL_TYPE_MODIFY_CONTENT,
    EM_CABIN_LED_CONTROL_TYPE_GET_CONTENT,
    EM_CABIN_LED_CONTROL_TYPE_SET_SCHEDULE,
    EM_CABIN_LED_CONTROL_TYPE_GET_SCHEDULE,
    EM_CABIN_LED_CONTROL_TYPE_GET_CHAR_ENCODING,
};

bool serialize(const tagLASER_IN_INFO& in, DuzADE::Json::Value& params);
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
bool deserialize(const DuzADE::Json::Value& params, DEV_CLASS& out);

// Inputs whose requests carry "params": null.
template <>
struct reqres_params<tagNET_IN_CTRL_SYNC_CABINLED_TIME> {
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
