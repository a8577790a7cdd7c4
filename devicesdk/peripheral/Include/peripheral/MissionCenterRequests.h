// Requests of a vehicle terminal's mission centre: the subscription to its
// missions, whose "client.notifyMission" pushes carry a self-check report,
// and adding a mission.
#pragma once

#include <cstdint>
#include <memory>

#include "manager/Ipdu.h"
#include "rpc/JsonTime.h"
#include "rpc/SelfCheckInfo.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

const int kSelfCheckMission = 1;

// "MissionCenter.attach" and every later message of its subscription: the
// respond type is 0 after the reply, 1 after a push.
class CReqMissionAttach : public IREQ {
public:
    CReqMissionAttach() : IREQ("MissionCenter.attach") {}
    ~CReqMissionAttach() override;
    void SetRequestInfo(const tagReqPublicParam& stuPublic, int nMissionType, unsigned int nProc);
    int GetRespondTpye() override { return m_nRespondType; }
    // The report of the last push for the self-check mission; the request
    // keeps it.
    __NET_SELFCHECK_INFO* GetMissionInfo(int nMissionType);
    unsigned int GetSID() const { return m_nSID; }
    // Fills a zeroed or caller-prepared report. False for no report or when
    // the channel states cannot be had.
    static bool ParseSelfCheckInfo(const DuzADE::Json::Value& info, __NET_SELFCHECK_INFO* pInfo);
    static bool InterfaceParamConvert(const __NET_IN_ATTACH_MISSION_PARAM* source, __NET_IN_ATTACH_MISSION_PARAM* destination);
    static bool InterfaceParamConvert(const NET_OUT_ATTACH_MISSION_PARAM* source, NET_OUT_ATTACH_MISSION_PARAM* destination);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void release();

    int m_nMissionType = 0;
    unsigned int m_nProc = 0;
    unsigned int m_nSID = 0;
    // Allocated for a push, with the channel states it points to.
    __NET_SELFCHECK_INFO* m_pReport = nullptr;
};

class CReqMissionAdd : public IREQ {
public:
    CReqMissionAdd() : IREQ("MissionCenter.add") {}
    void SetRequestInfo(const tagReqPublicParam& stuPublic, const tagNET_IN_ADD_MISSION& stuIn);
    const char* TransferFeedbackToChar() const { return m_stuIn.emFeedBack == 1 ? "Yes" : "No"; }
    static bool InterfaceParamConvert(const tagNET_IN_ADD_MISSION* source, tagNET_IN_ADD_MISSION* destination);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_ADD_MISSION m_stuIn{};
};
