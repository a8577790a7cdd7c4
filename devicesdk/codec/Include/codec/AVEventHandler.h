// The size-versioned event handler: the same "EventHandler" object as the
// legacy one, with one flag per channel and a size field at the head of the
// handler and of every nested record, so callers built against another
// layout exchange it field by field. Over half a MiB: keep it off the stack.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AlarmEventHandler.h"
#include "codec/ParamConvert.h"
#include "devicesdk/AVEventHandlerSdk.h"

struct tagAV_CFG_TourLink {
    int nStructSize;
    int bEnable;
    tagCFG_SPLITMODE emSplitMode;
    int nChannels[1024];
    int nChannelCount;
};

struct tagAV_CFG_EventHandler {
    int nStructSize;
    AV_CFG_TimeSection stuTimeSect[7][6];
    int bRecordEnable;
    int bRecordChannels[1024];
    int abRecordLatch;
    int nRecordLatch;
    int bAlarmOutEnable;
    int bAlarmOutChannels[1024];
    int abAlarmOutLatch;
    int nAlarmOutLatch;
    int bExAlarmOutEnable;
    int bExAlarmOutChannels[1024];
    int bPtzLinkEnable;
    int nPtzLinkNum;
    tagAV_CFG_PtzLink stuPtzLink[1024];
    int bSnapshotEnable;
    int bSnapshotChannels[1024];
    int abSnapshotPeriod;
    int nSnapshotPeriod;
    int nSnapshotReserved[2];
    int bSnapshotTitleEnable;
    int nSnapTitleNum;
    tagAV_CFG_EventTitle stuSnapTitles[32];
    int bTipEnable;
    int bMailEnable;
    int bMessageEnable;
    int bBeepEnable;
    int bVoiceEnable;
    int abDejitter;
    int nDejitter;
    int bLogEnable;
    int abDelay;
    int nDelay;
    int bVideoTitleEnable;
    int nVideoTitleNum;
    tagAV_CFG_EventTitle stuVideoTitles[32];
    int bMMSEnable;
    int nTourNum;
    tagAV_CFG_TourLink stuTour[128];
    int nDBKeysNum;
    char szDBKeys[64][32];
    int nDBReserved;
    char szJpegSummary[1024];
};

// Sets the size field of the handler and of every nested record, nothing
// else.
CFGCODEC_API void InitEventHandler(tagAV_CFG_EventHandler* handler);
// Clears and initialises the handler, then reads the object; 0 only for a
// null handler.
CFGCODEC_API int ParseEventHandler(const DuzADE::Json::Value& value, tagAV_CFG_EventHandler* handler);
CFGCODEC_API int PacketEventHandler(const tagAV_CFG_EventHandler* handler, DuzADE::Json::Value& value);

extern const paramconvert::MemberTable kEventHandlerMembers;
void InterfaceParamConvert(const tagAV_CFG_EventHandler* src, tagAV_CFG_EventHandler* dst);
