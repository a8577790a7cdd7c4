// The caller's records of the face recognition module: database edits,
// face detection, the paged search, groups, person types, the search
// picture, the two-face comparison and the person-information collection.
// Each begins with its size; the module copies it member by member into a
// record of its own size before reading it.
#pragma once

#include <cstdint>

#include "rpc/PersonReaders.h"
#include "devicesdk/ClientRecordsSdk.h"

static_assert(sizeof(tagNET_FACE_FIND_STATE) == 16, "a find-state entry's size");

using fFaceFindState = void (*)(long lLoginID, long lAttachHandle, tagNET_FACE_FIND_STATE* pstStates, long nStateNum,
                                long long dwUser);

struct tagNET_IN_FACE_FIND_STATE {
    uint32_t dwSize;
    int nTokenNum;
    int* nTokens; // the caller's array, read when the attach is written
    fFaceFindState cbFaceFindState;
    long long dwUser;
};

// The picture of the person follows the push's JSON text; the last
// argument is always null.
using fNotifyPersonInfo = int (*)(long lLoginID, long lAttachHandle, tagNET_PERSON_COLLECT_INFO* pstuPersonInfo,
                                  char* pBuf, uint32_t dwBufLen, long long dwUser, void* pReserved);

struct tagNET_IN_ATTACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
    int nWaitTime; // 0: the network parameters' default
    fNotifyPersonInfo cbNotifyPersonInfo;
    long long dwUser;
};

