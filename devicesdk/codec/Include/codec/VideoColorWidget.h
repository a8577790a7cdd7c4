// Per-channel colour settings by time of day ("VideoColor") and the overlays
// drawn on each channel's video ("VideoWidget"): size-versioned records in
// arrays at the first record's stride.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"
#include "codec/ParamConvert.h"

// nStyle: 0 none, 1 "Gentle", 2 "Standard", 3 "Flamboyant".
struct AV_CFG_VideoColor {
    int nStructSize;
    AV_CFG_TimeSection stuTimeSection;
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nHue;
    int nGamma;
    int nChromaSuppress;
    int nStyle;
};
static_assert(sizeof(AV_CFG_VideoColor) == 64, "exported layout");

struct AV_CFG_ChannelVideoColor {
    int nStructSize;
    int nColorNum;
    AV_CFG_VideoColor stuColor[24];
};
static_assert(sizeof(AV_CFG_ChannelVideoColor) == 1544, "exported layout");

struct AV_CFG_VideoWidgetChannelTitle {
    int nStructSize;
    int bEncodeBlend;
    int bEncodeBlendExtra1;
    int bEncodeBlendExtra2;
    int bEncodeBlendExtra3;
    int bEncodeBlendSnapshot;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    AV_CFG_Rect stuRect;
    int bPreviewBlend;
};
static_assert(sizeof(AV_CFG_VideoWidgetChannelTitle) == 88, "exported layout");

struct AV_CFG_VideoWidgetTimeTitle {
    int nStructSize;
    int bEncodeBlend;
    int bEncodeBlendExtra1;
    int bEncodeBlendExtra2;
    int bEncodeBlendExtra3;
    int bEncodeBlendSnapshot;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    AV_CFG_Rect stuRect;
    int bShowWeek;
    int bPreviewBlend;
};
static_assert(sizeof(AV_CFG_VideoWidgetTimeTitle) == 92, "exported layout");

struct AV_CFG_VideoWidgetCover {
    int nStructSize;
    int bEncodeBlend;
    int bEncodeBlendExtra1;
    int bEncodeBlendExtra2;
    int bEncodeBlendExtra3;
    int bEncodeBlendSnapshot;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    AV_CFG_Rect stuRect;
    int bPreviewBlend;
};
static_assert(sizeof(AV_CFG_VideoWidgetCover) == 88, "exported layout");

// emTextAlign (tagEM_TITLE_TEXT_ALIGN): 1-9 stand for the "TextAlign"
// numbers 0, 1, 16, 17, 2, 32, 64, 128, 256; 0 for any other.
struct AV_CFG_VideoWidgetCustomTitle {
    int nStructSize;
    int bEncodeBlend;
    int bEncodeBlendExtra1;
    int bEncodeBlendExtra2;
    int bEncodeBlendExtra3;
    int bEncodeBlendSnapshot;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    AV_CFG_Rect stuRect;
    char szText[1024];
    int bPreviewBlend;
    char szType[32];
    int emTextAlign;
};
static_assert(sizeof(AV_CFG_VideoWidgetCustomTitle) == 1148, "exported layout");

struct AV_CFG_VideoWidgetSensorInfo_Description {
    int nStructSize;
    int nID;
    char szDevID[32];
    char szPointID[32];
    char szText[256];
};

struct AV_CFG_VideoWidgetSensorInfo {
    int nStructSize;
    int bPreviewBlend;
    int bEncodeBlend;
    AV_CFG_Rect stuRect;
    int nDescriptionNum;
    AV_CFG_VideoWidgetSensorInfo_Description stuDescription[4];
};

struct AV_CFG_VideoWidget {
    int nStructSize;
    AV_CFG_VideoWidgetChannelTitle stuChannelTitle;
    AV_CFG_VideoWidgetTimeTitle stuTimeTitle;
    int nCoverNum;
    AV_CFG_VideoWidgetCover stuCovers[16];
    int nCustomTitleNum;
    AV_CFG_VideoWidgetCustomTitle stuCustomTitle[8];
    int nSensorInfoNum;
    AV_CFG_VideoWidgetSensorInfo stuSensorInfo[2];
    double dFontSizeScale;
    int nFontSize;
    int nFontSizeExtra1;
    int nFontSizeExtra2;
    int nFontSizeExtra3;
    int nFontSizeSnapshot;
    int nFontSizeMergeSnapshot;
};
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
