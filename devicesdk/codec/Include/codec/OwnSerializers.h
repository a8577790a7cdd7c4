// The six small configurations the generic codec converts with serializers
// of its own: GPS modules, the door station's basic information, work time,
// Wi-Fi search, the GPS location version and the lighting schedule.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonTime.h"

// Positioning modes: 0 none, 1 "GPS", 2 "BEIDOU", 3 "GLONASS", 4 "MIX".
// Transfer platforms: 0 none, 1 "Halvex", 2 "JTBB".
struct tagCFG_GPS_INFO {
    int bEnable;
    int nSampleInterval; // as the device counts it, carried unchanged
    int nNotifyInterval;
    int bSyncTime;
    int emCurMode;
    int nSupportModeNum;
    int emSupportModes[5];
    char szCurModule[64];
    int bShowLocation;
    int nSaveDays;
    int nTransferPlatformNum;
    int emTransferPlatform[3];
};
struct tagCFG_GPS_INFO_ALL {
    int nCfgNum;
    tagCFG_GPS_INFO stuGpsInfo[16];
};

struct tagCFG_VTO_BASIC_INFO {
    char szNumber[32];
    int emDeviceType; // 1 to 3, 0 when not given
    int emType;       // 1 to 2, 0 when not given
    char szAnalogVersion[64];
    int bFaceDetect;
    int nPosition;
};

struct tagCFG_WORK_TIME_INFO {
    int bEnable;
    tagCFG_TIME stuWorkTimeStart;
    tagCFG_TIME stuWorkTimeEnd;
    unsigned int dwOutTimeStart;
    unsigned int dwOutTimeEnd;
};

struct tagCFG_WIFI_SEARCH_INFO {
    int bEnable;
    int nPeriod;
    int bOptimizNotification;
};

struct tagCFG_LOCATION_VER_INFO {
    unsigned int nVersion;
};

struct tagCFG_LIGHTINGSCHEDULE_INFO {
    tagCFG_TIME_SCHEDULE stuTimeSchedule;
};

bool deserialize(const DuzADE::Json::Value& table, tagCFG_GPS_INFO_ALL& out);
bool serialize(const tagCFG_GPS_INFO_ALL& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_VTO_BASIC_INFO& out);
bool serialize(const tagCFG_VTO_BASIC_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_WORK_TIME_INFO& out);
bool serialize(const tagCFG_WORK_TIME_INFO& in, DuzADE::Json::Value& target);
// An array (or null) element is refused and nothing written.
bool deserialize(const DuzADE::Json::Value& element, tagCFG_WIFI_SEARCH_INFO& out);
bool serialize(const tagCFG_WIFI_SEARCH_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_LOCATION_VER_INFO& out);
bool serialize(const tagCFG_LOCATION_VER_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_LIGHTINGSCHEDULE_INFO& out);
bool serialize(const tagCFG_LIGHTINGSCHEDULE_INFO& in, DuzADE::Json::Value& target);
