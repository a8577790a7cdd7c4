// Fifteen typed configurations and their tables, converted by the codec's
// entry points: deserialize from a table (or one list element) into the
// caller's structure, serialize back.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgStructures.h"

struct tagCFG_ARMLINK_INFO {
    int bMMSEnable;
    int bNeedReport;
    int nDestinationNum;
    uint8_t byDestination[8];
    int bPersonAlarmEnable;
};

struct tagCFG_AUDIO_MIX_CHANNEL_INFO {
    int nChannelNum;
    int nChannels[32];
};
struct tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL {
    int nMixChannelNum;
    tagCFG_AUDIO_MIX_CHANNEL_INFO stuMixChannel[16];
};

struct tagCFG_AUDIO_TOUCH_INFO_ALL {
    int bEnable;
    int nAudioTouchNum;
    int nPitch[64]; // -999: no setting
};

struct tagCFG_CHECKCODE_INFO {
    int bEnable;
    int nCodeNum;
    char szCode[10][32];
};

struct tagCFG_G3G4AUTOCHANGE {
    int bEnable;
};

struct tagCFG_MASTERSLAVE_LINKAGE_INFO {
    int bEnable;
    int bAutoTrack;
    int nAutoTrackTime[2];
    int nLocateUnlockTime;
    int nPriorityAreaNum;
    tagCFG_RECT stuPriorityArea[8];
};

struct tagCFG_MASTER_DEV_INFO {
    int nChannel;
    char szSerial[48];
};
struct tagCFG_SLAVER_DEV_INFO {
    int nChannel;
    char szSerial[48];
    int nPointNum;
    tagCFG_POLYGON stuRegion[20];
};
struct tagCFG_MASTERSLAVE_GROUP_INFO {
    char szName[64];
    int nGroup;
    int emMasterType; // 0 none, 1 fish-eye, 2 camera
    int nMasterNum;
    tagCFG_MASTER_DEV_INFO stuMaster[5];
    int nSlaverNum;
    tagCFG_SLAVER_DEV_INFO stuSlaver[5];
};

struct tagCFG_PSTN_PERSON_SERVER_INFO {
    char szName[128];
    char szNumber[32];
};
struct tagCFG_PSTN_PERSON_SERVER_INFO_ALL {
    int bEnable;
    int nServerCount;
    tagCFG_PSTN_PERSON_SERVER_INFO stuServers[8];
};

struct tagCFG_PSTN_TESTPLAN_INFO {
    int bEnable;
    int nPeriod;
    int nAlarmServerCount;
    int nAlarmServer[8];
};

struct tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO {
    int bEnable;
    int nTrustListNum;
    char szTrustList[1024][96];
};

struct tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO {
    int bEnable;
    int bLanes[64]; // 0 or 1; -1 for anything else read
    int nLanesNum;
    int bAcceptNetCtrl;
};
struct tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL {
    int nCfgNum;
    tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO stuLightGroupInfo[8];
};

struct tagCFG_VSP_SCYDKD_INFO {
    int bEnable;
    char szServerIP[128];
    int nServerPort;
    char szDeviceID[32];
    char szUserName[32];
};

struct tagCFG_VIDEO_MOSAIC_INFO {
    int bEnable;
    int nMosaic;
    int nRegionNum;
    int stuRegion[4][4];
};

// 1 "HIKVISION", 2 "Velkor3"; 0 anything else.
enum tagEM_CFG_REMOTE_IPC_DEVICE_PROTOCOL { EM_CFG_REMOTE_IPC_DEVICE_PROTOCOL_UNKNOWN = 0 };
// 1 "Main", 2 "Extra1"; 0 anything else.
enum tagEM_CFG_REMOTE_IPC_DEVICE_STREAMTYPE { EM_CFG_REMOTE_IPC_DEVICE_STREAM_TYPE_UNKNOWN = 0 };

struct tagCFG_VTH_REMOTE_IPC {
    char szAddress[128];
    char szMachineAddress[64];
    char szUserName[128];
    char szPassword[128];
    int nPort;
    int emProtocolType;
    int emStreamType;
    int nChannel;
};
struct tagCFG_VTH_REMOTE_IPC_INFO {
    int nRemoteIPCNum;
    tagCFG_VTH_REMOTE_IPC stuCfg[32];
};

struct tagCFG_PLATFORMMONITORIPC_INFO {
    int bEnable;
    char szAddress[128];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    int emStreamType; // 1 main, 2 extra 1
    int emProtocol;   // 0 "Velkor3", 1 "Onvif"
    int nChannel;
};

static_assert(sizeof(tagCFG_ARMLINK_INFO) == 24 && sizeof(tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL) == 2116 &&
                  sizeof(tagCFG_AUDIO_TOUCH_INFO_ALL) == 264 && sizeof(tagCFG_CHECKCODE_INFO) == 328 &&
                  sizeof(tagCFG_G3G4AUTOCHANGE) == 4 && sizeof(tagCFG_MASTERSLAVE_LINKAGE_INFO) == 152 &&
                  sizeof(tagCFG_MASTERSLAVE_GROUP_INFO) == 1420 && sizeof(tagCFG_PSTN_PERSON_SERVER_INFO_ALL) == 1288 &&
                  sizeof(tagCFG_PSTN_TESTPLAN_INFO) == 44 && sizeof(tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO) == 98312 &&
                  sizeof(tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL) == 2148 && sizeof(tagCFG_VSP_SCYDKD_INFO) == 200 &&
                  sizeof(tagCFG_VIDEO_MOSAIC_INFO) == 76 && sizeof(tagCFG_VTH_REMOTE_IPC_INFO) == 14852 &&
                  sizeof(tagCFG_PLATFORMMONITORIPC_INFO) == 276,
              "the exported configuration records");

#define TYPED_CONFIG_SERIALIZERS(T)                                \
    bool deserialize(const DuzADE::Json::Value& table, T& config); \
    bool serialize(const T& config, DuzADE::Json::Value& table);
TYPED_CONFIG_SERIALIZERS(tagCFG_ARMLINK_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL)
TYPED_CONFIG_SERIALIZERS(tagCFG_AUDIO_TOUCH_INFO_ALL)
TYPED_CONFIG_SERIALIZERS(tagCFG_CHECKCODE_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_G3G4AUTOCHANGE)
TYPED_CONFIG_SERIALIZERS(tagCFG_MASTERSLAVE_LINKAGE_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_MASTERSLAVE_GROUP_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_PSTN_PERSON_SERVER_INFO_ALL)
TYPED_CONFIG_SERIALIZERS(tagCFG_PSTN_TESTPLAN_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL)
TYPED_CONFIG_SERIALIZERS(tagCFG_VSP_SCYDKD_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_VIDEO_MOSAIC_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_VTH_REMOTE_IPC_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_PLATFORMMONITORIPC_INFO)
#undef TYPED_CONFIG_SERIALIZERS

// The remote IPC's words: the text-to-number forms read the value given, the
// number-to-text forms write "ProtocolType" or "StreamType" into the entry
// (nothing for 0 or a value outside their table).
int ParseProtocolTypeFromStringToEnum(const DuzADE::Json::Value& value);
void ParseProtocolTypeFromEnumToString(int type, DuzADE::Json::Value& entry);
int ParseStreamTypeFromStringToEnum(const DuzADE::Json::Value& value);
void ParseStreamTypeFromEnumToString(int type, DuzADE::Json::Value& entry);
