// The caller's records of the video synopsis service: the task content
// (files, global scene, analysis module, rule), the task requests, the
// queries and their results, the live object and state subscriptions, the
// file searches, downloads and storage buckets. Each begins with its size;
// the module copies it member by member into a record of its own size.
#pragma once

#include <cstdint>

#include "rpc/DetectedObjects.h"
#include "media/record/MultiFileDownload.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/ClientRecordsSdk.h"

// One object a running synopsis found, as its subscriber receives it.
struct tagNET_VIDEOSYNOPSIS_OBJECT_DATA {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagQX_MSG_OBJECT_EX2 stuObjectInfo;
};

// The binary part is the object's snapshot file, when one was asked for.
using fVideoSynopsisObjData = int (*)(long lLoadHandle, tagNET_VIDEOSYNOPSIS_OBJECT_DATA* pData, char* pBuf,
                                      uint32_t nBufLen, long long dwUser, void* pReserved);
using fVideoSynopsisState = int (*)(long lLoadHandle, tagNET_VIDEOSYNOPSIS_STATE_INFO* pStates, int nStateNum,
                                    long long dwUser, void* pReserved);

struct tagNET_IN_REALLOAD_OBJECTDATA {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
    int bNeedPicFile;
    int nWaitTime;
    fVideoSynopsisObjData cbVideoSynopsisObjData;
    long long dwUser;
};

struct tagNET_IN_REALLAOD_SYNOPSISSTATE {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
    int nWaitTime;
    fVideoSynopsisState cbVideoSynopsisState;
    long long dwUser;
};

struct tagNET_IN_DOWNLOAD_SYNOPSISFILE {
    uint32_t dwSize;
    int nFileCount;
    tagNET_DOWNLOADFILE_INFO* pFileInfos;
    fMultiFileDownLoadPosCB cbPosCallBack;
    long long dwUserData;
    int nWaitTime;
};

