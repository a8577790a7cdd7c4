// A vehicle terminal's self-check report: what its mission centre pushes to
// a subscriber and what the device-information query answers. The reader of
// the report belongs to the mission-centre requests, above the configuration
// module that asks for it: the SDK registers that reader here when it starts,
// and the query answers "not supported" until then.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

struct tagNET_PARTITION_STATE {
    uint32_t dwSize;
    int emState; // 0 "OK", 1 "ERR"
    double dbTotal;
    double dbRemain;
};
struct tagNET_HDD_STATE {
    uint32_t dwSize;
    int emState;
    double dbCapacity;
    tagNET_PARTITION_STATE stuPartitions[32];
    int nPartitionNum;
};
struct tagNET_CHANNEL_STATE {
    uint32_t dwSize;
    uint8_t byRecState;
    uint8_t byVideoInState;
    uint8_t byReserved[2];
};

struct __NET_SELFCHECK_INFO {
    uint32_t dwSize;
    int nAlarmIn;
    int nAlarmOut;
    NET_TIME stuTime;
    char szCarNo[32];
    char szICCID[16];
    uint8_t byOrientation;
    uint8_t byACCState;
    uint8_t byConstantElec;
    uint8_t byAntenna;
    uint8_t byReportStation;
    uint8_t byControlScreen;
    uint8_t byPOS;
    uint8_t byCoinMachine;
    int bTimerSnap;
    int bElectronEnclosure;
    int bTeleUpgrade;
    tagNET_HDD_STATE stuHDDStates[256];
    int nHDDNum;
    tagNET_CHANNEL_STATE* pstuChannelStates;
    int nChannelNum;
    int nMaxChannelNum; // capacity of a caller's array at pstuChannelStates
    int emConnState;
    int emHomeState;
    char szICCIDEx[256];
    uint8_t by3GState;
    uint8_t byWifiState;
    uint8_t byGpsState;
    uint8_t byBlackBoxState;
    int nCpuUsage;
    int nTemperature;
};

// Fills a report from the device's "info" object; false when it cannot.
using SelfCheckReader = bool (*)(const DuzADE::Json::Value& info, __NET_SELFCHECK_INFO* report);
// The registered reader, or null while none is.
SelfCheckReader RegisteredSelfCheckReader();
void RegisterSelfCheckReader(SelfCheckReader reader);

// The reply's "info" through the registered reader; false without one.
bool deserialize(const DuzADE::Json::Value& params, __NET_SELFCHECK_INFO& out);
