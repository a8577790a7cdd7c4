// "netApp.getNetInterfaces": the device's network interfaces, at most 64,
// read into an array of the current interface record.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/NetworkConfigSdk.h"

static_assert(sizeof(tagQXDEV_NETINTERFACE_INFO) == 4976, "the interface record's layout");

const int kMaxNetInterfaces = 64;

class CReqNetInterfaces : public IREQ {
public:
    CReqNetInterfaces() : IREQ("netApp.getNetInterfaces") {}
    // The header and the array the reply fills (kMaxNetInterfaces current records).
    void SetRequestInfo(const tagReqPublicParam& param, tagQXDEV_NETINTERFACE_INFO* records)
    {
        IREQ::SetRequestInfo(param);
        m_pRecords = records;
    }
    int GetInterfaceCount() const { return m_nCount; }

    // Field by field as far as both size fields reach; texts stay terminated,
    // the supported modes go only between records that both hold all of them.
    static void InterfaceParamConvert(const tagQXDEV_NETINTERFACE_INFO* source,
                                      tagQXDEV_NETINTERFACE_INFO* destination);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagQXDEV_NETINTERFACE_INFO* m_pRecords = nullptr;
    int m_nCount = 0;
};
