/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_FEATURERECORDSSDK_H
#define STROVIN_DEVICESDK_FEATURERECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct tagDEV_EVENT_PERSONFEATURE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nAction;
    char szPicturePath[260];
    int emSex; /* 1 "Male", 2 "Female", 0 otherwise */
    uint8_t nAge;
    uint8_t nCall;
    uint8_t nHat;
    uint8_t nBag;
    uint8_t nUmbrella;
    uint8_t nGlasses;
    int emEmotion; /* position in the feature table, 0 for none */
    tagQX_COLOR_RGBA stuUpperBodyColor;
    tagQX_COLOR_RGBA stuLowerBodyColor;
    tagNET_RECT stuBoundingBox;
    char szImageFilePath[260];
    int nImageWidth;
    int nImageHeight;
    int nRepeat;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_PERSONFEATURE_INFO;

typedef struct tagDEV_EVENT_NONMOTORFEATURE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nAction;
    char szPicturePath[260];
    char szPlateNumber[32];
    int emSex; /* 1 "Male", 2 "Female", 0 otherwise */
    uint8_t nAge;
    uint8_t nCall;
    uint8_t nHat;
    uint8_t nBag;
    uint8_t nUmbrella;
    uint8_t nGlasses;
    int emEmotion; /* position in the feature table, 0 for none */
    tagQX_COLOR_RGBA stuUpperBodyColor;
    tagQX_COLOR_RGBA stuLowerBodyColor;
    tagNET_RECT stuBoundingBox;
    char szImageFilePath[260];
    int nImageWidth;
    int nImageHeight;
    int nRepeat;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_NONMOTORFEATURE_INFO;

#endif /* STROVIN_DEVICESDK_FEATURERECORDSSDK_H */
