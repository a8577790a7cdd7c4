/* A network decoder showing encoders' streams on its TV outputs: queries,
 * outputs and layouts switched, screens laid out, tour combinations and
 * tours, playback of an encoder's recordings, and the report of
 * asynchronous operations. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_DECODERTVSDK_H
#define STROVIN_DEVICESDK_DECODERTVSDK_H

#include "devicesdk/DecoderTvRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(__DEV_DECODER_INFO) == 168, "__DEV_DECODER_INFO");
CLIENT_SDK_ASSERT(sizeof(__DEV_ENCODER_INFO) == 248, "__DEV_ENCODER_INFO");
CLIENT_SDK_ASSERT(sizeof(__DEV_DECODER_TV) == 3996, "__DEV_DECODER_TV");
CLIENT_SDK_ASSERT(sizeof(__DEC_COMBIN_INFO) == 40, "__DEC_COMBIN_INFO");
CLIENT_SDK_ASSERT(sizeof(__DEC_TOUR_COMBIN) == 136, "__DEC_TOUR_COMBIN");
CLIENT_SDK_ASSERT(sizeof(__DEV_DECCHANNEL_STATE) == 284, "__DEV_DECCHANNEL_STATE");
CLIENT_SDK_ASSERT(sizeof(__NET_CALLBACK_DATA) == 56, "__NET_CALLBACK_DATA");

typedef struct __DEV_DECODER_INFO __DEV_DECODER_INFO;
typedef struct __DEV_ENCODER_INFO __DEV_ENCODER_INFO;
typedef struct __DEV_DECODER_TV __DEV_DECODER_TV;
typedef struct __DEC_COMBIN_INFO __DEC_COMBIN_INFO;
typedef struct __DEC_TOUR_COMBIN __DEC_TOUR_COMBIN;
typedef struct __DEV_DECCHANNEL_STATE __DEV_DECCHANNEL_STATE;
typedef struct __NET_CALLBACK_DATA __NET_CALLBACK_DATA;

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
CLIENT_SDK_API BOOL CLIENT_SetDecPlaybackPos(LLONG lLoginID, void* cbPlaybackPos, LLONG dwUser);
/* Mode 0 plays by file (a record of 260 bytes or more), 1 by time (116 or more). */
CLIENT_SDK_API LLONG CLIENT_DecTVPlayback(LLONG lLoginID, int nEncoderID, int emPlaybackMode, void* lpInBuffer,
                                          unsigned int dwInBufferSize, void* userdata);
CLIENT_SDK_API BOOL CLIENT_CtrlDecPlayback(LLONG lLoginID, int nEncoderID, int emCtrlType, int nValue, int waittime);

#endif /* STROVIN_DEVICESDK_DECODERTVSDK_H */
