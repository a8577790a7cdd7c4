// Record modes, video outputs, monitor tours, the monitor-collection tree,
// display sources and record sources: size-versioned records, arrays of them
// at the first record's stride (the collection tree: one head pointing to
// the caller's array of nodes).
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
#include "devicesdk/SplitWallSdk.h"

static_assert(sizeof(AV_CFG_RecordMode) == 16, "exported layout");

static_assert(sizeof(AV_CFG_VideoOutAttr) == 64, "exported layout");

extern const paramconvert::MemberTable kRecordModeMembers;
extern const paramconvert::MemberTable kVideoOutAttrMembers;
extern const paramconvert::MemberTable kMonitorTourMembers;
extern const paramconvert::MemberTable kMonitorCollectionMembers;
extern const paramconvert::MemberTable kMonitorFavoriteMembers;
extern const paramconvert::MemberTable kChannelDisplaySourceMembers;
extern const paramconvert::MemberTable kRecordSourceMembers;
void InterfaceParamConvert(const AV_CFG_RecordMode* src, AV_CFG_RecordMode* dst);
void InterfaceParamConvert(const AV_CFG_VideoOutAttr* src, AV_CFG_VideoOutAttr* dst);
void InterfaceParamConvert(const AV_CFG_MonitorTour* src, AV_CFG_MonitorTour* dst);
void InterfaceParamConvert(const AV_CFG_MonitorCollection* src, AV_CFG_MonitorCollection* dst);
void InterfaceParamConvert(const AV_CFG_MonitorFavorite* src, AV_CFG_MonitorFavorite* dst);
void InterfaceParamConvert(const AV_CFG_ChannelDisplaySource* src, AV_CFG_ChannelDisplaySource* dst);
void InterfaceParamConvert(const AV_CFG_RecordSource* src, AV_CFG_RecordSource* dst);

CFGCODEC_API int ParseVideoOut(const DuzADE::Json::Value& entry, AV_CFG_VideoOutAttr& record);
CFGCODEC_API int PacketVideoOut(const AV_CFG_VideoOutAttr& record, DuzADE::Json::Value& entry);
CFGCODEC_API int ParseMonitorTour(const DuzADE::Json::Value& entry, AV_CFG_MonitorTour& record);
CFGCODEC_API int PacketMonitorTour(const AV_CFG_MonitorTour& record, DuzADE::Json::Value& entry);
CFGCODEC_API int ParseDisplaySource(const DuzADE::Json::Value& windows, AV_CFG_ChannelDisplaySource& record);
CFGCODEC_API int PacketDisplaySource(const AV_CFG_ChannelDisplaySource& record, DuzADE::Json::Value& windows);
CFGCODEC_API int ParseRecordSource(const DuzADE::Json::Value& entry, AV_CFG_RecordSource& record);
CFGCODEC_API int PacketRecordSource(const AV_CFG_RecordSource& record, DuzADE::Json::Value& entry);
// The parent node of `path` ("" or "." is the root), each name of the path
// created where missing.
CFGCODEC_API DuzADE::Json::Value& GetNodeByPath(DuzADE::Json::Value& root, const char* path);

extern "C" {
CFGCODEC_API int Media_RecordMode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Media_RecordMode_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// A missing table fails; one object reports the complete record size.
CFGCODEC_API int Media_VideoOut_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// A null `in` fails; one whole record packs to an object.
CFGCODEC_API int Media_VideoOut_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Media_MonitorTour_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// A first record larger than `outSize` packs "null".
CFGCODEC_API int Media_MonitorTour_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Media_MonitorCollection_Parse(const char* json, void* out, unsigned int outSize,
                                               unsigned int* retLen);
CFGCODEC_API int Media_MonitorCollection_Packet(const void* in, unsigned int inSize, char* out,
                                                unsigned int outSize);
CFGCODEC_API int Media_DisplaySource_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Media_DisplaySource_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Media_RecordSource_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Media_RecordSource_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
