/* Disc burning: burn sessions, burned-file uploads, burner subscriptions, case backup and
 * all-in-one screens. */
#ifndef STROVIN_DEVICESDK_BURNSDK_H
#define STROVIN_DEVICESDK_BURNSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ShapesSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagNET_IN_START_BURN_SESSION {
    uint32_t dwSize;
    int nSessionChannel;
} tagNET_IN_START_BURN_SESSION;
typedef struct tagNET_OUT_START_BURN_SESSION {
    uint32_t dwSize;
} tagNET_OUT_START_BURN_SESSION;
typedef struct tagNET_IN_START_BURN {
    uint32_t dwSize;
    uint32_t dwDevMask; /* bit i: burner i */
    int nChannels[32];
    int nChannelCount;
    int emMode;    /* 0 sync, 1 turn, 2 cycle */
    int emPack;    /* 0..4: QXAV, PS, ASF, MP4, TS */
    int emExtMode; /* 1 normal, 2 no disc */
} tagNET_IN_START_BURN;
typedef struct tagNET_OUT_START_BURN {
    uint32_t dwSize;
} tagNET_OUT_START_BURN;
typedef struct tagNET_IN_BURN_MAAK_TAG {
    uint32_t dwSize;
    const char* pszDescInfo;
} tagNET_IN_BURN_MAAK_TAG;
typedef struct tagNET_OUT_BURN_MAAK_TAG {
    uint32_t dwSize;
} tagNET_OUT_BURN_MAAK_TAG;
typedef struct tagNET_IN_BURN_CHANGE_DISK {
    uint32_t dwSize;
    int emAction; /* non-zero ends the disc change */
} tagNET_IN_BURN_CHANGE_DISK;
typedef struct tagNET_OUT_BURN_CHANGE_DISK {
    uint32_t dwSize;
} tagNET_OUT_BURN_CHANGE_DISK;
typedef struct tagNET_IN_BURN_GET_STATE {
    uint32_t dwSize;
} tagNET_IN_BURN_GET_STATE;

/* One burner of a session. */
typedef struct tagNET_BURN_DEV_STATE {
    uint32_t dwSize;
    int nDeviceID;
    char szDevName[32];
    uint32_t dwTotalSpace;
    uint32_t dwRemainSpace;
    int emState; /* 0 unknown, 1 stopped, 2 burning */
    int emErrorCode;
} tagNET_BURN_DEV_STATE;
typedef struct tagNET_OUT_BURN_GET_STATE {
    uint32_t dwSize;
    int emState;
    int emErrorCode;
    uint32_t dwDevMask;
    int nChannels[32];
    int nChannelCount;
    int emMode;
    int emPack;
    int nFileIndex;
    NET_TIME stuStartTime;
    tagNET_BURN_DEV_STATE stuDevState[32];
    int nRemainTime; /* -1 when the device did not say */
    int emExtMode;
} tagNET_OUT_BURN_GET_STATE;
typedef struct tagNET_OUT_FILEBURNED_START {
    uint32_t dwSize;
    char szState[16];
} tagNET_OUT_FILEBURNED_START;

/* One file-processing notification of an all-in-one screen. */
typedef struct tagNET_CB_AIOFILEPROC {
    unsigned int dwSize; /* left 0 */
    int emStatus;        /* 1 Begin, 2 Uploading, 3 End, 0 other */
    int emType;          /* 1 upSystem, 2 upApp, 0 other */
    int nLength;
    char* pData; /* the notification's binary part */
    int nDataLen;
} tagNET_CB_AIOFILEPROC;
typedef struct tagNET_IN_UPLOAD_AIO_FILE {
    unsigned int dwSize;
    const char* pszFilePath;
    const char* pszFileName;
    const char* pszExtraInfo; /* optional */
    unsigned int nPacketLen;  /* 0: the whole file at once */
    int emType;               /* 1 upSystem, 2 upApp */
} tagNET_IN_UPLOAD_AIO_FILE;
typedef struct tagNET_OUT_UPLOAD_AIO_FILE {
    unsigned int dwSize;
} tagNET_OUT_UPLOAD_AIO_FILE;
typedef struct tagNET_OUT_ATTACH_AIO {
    unsigned int dwSize;
} tagNET_OUT_ATTACH_AIO;
typedef struct tagNET_IN_SET_ADVERT {
    unsigned int dwSize;
    int emAction; /* 1 start, 2 stop */
    unsigned int nSpeed;
    int emPosition; /* 1 top, 2 middle, 3 bottom */
} tagNET_IN_SET_ADVERT;
typedef struct tagNET_OUT_SET_ADVERT {
    unsigned int dwSize;
} tagNET_OUT_SET_ADVERT;
typedef struct tagNET_IN_AIO_SCREEN {
    unsigned int dwSize;
} tagNET_IN_AIO_SCREEN;
typedef struct tagNET_OUT_AIO_SCREEN {
    unsigned int dwSize;
    char szName[256];
} tagNET_OUT_AIO_SCREEN;

/* A burner's burn-state push on the burner-object road; on the session road
 * it is handed with only its size set. */
typedef struct tagNET_CB_BURNSTATE {
    uint32_t dwSize;
    const char* szType;
    const char* szFileName;
    uint32_t dwTotalSpace;
    uint32_t dwRemainSpace;
    const char* szDeviceName;
    int nRemainTime;
} tagNET_CB_BURNSTATE;
typedef struct tagNET_OUT_ATTACH_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_STATE;
typedef struct tagNET_OUT_ATTACH_BURN_CHECK {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_BURN_CHECK;

/* One burn case: what was burned for a case, with its title. */
typedef struct tagNET_BURN_CASE_INFO {
    uint32_t dwSize;
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nNo;
    int nNum;
    int nDiscNum;
    char szName[128];
    char szPlace[128];
    char szPolice[32][32];
    char szSuspect[32][32];
    char szMemo[256];
    char szVideoName[128];
    char szClonePerson[32];
} tagNET_BURN_CASE_INFO;
typedef struct tagNET_OUT_ATTACH_BURN_CASE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_BURN_CASE;

/* One burner in a burner-state push. */
typedef struct NET_BURN_DEV_STATE_INFO {
    char szName[256];
    uint32_t dwTotalSpace;
    uint32_t dwFreeSpace;
    int emTray;
    int emOperate;
    int emBus;
    int emBkType;
} NET_BURN_DEV_STATE_INFO;
typedef struct tagNET_BURN_DEV_STATE_INFO_LIST {
    int nCount;
    NET_BURN_DEV_STATE_INFO* pstuInfo; /* lives until the callback returns */
} tagNET_BURN_DEV_STATE_INFO_LIST;
typedef struct tagNET_OUT_ATTACH_BURN_DEV_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_BURN_DEV_STATE;
typedef struct tagNET_INQUEST_INFO {
    char szTitle[128];
    char szText[640];
} tagNET_INQUEST_INFO;

/* What to back up and how: the request of a start and the reply of an
 * information query. */
typedef struct tagNET_CASE_BACK_UP_CONDITION_MODE {
    uint32_t dwSize;
    int nChannelNum;
    int nChannels[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nFileTypeNum;
    int emFileType[8]; /* 1 kav, 2 jpg, 3 txt */
    char szCaseNo[256];
    int nInquestNum;
    tagNET_INQUEST_INFO stuInquestInfo[8];
    char byReserved[1024];
    int emBackupMode; /* 1 sync, 2 cycle */
    int nDeviceNameNum;
    char szDeviceName[8][256];
    int emPack; /* 1 QXAV, 2 MP4, 3 PS */
    int bExtraFile;
    int bDataCheck;
    char byReserved2[1024];
} tagNET_CASE_BACK_UP_CONDITION_MODE;
typedef tagNET_CASE_BACK_UP_CONDITION_MODE tagNET_IN_START_CASE_BACK_UP;
typedef tagNET_CASE_BACK_UP_CONDITION_MODE tagNET_OUT_GET_CASE_BACK_UP_INFO;
typedef struct tagNET_OUT_START_CASE_BACK_UP {
    uint32_t dwSize;
    int emErrorCode;
} tagNET_OUT_START_CASE_BACK_UP;
typedef struct tagNET_IN_STOP_CASE_BACK_UP {
    uint32_t dwSize;
} tagNET_IN_STOP_CASE_BACK_UP;
typedef struct tagNET_OUT_STOP_CASE_BACK_UP {
    uint32_t dwSize;
} tagNET_OUT_STOP_CASE_BACK_UP;
typedef struct tagNET_IN_GET_CASE_BACK_UP_INFO {
    uint32_t dwSize;
} tagNET_IN_GET_CASE_BACK_UP_INFO;
typedef struct tagNET_CASE_BACK_UP_DEVICE {
    int nDeviceId;
    char szDeviceName[256];
    int nTotalSpace;
    int nRemainSpace;
    int emState;
    int emErrorCode;
    char byReserved[512];
} tagNET_CASE_BACK_UP_DEVICE;

/* One case-backup state push. */
typedef struct tagNET_OUT_CASE_BACK_UP_STATE {
    uint32_t dwSize;
    int emState;
    int emErrorCode;
    char byReserved[516];
    uint32_t nFileCount;
    uint32_t nCurFileNum;
    uint64_t nFileTotalLength;
    uint64_t nCurBackupTotalLength;
    uint64_t nCurBackupFileTotalLength;
    uint64_t nCurBackupFileLength;
    char byReserved2[512];
    int nDeviceNum;
    tagNET_CASE_BACK_UP_DEVICE stuDevice[8];
} tagNET_OUT_CASE_BACK_UP_STATE;
typedef struct tagNET_OUT_ATTACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_CASE_BACK_UP_STATE;
typedef struct tagNET_IN_DETACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
} tagNET_IN_DETACH_CASE_BACK_UP_STATE;
typedef struct tagNET_OUT_DETACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
} tagNET_OUT_DETACH_CASE_BACK_UP_STATE;

/* Progress of a burned-file upload: bytes sent so far, -1 at the end of the
 * file, -2 on failure. */
typedef void (*fBurnFileUploadCallBack)(long lLoginID, long lUploadHandle, int nTotalSize, int nSendSize,
                                        long dwUser);
typedef struct tagNET_IN_FILEBURNED_START {
    uint32_t dwSize;
    const char* szMode;       /* null means "append" */
    const char* szBurnerName; /* the burner-object road, without a session */
    const char* szFileName;   /* the local path */
    fBurnFileUploadCallBack cbUpload;
    long dwUser;
    long lBurnSession;
} tagNET_IN_FILEBURNED_START;

/* (upload handle, file size, bytes done, user value, result of the step's request) */
typedef void (*fUploadAIOFileCB)(long, int, int, long, int);

/* (attach handle, notification, its size, user value) */
typedef void (*fAIOFileprocCB)(long, tagNET_CB_AIOFILEPROC*, int, long);
typedef struct tagNET_IN_ATTACH_AIO {
    unsigned int dwSize;
    fAIOFileprocCB cbNotify;
    long dwUser;
} tagNET_IN_ATTACH_AIO;
typedef void (*fAttachBurnStateCB)(long lLoginID, long lAttachHandle, tagNET_CB_BURNSTATE* pBuf, int nBufLen,
                                   long dwUser);
typedef void (*fBurnSessionStateCB)(long lLoginID, long lAttachHandle, tagNET_OUT_BURN_GET_STATE* pBuf, int nBufLen,
                                    long dwUser);
typedef struct tagNET_IN_ATTACH_STATE {
    uint32_t dwSize;
    const char* szBurnerName; /* the burner-object road, without a session */
    fAttachBurnStateCB cbAttachState;
    long dwUser;
    long lBurnSession;
    fBurnSessionStateCB cbBurnSessionState;
    long dwSessionUser;
} tagNET_IN_ATTACH_STATE;

typedef struct tagNET_CB_BURN_CHECK_STATE tagNET_CB_BURN_CHECK_STATE;

typedef void (*fAttachBurnCheckCB)(long lLoginID, long lAttachHandle, tagNET_CB_BURN_CHECK_STATE* pBuf, int nBufLen,
                                   long dwUser);
typedef struct tagNET_IN_ATTACH_BURN_CHECK {
    uint32_t dwSize;
    fAttachBurnCheckCB cbBurnCheck;
    long dwUser;
} tagNET_IN_ATTACH_BURN_CHECK;
typedef void (*fAttachBurnCaseCB)(long lAttachHandle, tagNET_BURN_CASE_INFO* pBuf, unsigned int nBufLen,
                                  void* pReserved, long dwUser);
typedef struct tagNET_IN_ATTACH_BURN_CASE {
    uint32_t dwSize;
    fAttachBurnCaseCB cbBurnCase;
    long dwUser;
} tagNET_IN_ATTACH_BURN_CASE;
typedef void (*fAttachBurnDevStateCB)(long lAttachHandle, const tagNET_BURN_DEV_STATE_INFO_LIST* pstList,
                                      unsigned int nSize, void* pReserved, long dwUser);
typedef struct tagNET_IN_ATTACH_BURN_DEV_STATE {
    uint32_t dwSize;
    fAttachBurnDevStateCB cbBurnDevState;
    long dwUser;
} tagNET_IN_ATTACH_BURN_DEV_STATE;
typedef void (*fCaseBackUpStateCB)(long lLoginID, long lAttachHandle, const tagNET_OUT_CASE_BACK_UP_STATE* pstState,
                                   int nLen, long dwUser);
typedef struct tagNET_IN_ATTACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
    fCaseBackUpStateCB cbState;
    long dwUser;
} tagNET_IN_ATTACH_CASE_BACK_UP_STATE;

/* One disc-check push of the burner manager; the type text lives only
 * during the callback. */
typedef struct tagNET_CB_BURN_CHECK_STATE {
    uint32_t dwSize;
    const char* szType;
    int nResult;
    uint8_t bProcessing; /* a one-byte flag */
} tagNET_CB_BURN_CHECK_STATE;

CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_BURN_GET_STATE) == 1984, "tagNET_OUT_BURN_GET_STATE");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_FILEBURNED_START) == 56, "tagNET_IN_FILEBURNED_START");
CLIENT_SDK_ASSERT(sizeof(tagNET_CB_AIOFILEPROC) == 32, "tagNET_CB_AIOFILEPROC");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_UPLOAD_AIO_FILE) == 40, "tagNET_IN_UPLOAD_AIO_FILE");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_AIO_SCREEN) == 260, "tagNET_OUT_AIO_SCREEN");

CLIENT_SDK_API LLONG CLIENT_StartBurnSession(LLONG lLoginID, const tagNET_IN_START_BURN_SESSION* pstInParam,
                                             tagNET_OUT_START_BURN_SESSION* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopBurnSession(LLONG lBurnSession);
CLIENT_SDK_API BOOL CLIENT_StartBurn(LLONG lBurnSession, const tagNET_IN_START_BURN* pstInParam,
                                     tagNET_OUT_START_BURN* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopBurn(LLONG lBurnSession);
CLIENT_SDK_API BOOL CLIENT_PauseBurn(LLONG lBurnSession, BOOL bPause);
CLIENT_SDK_API BOOL CLIENT_BurnMarkTag(LLONG lBurnSession, const tagNET_IN_BURN_MAAK_TAG* pstInParam,
                                       tagNET_OUT_BURN_MAAK_TAG* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_BurnChangeDisk(LLONG lBurnSession, const tagNET_IN_BURN_CHANGE_DISK* pstInParam,
                                          tagNET_OUT_BURN_CHANGE_DISK* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_BurnGetState(LLONG lBurnSession, const tagNET_IN_BURN_GET_STATE* pstInParam,
                                        tagNET_OUT_BURN_GET_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_StartUploadFileBurned(LLONG lLoginID, const tagNET_IN_FILEBURNED_START* pInParam,
                                                  tagNET_OUT_FILEBURNED_START* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SendFileBurned(LLONG lUploadHandle);

/* TRUE when the upload was stopped. */
CLIENT_SDK_API BOOL CLIENT_StopUploadFileBurned(LLONG lUploadHandle);
CLIENT_SDK_API LLONG CLIENT_StartUploadAIOFile(LLONG lLoginID, const tagNET_IN_UPLOAD_AIO_FILE* pInParam,
                                               tagNET_OUT_UPLOAD_AIO_FILE* pOutParam, fUploadAIOFileCB cbUploadFile,
                                               LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_StopUploadAIOFile(LLONG lUploadFileHandle);
CLIENT_SDK_API LLONG CLIENT_attachAIOFileProc(LLONG lLoginID, const tagNET_IN_ATTACH_AIO* pInParam,
                                              tagNET_OUT_ATTACH_AIO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_detachAIOFileproc(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_SetAIOAdvert(LLONG lLoginID, const tagNET_IN_SET_ADVERT* pInParam,
                                        tagNET_OUT_SET_ADVERT* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_AIOScreen(LLONG lLoginID, const tagNET_IN_AIO_SCREEN* pInParam,
                                     tagNET_OUT_AIO_SCREEN* pOutParam, int nWaitTime);

CLIENT_SDK_ASSERT(sizeof(tagNET_BURN_CASE_INFO) == 2788, "tagNET_BURN_CASE_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_START_CASE_BACK_UP) == 10740, "tagNET_IN_START_CASE_BACK_UP");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_CASE_BACK_UP_STATE) == 7392, "tagNET_OUT_CASE_BACK_UP_STATE");

CLIENT_SDK_API LLONG CLIENT_AttachBurnState(LLONG lLoginID, const tagNET_IN_ATTACH_STATE* pstInParam,
                                            tagNET_OUT_ATTACH_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnState(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachBurnCheckState(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_CHECK* pstInParam,
                                                 tagNET_OUT_ATTACH_BURN_CHECK* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnCheckState(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachBurnCase(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_CASE* pstInParam,
                                           tagNET_OUT_ATTACH_BURN_CASE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnCase(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachBurnDevState(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_DEV_STATE* pstInParam,
                                               tagNET_OUT_ATTACH_BURN_DEV_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnDevState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_StartBackUpCase(LLONG lLoginID, const tagNET_IN_START_CASE_BACK_UP* pstInParam,
                                           tagNET_OUT_START_CASE_BACK_UP* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopBackUpCase(LLONG lLoginID, const tagNET_IN_STOP_CASE_BACK_UP* pstInParam,
                                          tagNET_OUT_STOP_CASE_BACK_UP* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetCaseBackUpInfo(LLONG lLoginID, const tagNET_IN_GET_CASE_BACK_UP_INFO* pstInParam,
                                             tagNET_OUT_GET_CASE_BACK_UP_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachBackUpCaseState(LLONG lLoginID, const tagNET_IN_ATTACH_CASE_BACK_UP_STATE* pstInParam,
                                                  tagNET_OUT_ATTACH_CASE_BACK_UP_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBackUpCaseState(LLONG lAttachHandle, const tagNET_IN_DETACH_CASE_BACK_UP_STATE* pstInParam,
                                                 tagNET_OUT_DETACH_CASE_BACK_UP_STATE* pstOutParam, int nWaitTime);

typedef struct tagCFG_BURN_RECORD_FORMAT {
    char szRecordPack[260];
} tagCFG_BURN_RECORD_FORMAT;
typedef struct tagCFG_MULTIBURN_INFO {
    int bEnable;
    int bDataCheck;
    char szDataCheckSpeed[260];
} tagCFG_MULTIBURN_INFO;
typedef struct tagCFG_CAP_BURN_MANAGER {
    int bSupportMultiBurn;
    int nMultiBurnGroups;
} tagCFG_CAP_BURN_MANAGER;
typedef struct tagCFG_BURN_SESSION {
    int nSessionId;
    int nDevicesNum;
    int nDevices[32];
    int nChannelsNum;
    int nChannels[32];
    int emRecordPack; /* tagEM_CFG_BURN_RECORD_PACK */
    int emMode;       /* tagEM_CFG_BURN_MODE */
    tagCFG_NET_TIME stuStartTime; /* converted only when its size field is set */
} tagCFG_BURN_SESSION;
typedef struct tagCFG_BURNPLAN_INFO {
    int nSessionNum;
    tagCFG_BURN_SESSION stuSessions[32];
} tagCFG_BURNPLAN_INFO;

/* One step of an upload as the request sees it. */
typedef struct QX_AIO_UPLOAD {
    const char* pszFileName;
    const unsigned char* pData;
    unsigned int nDataLen;
    const char* pszExtraInfo; /* or null */
    int emType;               /* 1 upSystem, 2 upApp, 0 other */
} QX_AIO_UPLOAD;

/* Whether a burner's tray is ejected (state type 75). */
typedef struct tagNET_DEVSTATE_BURNERDOOR {
    uint32_t dwSize;
    const char* szBurnerName;
    bool bEjected;
} tagNET_DEVSTATE_BURNERDOOR;

/* A burner's data check (state type 76). */
typedef struct tagNET_DEVSTATE_DATA_CHECK {
    uint32_t dwSize;
    const char* szBurnerName;
    char szState[128];
    int32_t nPercent;
} tagNET_DEVSTATE_DATA_CHECK;

/* One disc burner of the burner list (state type 11). */
typedef struct QX_BURNING_DEV_ENTRY {
    int32_t emType;          /* 0 "QXFS", 1 "DISK", 2 "CDRW" */
    int32_t emBus;           /* 0 "USB", 1 "1394", 2 "IDE", 3 "SATA", 4 "ESATA" */
    uint32_t dwTotalSpace;
    uint32_t dwRemainSpace;
    char szName[32];
    int32_t emTray;          /* 0 "", 1 "Ready", 2 "Open", 3 "NoDisk", 4 "NotReady" */
    int32_t emOperate;       /* 0 "", 1 "Write", 2 "Read", 3 "Idle" */
} QX_BURNING_DEV_ENTRY;
typedef struct QX_BURNING_DEVINFO {
    int32_t nDevNum; /* at most 32 */
    QX_BURNING_DEV_ENTRY stuDevices[32];
} QX_BURNING_DEVINFO;

/* A burner-door control (tray closed, ejected, or safely ejected through the
 * burner manager). */
typedef struct tagNET_CTRL_BURNERDOOR {
    uint32_t dwSize;
    const char* szBurnerName;
    int bResult;    /* out: the control request succeeded */
    int bSafeEject; /* eject through "BurnerManager.safeEject" */
} tagNET_CTRL_BURNERDOOR;

#endif /* STROVIN_DEVICESDK_BURNSDK_H */
