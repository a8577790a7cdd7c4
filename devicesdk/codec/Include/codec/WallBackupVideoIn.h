// Video walls with their blocks and outputs, composite screens, the record
// backup settings with their remote devices, the download speeds a device
// offers and the descriptive attributes of each video input.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"
#include "codec/ParamConvert.h"
#include "codec/RemoteDevice.h"

struct AV_CFG_MonitorWallTVOut {
    int nStructSize;
    char szDevice[64];
    int nChannel;
    char szName[64];
};

struct AV_CFG_MonitorWallBlock {
    int nStructSize;
    int nLine;
    int nColumn;
    AV_CFG_Rect stuRect;
    int nTVNum;
    AV_CFG_MonitorWallTVOut stuTVs[128];
    tagCFG_TIME_SECTION stuPowerSchedule[7][6];
    char szName[64];
    char szCompositeID[64];
};

// Some 2.4 MB: work records of it live on the heap.
struct AV_CFG_MonitorWall {
    int nStructSize;
    char szName[64];
    int nGridLine;
    int nGridColumn;
    int nBlockNum;
    AV_CFG_MonitorWallBlock stuBlocks[128];
    int bDisable; // the inverse of "Enable"
    char szDesc[256];
};

struct AV_CFG_SpliceScreen {
    int nStructSize;
    char szName[64];
    char szWallName[64];
    int nBlockIndex;
    AV_CFG_Rect stuRect;
};

// Parse: nMaxDevices is the capacity of pstuDevices, nRetDevices the
// devices returned. Pack: nMaxDevices devices are written.
struct tagAV_CFG_RecordBackup {
    int nStructSize;
    uint32_t nBitrateLimit;
    AV_CFG_RemoteDevice* pstuDevices;
    int nMaxDevices;
    int nRetDevices;
};

// nRetSpeedNum: the table's length after parsing (it may pass the
// capacity); the speeds to pack.
struct tagCFG_RECORD_DOWNLOAD_SPEED {
    uint32_t dwSize;
    int nMaxSpeedNum;
    uint32_t* pdwSpeed;
    int nRetSpeedNum;
};

// nRegisterWay: 0 "StandardSIP3261", 1 "PasswordDoubleCertificate",
// 2 "DigitalDoubleCertificate"; emSignalType 1-8: "CVBS", "SDI", "VGA",
// "DVI", "HDMI", "YPBPR", "SFP", "HDCVI" (0: none).
struct tagCFG_VIDEO_IN_INFO {
    char szType[128];
    char szID[128];
    char szName[128];
    char szManufacturer[128];
    char szModel[128];
    char szAddress[256];
    char szCivilCode[128];
    char szOwner[128];
    int bParental;
    int bEnable;
    int nRegisterWay;
    int bSecrecy;
    char szUpperDeviceID[128];
    int nUpperDeviceOutChannel;
    char szRemoteName[128];
    int emSignalType;
};

extern const paramconvert::MemberTable kMonitorWallMembers;
extern const paramconvert::MemberTable kSpliceScreenMembers;
extern const paramconvert::MemberTable kRecordBackupMembers;
void InterfaceParamConvert(const AV_CFG_MonitorWall* src, AV_CFG_MonitorWall* dst);
void InterfaceParamConvert(const AV_CFG_SpliceScreen* src, AV_CFG_SpliceScreen* dst);
void InterfaceParamConvert(const tagAV_CFG_RecordBackup* src, tagAV_CFG_RecordBackup* dst);

// Rewrites the whole wall; false (what was read before "Blocks" kept) when
// "Blocks" is not an array.
CFGCODEC_API int ParseMonitorWall(const DuzADE::Json::Value& wall, AV_CFG_MonitorWall& record);
CFGCODEC_API int PacketMonitorWall(const AV_CFG_MonitorWall& record, DuzADE::Json::Value& wall);
CFGCODEC_API int ParseVideoOutputComposite(const DuzADE::Json::Value& screen, AV_CFG_SpliceScreen& record);
CFGCODEC_API int PacketVideoOutputComposite(const AV_CFG_SpliceScreen& record, DuzADE::Json::Value& screen);
CFGCODEC_API int ParseVideoIn(const DuzADE::Json::Value& channel, tagCFG_VIDEO_IN_INFO& record);
CFGCODEC_API int PacketVideoIn(const tagCFG_VIDEO_IN_INFO& record, DuzADE::Json::Value& channel);
// Exact case; 0 for a word of no row, "" for a number of none.
CFGCODEC_API int ConvertVideoSignalType(const char* text);
CFGCODEC_API const char* ConvertVideoSignalType(int type);
CFGCODEC_API int ConvertRegisterWay(const char* text);
CFGCODEC_API const char* ConvertRegisterWay(int way);

extern "C" {
CFGCODEC_API int Media_MonitorWall_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Always an array, also for one wall.
CFGCODEC_API int Media_MonitorWall_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Media_VideoOutputComposite_Parse(const char* json, void* out, unsigned int outSize,
                                                  unsigned int* retLen);
CFGCODEC_API int Media_VideoOutputComposite_Packet(const void* in, unsigned int inSize, char* out,
                                                   unsigned int outSize);
CFGCODEC_API int Media_RecordBackup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Media_RecordBackup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// Failures are written to the SDK log.
CFGCODEC_API int Media_RecordDownloadSpeed_Parse(const char* json, void* out, unsigned int outSize,
                                                 unsigned int* retLen);
CFGCODEC_API int Media_RecordDownloadSpeed_Packet(const void* in, unsigned int inSize, char* out,
                                                  unsigned int outSize);
CFGCODEC_API int Media_VideoIn_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Media_VideoIn_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
