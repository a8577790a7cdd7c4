// The legacy event handler: what an alarm configuration links its event to
// (recording, outputs, PTZ, snapshots, titles, tours, mail, access control,
// talk-back), converted to and from the "EventHandler" object. Members the
// device sent carry a one-byte presence flag so that only they are written
// back. The records are hundreds of KiB: keep them off the stack.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecExport.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "rpc/SplitModeNumber.h"

struct CFG_EVENT_HANDLER_MONITOR_TOUR {
    int bEnable;
    tagCFG_SPLITMODE emSplitType;
    int nChannels[256];
    int nChannelCount;
};

// Channel masks: channel c is bit c % 32 of word c / 32 (channels 0..511).
struct tagCFG_ALARM_MSG_HANDLE {
    uint8_t abRecordMask;
    uint8_t abRecordEnable;
    uint8_t abRecordLatch;
    uint8_t abAlarmOutMask;
    uint8_t abAlarmOutEn;
    uint8_t abAlarmOutLatch;
    uint8_t abExAlarmOutMask;
    uint8_t abExAlarmOutEn;
    uint8_t abPtzLinkEn;
    uint8_t abTourMask;
    uint8_t abTourEnable;
    uint8_t abSnapshot;
    uint8_t abSnapshotEn;
    uint8_t abSnapshotPeriod;
    uint8_t abSnapshotTimes;
    uint8_t abTipEnable;
    uint8_t abMailEnable;
    uint8_t abMessageEnable;
    uint8_t abBeepEnable;
    uint8_t abVoiceEnable;
    uint8_t abMatrixMask;
    uint8_t abMatrixEnable;
    uint8_t abEventLatch;
    uint8_t abLogEnable;
    uint8_t abDelay;
    uint8_t abVideoMessageEn;
    uint8_t abMMSEnable;
    uint8_t abMessageToNetEn;
    uint8_t abTourSplit;
    uint8_t abSnapshotTitleEn;
    uint8_t abChannelCount;
    uint8_t abAlarmOutCount;
    uint8_t abPtzLinkEx;
    uint8_t abSnapshotTitle;
    uint8_t abMailDetail;
    uint8_t abVideoTitleEn;
    uint8_t abVideoTitle;
    uint8_t abTour;
    uint8_t abDBKeys;
    uint8_t abJpegSummary;
    uint8_t abFlashEn;
    uint8_t abFlashLatch;
    int nChannelCount;
    int nAlarmOutCount;
    uint32_t dwRecordMask[16];
    int bRecordEnable;
    int nRecordLatch;
    uint32_t dwAlarmOutMask[16];
    int bAlarmOutEn;
    int nAlarmOutLatch;
    uint32_t dwExAlarmOutMask[16];
    int bExAlarmOutEn;
    uint32_t dwReserved[512];
    int bPtzLinkEn;
    uint32_t dwTourMask[16];
    int bTourEnable;
    uint32_t dwSnapshot[16];
    int bSnapshotEn;
    int nSnapshotPeriod;
    int nSnapshotTimes;
    int bTipEnable;
    int bMailEnable;
    int bMessageEnable;
    int bBeepEnable;
    int bVoiceEnable;
    uint32_t dwMatrixMask[16];
    int bMatrixEnable;
    int nEventLatch;
    int bLogEnable;
    int nDelayTime;
    int bVideoMessageEn;
    int bMMSEnable;
    int bMessageToNetEn;
    int nTourSplit; // 0 "Split1", 1 "Split8"
    int bSnapshotTitleEn;
    int nPtzLinkExNum;
    CFG_EVENT_HANDLER_PTZ_LINK stuPtzLinkEx[256];
    int nSnapTitleNum;
    CFG_EVENT_HANDLER_TITLE stuSnapshotTitle[256];
    int emAttachmentType; // 0 picture, 1 video
    int nMaxSize;
    int nMaxTimeLength;
    int bVideoTitleEn;
    int nVideoTitleNum;
    CFG_EVENT_HANDLER_TITLE stuVideoTitle[256];
    int nTourNum;
    CFG_EVENT_HANDLER_MONITOR_TOUR stuTour[256];
    int nDBKeysNum;
    char szDBKeys[64][64];
    char szJpegSummary[1024];
    int bFlashEnable;
    int nFlashLatch;
    uint8_t abAudioFileName;
    uint8_t abAlarmBellEn;
    uint8_t abAccessControlEn;
    uint8_t abAccessControl;
    char szAudioFileName[260];
    int bAlarmBellEn;
    int bAccessControlEn;
    int nAccessControlNum;
    int emAccessControlType[8]; // 0 none, 1 "Auto" .. 5 "CloseAlways"
    uint8_t abTalkback;
    CFG_TALKBACK_INFO stuTalkback;
    uint8_t abPSTNAlarmServer;
    CFG_PSTN_ALARM_SERVER stuPSTNAlarmServer;
    tagCFG_TIME_SCHEDULE stuTimeSection;
    uint8_t abAlarmBellLatch;
    int nAlarmBellLatch;
};

// The handler with a week table of its own, as the alarm records and the
// analysis rules carry it.
struct __CFG_UNION_EVENT_HANDLE {
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
};

// Reads into a handle the caller cleared (nothing is cleared here); 0 only
// for a null handle.
CFGCODEC_API int ParseF6StrtoEventHandle(const DuzADE::Json::Value& value, tagCFG_ALARM_MSG_HANDLE* handle);
CFGCODEC_API int BuildEventHandletoF6Str(const tagCFG_ALARM_MSG_HANDLE* handle, DuzADE::Json::Value& value);
// Clears the union, reads the week table and then the handler.
CFGCODEC_API int ParseEventHandler(const DuzADE::Json::Value& value, __CFG_UNION_EVENT_HANDLE* handle);
// The handler, then the week table over its first seven schedule rows.
CFGCODEC_API int PacketEventHandler(const __CFG_UNION_EVENT_HANDLE* handle, DuzADE::Json::Value& value);

template <>
bool JsonSize::parse<tagCFG_SIZE>(const DuzADE::Json::Value& value, tagCFG_SIZE& size);
template <>
bool JsonSize::pack<tagCFG_SIZE>(DuzADE::Json::Value& value, const tagCFG_SIZE& size);
