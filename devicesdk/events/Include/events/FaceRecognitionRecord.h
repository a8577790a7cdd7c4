// The face-recognition record: a detected face and up to 50 matching persons
// of the device's face database. Part of the SDK's function interface: field
// order and widths are fixed. It owns the face's picture path, the image
// info's path and every candidate's pictures and comment.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"

struct tagDEV_EVENT_FACERECOGNITION_INFO {
    int nChannelID;
    char szName[128];
    int nEventID;
    NET_TIME_EX UTC;
    QX_MSG_OBJECT stuObject; // the face
    int nCandidateNum;
    // A candidate keeps its element's place, so slots below the highest
    // filled one may be empty.
    tagCANDIDATE_INFO stuCandidates[50];
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int bGlobalScenePic;
    QX_PIC_INFO stuGlobalScenePicInfo;
    char szSnapDevAddress[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
};
