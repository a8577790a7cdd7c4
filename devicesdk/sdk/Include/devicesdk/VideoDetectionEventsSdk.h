/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEODETECTIONEVENTSSDK_H
#define STROVIN_DEVICESDK_VIDEODETECTIONEVENTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagALARM_TAKENAWAY_DETECTION_INFO { /* 0x218D */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int nOccurrenceCount;
    int nLevel;
    int16_t nPresetID;
    char szPresetName[64];
} tagALARM_TAKENAWAY_DETECTION_INFO;

typedef struct tagALARM_VIDEOABNORMAL_DETECTION_INFO { /* 0x218E */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int nType; /* position in the detect-type table, "Loss" 0 */
    int nValue;
    int nOccurrenceCount;
} tagALARM_VIDEOABNORMAL_DETECTION_INFO;

typedef struct tagALARM_MOTIONDETECT_INFO { /* 0x218F */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
} tagALARM_MOTIONDETECT_INFO;

#endif /* STROVIN_DEVICESDK_VIDEODETECTIONEVENTSSDK_H */
