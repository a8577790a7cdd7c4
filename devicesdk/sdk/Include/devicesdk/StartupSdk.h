/* Starting and stopping the SDK, its process-wide callbacks and settings, its own log, and the
 * last error of each calling thread. */
#ifndef STROVIN_DEVICESDK_STARTUPSDK_H
#define STROVIN_DEVICESDK_STARTUPSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/LoginSdk.h"

/* The SDK's network settings (CLIENT_SetNetworkParam, and the P2P login
 * type's own set through CLIENT_SetOptimizeMode): times in milliseconds,
 * sizes in bytes; a value of 0 or less keeps the one set. */
typedef struct NET_PARAM {
    int nWaittime;            /* the wait for each login reply: 5000 */
    int nConnectTime;         /* the wait for the connection: 1500 */
    int nConnectTryNum;       /* connection attempts: 1 */
    int nSubConnectSpaceTime; /* between a login's sub-connections: 10 */
    int nGetDevInfoTime;      /* the wait for the device information after a login: 1000 */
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

/* Optimisation modes of CLIENT_SetOptimizeMode and what its pParam is. */
#define EM_OPT_TYPE_MOBILE_V1 1       /* less work after a login; pParam unused */
#define EM_OPT_TYPE_P2P_NETPARAM_V1 2 /* pParam a NET_PARAM: the settings of CLIENT_LOGIN_TYPE_P2P logins */

/* The calling thread's last error: CLIENT_ERR_X of SdkCodes.h. */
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
 * stops it.
 * CLIENT_InitEx's lpInitParam, when not NULL, points at an int: the number
 * of network threads (0 or less: one a processor). */
CLIENT_SDK_API BOOL CLIENT_Init(fDisConnect cbDisConnect, LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_InitEx(fDisConnect cbDisConnect, LDWORD dwUser, void* lpInitParam);
/* A child of a fork of a process whose SDK was started (CLIENT_Init without
 * its last CLIENT_Cleanup before the fork) holds a copy of the parent's SDK:
 * its records, not its threads, and locks a parent's thread may have held at
 * the fork. The copy is never used. In the child, CLIENT_Cleanup returns at
 * once and ends nothing, and the child's exit (a return from main, exit)
 * tears nothing of it down; CLIENT_Init and CLIENT_InitEx start nothing and
 * fail with CLIENT_ERR_INIT_FAILED; a login (before that start or after it)
 * fails at once with CLIENT_ERR_NOT_INITIALISED, and so do CLIENT_Logout,
 * CLIENT_StopLogin, CLIENT_StopSearchDevices and CLIENT_StopListenServer on
 * the parent's handles, which change nothing of the copy. This holds however
 * busy the parent's threads were in the SDK at the fork. A child that needs an SDK
 * of its own runs a program of its own (exec), or is forked before the
 * parent's CLIENT_Init or after its last CLIENT_Cleanup: that child starts
 * its own SDK as any process does. */
CLIENT_SDK_API void CLIENT_Cleanup(void);
CLIENT_SDK_API void CLIENT_SetAutoReconnect(fHaveReConnect cbAutoConnect, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_SetSubconnCallBack(fSubDisConnect cbSubDisConnect, LDWORD dwUser);
/* The wait for each login reply in milliseconds (5000 until set) and the
 * number of connection attempts (1) of every login but the P2P type's; a
 * value of 0 or less keeps the one set. See LoginSdk.h for the waits. */
CLIENT_SDK_API void CLIENT_SetConnectTime(int nWaitTime, int nTryTimes);
CLIENT_SDK_API void CLIENT_SetNetworkParam(NET_PARAM* pNetParam);
/* The library's version: its major number in the high 16 bits, its minor in the low 16. */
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
    unsigned int nPrintStrategy; /* CLIENT_LOG_PRINT_FILE or CLIENT_LOG_PRINT_CONSOLE */
} tagLogSetPrintInfo;

/* Where the SDK log goes (tagLogSetPrintInfo.nPrintStrategy). */
#define CLIENT_LOG_PRINT_FILE 0    /* the log file */
#define CLIENT_LOG_PRINT_CONSOLE 1 /* standard error */

CLIENT_SDK_ASSERT(sizeof(tagLogSetPrintInfo) == 292, "tagLogSetPrintInfo");

CLIENT_SDK_API BOOL CLIENT_LogOpen(tagLogSetPrintInfo* pLogInfo);
CLIENT_SDK_API BOOL CLIENT_LogClose(void);

#endif /* STROVIN_DEVICESDK_STARTUPSDK_H */
