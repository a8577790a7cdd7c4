// Whether a device reaches its registration server over a cellular network
// ("DevRegServer.queryNet").
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "devicesdk/RegistrationSdk.h"

class CReqDevRegServer : public IREQ {
public:
    CReqDevRegServer();
    // The input is taken through its size-tolerant copy.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_REGDEV_NET_INFO* in);
    const tagNET_OUT_REGDEV_NET_INFO& GetOutput() const { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_REGDEV_NET_INFO m_stuIn{};
    tagNET_OUT_REGDEV_NET_INFO m_stuOut{};
};

bool InterfaceParamConvert(const tagNET_IN_REGDEV_NET_INFO* source, tagNET_IN_REGDEV_NET_INFO* destination);
bool InterfaceParamConvert(const tagNET_OUT_REGDEV_NET_INFO* source, tagNET_OUT_REGDEV_NET_INFO* destination);
