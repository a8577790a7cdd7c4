// The stand-in device logged in to a manager of its own, as a JSON-RPC wall
// (answering by method) or as a network video decoder (type 26, answering
// the text queries), with the matrix module the operations run on.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "matrix/MatrixInstall.h"
#include "rpc/MatrixFunMdl.h"

namespace matrixtest {

const int kWait = 5000;
const int kBadParam = static_cast<int>(0x80000007);
const int kNotSupported = static_cast<int>(0x8000004f);

// Login class byte 67 makes the device a network video decoder.
inline afk_device_s* loginAsDecoder(CManager& manager, devsdktest::FakeDevice& fake)
{
    EXPECT_EQ(0, manager.Init(nullptr, 0, 1));
    auto login = std::async(std::launch::async, [&] {
        return manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
    });
    fake.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 67}, {16, 9}, {20, 1}}));
    return login.get();
}

struct Device {
    enum Kind { Wall, Decoder };
    explicit Device(Kind kind = Wall)
    {
        device = kind == Decoder ? loginAsDecoder(manager, fake) : mgrtest::loginOverFake(manager, fake);
        InstallMatrixOperations(manager);
    }
    ~Device() { manager.Uninit(); }
    long login() const { return reinterpret_cast<long>(device); }
    size_t count(const std::string& method) const { return script.sentOf(method).size(); }
    // The methods the device got, in order, without the method lists.
    std::vector<std::string> calls() const
    {
        std::vector<std::string> out;
        for (const std::string& method : script.methods())
            if (method.find("listMethod") == std::string::npos) out.push_back(method);
        return out;
    }

    CManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    devsdktest::ScriptedDevice script{fake};
    CMatrixFunMdl matrix{&manager};
};

} // namespace matrixtest
