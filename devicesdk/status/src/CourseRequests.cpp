#include "status/CourseRequests.h"

#include <algorithm>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

const char* const kRecordModes[] = {"", "Course", "Normal"};
const char* const kMediaModes[] = {"Snap", "Record", "Live"};

int recordModeOf(const Value& value)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    for (int i = 1; i < 3; ++i)
        if (text == kRecordModes[i]) return i;
    return 0;
}

template <class T>
bool copyHeadOnly(const T* from, T* to)
{
    return from && to && from->dwSize && to->dwSize;
}

} // namespace

ReqSetCourseRecordMode::ReqSetCourseRecordMode() : IREQ("CourseRecordManager.setMode")
{
    m_stuIn.dwSize = sizeof m_stuIn;
}

void ReqSetCourseRecordMode::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SET_COURSE_RECORD_MODE& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool ReqSetCourseRecordMode::OnSerialize(Value& root)
{
    const int mode = m_stuIn.emRecordMode;
    root["params"]["recordMode"] = mode >= 0 && mode <= 2 ? kRecordModes[mode] : "";
    root["params"]["classroomId"] = m_stuIn.nClassRoomID;
    return true;
}

ReqGetCourseRecordMode::ReqGetCourseRecordMode() : IREQ("CourseRecordManager.getMode")
{
    m_stuIn.dwSize = sizeof m_stuIn;
    m_stuOut.dwSize = sizeof m_stuOut;
}

void ReqGetCourseRecordMode::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_GET_COURSE_RECORD_MODE* in)
{
    IREQ::SetRequestInfo(param);
    if (in) m_stuIn = *in;
}

bool ReqGetCourseRecordMode::OnSerialize(Value& root)
{
    root["params"]["classroomId"] = m_stuIn.nClassRoomID;
    return true;
}

bool ReqGetCourseRecordMode::OnDeserialize(const Value& root)
{
    m_stuOut.emRecordMode = recordModeOf(root["params"]["recordMode"]);
    return jsonread::truthy(root["result"]);
}

template <class In, class Out>
ReqCourseRealChannel<In, Out>::ReqCourseRealChannel(const char* method) : IREQ(method)
{
    m_stuIn.dwSize = sizeof m_stuIn;
    m_stuOut.dwSize = sizeof m_stuOut;
}

template <class In, class Out>
void ReqCourseRealChannel<In, Out>::SetRequestInfo(const tagReqPublicParam& param, const In* in)
{
    IREQ::SetRequestInfo(param);
    if (in) m_stuIn = *in;
}

template <class In, class Out>
bool ReqCourseRealChannel<In, Out>::OnSerialize(Value& root)
{
    Value& logic = root["params"]["logic"];
    const int count = std::min(m_stuIn.nChannelNum, kCourseChannelsMax);
    for (int i = 0; i < count; ++i) {
        Value& pair = logic[static_cast<Value::ArrayIndex>(i)];
        pair[0u] = m_stuIn.stuLogicChannels[i].anLogicChannel[0];
        pair[1u] = m_stuIn.stuLogicChannels[i].anLogicChannel[1];
    }
    return true;
}

template <class In, class Out>
bool ReqCourseRealChannel<In, Out>::OnDeserialize(const Value& root)
{
    const Value& real = root["params"]["real"];
    if (real.isArray()) {
        m_stuOut.nChannelNum = static_cast<int>(std::min<Value::ArrayIndex>(real.size(), kCourseChannelsMax));
        for (int i = 0; i < m_stuOut.nChannelNum; ++i)
            m_stuOut.anRealChannel[i] = CheckedJson::IntOr(real[static_cast<Value::ArrayIndex>(i)]);
    }
    return jsonread::truthy(root["result"]);
}

template class ReqCourseRealChannel<tagNET_IN_GET_REAL_PREVIEW_CHANNEL, tagNET_OUT_GET_REAL_PREVIEW_CHANNEL>;
template class ReqCourseRealChannel<tagNET_IN_GET_DEFAULT_REAL_CHANNEL, tagNET_OUT_GET_DEFAULT_REAL_CHANNEL>;

void ReqSetTorvane360MediaMode::SetRequestInfo(const tagReqPublicParam& param, unsigned int mode)
{
    IREQ::SetRequestInfo(param);
    m_nMode = mode;
}

bool ReqSetTorvane360MediaMode::OnSerialize(Value& root)
{
    if (m_nMode <= 2) SetJsonString(root["params"]["mode"], kMediaModes[m_nMode], true);
    return true;
}

bool InterfaceParamConvert(const tagNET_IN_SET_COURSE_RECORD_MODE* from, tagNET_IN_SET_COURSE_RECORD_MODE* to)
{
    using T = tagNET_IN_SET_COURSE_RECORD_MODE;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, emRecordMode, false),
                                              VERSIONED_MEMBER(T, nClassRoomID, false)};
    return copyVersionedChecked(from, to, members);
}
bool InterfaceParamConvert(const tagNET_OUT_SET_COURSE_RECORD_MODE* from, tagNET_OUT_SET_COURSE_RECORD_MODE* to)
{
    return copyHeadOnly(from, to);
}
bool InterfaceParamConvert(const tagNET_IN_GET_COURSE_RECORD_MODE* from, tagNET_IN_GET_COURSE_RECORD_MODE* to)
{
    static const VersionedMember members[] = {VERSIONED_MEMBER(tagNET_IN_GET_COURSE_RECORD_MODE, nClassRoomID, false)};
    return copyVersionedChecked(from, to, members);
}
bool InterfaceParamConvert(const tagNET_OUT_GET_COURSE_RECORD_MODE* from, tagNET_OUT_GET_COURSE_RECORD_MODE* to)
{
    static const VersionedMember members[] = {VERSIONED_MEMBER(tagNET_OUT_GET_COURSE_RECORD_MODE, emRecordMode, false)};
    return copyVersionedChecked(from, to, members);
}
bool InterfaceParamConvert(const tagNET_IN_GET_REAL_PREVIEW_CHANNEL* from, tagNET_IN_GET_REAL_PREVIEW_CHANNEL* to)
{
    using T = tagNET_IN_GET_REAL_PREVIEW_CHANNEL;
    // The array only when both sides hold all of it.
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nChannelNum, false),
                                              VERSIONED_MEMBER(T, stuLogicChannels, false)};
    return copyVersionedChecked(from, to, members);
}
bool InterfaceParamConvert(const tagNET_OUT_GET_REAL_PREVIEW_CHANNEL* from, tagNET_OUT_GET_REAL_PREVIEW_CHANNEL* to)
{
    using T = tagNET_OUT_GET_REAL_PREVIEW_CHANNEL;
    // The array only when both sides hold all of it.
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nChannelNum, false),
                                              VERSIONED_MEMBER(T, anRealChannel, false)};
    return copyVersionedChecked(from, to, members);
}
bool InterfaceParamConvert(const tagNET_IN_GET_DEFAULT_REAL_CHANNEL* from, tagNET_IN_GET_DEFAULT_REAL_CHANNEL* to)
{
    using T = tagNET_IN_GET_DEFAULT_REAL_CHANNEL;
    // The array only when both sides hold all of it.
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nChannelNum, false),
                                              VERSIONED_MEMBER(T, stuLogicChannels, false)};
    return copyVersionedChecked(from, to, members);
}
bool InterfaceParamConvert(const tagNET_OUT_GET_DEFAULT_REAL_CHANNEL* from, tagNET_OUT_GET_DEFAULT_REAL_CHANNEL* to)
{
    using T = tagNET_OUT_GET_DEFAULT_REAL_CHANNEL;
    // The array only when both sides hold all of it.
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nChannelNum, false),
                                              VERSIONED_MEMBER(T, anRealChannel, false)};
    return copyVersionedChecked(from, to, members);
}
bool InterfaceParamConvert(const tagNET_IN_SET_TORVANE360_MEDIAMODE* from, tagNET_IN_SET_TORVANE360_MEDIAMODE* to)
{
    static const VersionedMember members[] = {VERSIONED_MEMBER(tagNET_IN_SET_TORVANE360_MEDIAMODE, emMediaMode, false)};
    return copyVersionedChecked(from, to, members);
}
bool InterfaceParamConvert(const tagNET_OUT_SET_TORVANE360_MEDIAMODE* from, tagNET_OUT_SET_TORVANE360_MEDIAMODE* to)
{
    return copyHeadOnly(from, to);
}
