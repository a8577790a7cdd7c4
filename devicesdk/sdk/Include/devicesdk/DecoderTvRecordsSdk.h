/* The records of DecoderTvSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_DECODERTVRECORDSSDK_H
#define STROVIN_DEVICESDK_DECODERTVRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct __DEV_DECODER_INFO {
    char szDecType[64];
    int nMonitorNum;
    int nEncoderNum;
    uint8_t szSplitMode[16];
    uint8_t bMonitorEnable[16];
    uint8_t bTVTipDisplay;
    uint8_t reserved1[3];
    uint8_t byLayoutEnable[48];
    uint32_t dwLayoutEnMask[2];
    uint8_t reserved[4];
} __DEV_DECODER_INFO;
/* The encoder a decoding channel shows. */
typedef struct __DEV_ENCODER_INFO {
    char szDevIp[16];
    uint16_t wDevPort;
    uint8_t bDevChnEnable;
    uint8_t byEncoderID;
    char szDevUser[16];
    char szDevPwd[16];
    int nDevChannel;
    int nStreamType;
    uint8_t byConnType;
    uint8_t byWorkMode;
    uint16_t wListenPort;
    int dwProtoType;
    char szDevName[64];
    uint8_t byVideoInType;
    char szDevIpEx[64];
    uint8_t bySnapMode;
    uint8_t byManuFactory;
    uint8_t byDeviceType;
    uint8_t byDecodePolicy;
    uint8_t bReserved[3];
    int dwHttpPort;
    int dwRtspPort;
    char szChnName[32];
    int nDisChn;
} __DEV_ENCODER_INFO;
/* One TV output with the sources of its first 16 windows. */
typedef struct __DEV_DECODER_TV {
    int nID;
    int bEnable;
    int nSplitType;
    __DEV_ENCODER_INFO stuDevInfo[16];
    uint8_t bySupportSplit[10];
    uint8_t byGroupNo;
    uint8_t byReserved;
    int emDisplayType;
} __DEV_DECODER_TV;
typedef struct __DEC_COMBIN_INFO {
    int nCombinID;
    int nSplitType;
    uint8_t bDisChn[32];
} __DEC_COMBIN_INFO;
typedef struct __DEC_TOUR_COMBIN {
    int nTourTime;
    int nCombinNum;
    uint8_t bCombinID[64];
    uint8_t bCombinState[64];
} __DEC_TOUR_COMBIN;
typedef struct __DEV_DECCHANNEL_STATE {
    uint8_t byEncoderID;
    uint8_t byChnState;
    uint8_t byFrame;
    uint8_t byReserved;
    int nChannelFLux;
    int nDecodeFlux;
    char szResolution[16];
    uint8_t reserved[256];
} __DEV_DECCHANNEL_STATE;
/* What an asynchronous decoder operation reports: nResultCode 0 done, 1
 * done and the decoder restarts, -1 failed or timed out. */
typedef struct __NET_CALLBACK_DATA {
    int nResultCode;
    char* pBuf;
    int nRetLen;
    LLONG lOperateHandle;
    void* userdata;
    char reserved[16];
} __NET_CALLBACK_DATA;

#endif /* STROVIN_DEVICESDK_DECODERTVRECORDSSDK_H */
