// Records of the event stream's video-detection events: tripwire, region,
// left-object, face, taken-away, video-abnormality, motion, loitering, fence,
// parking and crowd detections and the camera alarm input. Part of the SDK's
// function interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/VideoDetectionEventsSdk.h"

// The detection records begin with size, channel, PTS, event time, event ID
// and action; the records without a size begin with action and channel.

struct tagALARM_CROSSLINE_DETECTION_INFO { // 0x2188
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int emDirection; // 1 "LeftToRight", 2 "RightToLeft", 3 "Any"
    int nOccurrenceCount;
    int nLevel;
};

struct tagALARM_CROSSREGION_DETECTION_INFO { // 0x2189
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int emDirection; // 1 "Enter", 2 "Leave", 3 "Appear", 4 "Disappear"
    int emActionType; // "Data"."Action": 1 "Inside", 2 "Cross", 3 "Appear", 4 "Disappear"
    int nOccurrenceCount;
    int nLevel;
};

struct tagALARM_LEFT_DETECTION_INFO { // 0x218A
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
};

struct tagALARM_FACE_DETECTION_INFO { // 0x218B
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
};

struct tagALARM_IPC_INFO { // 0x218C
    int dwSize;
    int nChannelID;
    int nEventAction;
};

// 0x2193 "MoveDetection", 0x2196 "ParkingDetection", 0x2197 "RioterDetection":
// one shape, told apart by the event code.
struct tagALARM_DETECTION_COUNT_INFO {
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nOccurrenceCount;
    uint8_t bReserved[1024];
};

struct tagALARM_WANDER_DETECTION_INFO { // 0x2194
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
};

struct tagALARM_CROSSFENCE_DETECTION_INFO { // 0x2195
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int emDirection; // as the tripwire's
    int nOccurrenceCount;
    uint8_t bReserved[1020];
};
