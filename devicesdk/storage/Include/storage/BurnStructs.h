// The caller's structures of disc burning sessions. Each starts with its
// size, so callers built against an older layout still work: only the bytes
// both sides know are copied.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/ClientRecordsSdk.h"

const int kBurnMaxChannels = 32;
const int kBurnMaxSubSessions = 32;

static_assert(sizeof(tagNET_IN_START_BURN::nChannels) ==
                  sizeof(tagNET_IN_START_BURN::nChannels[0]) * kBurnMaxChannels,
              "tagNET_IN_START_BURN::nChannels holds kBurnMaxChannels");

static_assert(sizeof(tagNET_BURN_DEV_STATE) == 56, "a burner's record crosses the interface");

static_assert(sizeof(tagNET_OUT_BURN_GET_STATE::stuDevState) ==
                  sizeof(tagNET_OUT_BURN_GET_STATE::stuDevState[0]) * kBurnMaxSubSessions,
              "tagNET_OUT_BURN_GET_STATE::stuDevState holds kBurnMaxSubSessions");
static_assert(sizeof(tagNET_OUT_BURN_GET_STATE) == 16 + 128 + 16 + 24 + 32 * 56 + 8, "the state record's layout");

// Progress of a burned-file upload: bytes sent so far, -1 at the end of the
// file, -2 on failure.
typedef void (*fBurnFileUploadCallBack)(long lLoginID, long lUploadHandle, int nTotalSize, int nSendSize,
                                        long dwUser);

struct tagNET_IN_FILEBURNED_START {
    uint32_t dwSize;
    const char* szMode;       // null means "append"
    const char* szBurnerName; // the burner-object road, without a session
    const char* szFileName;   // the local path, also sent to the device
    fBurnFileUploadCallBack cbUpload;
    long dwUser;
    long lBurnSession;
};

typedef void (*fAttachBurnStateCB)(long lLoginID, long lAttachHandle, tagNET_CB_BURNSTATE* pBuf, int nBufLen,
                                   long dwUser);
typedef void (*fBurnSessionStateCB)(long lLoginID, long lAttachHandle, tagNET_OUT_BURN_GET_STATE* pBuf, int nBufLen,
                                    long dwUser);

struct tagNET_IN_ATTACH_STATE {
    uint32_t dwSize;
    const char* szBurnerName; // the burner-object road, without a session
    fAttachBurnStateCB cbAttachState;
    long dwUser;
    long lBurnSession;
    fBurnSessionStateCB cbBurnSessionState;
    long dwSessionUser;
};

static_assert(sizeof(tagNET_BURN_CASE_INFO) == 4 + 4 + 48 + 12 + 256 + 2048 + 256 + 128 + 32, "a case's layout");

typedef void (*fAttachBurnCaseCB)(long lAttachHandle, tagNET_BURN_CASE_INFO* pBuf, unsigned int nBufLen,
                                  void* pReserved, long dwUser);
struct tagNET_IN_ATTACH_BURN_CASE {
    uint32_t dwSize;
    fAttachBurnCaseCB cbBurnCase;
    long dwUser;
};

typedef void (*fAttachBurnDevStateCB)(long lAttachHandle, const tagNET_BURN_DEV_STATE_INFO_LIST* pstList,
                                      unsigned int nSize, void* pReserved, long dwUser);
struct tagNET_IN_ATTACH_BURN_DEV_STATE {
    uint32_t dwSize;
    fAttachBurnDevStateCB cbBurnDevState;
    long dwUser;
};
