/* Records of the configurations "VideoColor", "VideoWidget", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOCOLORWIDGETSDK_H
#define STROVIN_DEVICESDK_VIDEOCOLORWIDGETSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgShapesSdk.h"
#include "devicesdk/CfgStructuresSdk.h"

/* nStyle: 0 none, 1 "Gentle", 2 "Standard", 3 "Flamboyant". */
typedef struct AV_CFG_VideoColor {
    int nStructSize;
    AV_CFG_TimeSection stuTimeSection;
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nHue;
    int nGamma;
    int nChromaSuppress;
    int nStyle;
} AV_CFG_VideoColor;

typedef struct AV_CFG_ChannelVideoColor {
    int nStructSize;
    int nColorNum;
    AV_CFG_VideoColor stuColor[24];
} AV_CFG_ChannelVideoColor;

typedef struct AV_CFG_VideoWidgetChannelTitle {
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
} AV_CFG_VideoWidgetChannelTitle;

typedef struct AV_CFG_VideoWidgetTimeTitle {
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
} AV_CFG_VideoWidgetTimeTitle;

typedef struct AV_CFG_VideoWidgetCover {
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
} AV_CFG_VideoWidgetCover;

/* emTextAlign (tagEM_TITLE_TEXT_ALIGN): 1-9 stand for the "TextAlign"
 * numbers 0, 1, 16, 17, 2, 32, 64, 128, 256; 0 for any other. */
typedef struct AV_CFG_VideoWidgetCustomTitle {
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
} AV_CFG_VideoWidgetCustomTitle;

typedef struct AV_CFG_VideoWidgetSensorInfo_Description {
    int nStructSize;
    int nID;
    char szDevID[32];
    char szPointID[32];
    char szText[256];
} AV_CFG_VideoWidgetSensorInfo_Description;

typedef struct AV_CFG_VideoWidgetSensorInfo {
    int nStructSize;
    int bPreviewBlend;
    int bEncodeBlend;
    AV_CFG_Rect stuRect;
    int nDescriptionNum;
    AV_CFG_VideoWidgetSensorInfo_Description stuDescription[4];
} AV_CFG_VideoWidgetSensorInfo;

typedef struct AV_CFG_VideoWidget {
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
} AV_CFG_VideoWidget;

#endif /* STROVIN_DEVICESDK_VIDEOCOLORWIDGETSDK_H */
