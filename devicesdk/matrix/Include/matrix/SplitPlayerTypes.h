// The split player's operations, by number; each names its request and the
// input (and output) records of display/SplitPlayers.h it takes.
#pragma once

enum tagNET_PLAYER_OPERATE_TYPE : int {
    NET_PLAYER_OPEN = 0,
    NET_PLAYER_CLOSE = 1,
    NET_PLAYER_START = 2,
    NET_PLAYER_STOP = 3,
    NET_PLAYER_PAUSE = 4,
    NET_PLAYER_SEEK_TIME = 5,
    NET_PLAYER_STEP_FRAME = 6,
    NET_PLAYER_GET_STATE = 7,
    NET_PLAYER_GET_TIME = 8,
    NET_PLAYER_GET_SPEED = 9,
    NET_PLAYER_SET_SPEED = 10,
    NET_PLAYER_GET_VOLUME = 11,
    NET_PLAYER_SET_VOLUME = 12,
    NET_PLAYER_GET_PLAYLIST = 13,
    NET_PLAYER_GET_PLAYLIST_TIMESECTION = 14,
};
