// The caller structures of a course-recording device's requests: recording
// on a channel, the media-file search, logic and real channels, the
// composite channel and its layouts, and the course record manager. Lists
// hold at most 64 entries; a count says how many are used.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/JsonShapes.h"
#include "rpc/ReqRes.h"

const int kCourseListMax = 64;
const int kCourseRecordsPerChannel = 16;

// On the wire the two-element array [first, second].
struct tagNET_LOGIC_CHANNEL_INFO {
    int nRoomID;
    int nChannel;
    int nReserved[8];
};

struct tagNET_IN_SET_COURSE_RECORD_STATE {
    uint32_t dwSize;
    int nChannel;
    int nAction; // 0 start, 1 stop
};
struct tagNET_OUT_SET_COURSE_RECORD_STATE {
    uint32_t dwSize;
};

struct tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szKeyword[128];
};
struct tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN {
    uint32_t dwSize;
    uint32_t nTotalNum;
    uint32_t nFindID;
};
struct tagNET_IN_QUERY_COURSEMEDIA_FILE {
    uint32_t dwSize;
    uint32_t nFindID;
    int nOffset;
    int nCount;
};
struct tagNET_COURSE_RECORD_INFO {
    int nRealChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nFileLen;
    uint32_t nFileLenEx;
    uint32_t nRecordTime;
    uint32_t nFileType;
    char byReserved[64];
};
struct tagNET_COURSEMEDIA_FILE_INFO {
    int nID;
    char szCourseName[64];
    char szTeacherName[64];
    char szIntroduction[128];
    char byReserved[64];
    int nChannelNum;
    int nRecordNum[kCourseListMax];
    tagNET_COURSE_RECORD_INFO stuRecordInfo[kCourseListMax][kCourseRecordsPerChannel];
    char byReserved2[128];
};
struct tagNET_OUT_QUERY_COURSEMEDIA_FILE {
    uint32_t dwSize;
    int nCountResult;
    tagNET_COURSEMEDIA_FILE_INFO stuCourseMediaFile[kCourseListMax];
};
struct tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE {
    uint32_t dwSize;
    uint32_t nFindID;
};
struct tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE {
    uint32_t dwSize;
};

struct tagNET_IN_GET_COURSE_LOGIC_CHANNEL {
    uint32_t dwSize;
    int nChannelCount;
    int nRealChannel[kCourseListMax];
};
struct tagNET_OUT_GET_COURSE_LOGIC_CHANNEL {
    uint32_t dwSize;
    int nChannelCount;
    tagNET_LOGIC_CHANNEL_INFO stuLogicChannel[kCourseListMax];
};
struct tagNET_IN_SET_BLIND_REAL_CHANNEL {
    uint32_t dwSize;
    int nChannelCount;
    int nRealChannel[kCourseListMax];
    tagNET_LOGIC_CHANNEL_INFO stuLogicChannel[kCourseListMax];
};
struct tagNET_OUT_SET_BLIND_REAL_CHANNEL {
    uint32_t dwSize;
};
struct tagNET_IN_GET_INPUT_CHANNEL_MEDIA {
    uint32_t dwSize;
    int nChannelCount;
    int nRealChannel[kCourseListMax];
};
// 0 "UnKnow", 1 "VGA", 2 "HDMI".
struct tagNET_OUT_GET_INPUT_CHANNEL_MEDIA {
    uint32_t dwSize;
    int nChannelCount;
    int emMediaType[kCourseListMax];
};

struct tagNET_IN_COURSECOMPOSITE_LOCK_CONTROL {
    uint32_t dwSize;
    int bLock;
    int nClassRoomId;
    int nLogicChannel;
};
struct tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO {
    uint32_t dwSize;
    int nClassRoomId;
    int nLogicChannel;
};
struct tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO {
    uint32_t dwSize;
    int bIsLocked;
};
struct tagNET_IN_COURSECOMPOSITE_GET_INFO {
    uint32_t dwSize;
    int nClassRoomId;
};
struct tagNET_OUT_COURSECOMPOSITE_GET_INFO {
    uint32_t dwSize;
    char szCourseName[128];
    char szTeacherName[64];
    int nCompositeChannelMode;
    int nCanStartStreamNum;
    int bCanStartStream[kCourseListMax];
    char byReserved[256];
};
struct tagNET_IN_COURSECOMPOSITE_SET_INFO {
    uint32_t dwSize;
    int nClassRoomId;
    char szCourseName[128];
    char szTeacherName[64];
    int nCompositeChannelMode;
    int nCanStartStreamNum;
    uint32_t bCanStartStream[kCourseListMax];
    char byReserved[256];
};
struct tagNET_OUT_COURSECOMPOSITE_SET_INFO {
    uint32_t dwSize;
};
struct tagNET_IN_COURSECOMPOSITE_UPDATE_INFO {
    uint32_t dwSize;
    int nClassRoomId;
    NET_TIME stuTime;
};
struct tagNET_OUT_COURSECOMPOSITE_UPDATE_INFO {
    uint32_t dwSize;
};

struct tagNET_COMPOSITECHANNEL_WINDOW {
    QX_RECT stuRect;
    int nLogicChannel;
    int nZOrder;
    char byReserved[64];
};
struct tagNET_COMPOSITECHANNEL_MODE {
    char szName[128];
    int nWindowNum;
    char byReserved1[4];
    tagNET_COMPOSITECHANNEL_WINDOW stuWindows[kCourseListMax];
    char byReserved[64];
};
struct tagNET_COMPOSITECHANNEL_MODE_RESULT {
    int nMode;
    int nReturnCode;
    char byReserved[64];
};
struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD {
    uint32_t dwSize;
    int nModeNum;
    tagNET_COMPOSITECHANNEL_MODE stuModes[kCourseListMax];
};
struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD {
    uint32_t dwSize;
    int nResultNum;
    tagNET_COMPOSITECHANNEL_MODE_RESULT stuResult[kCourseListMax];
};
struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE {
    uint32_t dwSize;
    int nModeNum;
    int nMode[kCourseListMax];
};
struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE {
    uint32_t dwSize;
    int nReturnNum;
    int nReturnCode[kCourseListMax];
};
struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY {
    uint32_t dwSize;
    int nModeNum;
    int nMode[kCourseListMax];
    tagNET_COMPOSITECHANNEL_MODE stuModes[kCourseListMax];
};
struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY {
    uint32_t dwSize;
    int nReturnNum;
    int nReturnCode[kCourseListMax];
};
struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET {
    uint32_t dwSize;
    int nCount;
};
struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET {
    uint32_t dwSize;
    int nModeNum;
    int nMode[kCourseListMax];
    tagNET_COMPOSITECHANNEL_MODE stuModes[kCourseListMax];
};

struct tagNET_IN_COURSERECORD_GETINFO {
    uint32_t dwSize;
    int nClassRoomId;
};
struct tagNET_OUT_COURSERECORD_GETINFO {
    uint32_t dwSize;
    int nChannelNum;
    int nCanRecord[kCourseListMax];
};
struct tagNET_IN_COURSERECORD_SETINFO {
    uint32_t dwSize;
    int nClassRoomId;
    int nChannelNum;
    int nCanRecord[kCourseListMax];
};
struct tagNET_OUT_COURSERECORD_SETINFO {
    uint32_t dwSize;
};
struct tagNET_IN_COURSERECORD_UPDATE_INFO {
    uint32_t dwSize;
    int nClassRoomId;
    NET_TIME stuTime;
};
struct tagNET_OUT_COURSERECORD_UPDATE_INFO {
    uint32_t dwSize;
};
struct tagNET_IN_COURSERECORD_GET_TIME {
    uint32_t dwSize;
    int nClassRoomId;
};
struct tagNET_OUT_COURSERECORD_GET_TIME {
    uint32_t dwSize;
    uint32_t nTime;
};

// Readers store what they read as far as each list's capacity; the "set",
// "update" and "close" outputs read nothing.
bool serialize(const tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN& out);
bool serialize(const tagNET_IN_QUERY_COURSEMEDIA_FILE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_QUERY_COURSEMEDIA_FILE& out);
bool serialize(const tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SET_COURSE_RECORD_STATE& out);
bool serialize(const tagNET_IN_GET_COURSE_LOGIC_CHANNEL& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_COURSE_LOGIC_CHANNEL& out);
bool serialize(const tagNET_IN_SET_BLIND_REAL_CHANNEL& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SET_BLIND_REAL_CHANNEL& out);
bool serialize(const tagNET_IN_GET_INPUT_CHANNEL_MEDIA& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_INPUT_CHANNEL_MEDIA& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_LOCK_CONTROL& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_GET_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_GET_INFO& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_SET_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_SET_INFO& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_UPDATE_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_UPDATE_INFO& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET& out);
bool serialize(const tagNET_IN_COURSERECORD_GETINFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_GETINFO& out);
bool serialize(const tagNET_IN_COURSERECORD_SETINFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_SETINFO& out);
bool serialize(const tagNET_IN_COURSERECORD_UPDATE_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_UPDATE_INFO& out);
bool serialize(const tagNET_IN_COURSERECORD_GET_TIME& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_GET_TIME& out);

// Recording on a channel sends the channel alone.
template <>
struct reqres_params<tagNET_IN_SET_COURSE_RECORD_STATE> {
    static constexpr ParamsKind kind = ParamsKind::Chan;
};
