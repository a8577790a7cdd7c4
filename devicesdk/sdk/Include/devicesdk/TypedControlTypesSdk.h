/* Records that the exports of the device-control family take or return, with
 * the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_TYPEDCONTROLTYPESSDK_H
#define STROVIN_DEVICESDK_TYPEDCONTROLTYPESSDK_H

#include "devicesdk/SdkBase.h"

/* A display time section: in use when the leading number is above 0. */
typedef struct tagNET_CABINLED_TIME_SECTION {
    int nEnable;
    int nBeginHour;
    int nBeginMin;
    int nBeginSec;
    int nEndHour;
    int nEndMin;
    int nEndSec;
} tagNET_CABINLED_TIME_SECTION;

typedef struct tagNET_IN_CTRL_SYNC_CABINLED_TIME {
    uint32_t dwSize;
} tagNET_IN_CTRL_SYNC_CABINLED_TIME;

typedef struct tagNET_OUT_CTRL_SYNC_CABINLED_TIME {
    uint32_t dwSize;
} tagNET_OUT_CTRL_SYNC_CABINLED_TIME;

/* Play modes 1 to 8 travel as 0 to 7, 9 as 255. */
typedef struct tagNET_IN_CTRL_CABINLED_PLAYCONTROL {
    uint32_t dwSize;
    int emPlayControl;
} tagNET_IN_CTRL_CABINLED_PLAYCONTROL;

typedef struct tagNET_OUT_CTRL_CABINLED_PLAYCONTROL {
    uint32_t dwSize;
} tagNET_OUT_CTRL_CABINLED_PLAYCONTROL;

typedef struct tagNET_IN_CTRL_CABINLED_MODIFY_CONTENT {
    uint32_t dwSize;
    int nCmd;
    int nMsgId;
    int nEffect;
    int nSpeed;
    int nDuration;
    char szText[512];
} tagNET_IN_CTRL_CABINLED_MODIFY_CONTENT;

typedef struct tagNET_OUT_CTRL_CABINLED_MODIFY_CONTENT {
    uint32_t dwSize;
} tagNET_OUT_CTRL_CABINLED_MODIFY_CONTENT;

typedef struct tagNET_IN_CTRL_CABINLED_SET_SCHEDULE {
    uint32_t dwSize;
    int nIndex;
    tagNET_CABINLED_TIME_SECTION stuSection[8];
} tagNET_IN_CTRL_CABINLED_SET_SCHEDULE;

typedef struct tagNET_OUT_CTRL_CABINLED_SET_SCHEDULE {
    uint32_t dwSize;
} tagNET_OUT_CTRL_CABINLED_SET_SCHEDULE;

typedef struct tagNET_IN_CTRL_CABINLED_GET_SCHEDULE {
    uint32_t dwSize;
    int nIndex;
} tagNET_IN_CTRL_CABINLED_GET_SCHEDULE;

typedef struct tagNET_OUT_CTRL_CABINLED_GET_SCHEDULE {
    uint32_t dwSize;
    tagNET_CABINLED_TIME_SECTION stuSection[8];
} tagNET_OUT_CTRL_CABINLED_GET_SCHEDULE;

typedef struct tagNET_IN_CTRL_CABINLED_GET_CONTENT {
    uint32_t dwSize;
    int nMsgId;
} tagNET_IN_CTRL_CABINLED_GET_CONTENT;

typedef struct tagNET_OUT_CTRL_CABINLED_GET_CONTENT {
    uint32_t dwSize;
    int nMsgId;
    int nEffect;
    int nSpeed;
    int nDuration;
    char szText[512];
} tagNET_OUT_CTRL_CABINLED_GET_CONTENT;

typedef struct tagNET_IN_CTRL_CABINLED_GET_CHAR_ENCODING {
    uint32_t dwSize;
} tagNET_IN_CTRL_CABINLED_GET_CHAR_ENCODING;

typedef struct tagNET_OUT_CTRL_CABINLED_GET_CHAR_ENCODING {
    uint32_t dwSize;
    int nCharacterEncoding;
} tagNET_OUT_CTRL_CABINLED_GET_CHAR_ENCODING;

#endif /* STROVIN_DEVICESDK_TYPEDCONTROLTYPESSDK_H */
