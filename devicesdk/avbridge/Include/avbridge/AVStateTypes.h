// The library's records of the device states the bridge converts: talk
// formats, version, power supplies, alarm-host sub-systems, faults and
// defence areas, and a lock's version. Beyond the fields named here their
// bytes are the library's own.
#pragma once

#include <cstdint>

#include "avbridge/AVLibraryTypes.h"

namespace AV_DUZADE {

struct tagAV_TalkFormat {
    uint32_t dwSize; // 28
    int emCodingType;
    int nSampleRate;
    int nBitDepth;
    int nPacketPeriod;
    int nReserved[2];
};
struct tagAV_TalkFormatList {
    uint32_t dwSize; // 1800
    int nCount;
    tagAV_TalkFormat stuFormats[64];
};
static_assert(sizeof(tagAV_TalkFormat) == 28 && sizeof(tagAV_TalkFormatList) == 1800, "library talk formats");

struct tagAV_VersionInfo {
    uint32_t dwSize; // 420
    char szSerialNo[64];
    char szDevType[64];
    char szProtocolVersion[64];
    char szSoftwareVersion[64];
    char szHardwareVersion[64];
    char szSixthVersion[64];
    tagAV_Time stuBuildDate;
};
static_assert(sizeof(tagAV_VersionInfo) == 420, "library version record");

struct tagAV_PowerInfo {
    uint32_t dwSize; // 12
    int nValues[2];
};
struct tagAV_BatteryInfo {
    uint32_t dwSize; // 20
    unsigned char byData[16];
};
struct tagAV_PowerStatus {
    uint32_t dwSize; // 524
    int nPowerNum;
    tagAV_PowerInfo stuPowers[16];
    int nBatteryNum;
    tagAV_BatteryInfo stuBatteries[16];
};
static_assert(sizeof(tagAV_PowerStatus) == 524, "library power record");

struct tagAV_SubSystemState {
    uint32_t dwSize; // 40
    int nCount;
    int emStates[8];
};
static_assert(sizeof(tagAV_SubSystemState) == 40, "library sub-system states");

struct tagAV_FaultStateIn {
    uint32_t dwSize; // 8
    int nValue;
};
// The fault state: a first value and five lists, each a count and room for
// 4, then 256 values.
struct tagAV_FaultState {
    uint32_t dwSize; // 4140
    int nState;
    int nListNum1;
    int anList1[4];
    int nListNum2;
    int anList2[256];
    int nListNum3;
    int anList3[256];
    int nListNum4;
    int anList4[256];
    int nListNum5;
    int anList5[256];
};
static_assert(sizeof(tagAV_FaultState) == 4140, "library fault state");

// The channels asked for and the states answered share this shape.
struct tagAV_DefenceList {
    uint32_t dwSize; // 1032
    int nCount;
    int anValues[256];
};
static_assert(sizeof(tagAV_DefenceList) == 1032, "library defence list");

struct tagAV_LockVersionIn {
    uint32_t dwSize; // 8
    int nChannel;
};
struct tagAV_LockVersion {
    uint32_t dwSize; // 68
    char szVersion[32];
    unsigned char byDetail[16];
    int anValues[2];
    int nReserved[2];
};
static_assert(sizeof(tagAV_LockVersion) == 68, "library lock version");

} // namespace AV_DUZADE
