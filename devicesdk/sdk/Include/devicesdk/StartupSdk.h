/* Starting and stopping the SDK, its process-wide callbacks and settings, its own log, and the
 * last error of each calling thread. */
#ifndef STROVIN_DEVICESDK_STARTUPSDK_H
#define STROVIN_DEVICESDK_STARTUPSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/LoginSdk.h"

typedef struct NET_PARAM {
    int nWaittime;
    int nConnectTime;
    int nConnectTryNum;
    int nSubConnectSpaceTime;
    int nGetDevInfoTime;
    int nConnectBufSize;
    int nGetConnInfoTime;
    int nSearchRecordTime;
    int nsubDisconnetTime;
    uint8_t byNetType;
    uint8_t byPlaybackBufSize;
    uint8_t bDetectDisconnTime;
    uint8_t bKeepLifeInterval;
    int nPicBufSize;
} NET_PARAM;

CLIENT_SDK_ASSERT(sizeof(NET_TIME) == 24, "NET_TIME");
CLIENT_SDK_ASSERT(sizeof(NET_PARAM) == 44, "NET_PARAM");
CLIENT_SDK_ASSERT(sizeof(LLONG) == sizeof(void*), "handles are pointer-sized");

/* Optimisation modes of CLIENT_SetOptimizeMode. */
#define EM_OPT_TYPE_MOBILE_V1 1
#define EM_OPT_TYPE_P2P_NETPARAM_V1 2

CLIENT_SDK_API unsigned int CLIENT_GetLastError(void);
/* CLIENT_Init and CLIENT_InitEx open the SDK's own log, unasked: the file
 * sdk_log/sdk_log.log (10240 KB, then rotated into 1_sdk_log.log and
 * 2_sdk_log.log) in the folder of the calling program's executable, not the
 * working directory, so that a program's log is found beside it however it
 * was started; where that folder cannot be written, Log/MyLog.log under it,
 * and where that fails too, no file. CLIENT_LogOpen moves it (a relative
 * path is taken from the executable's folder as well, an absolute one as
 * given), changes its size and number of files or sends it to the console
 * (standard error: standard output stays the caller's); CLIENT_LogClose
 * stops it. */
CLIENT_SDK_API BOOL CLIENT_Init(fDisConnect cbDisConnect, LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_InitEx(fDisConnect cbDisConnect, LDWORD dwUser, void* lpInitParam);
CLIENT_SDK_API void CLIENT_Cleanup(void);
CLIENT_SDK_API void CLIENT_SetAutoReconnect(fHaveReConnect cbAutoConnect, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_SetSubconnCallBack(fSubDisConnect cbSubDisConnect, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_SetConnectTime(int nWaitTime, int nTryTimes);
CLIENT_SDK_API void CLIENT_SetNetworkParam(NET_PARAM* pNetParam);
CLIENT_SDK_API unsigned int CLIENT_GetSDKVersion(void);
CLIENT_SDK_API BOOL CLIENT_SetOptimizeMode(int emType, void* pParam);
CLIENT_SDK_API BOOL CLIENT_SetSecurityKey(LLONG lPlayHandle, const char* szKey, unsigned int nKeyLen);

CLIENT_SDK_ASSERT(sizeof(NET_TIME_EX) == 36, "NET_TIME_EX");
CLIENT_SDK_ASSERT(sizeof(NET_RECORDFILE_INFO) == 196, "NET_RECORDFILE_INFO");
CLIENT_SDK_ASSERT(sizeof(QX_RECT_REGION) == 32, "QX_RECT_REGION");

/* Settings of the SDK log; each bSet flag says whether its value is used. */
typedef struct tagLogSetPrintInfo {
    uint32_t dwSize;
    int bSetFilePath;
    char szLogFilePath[260];
    int bSetFileSize;
    unsigned int nFileSize; /* KB */
    int bSetFileNum;
    unsigned int nFileNum;
    int bSetPrintStrategy;
    unsigned int nPrintStrategy; /* 0 the file, 1 standard error */
} tagLogSetPrintInfo;

CLIENT_SDK_ASSERT(sizeof(tagLogSetPrintInfo) == 292, "tagLogSetPrintInfo");

CLIENT_SDK_API BOOL CLIENT_LogOpen(tagLogSetPrintInfo* pLogInfo);
CLIENT_SDK_API BOOL CLIENT_LogClose(void);

#endif /* STROVIN_DEVICESDK_STARTUPSDK_H */
