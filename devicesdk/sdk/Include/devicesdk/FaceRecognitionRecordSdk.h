/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_FACERECOGNITIONRECORDSDK_H
#define STROVIN_DEVICESDK_FACERECOGNITIONRECORDSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ClientRecordsSdk.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"

typedef struct tagDEV_EVENT_FACERECOGNITION_INFO {
    int nChannelID;
    char szName[128];
    int nEventID;
    NET_TIME_EX UTC;
    QX_MSG_OBJECT stuObject; /* the face */
    int nCandidateNum;
    /* A candidate keeps its element's place, so slots below the highest
     * filled one may be empty. */
    tagCANDIDATE_INFO stuCandidates[50];
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int bGlobalScenePic;
    QX_PIC_INFO stuGlobalScenePicInfo;
    char szSnapDevAddress[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_FACERECOGNITION_INFO;

#endif /* STROVIN_DEVICESDK_FACERECOGNITIONRECORDSDK_H */
