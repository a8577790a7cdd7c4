// Building intercom settings: the building's numbering and layout, the
// forwarding of unanswered calls, the door station's numbering and dial
// rules, the management station's call time, the device list, the phone's
// general settings and the shortcut-call list. The device list and the
// shortcut calls live in caller arrays.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"

struct CFG_BUILDING_INFO {
    char szIssueNumber[16];
    char szSectionNumber[16];
    char szBuildingNumber[16];
    char szBuildingUnitNumber[16];
    char szSectionUnitNumber[16];
    int nUnitFloorNumber;
    int nFloorPerRoomNumber;
    int bCreateRoom;
    int emSystemType; // 1 or 2, 0 for any other
};

struct CFG_BUILDING_EXTERNAL_INFO {
    int nFloorCount;
    int nRoomCount;
    int nBeginNumberCount;
    char szBeginNumber[128][16];
    int nTotalBuildingNumber;
    int nBuildingPerUintNumber;
};

struct tagCFG_VT_NOANSWER_FORWARD_GROUP {
    char szRoomNumber[32];
    int nForwardNumberNum;
    char szForwardNumbers[32][64];
};

// nGroupNum counts the device's groups, also those beyond the 32 held.
struct CFG_VT_NOANSWER_FORWARD_INFO {
    int bEnable;
    int nGroupNum;
    tagCFG_VT_NOANSWER_FORWARD_GROUP stGroups[32];
};

struct CFG_VTOCALL_INFO {
    int bAreaEnable;
    char szAreaNumber[32];
    int bMiddleNumberCallEnable;
    char szVTHMiddleNumberPrefix[16];
    char szVTHLongNumberPrefix[32];
    char szVTOShortNumber[16];
    char szVTOMiddleNumberPrefix[16];
    char szVTOLongNumbrPrefix[32];
    char szVTSLongNumber[32];
    char szVillaCallVTHNum[32];
};

struct CFG_DIAL_RULE_INFO {
    int bBuildingModeEnable;
    int bUnitModeEnable;
    int bExtentionModeEnable;
    char chSeperator;
};

struct tagCFG_DEV_LIST {
    char szDevType[128];
    char szDevName[128];
    char szIP[256];
    int nPort;
    char szUserName[64];
    char szPassWord[64];
    char szDevID[128];
    char szParentID[128];
};

// The caller's array and its capacity; nRetCount is the device's length.
struct CFG_DEV_LIST_INFO {
    tagCFG_DEV_LIST* pstDevList;
    int nMaxCount;
    int nRetCount;
};

struct CFG_VTP_CALL_TIME_LIMIT {
    int nMaxRingingTime;
    int nMaxConnectingTime;
};

struct CFG_VIDEO_TALK_PHONE_GENERAL_INFO {
    char szRingFile[260];
    int nRingVolume;
    int nTalkVolume;
    tagCFG_NET_TIME stDisableRingStartTime;
    tagCFG_NET_TIME stDisableRingEndTime;
    CFG_VTP_CALL_TIME_LIMIT stTimeLimit[3];
    int nMaxMonitorTime;
    int nMaxRecordTime;
    int bSnapEnable;
};

// 0 none, 1 "Supermarket", 2 "Restaurant", 3 "Hospital", 4 "Manager",
// 5 "Custom", 6 "Fruitstore".
struct tagCFG_SHORTCUT_CALL {
    char szCallNumber[64];
    int emPositionType;
};

struct tagCFG_SHORTCUT_CALL_INFO {
    int nMaxNum;
    tagCFG_SHORTCUT_CALL* pstShortcutCall;
    int nRetNum;
};

void ParseVTNoAnswerForwardGroup(DuzADE::Json::Value& value, tagCFG_VT_NOANSWER_FORWARD_GROUP& group);
void PacketVTNoAnswerForwardGroup(DuzADE::Json::Value& value, const tagCFG_VT_NOANSWER_FORWARD_GROUP& group);
// Every member, an absent text as empty and an absent port as 0.
void ParseDevListInfo(const DuzADE::Json::Value& value, tagCFG_DEV_LIST& device);
void PacketDevListInfo(const tagCFG_DEV_LIST& device, DuzADE::Json::Value& value);

// The shortcut calls into the caller's array, at most its capacity; false
// without an array (and, packing, for more entries than it holds).
bool deserialize(const DuzADE::Json::Value& table, tagCFG_SHORTCUT_CALL_INFO& info);
bool serialize(const tagCFG_SHORTCUT_CALL_INFO& info, DuzADE::Json::Value& table);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_SHORTCUT_CALL& call);
bool serialize(const tagCFG_SHORTCUT_CALL& call, DuzADE::Json::Value& element);

extern "C" {

CFGCODEC_API int Building_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Building_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int BuildingExternal_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int BuildingExternal_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VTNoAnswerForward_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VTNoAnswerForward_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VTOCall_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VTOCall_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int DialRule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int DialRule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VTS_Call_Info_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VTS_Call_Info_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Dev_List_Info_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Dev_List_Info_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Video_Talk_Phone_General_Parse(const char* json, void* out, unsigned int outSize,
                                                unsigned int* retLen);
CFGCODEC_API int Video_Talk_Phone_General_Packet(const void* in, unsigned int inSize, char* out,
                                                 unsigned int outSize);

} // extern "C"
