/* Records of the configurations "Building", "BuildingExternal", "DialRule",
 * "VTNoAnswerForward", "VTOCall", "DevList", "VideoTalkPhoneGeneral",
 * "ShortcutCall", which CLIENT_ParseData fills and CLIENT_PacketData reads,
 * with the records they hold. The library's configuration codec compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_BUILDINGCONFIGSDK_H
#define STROVIN_DEVICESDK_BUILDINGCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgStructuresSdk.h"

typedef struct CFG_BUILDING_INFO {
    char szIssueNumber[16];
    char szSectionNumber[16];
    char szBuildingNumber[16];
    char szBuildingUnitNumber[16];
    char szSectionUnitNumber[16];
    int nUnitFloorNumber;
    int nFloorPerRoomNumber;
    int bCreateRoom;
    int emSystemType; /* 1 or 2, 0 for any other */
} CFG_BUILDING_INFO;

typedef struct CFG_BUILDING_EXTERNAL_INFO {
    int nFloorCount;
    int nRoomCount;
    int nBeginNumberCount;
    char szBeginNumber[128][16];
    int nTotalBuildingNumber;
    int nBuildingPerUintNumber;
} CFG_BUILDING_EXTERNAL_INFO;

typedef struct tagCFG_VT_NOANSWER_FORWARD_GROUP {
    char szRoomNumber[32];
    int nForwardNumberNum;
    char szForwardNumbers[32][64];
} tagCFG_VT_NOANSWER_FORWARD_GROUP;

/* nGroupNum counts the device's groups, also those beyond the 32 held. */
typedef struct CFG_VT_NOANSWER_FORWARD_INFO {
    int bEnable;
    int nGroupNum;
    tagCFG_VT_NOANSWER_FORWARD_GROUP stGroups[32];
} CFG_VT_NOANSWER_FORWARD_INFO;

typedef struct CFG_VTOCALL_INFO {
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
} CFG_VTOCALL_INFO;

typedef struct CFG_DIAL_RULE_INFO {
    int bBuildingModeEnable;
    int bUnitModeEnable;
    int bExtentionModeEnable;
    char chSeperator;
} CFG_DIAL_RULE_INFO;

typedef struct tagCFG_DEV_LIST {
    char szDevType[128];
    char szDevName[128];
    char szIP[256];
    int nPort;
    char szUserName[64];
    char szPassWord[64];
    char szDevID[128];
    char szParentID[128];
} tagCFG_DEV_LIST;

/* The caller's array and its capacity; nRetCount is the device's length. */
typedef struct CFG_DEV_LIST_INFO {
    tagCFG_DEV_LIST* pstDevList;
    int nMaxCount;
    int nRetCount;
} CFG_DEV_LIST_INFO;

typedef struct CFG_VTP_CALL_TIME_LIMIT {
    int nMaxRingingTime;
    int nMaxConnectingTime;
} CFG_VTP_CALL_TIME_LIMIT;

typedef struct CFG_VIDEO_TALK_PHONE_GENERAL_INFO {
    char szRingFile[260];
    int nRingVolume;
    int nTalkVolume;
    tagCFG_NET_TIME stDisableRingStartTime;
    tagCFG_NET_TIME stDisableRingEndTime;
    CFG_VTP_CALL_TIME_LIMIT stTimeLimit[3];
    int nMaxMonitorTime;
    int nMaxRecordTime;
    int bSnapEnable;
} CFG_VIDEO_TALK_PHONE_GENERAL_INFO;

/* 0 none, 1 "Supermarket", 2 "Restaurant", 3 "Hospital", 4 "Manager",
 * 5 "Custom", 6 "Fruitstore". */
typedef struct tagCFG_SHORTCUT_CALL {
    char szCallNumber[64];
    int emPositionType;
} tagCFG_SHORTCUT_CALL;

typedef struct tagCFG_SHORTCUT_CALL_INFO {
    int nMaxNum;
    tagCFG_SHORTCUT_CALL* pstShortcutCall;
    int nRetNum;
} tagCFG_SHORTCUT_CALL_INFO;

#endif /* STROVIN_DEVICESDK_BUILDINGCONFIGSDK_H */
