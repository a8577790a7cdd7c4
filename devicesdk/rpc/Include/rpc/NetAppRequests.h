// Requests of the device's "netApp" service that read its network
// resources, with the caller's versioned records they fill.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/NetworkConfigSdk.h"

static_assert(sizeof(tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT) == 32, "network resource record");

// "netApp.getNetResourceStat" on a "netApp" object: a true "result" fills
// the record from the integer members of "params" (a member of another kind
// leaves its value as it was).
class CReqNetAppGetNetResourceStat : public IREQ {
public:
    CReqNetAppGetNetResourceStat() : IREQ("netApp.getNetResourceStat") {}
    using IREQ::SetRequestInfo;
    void SetRequestInfo(const tagReqPublicParam& param, tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT* out)
    {
        IREQ::SetRequestInfo(param);
        m_pOut = out;
    }
    // Member by member, each only when both sizes reach its end.
    static void InterfaceParamConvert(const tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT* from,
                                      tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT* m_pOut = nullptr;
};
