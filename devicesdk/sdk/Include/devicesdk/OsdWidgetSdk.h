/* Records of the configurations "AtmosphereOSD", "OSDSysAbnormal",
 * "VideoWidget2", "VideoWidgetNumberStat", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_OSDWIDGETSDK_H
#define STROVIN_DEVICESDK_OSDWIDGETSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgShapesSdk.h"

typedef struct tagCFG_OSD_SYSABNORMAL_INFO {
    AV_CFG_Color stuBackColor;
    int bEncodeBlend;
    AV_CFG_Color stuFrontColor;
    int bPreviewBlend;
    AV_CFG_Rect stuRect;
    int nDisplayTime;
    int bNetAbort;
    int bIPConflict;
    int bVoltageStatus;
    int bOutputCurrentStatus;
    int bSDHotPlug;
    int bSDLowSpace;
    int bSDFailure;
    int bDestroy;
} tagCFG_OSD_SYSABNORMAL_INFO;

typedef struct tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO {
    int bEncodeBlend;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    int emTextAlign; /* 1..9; 0 not given */
    AV_CFG_Rect stuRect;
    int bShowEnterNum;
    int bShowExitNum;
} tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO;

typedef struct tagCFG_VIDEO_WIDGET2_INFO {
    int nOSDLineSpacing;
} tagCFG_VIDEO_WIDGET2_INFO;

typedef struct tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO {
    int bEncodeBlend;
    uint32_t dwMask; /* the weather items shown */
} tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO;

#endif /* STROVIN_DEVICESDK_OSDWIDGETSDK_H */
