/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_REQRESINSTANCESSDK_H
#define STROVIN_DEVICESDK_REQRESINSTANCESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_AUDIO_REC_MNG_NAME {
    uint32_t dwSize;
    int nChannel;
    int emStream; /* 1 "Main" .. 5 "Talkback" */
} tagNET_IN_AUDIO_REC_MNG_NAME;

typedef struct tagNET_OUT_AUDIO_REC_MNG_NAME {
    uint32_t dwSize;
    char szName[260];
} tagNET_OUT_AUDIO_REC_MNG_NAME;

typedef struct tagNET_IN_SNAP_MNG_SHOT {
    uint32_t dwSize;
    int nChannel;
    int nTime;
} tagNET_IN_SNAP_MNG_SHOT;

typedef struct tagNET_OUT_SNAP_MNG_SHOT {
    uint32_t dwSize;
} tagNET_OUT_SNAP_MNG_SHOT;

typedef struct tagNET_IN_LOG_MNG_CTRL {
    uint32_t dwSize;
} tagNET_IN_LOG_MNG_CTRL;

typedef struct tagNET_OUT_LOG_MNG_CTRL {
    uint32_t dwSize;
} tagNET_OUT_LOG_MNG_CTRL;

typedef struct tagNET_OUT_POS_ADD {
    uint32_t dwSize;
    uint32_t nPosID;
    int nStatus;
} tagNET_OUT_POS_ADD;

typedef struct tagNET_IN_POS_REMOVE {
    uint32_t dwSize;
    uint32_t nPosID;
} tagNET_IN_POS_REMOVE;

typedef struct tagNET_OUT_POS_REMOVE {
    uint32_t dwSize;
    int nStatus;
} tagNET_OUT_POS_REMOVE;

typedef struct tagNET_IN_POS_REMOVE_MULTI {
    uint32_t dwSize;
    uint32_t nPosID[16];
    int nCount;
} tagNET_IN_POS_REMOVE_MULTI;

typedef struct tagNET_OUT_POS_REMOVE_MULTI {
    uint32_t dwSize;
    int nStatus;
    uint32_t nFailedID[16];
    int nFailedCount;
} tagNET_OUT_POS_REMOVE_MULTI;

typedef struct tagNET_IN_SOUND_ALARM {
    uint32_t dwSize;
} tagNET_IN_SOUND_ALARM;

typedef struct tagNET_OUT_SOUND_ALARM {
    uint32_t dwSize;
} tagNET_OUT_SOUND_ALARM;

typedef struct tagNET_IN_SET_IC_SENDER {
    uint32_t dwSize;
    int emMode; /* 1 sends "enable" true */
} tagNET_IN_SET_IC_SENDER;

typedef struct tagNET_OUT_SET_IC_SENDER {
    uint32_t dwSize;
} tagNET_OUT_SET_IC_SENDER;

typedef struct tagNET_IN_TEST_MAIL {
    uint32_t dwSize;
} tagNET_IN_TEST_MAIL;

typedef struct tagNET_OUT_TEST_MAIL {
    uint32_t dwSize;
} tagNET_OUT_TEST_MAIL;

/* Wide-view requests address the camera by channel (the instance's channel). */
typedef struct tagNET_IN_WIDE_VIEW_CHANNEL {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_CHANNEL;

typedef struct tagNET_OUT_WIDE_VIEW_GENERATE_START {
    uint32_t dwSize;
} tagNET_OUT_WIDE_VIEW_GENERATE_START;

typedef struct tagNET_OUT_WIDE_VIEW_GENERATE_STOP {
    uint32_t dwSize;
} tagNET_OUT_WIDE_VIEW_GENERATE_STOP;

typedef struct tagNET_OUT_WIDE_VIEW_PROGRESS {
    uint32_t dwSize;
    int nProgress;
} tagNET_OUT_WIDE_VIEW_PROGRESS;

typedef struct tagNET_OUT_WIDE_VIEW_IMAGE {
    uint32_t dwSize;
    char szImageUrl[260];
} tagNET_OUT_WIDE_VIEW_IMAGE;

typedef struct tagNET_WIDE_VIEW_COORDINATE {
    float fX;
    float fY;
    float fZ;
    char byReserved[32];
} tagNET_WIDE_VIEW_COORDINATE;

typedef struct tagNET_WIDE_VIEW_RECT {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
} tagNET_WIDE_VIEW_RECT;

typedef struct tagNET_IN_WIDE_VIEW_WV {
    uint32_t dwSize;
    int nChannel;
    int nCoordinateNum;
    tagNET_WIDE_VIEW_COORDINATE stuCoordinates[64];
} tagNET_IN_WIDE_VIEW_WV;

typedef struct tagNET_OUT_WIDE_VIEW_WV {
    uint32_t dwSize;
    tagNET_WIDE_VIEW_RECT stuRects[64];
} tagNET_OUT_WIDE_VIEW_WV;

typedef struct tagNET_IN_WIDE_VIEW_PTZ {
    uint32_t dwSize;
    int nChannel;
    int nRectNum;
    tagNET_WIDE_VIEW_RECT stuRects[64];
} tagNET_IN_WIDE_VIEW_PTZ;

typedef struct tagNET_OUT_WIDE_VIEW_PTZ {
    uint32_t dwSize;
    tagNET_WIDE_VIEW_COORDINATE stuCoordinates[64];
} tagNET_OUT_WIDE_VIEW_PTZ;

typedef struct tagNET_IN_NET_IN_RECORD_FLUSH_INFO {
    uint32_t dwSize;
    int nChannel;
    int emStreamType; /* 1 "Main" .. 5 "Snapshot" */
} tagNET_IN_NET_IN_RECORD_FLUSH_INFO;

typedef struct tagNET_OUT_RECORD_FLUSH_INFO {
    uint32_t dwSize;
} tagNET_OUT_RECORD_FLUSH_INFO;

/* The wide-view inputs hold the channel record's members, each request its
 * own record so that each has its own instance. */
typedef struct tagNET_IN_WIDE_VIEW_GENERATE_START {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_GENERATE_START;

typedef struct tagNET_IN_WIDE_VIEW_GENERATE_STOP {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_GENERATE_STOP;

typedef struct tagNET_IN_WIDE_VIEW_PROGRESS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_PROGRESS;

typedef struct tagNET_IN_WIDE_VIEW_IMAGE {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_IMAGE;

#endif /* STROVIN_DEVICESDK_REQRESINSTANCESSDK_H */
