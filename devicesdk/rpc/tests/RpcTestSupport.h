// A device logged in to the SDK's own manager over the stand-in device, and
// the stand-in's answer to the key query with the key openssl made.
#pragma once

#include <future>
#include <string>

#include <gtest/gtest.h>

#include "FakeDevice.h"
#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"
#include "manager/Manager.h"

namespace rpctest {

struct LoggedInSdk {
    LoggedInSdk()
    {
        EXPECT_EQ(0, g_Manager.Init(nullptr, 0, 1));
        auto login = std::async(std::launch::async, [&] {
            return g_Manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
        });
        fake.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
        device = reinterpret_cast<long>(login.get());
    }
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
    long device = 0;
};

inline std::string keyReply(const std::string& ciphers)
{
    const devsdktest::DeviceKey& key = devsdktest::deviceKey();
    return "{ \"result\" : true, \"params\" : { \"asymmetric\" : \"RSA\", \"pub\" : \"N:" + key.modulus + ",E:" +
           key.exponent + "\", \"cipher\" : [" + ciphers + "] } }";
}

} // namespace rpctest
