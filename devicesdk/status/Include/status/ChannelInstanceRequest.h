// The "factory.instance" request of a per-channel device object: "channel"
// sent as given (`unset` until set), the integer "result" the object's id.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "status/InstanceRequest.h"

class CReqChannelInstance : public CReqServiceInstance {
public:
    void SetRequestInfo(const tagReqPublicParam& param, int channel)
    {
        IREQ::SetRequestInfo(param);
        m_nChannel = channel;
    }

protected:
    CReqChannelInstance(const char* method, int unset) : CReqServiceInstance(method), m_nChannel(unset) {}
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"]["channel"] = m_nChannel;
        return true;
    }

private:
    int m_nChannel;
};
