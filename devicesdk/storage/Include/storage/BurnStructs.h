// The caller's structures of disc burning sessions. Each starts with its
// size, so callers built against an older layout still work: only the bytes
// both sides know are copied.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

const int kBurnMaxChannels = 32;
const int kBurnMaxSubSessions = 32;

struct tagNET_IN_START_BURN_SESSION {
    uint32_t dwSize;
    int nSessionChannel; // which burn session of the device; sent as "channel"
};
struct tagNET_OUT_START_BURN_SESSION {
    uint32_t dwSize;
};

struct tagNET_IN_START_BURN {
    uint32_t dwSize;
    uint32_t dwDevMask; // bit i: burner i
    int nChannels[kBurnMaxChannels];
    int nChannelCount;
    int emMode;       // 0 sync, 1 turn, 2 cycle
    int emPack;       // 0..4: QXAV, PS, ASF, MP4, TS
    int emExtMode;    // 1 normal, 2 no disc
};
struct tagNET_OUT_START_BURN {
    uint32_t dwSize;
};

struct tagNET_IN_BURN_MAAK_TAG {
    uint32_t dwSize;
    const char* pszDescInfo;
};
struct tagNET_OUT_BURN_MAAK_TAG {
    uint32_t dwSize;
};

struct tagNET_IN_BURN_CHANGE_DISK {
    uint32_t dwSize;
    int emAction; // non-zero ends the disc change
};
struct tagNET_OUT_BURN_CHANGE_DISK {
    uint32_t dwSize;
};

struct tagNET_IN_BURN_GET_STATE {
    uint32_t dwSize;
};

// One burner of a session.
struct tagNET_BURN_DEV_STATE {
    uint32_t dwSize;
    int nDeviceID;
    char szDevName[32];
    uint32_t dwTotalSpace;
    uint32_t dwRemainSpace;
    int emState; // 0 unknown, 1 stopped, 2 burning
    int emErrorCode;
};
static_assert(sizeof(tagNET_BURN_DEV_STATE) == 56, "a burner's record crosses the interface");

struct tagNET_OUT_BURN_GET_STATE {
    uint32_t dwSize;
    int emState;     // 0..10, "BurnFileStop" .. "DiskReady"
    int emErrorCode; // 0..6, "Normal" .. "Unknown"
    uint32_t dwDevMask;
    int nChannels[kBurnMaxChannels];
    int nChannelCount;
    int emMode;
    int emPack;
    int nFileIndex;
    NET_TIME stuStartTime;
    tagNET_BURN_DEV_STATE stuDevState[kBurnMaxSubSessions];
    int nRemainTime; // -1 when the device did not say
    int emExtMode;   // 0 unknown, 1 normal, 2 no disc
};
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
struct tagNET_OUT_FILEBURNED_START {
    uint32_t dwSize;
    char szState[16];
};

// A burner's burn-state push on the burner-object road; on the session road
// it is handed with only its size set.
struct tagNET_CB_BURNSTATE {
    uint32_t dwSize;
    const char* szType;
    const char* szFileName;
    uint32_t dwTotalSpace;
    uint32_t dwRemainSpace;
    const char* szDeviceName;
    int nRemainTime;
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
struct tagNET_OUT_ATTACH_STATE {
    uint32_t dwSize;
};

// One burn case: what was burned for a case, with its title.
struct tagNET_BURN_CASE_INFO {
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
};
static_assert(sizeof(tagNET_BURN_CASE_INFO) == 4 + 4 + 48 + 12 + 256 + 2048 + 256 + 128 + 32, "a case's layout");

typedef void (*fAttachBurnCaseCB)(long lAttachHandle, tagNET_BURN_CASE_INFO* pBuf, unsigned int nBufLen,
                                  void* pReserved, long dwUser);
struct tagNET_IN_ATTACH_BURN_CASE {
    uint32_t dwSize;
    fAttachBurnCaseCB cbBurnCase;
    long dwUser;
};
struct tagNET_OUT_ATTACH_BURN_CASE {
    uint32_t dwSize;
};

// One burner in a burner-state push (no size member).
struct NET_BURN_DEV_STATE_INFO {
    char szName[256];
    uint32_t dwTotalSpace;
    uint32_t dwFreeSpace;
    int emTray;    // "" 0, "Ready", "Open", "NoDisk", "NotReady"
    int emOperate; // "" 0, "Write", "Read", "Idle"
    int emBus;     // "" 0, "IDE", "USB", "1394", "SATA", "ESATA"
    int emBkType;  // "" 0, "QXFS", "DISK", "CDRW"
};
struct tagNET_BURN_DEV_STATE_INFO_LIST {
    int nCount;
    NET_BURN_DEV_STATE_INFO* pstuInfo; // allocated by the reader, freed by its user
};

typedef void (*fAttachBurnDevStateCB)(long lAttachHandle, const tagNET_BURN_DEV_STATE_INFO_LIST* pstList,
                                      unsigned int nSize, void* pReserved, long dwUser);
struct tagNET_IN_ATTACH_BURN_DEV_STATE {
    uint32_t dwSize;
    fAttachBurnDevStateCB cbBurnDevState;
    long dwUser;
};
struct tagNET_OUT_ATTACH_BURN_DEV_STATE {
    uint32_t dwSize;
};
