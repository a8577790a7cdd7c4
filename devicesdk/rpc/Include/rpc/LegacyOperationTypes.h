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
#include "devicesdk/LegacyOperationTypesSdk.h"

// Record control of one channel: action 0 starts, 1 stops; event 1 is an
// alarm recording.
struct tagNET_IN_REC_MNG_CTRL_ZLW418 {
    uint32_t dwSize;
    int nChannel;
    int emRecordEvent;
    int nAction;
};
struct tagNET_OUT_REC_MNG_CTRL_ZLW418 {
    uint32_t dwSize;
};

// A recording linked to an event: event type 1 is an alarm.
struct tagNET_IN_LINK_RECORD_CTRL {
    uint32_t dwSize;
    uint32_t nChannel;
    uint32_t nRecordLen;
    int emEventType;
};
struct tagNET_OUT_LINK_RECORD_CTRL {
    uint32_t dwSize;
};

struct tagNET_IN_GET_OPERATOR_NAME {
    char byReserved[1024];
};
struct tagNET_OUT_GET_OPERATOR_NAME {
    char szOperatorName[64];
    char byReserved[1024];
};

static_assert(sizeof(tagNET_IN_REST_WEB_PWD) == 260, "the reset input's layout");

struct tagNET_IN_GET_SELTCHECK_INFO {
    uint32_t dwSize;
};

struct tagNET_IN_HADT_STATUS {
    uint32_t dwSize;
};
struct tagNET_OUT_HADT_STATUS {
    uint32_t dwSize;
    int nLevelSignal1;
    int nLevelSignal2;
    int nLevelSignal3;
    int nLiftStatus;
};

struct tagNET_IN_GET_RINGFILELIST {
    uint32_t dwSize;
};
struct tagNET_OUT_GET_RINGFILELIST {
    uint32_t dwSize;
    int nRingFileNum;
    char szRingFile[64][64];
};

struct tagNET_TEMP_SOURCE_WINDOW {
    int nWindowId;
    int nUniqueChannel;
    char byReserved[128];
};
struct tagNET_IN_SET_TEMP_SOURCE {
    uint32_t dwSize;
    int nComposeChannel;
    int nWindowNum;
    tagNET_TEMP_SOURCE_WINDOW stuWindows[36];
};
struct tagNET_OUT_SET_TEMP_SOURCE {
    uint32_t dwSize;
};

struct tagNET_TEMP_SPLIT_WINDOW {
    int nChannel;
    int bAudio;
    QX_RECT_REGION stuPosition;
    char byReserved[128];
};
struct tagNET_IN_SET_TEMP_SPLIT {
    uint32_t dwSize;
    int nComposeChannel;
    int emSplitMode;
    int nWindowNum;
    tagNET_TEMP_SPLIT_WINDOW stuWindows[36];
};
struct tagNET_OUT_SET_TEMP_SPLIT {
    uint32_t dwSize;
};
struct tagNET_IN_GET_TEMP_SPLIT {
    uint32_t dwSize;
    int nComposeChannel;
};
struct tagNET_OUT_GET_TEMP_SPLIT {
    uint32_t dwSize;
    int emSplitMode;
    int nWindowNum;
    tagNET_TEMP_SPLIT_WINDOW stuWindows[36];
};

struct tagNET_PARKING_SPACE_LIGHT_PLAN_INFO {
    int emLightColor; // 1 red, 2 yellow, 3 green
    uint32_t emLightState; // 0..3; larger states are not sent
    int nKeepTime;
    char byReserved[128];
};
static_assert(sizeof(tagNET_PARKING_SPACE_LIGHT_PLAN_INFO) == 140, "a light-plan entry's layout");
struct tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN {
    uint32_t dwSize;
    int nPhysicalLane; // negative: not given
    char szCustomParkNo[32];
    int nLightPlanNum;
    tagNET_PARKING_SPACE_LIGHT_PLAN_INFO* pstuLightPlan;
};
struct tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN {
    uint32_t dwSize;
};

struct tagNET_IN_GET_MPT_STATUS {
    uint32_t dwSize;
    uint32_t nOffset;
    uint32_t nCount;
};
struct tagNET_MPT_SLOT_STATE {
    int nState;
    char szSN[32];
    char byReserved[256];
};
static_assert(sizeof(tagNET_MPT_SLOT_STATE) == 292, "a slot state's layout");
struct tagNET_OUT_GET_MPT_STATUS {
    uint32_t dwSize;
    int nTotal;
    int nCount;
    tagNET_MPT_SLOT_STATE stuStates[64];
};

struct tagNET_POLICE_ID_SLOT {
    int nSlot;
    int nPoliceIDNum;
    char szPoliceID[32][32];
    char byReserved[512];
};
static_assert(sizeof(tagNET_POLICE_ID_SLOT) == 1544, "a slot entry's layout");
struct tagNET_IN_WRITE_POLICE_ID {
    uint32_t dwSize;
    int nSlotNum;
    tagNET_POLICE_ID_SLOT stuSlots[64];
};
struct tagNET_OUT_WRITE_POLICE_ID {
    uint32_t dwSize;
    int nCount;
    int bResult[64];
};

struct tagNET_IN_MARK_MPT_RECORD_FILE {
    uint32_t dwSize;
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nMediaTypeNum;
    int emMediaType[64]; // 0 any, 1 pictures, 2 recordings
    int nCrimeType;
    int nCrimeTag;
    char szComment[256];
};
struct tagNET_OUT_MARK_MPT_RECORD_FILE {
    uint32_t dwSize;
};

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
