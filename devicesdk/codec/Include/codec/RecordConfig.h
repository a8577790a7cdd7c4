// Recording configurations: a channel's recording plan ("Record"), the
// recorder's video-input devices and device recordings (read only), the case
// information evidence recordings carry ("Judicature"), holiday schedules
// and the recording capabilities. All in the fixed form: one structure or a
// plain array of them.
#pragma once

#include <cstdint>

#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"

// The recording plan is the exported interface's own record.
#include "devicesdk/ConfigRecordsSdk.h"

struct tagCFG_VIDEOINDEV_INFO {
    char szName[128];
    char szID[128];
    char szType[128];
    int nTotalChan;
    int nTotalAlarmChan;
    char szIP[256];
    unsigned char byStatus;
};

struct tagCFG_VIDEOINDEV_GROUP {
    int nCount;
    tagCFG_VIDEOINDEV_INFO stuVideoInDev[256];
};

struct tagCFG_DEVRECORD_INFO {
    char szDevName[128];
    char szDevIP[256];
    char szChanID[128];
    char szChanName[128];
    char szStoragePosition[128];
    unsigned char byStatus;
};

struct tagCFG_DEVRECORD_GROUP {
    int nCount;
    tagCFG_DEVRECORD_INFO stuDevRecord[256];
};

struct tagCFG_JUDICATURE_CUSTOMCASE {
    char szCaseTitle[128];
    char szCaseContent[256];
    int bCaseNoOsdEn;
};

struct tagCFG_JUDICATURE_INFO {
    char szDiskPassword[64];
    char szCaseNo[256];
    int bCaseNoOsdEn;
    char szCaseTitle[256];
    int bCaseTitleOsdEn;
    char szOfficer[256];
    int bOfficerOsdEn;
    char szLocation[256];
    int bLocationOsdEn;
    char szRelatedMan[256];
    int bRelatedManOsdEn;
    char szDiskNo[256];
    int bDiskNoOsdEn;
    int bCustomCase;
    int nCustomCase;
    tagCFG_JUDICATURE_CUSTOMCASE stuCustomCases[16];
    int bDataCheckOsdEn;
    int bAttachFileEn;
    char szPassword[64];
    int nPasswordLen;
    tagCFG_NET_TIME stuStartTime;
    int nPeriod;
};

struct tagCFG_HOLIDAY_SCHEDULE {
    int bEnable;
    int nChannel; // counted from 0
    uint32_t dwMonthSchedule[12];
    tagCFG_TIME_SECTION stuTimeSection[6];
};

struct tagCFG_CAP_RECORD_INFO {
    int bSupportHoliday;
    int bSupportExtraRecordMode;
    uint32_t dwMaxPreRecordTime;
    uint32_t dwMaxRemoteBitrate;
    uint32_t dwMaxRemoteRawBitrate;
    uint32_t dwMaxStreams;
};

extern "C" {
// A non-negative "channel" fills one plan with that channel number; a
// negative one reads an array table into as many plans as the buffer holds.
CFGCODEC_API int Record_Common_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// One plan packs to an object, more to an array; below one plan, "null".
CFGCODEC_API int Record_Common_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_VideoInDev_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_DevRecordGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Record_Judicature_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Record_Judicature_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Holiday_Schedule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Holiday_Schedule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// May fill the capabilities and still answer 0 when "result" refuses them.
CFGCODEC_API int Record_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
