/* The records of SplitWallSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_SPLITWALLOPERATIONRECORDSSDK_H
#define STROVIN_DEVICESDK_SPLITWALLOPERATIONRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DeviceMatrixCommonRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* A window's tour list (nWindowID 0 or more, nSrcCount above 0). */
typedef struct tagNET_IN_SET_TOUR_SOURCE {
    uint32_t dwSize;
    int nChannel;
    int nWindowID;
    tagQX_SPLIT_SOURCE* pstuSrcs;
    int nSrcCount;
} tagNET_IN_SET_TOUR_SOURCE;
/* Outputs that carry nothing back; neither checked nor written. */
typedef struct tagNET_OUT_SET_TOUR_SOURCE {
    uint32_t dwSize;
} tagNET_OUT_SET_TOUR_SOURCE;
/* One window's tour list (nWindowID 0 or more) or every window's (negative);
 * a composite id, when given, names the split in place of nChannel. */
typedef struct tagNET_IN_GET_TOUR_SOURCE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindowID;
} tagNET_IN_GET_TOUR_SOURCE;
/* One window's list, into the caller's array of nMaxSrcCount sources. */
typedef struct tagNET_SPLIT_TOUR_SOURCE {
    uint32_t dwSize;
    tagQX_SPLIT_SOURCE* pstuSrcs;
    int nMaxSrcCount;
    int nRetSrcCount;
} tagNET_SPLIT_TOUR_SOURCE;
/* The windows' lists, into the caller's array of nMaxCount entries. */
typedef struct tagNET_OUT_GET_TOUR_SOURCE {
    uint32_t dwSize;
    tagNET_SPLIT_TOUR_SOURCE* pstuTourSrcs;
    int nMaxCount;
    int nRetCount;
} tagNET_OUT_GET_TOUR_SOURCE;
/* Sources for the split of output nChannel, or of pszCompositeID when
 * emInstanceType is 1; nWindow -1 sets every window in order. */
typedef struct tagNET_IN_SET_SPLIT_SOURCE {
    uint32_t dwSize;
    int emInstanceType;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagQX_SPLIT_SOURCE* pstuSources;
    int nSourceCount;
} tagNET_IN_SET_SPLIT_SOURCE;
/* The port a pushing source sends its stream to (0 for a pulled one). */
typedef struct tagNET_SET_SPLIT_SOURCE_RESULT {
    uint32_t dwSize;
    int nPushPort;
} tagNET_SET_SPLIT_SOURCE_RESULT;
typedef struct tagNET_OUT_SET_SPLIT_SOURCE {
    uint32_t dwSize;
    tagNET_SET_SPLIT_SOURCE_RESULT* pstuResults;
    int nMaxResultCount;
    int nRetResultCount;
} tagNET_OUT_SET_SPLIT_SOURCE;
typedef struct tagNET_OUT_SPLIT_SET_MULTI_SOURCE {
    uint32_t dwSize;
} tagNET_OUT_SPLIT_SET_MULTI_SOURCE;
/* What a split tour's callback gets, valid during the call: emStatus 1
 * started, 2 stopped, 0 anything else, and the source the window shows. */
typedef struct tagNET_SPLIT_TOUR_STATUS_INFO {
    uint32_t dwSize;
    int nWindowID;
    int emStatus;
    tagQX_SPLIT_WND_SOURCE stuSource;
} tagNET_SPLIT_TOUR_STATUS_INFO;
typedef struct tagNET_OUT_ATTACH_SPLIT_TOUR {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_SPLIT_TOUR;
/* One window's state: its camera channel, since when, and emMode 0
 * "Display", 1 "Replay", 2 anything else. */
typedef struct tagNET_WINDOW_SOURCE_ITEM {
    int nWindowID;
    int nCameraChannel;
    NET_TIME stuStartTime;
    int emMode;
    uint8_t byReserved[128];
} tagNET_WINDOW_SOURCE_ITEM;
/* What a window-source callback gets; the items are the library's and
 * valid during the call. */
typedef struct tagNET_WINDOW_SOURCE_INFO {
    uint32_t dwSize;
    int nSourceCount;
    tagNET_WINDOW_SOURCE_ITEM* pstuSources;
} tagNET_WINDOW_SOURCE_INFO;
typedef struct tagNET_OUT_ATTACH_WINDOW_SOURCE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_WINDOW_SOURCE;

typedef void (*fSplitTourStatusCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_SPLIT_TOUR_STATUS_INFO* pInfo,
                                         void* pReserved, LLONG dwUser);
typedef void (*fWindowSourceCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_WINDOW_SOURCE_INFO* pInfo,
                                      void* pReserved, LLONG dwUser);

/* A composite id, when given, names the split in place of nChannel. */
typedef struct tagNET_IN_ATTACH_SPLIT_TOUR {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    fSplitTourStatusCallBack cbNotify;
    int64_t dwUser;
} tagNET_IN_ATTACH_SPLIT_TOUR;
/* nWindowID -1 reports every window of the split. */
typedef struct tagNET_IN_ATTACH_WINDOW_SOURCE {
    uint32_t dwSize;
    int nWindowID;
    int nChannel;
    const char* pszCompositeID;
    fWindowSourceCallBack cbNotify;
    int64_t dwUser;
} tagNET_IN_ATTACH_WINDOW_SOURCE;

/* Several windows' sources in one request (one source per window), with
 * the split mode and group when bSplitMode is nonzero. */
typedef struct tagNET_IN_SPLIT_SET_MULTI_SOURCE {
    uint32_t dwSize;
    int emInstanceType;
    int nChannel;
    const char* pszCompositeID;
    int bSplitMode;
    tagQX_SPLIT_MODE emSplitMode;
    int nGroupID;
    int* pnWindows;
    int nWindowCount;
    tagQX_SPLIT_SOURCE* pstuSources;
} tagNET_IN_SPLIT_SET_MULTI_SOURCE;

#endif /* STROVIN_DEVICESDK_SPLITWALLOPERATIONRECORDSSDK_H */
