// Per-channel colour settings by time of day ("VideoColor") and the overlays
// drawn on each channel's video ("VideoWidget"): size-versioned records in
// arrays at the first record's stride.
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
#include "devicesdk/VideoInConfigSdk.h"

static_assert(sizeof(AV_CFG_VideoColor) == 64, "exported layout");

static_assert(sizeof(AV_CFG_ChannelVideoColor) == 1544, "exported layout");

static_assert(sizeof(AV_CFG_VideoWidgetChannelTitle) == 88, "exported layout");

static_assert(sizeof(AV_CFG_VideoWidgetTimeTitle) == 92, "exported layout");

static_assert(sizeof(AV_CFG_VideoWidgetCover) == 88, "exported layout");

static_assert(sizeof(AV_CFG_VideoWidgetCustomTitle) == 1148, "exported layout");

static_assert(sizeof(AV_CFG_VideoWidget) == 13520, "exported layout");

extern const paramconvert::MemberTable kChannelVideoColorMembers;
extern const paramconvert::MemberTable kVideoWidgetMembers;
void InterfaceParamConvert(const AV_CFG_ChannelVideoColor* src, AV_CFG_ChannelVideoColor* dst);
void InterfaceParamConvert(const AV_CFG_VideoWidget* src, AV_CFG_VideoWidget* dst);

// One channel's array of settings.
CFGCODEC_API int ParseVideoColor(const DuzADE::Json::Value& settings, AV_CFG_ChannelVideoColor& record);
CFGCODEC_API int PacketVideoColor(const AV_CFG_ChannelVideoColor& record, DuzADE::Json::Value& settings);
// Sets the size of every nested record (not the outer one).
CFGCODEC_API void InitCfgVideoWidget(AV_CFG_VideoWidget& widget);
CFGCODEC_API int ParseVideoWidget(const DuzADE::Json::Value& entry, AV_CFG_VideoWidget& widget);
CFGCODEC_API int PacketVideoWidget(const AV_CFG_VideoWidget& widget, DuzADE::Json::Value& entry);
// A "TextAlign" number to the alignment and back (0: no member written).
CFGCODEC_API int GetTitleAlign(int textAlign);
CFGCODEC_API bool SetTitleAlign(int align, int& textAlign);

extern "C" {
CFGCODEC_API int Media_VideoColor_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Media_VideoColor_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Media_VideoWidget_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Media_VideoWidget_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
