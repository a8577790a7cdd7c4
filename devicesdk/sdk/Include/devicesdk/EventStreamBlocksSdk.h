/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_EVENTSTREAMBLOCKSSDK_H
#define STROVIN_DEVICESDK_EVENTSTREAMBLOCKSSDK_H

#include "devicesdk/SdkBase.h"

/* The first field holds the action or the stop flag, as the record says. */
typedef struct tagEVENT_STREAM_HEAD_A {
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
} tagEVENT_STREAM_HEAD_A;

/* Head A with channel and event ID exchanged. */
typedef struct tagEVENT_STREAM_HEAD_B {
    int nAction;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    int nChannelID;
} tagEVENT_STREAM_HEAD_B;

typedef struct tagEVENT_STREAM_HEAD_D {
    int nAction;
    NET_TIME_EX UTC;
} tagEVENT_STREAM_HEAD_D;

/* The records that are head A alone (with the action or the stop flag first). */
typedef struct tagALARM_HEAD_A_INFO {
    tagEVENT_STREAM_HEAD_A stuHead;
    uint8_t byReserved[1024];
} tagALARM_HEAD_A_INFO;

#endif /* STROVIN_DEVICESDK_EVENTSTREAMBLOCKSSDK_H */
