// The trafficParking requests of a parking camera: which lanes are
// reserved, and what to show for a vehicle. Both borrow the record
// SetRequestInfo hands them; it must outlive the call.
#pragma once

#include <cstdint>

#include "rpc/TrafficSnapPdu.h"
#include "rpc/JsonTime.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"

class CReqSetOrderState : public IREQ {
public:
    CReqSetOrderState() : IREQ("trafficParking.setOrderState") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_SET_ORDER_STATE* state)
    {
        IREQ::SetRequestInfo(param);
        m_pState = state;
    }
    // The whole envelope, "object" even when 0.
    char* Serialize(int& len) override;

    static void InterfaceParamConvert(const tagNET_CTRL_SET_ORDER_STATE* from, tagNET_CTRL_SET_ORDER_STATE* to);
    static void InterfaceParamConvert(const tagNET_ORDER_STATE_INFO* from, tagNET_ORDER_STATE_INFO* to);

private:
    const tagNET_CTRL_SET_ORDER_STATE* m_pState = nullptr;
};

class CReqSetParkInfo : public IREQ {
public:
    CReqSetParkInfo() : IREQ("trafficParking.setParkInfo") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_SET_PARK_INFO* info)
    {
        IREQ::SetRequestInfo(param);
        m_pInfo = info;
    }

    static void InterfaceParamConvert(const tagNET_CTRL_SET_PARK_INFO* from, tagNET_CTRL_SET_PARK_INFO* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_CTRL_SET_PARK_INFO* m_pInfo = nullptr;
};
