// The external devices a smart-home controller drives, listed by the
// "SmartHomeManager" service.
#pragma once

#include <cstdint>
#include <vector>

#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "devicesdk/DeviceConfigSdk.h"

class CReqSmartHomeInstance : public CReqFactoryInstance {
public:
    CReqSmartHomeInstance() : CReqFactoryInstance("SmartHomeManager.factory.instance") {}
};

class CReqSmartHomeDestroy : public IREQ {
public:
    CReqSmartHomeDestroy() : IREQ("SmartHomeManager.destroy") {}
};

class CReqSmartHomeGetDeviceList : public IREQ {
public:
    CReqSmartHomeGetDeviceList() : IREQ("SmartHomeManager.getDeviceList") {}
    // By type name in name order, each type's devices in the reply's order.
    const std::vector<tagNET_EXTERNAL_DEVICE>& GetDevices() const { return m_devices; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::vector<tagNET_EXTERNAL_DEVICE> m_devices;
};

bool InterfaceParamConvert(const tagNET_EXTERNAL_DEVICE* source, tagNET_EXTERNAL_DEVICE* destination);
