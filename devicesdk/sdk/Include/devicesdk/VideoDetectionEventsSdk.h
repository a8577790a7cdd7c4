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

typedef struct tagALARM_CROSSLINE_DETECTION_INFO { /* 0x2188 */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int emDirection; /* 1 "LeftToRight", 2 "RightToLeft", 3 "Any" */
    int nOccurrenceCount;
    int nLevel;
} tagALARM_CROSSLINE_DETECTION_INFO;

typedef struct tagALARM_CROSSREGION_DETECTION_INFO { /* 0x2189 */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int emDirection; /* 1 "Enter", 2 "Leave", 3 "Appear", 4 "Disappear" */
    int emActionType; /* "Data"."Action": 1 "Inside", 2 "Cross", 3 "Appear", 4 "Disappear" */
    int nOccurrenceCount;
    int nLevel;
} tagALARM_CROSSREGION_DETECTION_INFO;

typedef struct tagALARM_LEFT_DETECTION_INFO { /* 0x218A */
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
} tagALARM_LEFT_DETECTION_INFO;

typedef struct tagALARM_FACE_DETECTION_INFO { /* 0x218B */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
} tagALARM_FACE_DETECTION_INFO;

typedef struct tagALARM_IPC_INFO { /* 0x218C */
    int dwSize;
    int nChannelID;
    int nEventAction;
} tagALARM_IPC_INFO;

/* 0x2193 "MoveDetection", 0x2196 "ParkingDetection", 0x2197 "RioterDetection":
 * one shape, told apart by the event code. */
typedef struct tagALARM_DETECTION_COUNT_INFO {
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nOccurrenceCount;
    uint8_t bReserved[1024];
} tagALARM_DETECTION_COUNT_INFO;

typedef struct tagALARM_WANDER_DETECTION_INFO { /* 0x2194 */
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nOccurrenceCount;
    int nLevel;
    int16_t nPresetID;
    char szPresetName[64];
    uint8_t bReserved[1022];
} tagALARM_WANDER_DETECTION_INFO;

typedef struct tagALARM_CROSSFENCE_DETECTION_INFO { /* 0x2195 */
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int emDirection; /* as the tripwire's */
    int nOccurrenceCount;
    uint8_t bReserved[1020];
} tagALARM_CROSSFENCE_DETECTION_INFO;

#endif /* STROVIN_DEVICESDK_VIDEODETECTIONEVENTSSDK_H */
