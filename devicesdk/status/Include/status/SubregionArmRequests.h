// Arming one alarm sub-region ("alarmSubregion.setArmMode", object 0), and
// the instance pair of the device's "alarm" object that the extended arming
// runs on. The password travels only as its digest.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "status/InstanceRequest.h"
#include "devicesdk/AlarmSdk.h"

class CReqSetSubsystemArmMode : public IREQ {
public:
    CReqSetSubsystemArmMode();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SET_SUBSYSTEMMODE& in);
    const tagNET_OUT_SET_SUBSYSTEMMODE& GetResult() const { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    // The blocking lists are kept whatever "result" says.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SET_SUBSYSTEMMODE m_stuIn{};
    tagNET_OUT_SET_SUBSYSTEMMODE m_stuOut{};
};

class CReqSetArmModeInstance : public CReqServiceInstance {
public:
    CReqSetArmModeInstance() : CReqServiceInstance("alarm.factory.instance") {}
};

// "result" as a boolean (false when absent), also kept as the respond type.
class CReqSetArmModeDestroy : public IREQ {
public:
    CReqSetArmModeDestroy() : IREQ("alarm.destroy") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

bool InterfaceParamConvert(const tagNET_IN_SET_SUBSYSTEMMODE* source, tagNET_IN_SET_SUBSYSTEMMODE* destination);
bool InterfaceParamConvert(const tagNET_OUT_SET_SUBSYSTEMMODE* source, tagNET_OUT_SET_SUBSYSTEMMODE* destination);
