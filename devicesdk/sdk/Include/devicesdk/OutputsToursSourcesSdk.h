/* Records of the configurations "RecordMode", "VideoOut", "MonitorTour",
 * "MonitorCollection", "DisplaySource", "RecordSource",
 * "VideoDiagnosisRealProject", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_OUTPUTSTOURSSOURCESSDK_H
#define STROVIN_DEVICESDK_OUTPUTSTOURSSOURCESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct AV_CFG_RecordMode {
    int nStructSize;
    int nMode;
    int nModeExtra1;
    int nModeExtra2;
} AV_CFG_RecordMode;

/* nFormat: 0 "Auto", 1 "TV", 2 "VGA", 3 "DVI", 4 "HDMI", 5 "SPOT", -1 unknown;
 * nScanFormat: 0 progressive, 1 interlaced. */
typedef struct AV_CFG_VideoOutAttr {
    int nStructSize;
    int nMargin[4];
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nHue;
    int nWidth;
    int nHeight;
    int nBPP;
    int nFormat;
    int nRefreshRate;
    int bIQIMode;
    int nScanFormat;
} AV_CFG_VideoOutAttr;

typedef struct AV_CFG_MonitorTourMask {
    int nStructSize;
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nValueNum;
    int nValues[64];
} AV_CFG_MonitorTourMask;

typedef struct AV_CFG_MonitorTour {
    int nStructSize;
    int bEnable;
    int nInterval;
    int nMaskNum;
    AV_CFG_MonitorTourMask stuMask[32];
    int nCollectionNum;
    char szCollection[64][64];
} AV_CFG_MonitorTour;

/* One window and its source; a negative nWindowID names no window. */
typedef struct AV_CFG_DisplaySource {
    int nStructSize;
    int nWindowID;
    int bEnable;
    char szDevice[64];
    int nVideoChannel;
    int nVideoStream; /* -1 "Auto", 0 "Main", 1 "Extra1", ... */
    int nAudioChannel;
    int nAudioStream;
    int bWindowEnable;
} AV_CFG_DisplaySource;

/* One node of the collection tree: a directory or a window layout; szPath
 * names the parent directories joined by ".". */
typedef struct AV_CFG_MonitorFavorite {
    int nStructSize;
    int bDir;
    char szName[64];
    char szPath[260];
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nWindowNum;
    AV_CFG_DisplaySource stuWindow[64];
} AV_CFG_MonitorFavorite;

/* Parse: nMaxCount is the capacity of pstuFavorite, nRetCount the nodes
 * returned. Pack: nMaxCount nodes are written. */
typedef struct AV_CFG_MonitorCollection {
    int nStructSize;
    AV_CFG_MonitorFavorite* pstuFavorite;
    int nMaxCount;
    int nRetCount;
} AV_CFG_MonitorCollection;

typedef struct AV_CFG_ChannelDisplaySource {
    int nStructSize;
    int nWindowNum;
    AV_CFG_DisplaySource stuSource[128];
} AV_CFG_ChannelDisplaySource;

typedef struct AV_CFG_RecordSource {
    int nStructSize;
    int bEnable;
    char szDevice[64];
    int nVideoChannel;
    int nVideoStream;
    int nAudioChannel;
    int nAudioStream;
} AV_CFG_RecordSource;

#endif /* STROVIN_DEVICESDK_OUTPUTSTOURSSOURCESSDK_H */
