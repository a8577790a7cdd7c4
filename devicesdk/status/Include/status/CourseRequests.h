// A course-recording device's record mode per classroom, the real channels
// behind its logic channels, and a 360-degree camera's media mode. All go to
// object 0.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"

const int kCourseChannelsMax = 64;

// The records are the exported interface's own.
#include "devicesdk/CourseSdk.h"
#include "devicesdk/DeviceSdk.h"

class ReqSetCourseRecordMode : public IREQ {
public:
    ReqSetCourseRecordMode();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SET_COURSE_RECORD_MODE& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SET_COURSE_RECORD_MODE m_stuIn{};
};

class ReqGetCourseRecordMode : public IREQ {
public:
    ReqGetCourseRecordMode();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_GET_COURSE_RECORD_MODE* in);
    const tagNET_OUT_GET_COURSE_RECORD_MODE& GetResult() const { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    // The mode is read whatever "result" says.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_GET_COURSE_RECORD_MODE m_stuIn{};
    tagNET_OUT_GET_COURSE_RECORD_MODE m_stuOut{};
};

// The real channels behind logic channels; the two queries differ only in
// their method and records.
template <class In, class Out>
class ReqCourseRealChannel : public IREQ {
public:
    void SetRequestInfo(const tagReqPublicParam& param, const In* in);
    const Out& GetResult() const { return m_stuOut; }

protected:
    explicit ReqCourseRealChannel(const char* method);
    bool OnSerialize(DuzADE::Json::Value& root) override;
    // The channels are read whatever "result" says.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    In m_stuIn{};
    Out m_stuOut{};
};

class ReqGetRealPreviewChannel
    : public ReqCourseRealChannel<tagNET_IN_GET_REAL_PREVIEW_CHANNEL, tagNET_OUT_GET_REAL_PREVIEW_CHANNEL> {
public:
    ReqGetRealPreviewChannel() : ReqCourseRealChannel("CourseChannelManager.getRealChannel") {}
};

class ReqGetDefultRealChannel
    : public ReqCourseRealChannel<tagNET_IN_GET_DEFAULT_REAL_CHANNEL, tagNET_OUT_GET_DEFAULT_REAL_CHANNEL> {
public:
    ReqGetDefultRealChannel() : ReqCourseRealChannel("CourseChannelManager.getDefaultRealChannel") {}
};

class ReqSetTorvane360MediaMode : public IREQ {
public:
    ReqSetTorvane360MediaMode() : IREQ("Torvane360.setMediaMode") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int mode);

protected:
    // Outside the three modes nothing is written.
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nMode = 0;
};

bool InterfaceParamConvert(const tagNET_IN_SET_COURSE_RECORD_MODE* from, tagNET_IN_SET_COURSE_RECORD_MODE* to);
bool InterfaceParamConvert(const tagNET_OUT_SET_COURSE_RECORD_MODE* from, tagNET_OUT_SET_COURSE_RECORD_MODE* to);
bool InterfaceParamConvert(const tagNET_IN_GET_COURSE_RECORD_MODE* from, tagNET_IN_GET_COURSE_RECORD_MODE* to);
bool InterfaceParamConvert(const tagNET_OUT_GET_COURSE_RECORD_MODE* from, tagNET_OUT_GET_COURSE_RECORD_MODE* to);
bool InterfaceParamConvert(const tagNET_IN_GET_REAL_PREVIEW_CHANNEL* from, tagNET_IN_GET_REAL_PREVIEW_CHANNEL* to);
bool InterfaceParamConvert(const tagNET_OUT_GET_REAL_PREVIEW_CHANNEL* from, tagNET_OUT_GET_REAL_PREVIEW_CHANNEL* to);
bool InterfaceParamConvert(const tagNET_IN_GET_DEFAULT_REAL_CHANNEL* from, tagNET_IN_GET_DEFAULT_REAL_CHANNEL* to);
bool InterfaceParamConvert(const tagNET_OUT_GET_DEFAULT_REAL_CHANNEL* from, tagNET_OUT_GET_DEFAULT_REAL_CHANNEL* to);
bool InterfaceParamConvert(const tagNET_IN_SET_TORVANE360_MEDIAMODE* from, tagNET_IN_SET_TORVANE360_MEDIAMODE* to);
bool InterfaceParamConvert(const tagNET_OUT_SET_TORVANE360_MEDIAMODE* from, tagNET_OUT_SET_TORVANE360_MEDIAMODE* to);
