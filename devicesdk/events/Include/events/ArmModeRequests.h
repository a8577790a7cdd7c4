// "alarm.setArmMode": arming and disarming a device's alarm service, from
// the older record or the extended one, whose reply may name the alarm
// inputs and links that kept the device from arming. The password travels
// only as its digest; a target flag of 1 addresses the record's device.
#pragma once

#include "manager/Ipdu.h"
#include "rpc/AlarmRecords.h"

class CReqSetArmModeBase : public IREQ {
protected:
    CReqSetArmModeBase() : IREQ("alarm.setArmMode") {}
    // "pwd", "mode" (always, empty outside 0 to 2), "profile" (always,
    // possibly empty), and the envelope's "target" with the flag.
    void writeParams(DuzADE::Json::Value& root, const char* password, int mode, const char* profile,
                     const char* target, unsigned int targetFlag);
};

class CReqSetArmMode : public CReqSetArmModeBase {
public:
    void SetRequestInfo(const tagReqPublicParam& header, const __CTRL_ARM_DISARM_PARAM& in, unsigned int targetFlag);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    __CTRL_ARM_DISARM_PARAM m_stuIn{};
    unsigned int m_nTarget = 0;
};

class CReqSetArmModeEx : public CReqSetArmModeBase {
public:
    CReqSetArmModeEx();
    void SetRequestInfo(const tagReqPublicParam& header, const tagCTRL_ARM_DISARM_PARAM_EX_IN& in,
                        unsigned int targetFlag);
    const tagCTRL_ARM_DISARM_PARAM_EX_OUT& GetResult() const { return m_stuOut; }
    static const char* TransfModeEmToStr(int mode);
    static const char* TransfProfileEmToStr(int profile);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagCTRL_ARM_DISARM_PARAM_EX_IN m_stuIn{};
    tagCTRL_ARM_DISARM_PARAM_EX_OUT m_stuOut{};
    unsigned int m_nTarget = 0;
};
