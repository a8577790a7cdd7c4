/* Records of the configurations "WaterMark", "EncodePlan", "EncodeAdapt",
 * "CompressPlay", "SmartEncode", "StroboscopicLamp", which CLIENT_ParseData
 * fills and CLIENT_PacketData reads, with the records they hold. The
 * library's configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_ENCODEEXTRASSDK_H
#define STROVIN_DEVICESDK_ENCODEEXTRASSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_WATERMARK_INFO {
    int nChannelID;
    int nEnable;
    int nStream;
    int nKey;
    char szString[4096];
} tagCFG_WATERMARK_INFO;

typedef struct tagCFG_ENCODE_PLAN_INFO {
    int bEnable;
    unsigned int dwExpectTime;
    int emResolution; /* tagCFG_CAPTURE_SIZE */
    unsigned int dwBitRate;
} tagCFG_ENCODE_PLAN_INFO;

typedef struct tagCFG_ENCODE_ADAPT_INFO {
    int emPolicy;      /* tagEM_CFG_ENCODE_ADAPT_POLICY */
    int emFluencyMode; /* tagEM_CFG_FLUENCY_MODE */
} tagCFG_ENCODE_ADAPT_INFO;

typedef struct tagCFG_COMPRESS_PLAY_INFO {
    int bEnable;
    int emResolution; /* tagCFG_CAPTURE_SIZE */
    unsigned int dwBitRate;
} tagCFG_COMPRESS_PLAY_INFO;

typedef struct tagCFG_SMART_ENCODE_INFO {
    int bEnable;
    unsigned char byReserved[256];
} tagCFG_SMART_ENCODE_INFO;

typedef struct tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO {
    unsigned char byMode;
    unsigned char byValue;
    unsigned char byPole;
    unsigned char byPreValue;
    unsigned char byDutyCycle;
    unsigned char byFrequencyMultiple;
    unsigned char byReserved[122];
    int emStroboscopicMode;
    int nPreTime;
    int nPulseWidth;
    int nDelayTime;
    int nFrequency;
    int nPortNum;
    unsigned char byPort[8];
} tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO;

typedef struct tagCFG_STROBOSCOPIC_LAMP_INFO {
    int nCount;
    tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO stuLamp[8];
} tagCFG_STROBOSCOPIC_LAMP_INFO;

#endif /* STROVIN_DEVICESDK_ENCODEEXTRASSDK_H */
