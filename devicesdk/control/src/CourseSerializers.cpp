// "params" of a course-recording device's requests and the readers of their
// replies. Every list written or read stops at 64 entries.
#include <cstring>

#include "JsonMember.h"
#include "Platform/StringFunctions.h"
#include "control/CourseTypes.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"

using ctljson::ListCount;
using ctljson::readNothing;

namespace {

int clampCount(int count) { return count < 0 ? 0 : count > kCourseListMax ? kCourseListMax : count; }

template <size_t N>
void putText(DuzADE::Json::Value& value, const char (&text)[N])
{
    char bounded[N + 1] = {};
    memcpy(bounded, text, N); // a full field may lack its terminator
    SetJsonString(value, bounded, true);
}

template <size_t N>
void getText(const DuzADE::Json::Value& value, char (&text)[N])
{
    GetJsonString(value, text, static_cast<int>(N), true);
}

void putNumbers(DuzADE::Json::Value& list, const int* numbers, int count)
{
    list = DuzADE::Json::Value(DuzADE::Json::arrayValue);
    for (int i = 0; i < clampCount(count); ++i) list.append(numbers[i]);
}

void putLogic(DuzADE::Json::Value& list, const tagNET_LOGIC_CHANNEL_INFO* logic, int count)
{
    list = DuzADE::Json::Value(DuzADE::Json::arrayValue);
    for (int i = 0; i < clampCount(count); ++i) {
        DuzADE::Json::Value pair(DuzADE::Json::arrayValue);
        pair.append(logic[i].nRoomID);
        pair.append(logic[i].nChannel);
        list.append(pair);
    }
}

void putModes(DuzADE::Json::Value& list, const tagNET_COMPOSITECHANNEL_MODE* modes, int count)
{
    list = DuzADE::Json::Value(DuzADE::Json::arrayValue);
    for (int i = 0; i < clampCount(count); ++i) {
        DuzADE::Json::Value mode;
        putText(mode["name"], modes[i].szName);
        DuzADE::Json::Value& windows = mode["windows"];
        windows = DuzADE::Json::Value(DuzADE::Json::arrayValue);
        for (int w = 0; w < clampCount(modes[i].nWindowNum); ++w) {
            const tagNET_COMPOSITECHANNEL_WINDOW& window = modes[i].stuWindows[w];
            DuzADE::Json::Value item;
            item["logicChannel"] = window.nLogicChannel;
            item["zOrder"] = window.nZOrder;
            SetJsonRect(item["rect"], window.stuRect);
            windows.append(item);
        }
        list.append(mode);
    }
}

// Each member only when the device sent it.
void getMode(const DuzADE::Json::Value& info, tagNET_COMPOSITECHANNEL_MODE& mode)
{
    if (CheckedJson::Has(info, "name")) getText(info["name"], mode.szName);
    if (!CheckedJson::Has(info, "windows")) return;
    const DuzADE::Json::Value& windows = info["windows"];
    mode.nWindowNum = ListCount(windows, kCourseListMax);
    for (int w = 0; w < mode.nWindowNum; ++w) {
        const DuzADE::Json::Value& item = CheckedJson::Element(windows, w);
        tagNET_COMPOSITECHANNEL_WINDOW& window = mode.stuWindows[w];
        if (CheckedJson::Has(item, "rect")) GetJsonRect(item["rect"], window.stuRect);
        if (CheckedJson::Has(item, "logicChannel")) window.nLogicChannel = CheckedJson::IntOr(item["logicChannel"]);
        if (CheckedJson::Has(item, "zOrder")) window.nZOrder = CheckedJson::IntOr(item["zOrder"]);
    }
}

// The "res" list of return codes of the delete and modify answers.
int getReturnCodes(const DuzADE::Json::Value& params, int* codes)
{
    const DuzADE::Json::Value& res = CheckedJson::Member(params, "res");
    const int count = ListCount(res, kCourseListMax);
    for (int i = 0; i < count; ++i) codes[i] = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Element(res, i), "returnCode"));
    return count;
}

void getRecord(const DuzADE::Json::Value& value, tagNET_COURSE_RECORD_INFO& record)
{
    record.nRealChannel = CheckedJson::IntOr(CheckedJson::Member(value, "realChannel"));
    JsonTime::parse(CheckedJson::Member(value, "StartTime"), record.stuStartTime);
    JsonTime::parse(CheckedJson::Member(value, "EndTime"), record.stuEndTime);
    record.nFileLen = CheckedJson::UIntOr(CheckedJson::Member(value, "fileLen"));
    record.nFileLenEx = CheckedJson::UIntOr(CheckedJson::Member(value, "fileLenEx"));
    record.nRecordTime = CheckedJson::UIntOr(CheckedJson::Member(value, "recordTime"));
    record.nFileType = CheckedJson::UIntOr(CheckedJson::Member(value, "fileType"));
}

void getMediaFile(const DuzADE::Json::Value& value, tagNET_COURSEMEDIA_FILE_INFO& file)
{
    file.nID = CheckedJson::IntOr(CheckedJson::Member(value, "id"));
    const DuzADE::Json::Value& course = CheckedJson::Member(value, "courseInfo");
    getText(CheckedJson::Member(course, "CourseName"), file.szCourseName);
    getText(CheckedJson::Member(course, "TeacherName"), file.szTeacherName);
    getText(CheckedJson::Member(course, "Introduction"), file.szIntroduction);
    const DuzADE::Json::Value& channels = CheckedJson::Member(value, "recordInfo");
    file.nChannelNum = ListCount(channels, kCourseListMax);
    for (int c = 0; c < file.nChannelNum; ++c) {
        const DuzADE::Json::Value& records = CheckedJson::Element(channels, c);
        file.nRecordNum[c] = ListCount(records, kCourseRecordsPerChannel);
        for (int r = 0; r < file.nRecordNum[c]; ++r) getRecord(CheckedJson::Element(records, r), file.stuRecordInfo[c][r]);
    }
}

} // namespace

bool serialize(const tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN& in, DuzADE::Json::Value& params)
{
    JsonTime::pack(params["StartTime"], in.stuStartTime);
    JsonTime::pack(params["EndTime"], in.stuEndTime);
    putText(params["Keyword"], in.szKeyword);
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN& out)
{
    out.nTotalNum = CheckedJson::UIntOr(CheckedJson::Member(params, "totalNum"));
    out.nFindID = CheckedJson::UIntOr(CheckedJson::Member(params, "findID"));
    return true;
}

bool serialize(const tagNET_IN_QUERY_COURSEMEDIA_FILE& in, DuzADE::Json::Value& params)
{
    params["findID"] = in.nFindID;
    params["offset"] = in.nOffset;
    params["count"] = in.nCount;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_QUERY_COURSEMEDIA_FILE& out)
{
    out.nCountResult = CheckedJson::IntOr(CheckedJson::Member(params, "countResult"));
    const DuzADE::Json::Value& files = CheckedJson::Member(params, "courseMediaFile");
    int count = ListCount(files, kCourseListMax);
    if (out.nCountResult < count) count = out.nCountResult < 0 ? 0 : out.nCountResult;
    for (int i = 0; i < count; ++i) getMediaFile(CheckedJson::Element(files, i), out.stuCourseMediaFile[i]);
    return true;
}

bool serialize(const tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE& in, DuzADE::Json::Value& params)
{
    params["findID"] = in.nFindID;
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE&) { return readNothing(); }
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_SET_COURSE_RECORD_STATE&) { return readNothing(); }

// The three channel-list requests also carry "channel": true.
bool serialize(const tagNET_IN_GET_COURSE_LOGIC_CHANNEL& in, DuzADE::Json::Value& params)
{
    params["channel"] = true;
    putNumbers(params["real"], in.nRealChannel, in.nChannelCount);
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_COURSE_LOGIC_CHANNEL& out)
{
    const DuzADE::Json::Value& logic = CheckedJson::Member(params, "logic");
    out.nChannelCount = ListCount(logic, kCourseListMax);
    for (int i = 0; i < out.nChannelCount; ++i) {
        out.stuLogicChannel[i].nRoomID = CheckedJson::IntOr(CheckedJson::Element(CheckedJson::Element(logic, i), 0));
        out.stuLogicChannel[i].nChannel = CheckedJson::IntOr(CheckedJson::Element(CheckedJson::Element(logic, i), 1));
    }
    return true;
}

bool serialize(const tagNET_IN_SET_BLIND_REAL_CHANNEL& in, DuzADE::Json::Value& params)
{
    params["channel"] = true;
    putNumbers(params["real"], in.nRealChannel, in.nChannelCount);
    putLogic(params["logic"], in.stuLogicChannel, in.nChannelCount);
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_SET_BLIND_REAL_CHANNEL&) { return readNothing(); }

bool serialize(const tagNET_IN_GET_INPUT_CHANNEL_MEDIA& in, DuzADE::Json::Value& params)
{
    params["channel"] = true;
    putNumbers(params["realChannel"], in.nRealChannel, in.nChannelCount);
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_INPUT_CHANNEL_MEDIA& out)
{
    static const char* const kMedia[] = {"UnKnow", "VGA", "HDMI"};
    const DuzADE::Json::Value& media = CheckedJson::Member(params, "media");
    out.nChannelCount = ListCount(media, kCourseListMax);
    for (int i = 0; i < out.nChannelCount; ++i) {
        const std::string text = CheckedJson::StringOrBoolText(CheckedJson::Element(media, i));
        out.emMediaType[i] = 0;
        for (int k = 0; k < 3; ++k)
            if (text == kMedia[k]) out.emMediaType[i] = k;
    }
    return true;
}

bool serialize(const tagNET_IN_COURSECOMPOSITE_LOCK_CONTROL& in, DuzADE::Json::Value& params)
{
    params["classroomId"] = in.nClassRoomId;
    params["logicChannel"] = in.nLogicChannel;
    return true;
}
bool serialize(const tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO& in, DuzADE::Json::Value& params)
{
    params["classroomId"] = in.nClassRoomId;
    params["logicChannel"] = in.nLogicChannel;
    return true;
}
// Locked when "state" is 0.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO& out)
{
    const DuzADE::Json::Value& state = CheckedJson::Member(params, "state");
    out.bIsLocked = state.isNumeric() && CheckedJson::IntOr(state) == 0 ? 1 : 0;
    return true;
}

bool serialize(const tagNET_IN_COURSECOMPOSITE_GET_INFO& in, DuzADE::Json::Value& params)
{
    params["classroomId"] = in.nClassRoomId;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_GET_INFO& out)
{
    const DuzADE::Json::Value& info = CheckedJson::Member(params, "Info");
    getText(CheckedJson::Member(info, "courseName"), out.szCourseName);
    getText(CheckedJson::Member(info, "teacherName"), out.szTeacherName);
    out.nCompositeChannelMode = CheckedJson::IntOr(CheckedJson::Member(info, "compositeChannelMode"));
    const DuzADE::Json::Value& flags = CheckedJson::Member(info, "canStartStream");
    out.nCanStartStreamNum = ListCount(flags, kCourseListMax);
    for (int i = 0; i < out.nCanStartStreamNum; ++i) out.bCanStartStream[i] = jsonread::truthy(CheckedJson::Element(flags, i));
    return true;
}

bool serialize(const tagNET_IN_COURSECOMPOSITE_SET_INFO& in, DuzADE::Json::Value& params)
{
    params["classroomId"] = in.nClassRoomId;
    DuzADE::Json::Value& info = params["Info"];
    putText(info["courseName"], in.szCourseName);
    putText(info["teacherName"], in.szTeacherName);
    info["compositeChannelMode"] = in.nCompositeChannelMode;
    DuzADE::Json::Value& flags = info["canStartStream"];
    flags = DuzADE::Json::Value(DuzADE::Json::arrayValue);
    for (int i = 0; i < clampCount(in.nCanStartStreamNum); ++i) flags.append(in.bCanStartStream[i] != 0);
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_COURSECOMPOSITE_SET_INFO&) { return readNothing(); }

bool serialize(const tagNET_IN_COURSECOMPOSITE_UPDATE_INFO& in, DuzADE::Json::Value& params)
{
    params["classroomId"] = in.nClassRoomId;
    JsonTime::pack(params["time"], in.stuTime);
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_COURSECOMPOSITE_UPDATE_INFO&) { return readNothing(); }

bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD& in, DuzADE::Json::Value& params)
{
    putModes(params["info"], in.stuModes, in.nModeNum);
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD& out)
{
    const DuzADE::Json::Value& res = CheckedJson::Member(params, "res");
    out.nResultNum = ListCount(res, kCourseListMax);
    for (int i = 0; i < out.nResultNum; ++i) {
        out.stuResult[i].nMode = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Element(res, i), "mode"));
        out.stuResult[i].nReturnCode = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Element(res, i), "returnCode"));
    }
    return true;
}

bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE& in, DuzADE::Json::Value& params)
{
    putNumbers(params["mode"], in.nMode, in.nModeNum);
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE& out)
{
    out.nReturnNum = getReturnCodes(params, out.nReturnCode);
    return true;
}

bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& in, DuzADE::Json::Value& params)
{
    putNumbers(params["mode"], in.nMode, in.nModeNum);
    putModes(params["info"], in.stuModes, in.nModeNum);
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& out)
{
    out.nReturnNum = getReturnCodes(params, out.nReturnCode);
    return true;
}

bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET& in, DuzADE::Json::Value& params)
{
    params["count"] = in.nCount;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET& out)
{
    const DuzADE::Json::Value& res = CheckedJson::Member(params, "res");
    out.nModeNum = ListCount(res, kCourseListMax);
    for (int i = 0; i < out.nModeNum; ++i) {
        const DuzADE::Json::Value& item = CheckedJson::Element(res, i);
        if (CheckedJson::Has(item, "mode")) out.nMode[i] = CheckedJson::IntOr(item["mode"]);
        getMode(CheckedJson::Member(item, "info"), out.stuModes[i]);
    }
    return true;
}

bool serialize(const tagNET_IN_COURSERECORD_GETINFO& in, DuzADE::Json::Value& params)
{
    params["classroomId"] = in.nClassRoomId;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_GETINFO& out)
{
    const DuzADE::Json::Value& flags = CheckedJson::Member(CheckedJson::Member(params, "Info"), "isRecord");
    out.nChannelNum = ListCount(flags, kCourseListMax);
    for (int i = 0; i < out.nChannelNum; ++i) out.nCanRecord[i] = CheckedJson::IntOr(CheckedJson::Element(flags, i));
    return true;
}

bool serialize(const tagNET_IN_COURSERECORD_SETINFO& in, DuzADE::Json::Value& params)
{
    params["classroomId"] = in.nClassRoomId;
    putNumbers(params["Info"]["isRecord"], in.nCanRecord, in.nChannelNum);
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_COURSERECORD_SETINFO&) { return readNothing(); }

bool serialize(const tagNET_IN_COURSERECORD_UPDATE_INFO& in, DuzADE::Json::Value& params)
{
    params["classroomId"] = in.nClassRoomId;
    JsonTime::pack(params["time"], in.stuTime);
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_COURSERECORD_UPDATE_INFO&) { return readNothing(); }

bool serialize(const tagNET_IN_COURSERECORD_GET_TIME& in, DuzADE::Json::Value& params)
{
    params["classroomId"] = in.nClassRoomId;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_GET_TIME& out)
{
    out.nTime = CheckedJson::UIntOr(CheckedJson::Member(params, "time"));
    return true;
}
