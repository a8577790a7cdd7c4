/* Decoders and their TV outputs: decoder information, layouts, tour combinations, decoder tours
 * and decoder playback, and a decoder's configurations (sources, tours, buffering, stream
 * addresses, video outputs and TV margins). */
#ifndef STROVIN_DEVICESDK_DECODERSDK_H
#define STROVIN_DEVICESDK_DECODERSDK_H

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

CLIENT_SDK_ASSERT(sizeof(__DEV_DECODER_INFO) == 168, "__DEV_DECODER_INFO");
CLIENT_SDK_ASSERT(sizeof(__DEV_ENCODER_INFO) == 248, "__DEV_ENCODER_INFO");
CLIENT_SDK_ASSERT(sizeof(__DEV_DECODER_TV) == 3996, "__DEV_DECODER_TV");
CLIENT_SDK_ASSERT(sizeof(__DEC_COMBIN_INFO) == 40, "__DEC_COMBIN_INFO");
CLIENT_SDK_ASSERT(sizeof(__DEC_TOUR_COMBIN) == 136, "__DEC_TOUR_COMBIN");
CLIENT_SDK_ASSERT(sizeof(__DEV_DECCHANNEL_STATE) == 284, "__DEV_DECCHANNEL_STATE");
CLIENT_SDK_ASSERT(sizeof(__NET_CALLBACK_DATA) == 56, "__NET_CALLBACK_DATA");

typedef void (*fMessDataCallBack)(LLONG lCommand, __NET_CALLBACK_DATA* pBuf, LLONG dwUser);

CLIENT_SDK_API BOOL CLIENT_QueryDecoderInfo(LLONG lLoginID, __DEV_DECODER_INFO* lpDecInfo, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryDecoderTVInfo(LLONG lLoginID, int nMonitorID, __DEV_DECODER_TV* lpMonitorInfo,
                                              int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryDecEncoderInfo(LLONG lLoginID, int nEncoderID, __DEV_ENCODER_INFO* lpEncoderInfo,
                                               int waittime);
CLIENT_SDK_API BOOL CLIENT_SetDecTVOutEnable(LLONG lLoginID, uint8_t* pDecTVOutEnable, int nBufLen, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetDecLayOutEnable(LLONG lLoginID, uint8_t bDecLayOutEnable, int nChannel, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetDecLayOutEnable(LLONG lLoginID, uint8_t* pDecLayOutEnable, int nChannel, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetOperateCallBack(LLONG lLoginID, fMessDataCallBack cbMessData, LLONG dwUser);

/* The asynchronous operations answer an operation handle (0 on failure)
 * that the operate callback reports. */
CLIENT_SDK_API LLONG CLIENT_CtrlDecTVScreen(LLONG lLoginID, int nMonitorID, BOOL bEnable, int nSplitType,
                                            uint8_t* pEncoderChannel, int nBufLen, void* userdata);
CLIENT_SDK_API LLONG CLIENT_SwitchDecTVEncoder(LLONG lLoginID, int nEncoderID, __DEV_ENCODER_INFO* lpEncoderInfo,
                                               void* userdata);

/* The new combination's ID, which may be 0, or a negative error code: test
 * for a negative result. */
CLIENT_SDK_API int CLIENT_AddTourCombin(LLONG lLoginID, int nMonitorID, int nSplitType, uint8_t* pEncoderChannnel,
                                        int nBufLen, int waittime);
CLIENT_SDK_API BOOL CLIENT_DelTourCombin(LLONG lLoginID, int nMonitorID, int nCombinID, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetTourCombin(LLONG lLoginID, int nMonitorID, int nCombinID, int nSplitType,
                                         uint8_t* pEncoderChannel, int nBufLen, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryTourCombin(LLONG lLoginID, int nMonitorID, int nCombinID,
                                           __DEC_COMBIN_INFO* lpDecCombinInfo, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetDecoderTour(LLONG lLoginID, int nMonitorID, __DEC_TOUR_COMBIN* lpDecTourInfo,
                                          int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryDecoderTour(LLONG lLoginID, int nMonitorID, __DEC_TOUR_COMBIN* lpDecTourInfo,
                                            int waittime);
CLIENT_SDK_API BOOL CLIENT_CtrlDecoderTour(LLONG lLoginID, int nMonitorID, int emActionParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryDecChannelFlux(LLONG lLoginID, int nEncoderID,
                                               __DEV_DECCHANNEL_STATE* lpChannelStateInfo, int waittime);

/* Mode 0 plays by file (a record of 260 bytes or more), 1 by time (116 or more). */
CLIENT_SDK_API LLONG CLIENT_DecTVPlayback(LLONG lLoginID, int nEncoderID, int emPlaybackMode, void* lpInBuffer,
                                          unsigned int dwInBufferSize, void* userdata);
CLIENT_SDK_API BOOL CLIENT_CtrlDecPlayback(LLONG lLoginID, int nEncoderID, int emCtrlType, int nValue, int waittime);

/* Screen control by record (split type -1); versioned, size first. */
typedef struct tagQX_CTRL_DECTV_SCREEN {
    uint32_t dwSize;
    int nSplitType;
    uint8_t* pEncoderChannel;
    uint8_t byGroupNo;
    uint8_t byReserved[3];
    int emDisplayType; /* 2 picture-in-picture */
} tagQX_CTRL_DECTV_SCREEN;

CLIENT_SDK_API BOOL CLIENT_SetDecPlaybackPos(LLONG lLoginID, void* cbPlaybackPos, LLONG dwUser);

/* Command 69: the decoder channel's tour of up to 64 sources. */
typedef struct QX_DECODER_TOUR_ITEM {
    char szIP[128];
    int32_t nPort;
    int32_t nDstChn;
    int32_t nPicType; /* 0 main, 1 second */
    char szUserName[32];
    char szPassword[32];
    int32_t nInterval;
    int32_t nManuFactory;
    int32_t nHttpPort;
    int32_t nRtspPort;
    uint8_t byServiceType; /* 0 TCP, 1 UDP, 2 multicast, 255 auto */
    uint8_t reserved[51];
} QX_DECODER_TOUR_ITEM;
CLIENT_SDK_ASSERT(sizeof(QX_DECODER_TOUR_ITEM) == 272, "QX_DECODER_TOUR_ITEM");

/* Command 73: the decoder's buffering policy. */
typedef struct QXDEV_DECODE_POLICY_CFG {
    int nMinTime;
    int nMaxTime;
    int nBufTime;
    char reserved[128];
} QXDEV_DECODE_POLICY_CFG;

/* Command 120: the decoder's RTSP addresses, versioned by its size member. */
typedef struct __QXDEV_DECODER_URL_CFG {
    uint32_t dwSize;
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
} __QXDEV_DECODER_URL_CFG;

/* Command 121: whether the decoder's tour is enabled and started. */
typedef struct tagQXDEV_TOUR_ENABLE {
    uint32_t dwSize;
    int bEnable;
    int bStart;
} tagQXDEV_TOUR_ENABLE;

/* Command 53: bit 0 PAL, bit 1 NTSC; resolution n sets bit n mod 32. */
typedef struct __DEV_VIDEOOUT_INFO {
    uint32_t dwVideoStandardMask;
    int32_t nVideoStandard;
    uint32_t dwImageSizeMask;
    int32_t nImageSize;
    uint8_t reserved[256];
} __DEV_VIDEOOUT_INFO;
CLIENT_SDK_ASSERT(sizeof(__DEV_VIDEOOUT_INFO) == 272, "__DEV_VIDEOOUT_INFO");

/* Command 65: one TV output's margins. */
typedef struct __DEV_TVADJUST_CFG {
    int32_t nTop;
    int32_t nBotton;
    int32_t nLeft;
    int32_t nRight;
    uint8_t reserved[128];
} __DEV_TVADJUST_CFG;
CLIENT_SDK_ASSERT(sizeof(__DEV_TVADJUST_CFG) == 144, "__DEV_TVADJUST_CFG");

/* Command 69: the decoder channel's tour of up to 64 sources. */
typedef struct __DEV_DECODER_TOUR_CFG {
    int32_t nCfgNum;
    QX_DECODER_TOUR_ITEM stuCfg[64];
    uint8_t reserved[256];
} __DEV_DECODER_TOUR_CFG;
CLIENT_SDK_ASSERT(sizeof(__DEV_DECODER_TOUR_CFG) == 17668, "__DEV_DECODER_TOUR_CFG");

/* One remote device of __DEV_ENCODER_CFG. */
typedef struct DEV_ENCODER_INFO {
    uint8_t reserved0[16];
    uint16_t wDevPort;
    uint8_t bDevEnable;
    uint8_t reserved1;
    char szDevUser[16];
    char szDevPwd[16];
    uint8_t reserved2[12];
    int32_t nDevType; /* 1..5 the vendor protocols, else the plain one */
    char szDevName[32];
    uint8_t reserved3[33];
    char szDevIp[64];
    uint8_t reserved4[2];
    uint8_t byDevClass; /* 0: IPC */
    uint8_t reserved5[46];
} DEV_ENCODER_INFO;

/* Command 64: the decoder's sources, up to 32. */
typedef struct __DEV_ENCODER_CFG {
    int32_t nChannelNum;
    DEV_ENCODER_INFO stuDevInfo[32];
    uint8_t reserved[16];
} __DEV_ENCODER_CFG;

/* Command 123: the decoder's sources, up to 128 (command 64 reads the
 * 32-entry __DEV_ENCODER_CFG). */
typedef struct __DEV_ENCODER_CFG_EX {
    int32_t nChannelNum;
    __DEV_ENCODER_INFO stuDevInfo[128];
    uint8_t byHDAbility;
    uint8_t bTVAdjust;
    uint8_t bDecodeTour;
    uint8_t bRemotePTZCtl;
    uint8_t reserved[256];
} __DEV_ENCODER_CFG_EX;
CLIENT_SDK_ASSERT(sizeof(__DEV_ENCODER_CFG_EX) == 32008, "__DEV_ENCODER_CFG_EX");

#endif /* STROVIN_DEVICESDK_DECODERSDK_H */
