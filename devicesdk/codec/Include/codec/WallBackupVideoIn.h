// Video walls with their blocks and outputs, composite screens, the record
// backup settings with their remote devices, the download speeds a device
// offers and the descriptive attributes of each video input.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "codec/ParamConvert.h"
#include "codec/RemoteDevice.h"
#include "devicesdk/SplitWallSdk.h"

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
