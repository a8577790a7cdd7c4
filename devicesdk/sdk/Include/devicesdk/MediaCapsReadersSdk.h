/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_MEDIACAPSREADERSSDK_H
#define STROVIN_DEVICESDK_MEDIACAPSREADERSSDK_H

#include "devicesdk/SdkBase.h"

/* Capability kind 0: sensor information. */
typedef struct tagNET_IN_MEDIAMANAGER_GETCAPS {
    uint32_t dwSize;
    int emCapsType;
} tagNET_IN_MEDIAMANAGER_GETCAPS;

typedef struct tagNET_MEDIA_SENSOR_INFO {
    int emSensorType; /* 0 "Normal", 1 "Lepton", 2 "Tau", 3 any other */
    int nChannelNum;  /* at most 512 */
    int nChannels[512];
    char reserved[512];
} tagNET_MEDIA_SENSOR_INFO;

typedef struct tagNET_OUT_MEDIAMANAGER_GETCAPS {
    uint32_t dwSize;
    int bSupport;
    int nSensorNum; /* at most 16 */
    tagNET_MEDIA_SENSOR_INFO stuSensors[16];
    char reserved[1024];
} tagNET_OUT_MEDIAMANAGER_GETCAPS;

typedef struct tagNET_IN_MEDIA_VIDEOMOSAIC_GETCAPS {
    uint32_t dwSize;
} tagNET_IN_MEDIA_VIDEOMOSAIC_GETCAPS;

typedef struct tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS {
    uint32_t dwSize;
    int nSupportNum; /* at most 256 */
    int16_t nSupport[256];
    int nMosaicNum; /* at most 8 */
    int8_t byMosaic[8];
    int nRectMaxWidth;
    int nRectMaxHeight;
    int nRectMinWidth;
    int nRectMinHeight;
} tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS;

typedef struct tagNET_SMART_ENCODE_CONFIG {
    int nReserved; /* not sent */
    char szCompression[8];
    int nPolicy;
    int bEnable;
    int nWidth;
    int nHeight;
    float fFPS;
} tagNET_SMART_ENCODE_CONFIG;

typedef struct tagNET_IN_SMART_ENCODE_CAPS {
    uint32_t dwSize;
    int nChannel;
    int nConfigNum; /* at most 4 */
    tagNET_SMART_ENCODE_CONFIG stuConfig[4];
} tagNET_IN_SMART_ENCODE_CAPS;

/* The channel, group and stream make the encoder's object; "params" carries
 * the channel. */
typedef struct tagNET_IN_VIDEO_ENCODE_CAPS {
    uint32_t dwSize;
    int nChannel;
    int nGroup;
    int emStream;
} tagNET_IN_VIDEO_ENCODE_CAPS;

typedef struct tagNET_OUT_VIDEO_ENCODE_CAPS {
    uint32_t dwSize;
    int nSvcTypeNum; /* at most 32 */
    char szSvcTypes[32][32];
    int nGOPEncodeNum; /* at most 32 */
    char szGOPEncodes[32][32];
    int nMaxSVCTLevel;
} tagNET_OUT_VIDEO_ENCODE_CAPS;

/* The channel makes the object; kind 0 asks for the stream conflicts. */
typedef struct tagNET_IN_VIDEOIN_CAPS {
    uint32_t dwSize;
    int nChannel; /* not sent */
    int emCapsType;
} tagNET_IN_VIDEOIN_CAPS;

/* The object of one channel's video input. */
typedef struct tagNET_VIDEOIN_CAPS_INSTANCE_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_VIDEOIN_CAPS_INSTANCE_INFO;

typedef struct tagNET_OUT_SMART_ENCODE_CAPS {
    uint32_t dwSize;
    int nCapsNum; /* at most 4 */
    struct {
        int nReserved;
        int nValue;
    } stuCaps[4];
} tagNET_OUT_SMART_ENCODE_CAPS;

typedef struct tagNET_OUT_VIDEOIN_CAPS {
    uint32_t dwSize;
    int bConflict;
    int nConflictNum; /* at most 128 */
    struct {
        int emFirst; /* stream or function, by its conflict name */
        int emSecond;
        char reserved[64];
    } stuConflict[128];
} tagNET_OUT_VIDEOIN_CAPS;

#endif /* STROVIN_DEVICESDK_MEDIACAPSREADERSSDK_H */
