// A device's hardware status, the users logged in to it, the people-counting
// summary of a rule (parse only), and the network collection servers and
// alarm-slot bindings (both ways). All in the fixed form.
#pragma once

#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"
#include "rpc/JsonTime.h"

struct tagCFG_DEVSTATUS_INFO {
    int nPowerNum;
    unsigned char byPowerStatus[8];
    int nCPUNum;
    int nCPUTemperature[8];
    int nFanNum;
    int nFanSpeed[8];
};

struct tagCFG_ACTIVEUSER_INFO {
    int dwSize;
    int nUserID;
    char szUser[64];
    char szGroup[64];
    int nGroupLevel;
    char szClientType[64];
    char szClientAddress[256];
    tagCFG_NET_TIME stuLoginTime;
};

struct tagCFG_ACTIVEALLUSER_INFO {
    int dwSize;
    int nCount;
    tagCFG_ACTIVEUSER_INFO stuUsers[64];
};

struct tagCFG_VIDEOSTAT_SUBTOTAL {
    int nTotal;
    int nToday;
    int nThisMonth;
    int nThisYear;
    int nMaxDaily;
};

struct tagCFG_VIDEOSTAT_INSIDE {
    int nTotal;
    int nToday;
    int nThisMonth;
    int nThisYear;
};

struct tagCFG_CFG_VIDEOSATA_SUMMARY_INFO {
    int dwSize;
    int nChannel;
    char szRuleName[128];
    tagCFG_NET_TIME_EX stuTime;
    tagCFG_VIDEOSTAT_SUBTOTAL stuEnteredSubtotal;
    tagCFG_VIDEOSTAT_SUBTOTAL stuExitedSubtotal;
    tagCFG_VIDEOSTAT_INSIDE stuAvgInside;
    tagCFG_VIDEOSTAT_INSIDE stuMaxInside;
};

struct tagCFG_NETCOLLECTION_INFO {
    char szIP[256];
    int nPort;
};

// emType: 0 none, 1 "Comm", 2 "NetCollection".
struct tagCFG_ALARMSLOTBOND_INFO {
    int emType;
    int nChannel;
};

// The summary members of a video-statistics object (never dwSize); false,
// nothing written, for a null value.
bool Inner_VideoStatSummaryInfo_Parse(const DuzADE::Json::Value& value, tagCFG_CFG_VIDEOSATA_SUMMARY_INFO& summary);

extern "C" {
CFGCODEC_API int Comm_DEVSTATUS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// The users lie at the stride of the caller's first user's dwSize; none of
// the caller's size fields is written.
CFGCODEC_API int Comm_ActiveUserAllInfo_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_VideoStatSummaryInfo_Parse(const char* json, void* out, unsigned int outSize,
                                                 unsigned int* retLen);
CFGCODEC_API int NetCollection_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int NetCollection_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmSlotBond_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmSlotBond_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
