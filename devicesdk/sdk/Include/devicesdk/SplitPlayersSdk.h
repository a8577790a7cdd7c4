/* Records that the exports of the PTZ, wall, decoder and split family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SPLITPLAYERSSDK_H
#define STROVIN_DEVICESDK_SPLITPLAYERSSDK_H

#include "devicesdk/SdkBase.h"

/* The inputs that carry nothing but the player. */
typedef struct tagNET_IN_PLAYER_CLOSE {
    uint32_t dwSize;
    long lPlayer;
} tagNET_IN_PLAYER_CLOSE;

typedef struct tagNET_IN_PLAYER_PAUSE {
    uint32_t dwSize;
    long lPlayer;
    int bPause;
} tagNET_IN_PLAYER_PAUSE;

typedef struct tagNET_IN_PLAYER_SEEK_TIME {
    uint32_t dwSize;
    long lPlayer;
    NET_TIME stuTime;
} tagNET_IN_PLAYER_SEEK_TIME;

typedef struct tagNET_IN_PLAYER_STEP_FRAME {
    uint32_t dwSize;
    long lPlayer;
    int bForward;
} tagNET_IN_PLAYER_STEP_FRAME;

typedef struct tagNET_IN_PLAYER_SET_SPEED {
    uint32_t dwSize;
    long lPlayer;
    float fSpeed;
} tagNET_IN_PLAYER_SET_SPEED;

typedef struct tagNET_IN_PLAYER_SET_VOLUME {
    uint32_t dwSize;
    long lPlayer;
    int nVolume;
} tagNET_IN_PLAYER_SET_VOLUME;

typedef struct tagNET_IN_PLAYER_GET_PLAYLIST {
    uint32_t dwSize;
    long lPlayer;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nLimit;
} tagNET_IN_PLAYER_GET_PLAYLIST;

/* The recording search: stream 1 main, 2-4 extra 1-3. */
typedef struct tagNET_PLAYER_OPEN_CONDITION {
    uint32_t dwSize;
    char szDevice[128];
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int emStreamType;
    int nEventCount;
    int nEvents[256];
} tagNET_PLAYER_OPEN_CONDITION;

typedef struct tagNET_OUT_PLAYER_GET_STATE {
    uint32_t dwSize;
    int emState;
} tagNET_OUT_PLAYER_GET_STATE;

typedef struct tagNET_OUT_PLAYER_GET_TIME {
    uint32_t dwSize;
    NET_TIME stuTime;
} tagNET_OUT_PLAYER_GET_TIME;

typedef struct tagNET_OUT_PLAYER_GET_SPEED {
    uint32_t dwSize;
    float fSpeed;
} tagNET_OUT_PLAYER_GET_SPEED;

typedef struct tagNET_OUT_PLAYER_GET_VOLUME {
    uint32_t dwSize;
    int nVolume;
} tagNET_OUT_PLAYER_GET_VOLUME;

/* Full-size items, not versioned one by one. */
typedef struct tagNET_PLAYER_PLAYLIST_ITEM {
    uint32_t dwSize;
    char szFilePath[260];
    char szUrl[260];
    int emProtocol;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
} tagNET_PLAYER_PLAYLIST_ITEM;

typedef struct tagNET_OUT_PLAYER_GET_PLAYLIST {
    uint32_t dwSize;
    tagNET_PLAYER_PLAYLIST_ITEM* pstuItems;
    int nMaxCount;
    int nRetCount;
} tagNET_OUT_PLAYER_GET_PLAYLIST;

#endif /* STROVIN_DEVICESDK_SPLITPLAYERSSDK_H */
