/* Records of the configurations "VideoInMetering", "devVideoInput.getCaps",
 * "devVideoInput.getFocusStatus", "devVideoInput.getCapsEx", "FishEye",
 * "VideoInDefog", which CLIENT_ParseData fills and CLIENT_PacketData reads,
 * with the records they hold. The library's configuration codec compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_CAMERAEXPOSURESDK_H
#define STROVIN_DEVICESDK_CAMERAEXPOSURESDK_H

#include "devicesdk/SdkBase.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagCFG_VIDEOIN_METERING_INFO {
    bool bRegionValid;
    bool bModeValid;
    int nRegionNum; /* at most 8 */
    uint32_t dwRegions[8][4];
    unsigned char byMode; /* 0 average, 1 partial */
    unsigned char byReserved[35];
} tagCFG_VIDEOIN_METERING_INFO;

typedef struct tagCFG_VIDEOIN_METERING_LIST {
    int nCount; /* at most 256 */
    tagCFG_VIDEOIN_METERING_INFO stuMetering[256];
} tagCFG_VIDEOIN_METERING_LIST;

typedef struct tagCFG_VIDEOINPUT_CAPS {
    int nMeteringRegionCount;
    int nFishEye;
    int nElectricFocus;
    int nExposureMode;
    int nWideDynamicRange;
    int nGlareInhibition;
} tagCFG_VIDEOINPUT_CAPS;

typedef struct tagCFG_VIDEOINPUT_CAPS_EX {
    int bSupportDefog;
    int bSupportABFFunction;
    int bSupportImageStabilization;
    int bSupportKillShutLine;
    int nMaxKillShutLine;
    int nMinKillShutLine;
    int bSupportVideoInColor;
    int bSupportBrightness;
    int bSupportContrast;
    int bSupportSaturation;
    int bSupportHue;
    int bSupportVideoInFocus;
    int bSupportLightingControl;
    int nReserved;
} tagCFG_VIDEOINPUT_CAPS_EX;

typedef struct tagCFG_VIDEOIN_FOCUS_STATUS {
    int nAutofocusPeak;
    double dFocus;
    double dZoom;
    int emStatus; /* 1 "Autofocus", otherwise 0 */
} tagCFG_VIDEOIN_FOCUS_STATUS;

typedef struct tagCFG_FISHEYE_WINDOW {
    int nWinID;
    int nX;
    int nY;
    int nHorizontalAngle;
    int nVerticalAngle;
} tagCFG_FISHEYE_WINDOW;

typedef struct tagCFG_FISHEYE_POSITION {
    int emCalibrateMode;
    int nWindowNum; /* at most 8 */
    tagCFG_FISHEYE_WINDOW stuWindows[8];
} tagCFG_FISHEYE_POSITION;

typedef struct tagCFG_FISHEYE_DETAIL_INFO {
    int nPositionNum; /* at most 8 */
    tagCFG_FISHEYE_POSITION stuPosition[8];
} tagCFG_FISHEYE_DETAIL_INFO;

typedef struct tagCFG_VIDEOINDEFOG_INFO {
    int emDefogMode; /* "", "Off", "Auto", "Manul" */
    int nIntensity;
    int emLightIntensityMode; /* "", "Auto", "Manul" */
    int nLightIntensityLevel;
    int bCamDefogEnable;
} tagCFG_VIDEOINDEFOG_INFO;

typedef struct tagCFG_VIDEOINDEFOG_LIST {
    int nDefogNum; /* at most 3 */
    tagCFG_VIDEOINDEFOG_INFO stuDefog[3];
} tagCFG_VIDEOINDEFOG_LIST;

#endif /* STROVIN_DEVICESDK_CAMERAEXPOSURESDK_H */
