// A logged-in scripted device and a subscription on it as a module keeps
// one: the request that writes and reads whole messages, on a JSON channel
// that stays open, so the device's pushes reach its Deserialize.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"

namespace peripheraltest {

struct ScriptedLogin {
    ScriptedLogin() : scripted(fake) { login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake)); }
    ~ScriptedLogin() { g_Manager.Uninit(); }
    afk_device_s* device() const { return reinterpret_cast<afk_device_s*>(login); }
    std::vector<std::string> methods() const
    {
        std::vector<std::string> out;
        for (const std::string& text : scripted.jsonRequests()) {
            DuzADE::Json::Value value;
            if (DuzADE::Json::ReadText(text.data(), text.size(), value)) out.push_back(value["method"].asString());
        }
        return out;
    }
    unsigned int session() const
    {
        int value = 0;
        device()->get_info(device(), 5, &value);
        return static_cast<unsigned int>(value);
    }

    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice scripted;
    long login = 0;
};

// Owns the request; closing the channel ends the subscription.
struct KeptSubscription {
    KeptSubscription(afk_device_s* device, IPDU* request) : info(device, request) {}
    ~KeptSubscription()
    {
        if (info.m_pChannel) info.m_pChannel->close(info.m_pChannel);
        delete[] info.m_pReceiveBuffer;
    }
    // The attach exchange on a channel of `kind`: 0 or the SDK error.
    int open(int sequence, int kind, int waitTime)
    {
        afk_json_channel_param param{};
        param.pUser = &info;
        param.nSequence = sequence;
        param.nKind = kind;
        param.pError = &info.m_nResult;
        param.pWait = &info.m_event;
        param.pJsonOperateID = &info.m_nObjectId;
        param.pReplyLength = &info.m_nReceivedLength;
        const int result = g_Manager.JsonCommunicate(info.m_pDevice, info.m_pRequest, &param, waitTime, 4096,
                                                     &info.m_pChannel);
        info.m_pReceiveBuffer = param.pReplyBuffer;
        return result;
    }
    CCommunicateInfo info;
};

} // namespace peripheraltest
