// The caller's records of drone missions and parameters. The in and out
// structures begin with their size, by which callers copy between versions.
#pragma once

#include <cstdint>

#include "mavlink/UAVCommandTypes.h"
#include "devicesdk/PointStateRecordsSdk.h"

// One mission item: the command it runs with its parameters.
struct tagNET_UAVMISSION_ITEM {
    int nCurrent;
    int nAutoContinue;
    int nSequence;
    tagENUM_UAVCMD_TYPE emCommand;
    tagNET_UAVCMD_PARAM_BUFFER stuParam;
};

struct tagNET_OUT_READ_UAVMISSION {
    uint32_t dwSize;
    int nMaxItem; // entries the caller's array holds
    tagNET_UAVMISSION_ITEM* pstuItems;
};

struct tagNET_IN_WRITE_UAVMISSION {
    uint32_t dwSize;
    int nItemCount;
    tagNET_UAVMISSION_ITEM* pstuItems;
};

// A MISSION_ITEM payload decoded, every field widened to 32 bits.
struct tagUAVMissionItem {
    float fParam[4];
    float fX;
    float fY;
    float fZ;
    int nSeq;
    int nCommand;
    int nTargetSystem;
    int nTargetComponent;
    int nFrame;
    int nCurrent;
    int nAutoContinue;
};

// The index of a parameter name ("RTL_ALT" is 17); -1 for a name outside the table.
typedef int tagENUM_UAVPARAM_TYPE;

struct tagNET_UAVPARAM_VALUE {
    tagENUM_UAVPARAM_TYPE emParamType;
    float fValue;
    char byReserved[32];
};

struct tagNET_IN_GET_UAVPARAM {
    uint32_t dwSize;
    int nTargetSystem;
    int nTargetComponent;
    tagENUM_UAVPARAM_TYPE* pemParamTypeList;
    int nParamCount;
};

struct tagNET_OUT_GET_UAVPARAM {
    uint32_t dwSize;
    tagNET_UAVPARAM_VALUE* pstValueList; // room for as many as were requested
    int nValueCount;
};

struct tagNET_IN_SET_UAVPARAM {
    uint32_t dwSize;
    int nTargetSystem;
    int nTargetComponent;
    tagNET_UAVPARAM_VALUE* pstValueList;
    int nValueCount;
};
