// A recorded file on a device opened as a remote "fileStream": its frame
// information read in batches, the user tags on it, and motion matching in
// a region of it. What callers hand to and receive from the media-file
// module.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

struct __NET_IN_FIND_FRAMEINFO_PRAM {
    uint32_t dwSize;
    int emFindType; // 1 by file name, else by the record file
    char szFileName[260];
    NET_RECORDFILE_INFO stuCondition;
    uint32_t dwFrameTypeMask; // bit 0: motion frames
};
static_assert(sizeof(__NET_IN_FIND_FRAMEINFO_PRAM) == 468, "the versioned input");

struct __NET_OUT_FIND_FRAMEINFO_PRAM {
    uint32_t dwSize;
    long lFindHandle;
};

struct __NET_IN_FINDNEXT_FRAMEINFO_PRAM {
    uint32_t dwSize;
    int nFramesCount;
};

struct __NET_MOTION_FRAME_INFO {
    uint32_t dwSize;
    NET_TIME stuPts;
    int nRows; // 18
    int nCols; // 22
    uint8_t byMotionData[32][32];
};

struct __NET_FILE_FRAME_INFO {
    uint32_t dwSize;
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int16_t emStreamType; // 0 main, 1-3 extra streams
    int16_t bMotionFrame; // 1 when pstuMotionFrame was filled
    __NET_MOTION_FRAME_INFO* pstuMotionFrame; // the caller's
};

struct __NET_OUT_FINDNEXT_FRAMEINFO_PRAM {
    uint32_t dwSize;
    __NET_FILE_FRAME_INFO* pstuFrameInfo; // stride: the first record's dwSize
    int nMaxFrameInfoNum;
    int nRetFrameInfoNum;
};
static_assert(sizeof(__NET_OUT_FINDNEXT_FRAMEINFO_PRAM) == 24, "the versioned output");

struct tagNET_FILE_STREAM_TAG_INFO {
    uint32_t dwSize;
    NET_TIME stuTime;
    char szContext[64];
    char szUserName[32];
    char szChannelName[64];
};

struct tagNET_IN_FILE_STREAM_TAGS_INFO {
    uint32_t dwSize;
    int nArrayCount;
    tagNET_FILE_STREAM_TAG_INFO* pstuTagInfo; // full-size records
};
static_assert(sizeof(tagNET_IN_FILE_STREAM_TAGS_INFO) == 16, "the versioned input");

struct tagNET_OUT_FILE_STREAM_TAGS_INFO {
    uint32_t dwSize;
};

enum EM_FILE_STREAM_TAG_TYPE {
    EM_FILE_STREAM_TAG_UNKNOWN = 0,
    EM_FILE_STREAM_TAG_NORMAL = 1,
    EM_FILE_STREAM_TAG_ALARM = 2,
    EM_FILE_STREAM_TAG_DETECTION = 3,
};

struct tagNET_FILE_STREAM_TAG_INFO_EX {
    uint32_t dwSize;
    NET_TIME stuTime;
    int nMillisecond;
    int nSequence;
    char szContext[64];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int emType;
    char szUserName[32];
    char szChannelName[64];
};

struct tagNET_IN_FILE_STREAM_GET_TAGS_INFO {
    uint32_t dwSize;
};

struct tagNET_OUT_FILE_STREAM_GET_TAGS_INFO {
    uint32_t dwSize;
    int nMaxNumber;
    int nRetTagsCount;
    tagNET_FILE_STREAM_TAG_INFO_EX* pstuTagInfoEx; // full-size records
};
static_assert(sizeof(tagNET_OUT_FILE_STREAM_GET_TAGS_INFO) == 24, "the versioned output");

struct tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO {
    uint32_t dwSize;
    char szContext[64];
    char szUserName[32];
    char szChannelName[64];
};
static_assert(sizeof(tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO) == 164, "the versioned input");

struct NET_MOTIONMATCH_POINT {
    int16_t nX;
    int16_t nY;
};

struct tagNET_IN_MOTIONMATCH_PARAM {
    uint32_t dwSize;
    int emFindType; // 1 by file name, else by the record file
    char szFileName[260];
    NET_RECORDFILE_INFO stuCondition;
    int nRegionNum;
    NET_MOTIONMATCH_POINT stuRegion[20];
};
static_assert(sizeof(tagNET_IN_MOTIONMATCH_PARAM) == 548, "the versioned input");

struct NET_MOTIONMATCH_TIME_SECTION {
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
};

struct tagNET_OUT_MOTIONMATCH_PARAM {
    uint32_t dwSize;
    int nTimeSectionNum;
    NET_MOTIONMATCH_TIME_SECTION stuTimeSection[128];
};
static_assert(sizeof(tagNET_OUT_MOTIONMATCH_PARAM) == 6152, "the versioned output");
