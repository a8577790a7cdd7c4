// The requests of a device's video-diagnosis service: attach, detach and the
// three search steps of "videoDiagnosisServer" and
// "videoDiagnosisServerManager" in one class chosen by the request type, which
// also reads their replies and the pushed real-time results; and the two
// real-time project requests.
#pragma once

#include <string>

#include <cstdint>
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "manager/Ipdu.h"
#include "rpc/Request.h"

namespace diagnosis {
// Request types of the two server objects: attach, start-find, do-find,
// stop-find and detach.
const int kPushedData = 0xe0001;
const int kAttach = 0xe0002, kManagerAttach = 0xe0010;
const int kStartFind = 0xe0004, kManagerStartFind = 0xe000a;
const int kDoFind = 0xe0006, kManagerDoFind = 0xe000c;
const int kStopFind = 0xe0008, kManagerStopFind = 0xe000e;
const int kDetach = 0xe0012, kManagerDetach = 0xe0014;
} // namespace diagnosis

class CReqVideoDiagnosis : public CRequest {
public:
    // Nothing read yet: a reply without "result" leaves it so, and wakes nobody.
    CReqVideoDiagnosis() { m_nRespondType = -1; }
    // The text stays the request's, valid until it is destroyed or serialised again.
    char* Serialize(int& len) override;
    // 1 when the text is JSON of a handled type; a pushed result is queued
    // as an event of kind 290.
    int Deserialize(const char* text, int len) override;

    // The search condition (start-find) or the fetch parameters (do-find).
    void SetCondition(const void* condition) { m_pCondition = condition; }
    static int GetDiagnosisMaxSize() { return sizeof(tagNET_DIAGNOSIS_PTZ_MOVING_RESULT); }
    // 1 when `detail[name]` was read into `out`.
    static int ParseOneDetection(const std::string& name, const DuzADE::Json::Value& detail, void* out);
    static void ParseResultState(int& state, const char* text);
    // With `allocate`, the four text arrays are made to fit the texts.
    void ParseVDCommonInfo(const DuzADE::Json::Value& value, tagNET_VIDEODIAGNOSIS_COMMON_INFO* info, bool allocate);

    long long m_nSubscriber = 0;
    uint32_t m_nToken = 0;
    long long m_nProcess = 0;

private:
    void PacketFindCondition(const tagNET_IN_FIND_DIAGNOSIS* condition, DuzADE::Json::Value& value);
    void PacketDoFindParam(const tagNET_IN_DIAGNOSIS_INFO* in, DuzADE::Json::Value& params);
    void ParseVideoDiagnosisResult(const DuzADE::Json::Value& root);
    void ParseOldVDResult(const DuzADE::Json::Value& root);

    const void* m_pCondition = nullptr;
};

class CReqStartRealTimeProject : public IREQ {
public:
    CReqStartRealTimeProject() : IREQ("videoDiagnosisServerManager.startRealTimeProject") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* description);
    static void InterfaceParamConvert(const tagNET_IN_START_RT_PROJECT_INFO* from, tagNET_IN_START_RT_PROJECT_INFO* to);

protected:
    // The description as JSON is params.projectInfo; a text that is not
    // JSON leaves params null.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const char* m_pDescription = nullptr;
};

class CReqStopRealTimeProject : public IREQ {
public:
    CReqStopRealTimeProject() : IREQ("videoDiagnosisServerManager.stopRealTimeProject") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* description);
    static void InterfaceParamConvert(const tagNET_IN_STOP_RT_PROJECT_INFO* from, tagNET_IN_STOP_RT_PROJECT_INFO* to);

protected:
    // One params.projectInfo entry per comma-separated project name.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const char* m_pDescription = nullptr;
};
