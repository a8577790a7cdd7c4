// A manager logged in to the stand-in device, which answers the display
// requests by method and keeps what it got.
#pragma once

#include "devicesdk/CoreManager.h"
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"

namespace disptest {

struct OnStandIn {
    OnStandIn() { device = mgrtest::loginOverFake(manager, fake); }
    ~OnStandIn() { manager.Uninit(); }
    long login() const { return reinterpret_cast<long>(device); }
    // One request with the login's session, object `object`; its result.
    int send(IREQ& request, unsigned int object = 0)
    {
        request.SetRequestInfo(GetReqPublicParam(login(), object, kJsonRpcChannelKind));
        return manager.JsonRpcCall(device, &request, 5000, nullptr, 0, nullptr, 0);
    }
    // How many `method` requests the device got, waiting up to 20 s for
    // `count` of them (requests sent without waiting arrive later).
    size_t sentAtLeast(const char* method, size_t count) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        size_t seen = script.sentOf(method).size();
        while (seen < count && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            seen = script.sentOf(method).size();
        }
        return seen;
    }
    // The last request the device got.
    std::string last() const
    {
        const auto sent = script.jsonRequests();
        return sent.empty() ? std::string() : sent.back();
    }

    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    devsdktest::ScriptedDevice script{fake};
};

// A zeroed record of the current version on the heap (some are large).
template <class T>
std::unique_ptr<T> zeroed()
{
    auto record = std::make_unique<T>();
    memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->dwSize = sizeof *record;
    return record;
}

// A request's own text, written without a device.
inline std::string textOf(IPDU& request)
{
    int length = 0;
    char* text = request.Serialize(length);
    std::string out = text ? std::string(text, static_cast<size_t>(length)) : std::string();
    delete[] text;
    return out;
}

} // namespace disptest
