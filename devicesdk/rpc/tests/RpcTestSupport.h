// A device logged in to the SDK's own manager over the stand-in device, and
// the stand-in's answer to the key query with the key openssl made.
#pragma once

#include <future>
#include <string>

#include <gtest/gtest.h>

#include "FakeDevice.h"
#include "ManagerTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"
#include "manager/Manager.h"
#include "rpc/ReqresInvoke.h"

namespace rpctest {

struct LoggedInSdk {
    LoggedInSdk() : device(reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake))) {}
    ~LoggedInSdk() { g_Manager.Uninit(); }

    // Reads the next request, checks its method and answers it.
    DuzADE::Json::Value answer(const std::string& method, const std::string& reply)
    {
        const devsdktest::FakeDevice::JsonRequest request = fake.readJsonRequest();
        DuzADE::Json::Value sent;
        EXPECT_TRUE(request.ok && DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent));
        EXPECT_EQ(method, sent["method"].asString()) << request.json;
        if (!reply.empty()) fake.sendJsonReply(request, reply);
        return sent;
    }

    devsdktest::FakeDevice fake;
    long device;
};

inline std::string keyReply(const std::string& ciphers)
{
    const devsdktest::DeviceKey& key = devsdktest::deviceKey();
    return "{ \"result\" : true, \"params\" : { \"asymmetric\" : \"RSA\", \"pub\" : \"N:" + key.modulus + ",E:" +
           key.exponent + "\", \"cipher\" : [" + ciphers + "] } }";
}

// A table dispatch's result and the calling thread's last error after it,
// at once or from a thread of its own (while the test plays the device).
using Outcome = std::pair<int, unsigned int>;
template <class Enum>
Outcome invoke(long device, int code, const void* in, void* out, int wait)
{
    const int result = reqres_invoke_with_emun<Enum>(device, code, in, out, wait);
    return {result, g_Manager.GetLastError()};
}
template <class Enum>
std::future<Outcome> invokeAsync(long device, int code, const void* in, void* out, int wait)
{
    return std::async(std::launch::async, [=] { return invoke<Enum>(device, code, in, out, wait); });
}

} // namespace rpctest
