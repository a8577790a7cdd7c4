/* Records that the exports of the typed configuration family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ENCODEOSDRECORDSSDK_H
#define STROVIN_DEVICESDK_ENCODEOSDRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* `emOsdBlendType`: 1 encode, 2-4 the extra streams, 5 snapshot, 6 preview. */
typedef struct tagNET_OSD_CHANNEL_TITLE {
    uint32_t dwSize;
    int emOsdBlendType;
    int bEncodeBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    tagNET_RECT stuRect;
} tagNET_OSD_CHANNEL_TITLE;

typedef struct tagNET_OSD_TIME_TITLE {
    uint32_t dwSize;
    int emOsdBlendType;
    int bEncodeBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    tagNET_RECT stuRect;
    int bShowWeek;
} tagNET_OSD_TIME_TITLE;

typedef struct tagNET_CUSTOM_TITLE_INFO {
    int bEncodeBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    tagNET_RECT stuRect;
    char szText[1024];
    uint8_t byReserved[512];
} tagNET_CUSTOM_TITLE_INFO;

typedef struct tagNET_OSD_CUSTOM_TITLE {
    uint32_t dwSize;
    int emOsdBlendType;
    int nCustomTitleNum;
    tagNET_CUSTOM_TITLE_INFO stuCustomTitle[8];
} tagNET_OSD_CUSTOM_TITLE;

typedef struct tagNET_OSD_PTZZOOM_INFO {
    uint32_t dwSize;
    int bEncodeBlend;
    int bPreviewBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    tagNET_RECT stuRect;
    int nDisplayTime;
} tagNET_OSD_PTZZOOM_INFO;

#endif /* STROVIN_DEVICESDK_ENCODEOSDRECORDSSDK_H */
