// The course composite channel modes ("CourseCompositeChannelMode"): named
// window layouts of a course recording's composite picture, at most 64
// modes of at most 64 windows each.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"

const int kCourseModes = 64;
const int kCourseWindows = 64;

struct tagNET_COURSECOMPOSITE_WINDOW_INFO {
    QX_RECT stuRect;
    int nLogicChannel;
    int nZOrder;
    char byReserved[32];
};
struct tagNET_COURSECOMPOSITE_MODE_INFO {
    char szName[128];
    int nWindowNum;
    tagNET_COURSECOMPOSITE_WINDOW_INFO stuWindows[kCourseWindows];
    char byReserved[64];
};
struct tagNET_COURSECOMPOSITE_MODE_RESULT {
    int nMode;
    int nReturnCode;
    char byReserved[32];
};

struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD {
    uint32_t dwSize;
    int nModeNum;
    tagNET_COURSECOMPOSITE_MODE_INFO stuModeInfo[kCourseModes];
};
struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD {
    uint32_t dwSize;
    int nRetNum;
    tagNET_COURSECOMPOSITE_MODE_RESULT stuResult[kCourseModes];
};
struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE {
    uint32_t dwSize;
    int nModeNum;
    int nMode[kCourseModes];
};
struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE {
    uint32_t dwSize;
    int nRetNum;
    int nReturnCode[kCourseModes];
};
struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY {
    uint32_t dwSize;
    int nModeNum;
    int nMode[kCourseModes];
    tagNET_COURSECOMPOSITE_MODE_INFO stuModeInfo[kCourseModes];
};
struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY {
    uint32_t dwSize;
    int nRetNum;
    int nReturnCode[kCourseModes];
};
struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET {
    uint32_t dwSize;
    int nCount;
};
struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET {
    uint32_t dwSize;
    int nRetNum;
    int nMode[kCourseModes];
    tagNET_COURSECOMPOSITE_MODE_INFO stuModeInfo[kCourseModes];
};

bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET& in, DuzADE::Json::Value& params);
// Always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET& out);
