// The filters and records of a face analysing device's searches: faces
// recognised against its face databases and faces detected, in the
// caller's layout.
#pragma once

#include <cstdint>

#include "rpc/DetectedObjects.h"
#include "rpc/JsonTime.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/FaceRecognitionSdk.h"

struct __MEDIAFILE_FACERECOGNITION_PARAM {
    uint32_t dwSize;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    char szMachineAddress[260];
    int nAlarmType; // 1 all, 2 black list, 3 white list
    int abPersonInfo;
    tagFACERECOGNITION_PERSON_INFO stPersonInfo;
    int nChannelId;
    int nGroupIdNum;
    char szGroupId[128][64];
};

// The object's and candidates' buffers belong to the search; copies handed
// to a caller carry null in their place.
struct __MEDIAFILE_FACERECOGNITION_INFO {
    uint32_t dwSize;
    int bGlobalScenePic;
    tagQX_PIC_INFO_EX stGlobalScenePic;
    QX_MSG_OBJECT stuObject;
    tagQX_PIC_INFO_EX stObjectPic;
    int nCandidateNum;
    tagCANDIDATE_INFO stuCandidates[50];
    __NET_CANDIDAT_PIC_PATHS stuCandidatesPic[50];
    NET_TIME stTime;
    char szAddress[260];
    int nChannelId;
};

struct __MEDIAFILE_FACE_DETECTION_DETAIL_PARAM {
    uint32_t dwSize;
    uint32_t nObjectID;
    uint32_t nFrameSequence;
    NET_TIME_EX stuTime;
};

struct __MEDIAFILE_FACE_DETECTION_PARAM {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int emPicType; // 1 scene, 2 face cut-out
    int bDetailEnable;
    __MEDIAFILE_FACE_DETECTION_DETAIL_PARAM stuDetail;
    int emSex; // 0 any, 1 man, 2 woman
    int bAgeEnable;
    int nAgeRange[2];
    int nEmotionValidNum;
    int emEmotions[32];
    int emGlasses;
};

struct __MEDIAFILE_FACE_DETECTION_INFO {
    uint32_t dwSize;
    int nChannelID;
    char szFilePath[128];
    uint32_t nFileSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nWorkDirSN;
    uint8_t byFileType; // 1 picture, 2 video
    uint8_t byRepeat;
    uint8_t byDriveNo;
    uint8_t byPictureType; // 1 mosaic, 2 cutout
    uint32_t nCluster;
    int emPicType; // 1 scene, 2 face cut-out
    uint32_t nObjectID;
    uint32_t nFrameSequence[2];
    int nFrameSequenceNum;
    NET_TIME_EX stuTimeStamps[2];
    int nTimeStampNum;
    int nPicIndex;
    int emSex;
    int nAge;
    int emEmotion;
    int emGlasses;
};

// Size-versioned copies: the members both `dwSize` values cover; the group
// ids only whole, and texts terminated.
void InterfaceParamConvert(const __MEDIAFILE_FACERECOGNITION_PARAM* from, __MEDIAFILE_FACERECOGNITION_PARAM* to);
void InterfaceParamConvert(const __MEDIAFILE_FACE_DETECTION_PARAM* from, __MEDIAFILE_FACE_DETECTION_PARAM* to);
void InterfaceParamConvert(const __MEDIAFILE_FACERECOGNITION_INFO* from, __MEDIAFILE_FACERECOGNITION_INFO* to);
void InterfaceParamConvert(const __MEDIAFILE_FACE_DETECTION_INFO* from, __MEDIAFILE_FACE_DETECTION_INFO* to);
