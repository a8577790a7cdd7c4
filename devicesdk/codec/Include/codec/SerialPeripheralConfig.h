// Serial ports, split-screen and spot tours, CAN bus filters, zoom and focus
// sets of a video input, infrared remote-control boards and enclosure week
// schedules.
#pragma once

#include <string>

#include "codec/CodecExport.h"
#include "codec/CommAttr.h"
#include "codec/CfgStructures.h"

struct tagCFG_COMM_INFO {
    char szProtocolName[32];
    tagCFG_COMM_PROP stuCommAttr;
    int nAddress;
};

struct tagCFG_COMM_LIST {
    int nCommCount;
    tagCFG_COMM_INFO stuComms[16];
};

struct tagCFG_SPLIT_TOUR_VIEW {
    int nViewMode;
    uint32_t dwViewParam;
};

struct tagCFG_SPLIT_TOUR_ITEM {
    int bEnable;
    int nTourPeriod;
    int nQueueNum;
    tagCFG_SPLIT_TOUR_VIEW stuQueue[16];
};

struct tagCFG_SPLIT_TOUR_INFO {
    int nSupportSplitNum;
    unsigned char bySupportSplit[16];
    int nTourInfoNum;
    tagCFG_SPLIT_TOUR_ITEM stuTourInfo[4];
};

struct tagCFG_CAN_FILTER_INFO {
    int nResponseTimeout;
    int nRequestTimeout;
    int nMaxPIDCount;
    int nRetPIDCount;
    int* pnPIDs;
    int emPolicy; // 0 unknown, 1 "None", 2 "White", 3 "Black"
};

struct tagCFG_CAN_FILTER_LIST {
    int nMaxCount;
    int nRetCount;
    tagCFG_CAN_FILTER_INFO stuFilters[16];
};

struct tagCFG_VIDEO_IN_ZOOM_UNIT {
    int nSpeed;
    int bDigitalZoom;
    int nZoomLimit;
};

struct tagCFG_VIDEO_IN_ZOOM {
    int nChannel;
    int nConfigNum;
    tagCFG_VIDEO_IN_ZOOM_UNIT stuZoom[32];
};

struct tagCFG_VIDEO_IN_FOCUS_UNIT {
    int nMode;
    int nSensitivity;
    int nIRCorrection;
    int emFocusLimitSelectMode; // 0 "Manual", 1 "Auto", 2 other
    int nFocusLimit;
};

struct tagCFG_VIDEO_IN_FOCUS {
    int nChannel;
    int nConfigNum;
    tagCFG_VIDEO_IN_FOCUS_UNIT stuFocus[32];
};

struct tagCFG_INFRARED_KEY {
    char szName[32];
    char szText[64];
};

struct tagCFG_INFRARED_BOARD_TEMPLATE {
    unsigned int nID;
    char szName[64];
    int emCategory; // 0 "DVR", 1 "TV"
    int nKeyNum;
    tagCFG_INFRARED_KEY stuKeys[128];
};

struct tagCFG_INFRARED_BOARD_TEMPLATE_GROUP {
    int nTemplateNum;
    tagCFG_INFRARED_BOARD_TEMPLATE stuTemplates[16];
};

struct tagCFG_INFRARED_BOARD {
    unsigned int nID;
    char szName[64];
    int emCategory;
    unsigned int nCommPort;
    unsigned int nTemplateID;
};

struct tagCFG_INFRARED_BOARD_GROUP {
    int nBoardNum;
    tagCFG_INFRARED_BOARD stuBoards[16];
};

struct tagCFG_ENCLOSURE_SCHEDULE_ITEM {
    int nEnclosureID;
    tagCFG_TIME_SECTION stuTimeSection[8][6];
};

struct tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO {
    int nEnclosureNum;
    tagCFG_ENCLOSURE_SCHEDULE_ITEM stuEnclosure[128];
    char szVersion[64];
};

CFGCODEC_API unsigned int ConvertInfraredCategory(const std::string& text);
CFGCODEC_API std::string ConvertInfraredCategory(unsigned int category);
CFGCODEC_API void EnclosureTimeScheduleParse_Single(const DuzADE::Json::Value& value,
                                                    tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO& info);
CFGCODEC_API void EnclosureTimeSchedulePacket_Single(const tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO& info,
                                                     DuzADE::Json::Value& value);

extern "C" {
CFGCODEC_API int Comm_Comm_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_Comm_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_SplitTour_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_SplitTour_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_SpotMatrix_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_SpotMatrix_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// The PID lists are the caller's: at most nMaxPIDCount values each.
CFGCODEC_API int CAN_Filter_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int CAN_Filter_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VideoInZoomParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoInZoomPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VideoInFocusParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoInFocusPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int InfraredBoardTemplateParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int InfraredBoardTemplatePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int InfraredBoardParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int InfraredBoardPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int EnclosureTimeScheduleParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int EnclosureTimeSchedulePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
