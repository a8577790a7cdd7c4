// The stand-in device logged in to a manager of its own, as a JSON-RPC wall
// (answering by method) or as a network video decoder (type 26, answering
// the text queries), with the matrix module the operations run on.
#pragma once

#include "devicesdk/CoreManager.h"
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
const unsigned char kDecoderClass = 67;

struct Device {
    enum Kind { Wall, Decoder };
    explicit Device(Kind kind = Wall)
    {
        device = mgrtest::loginOverFake(manager, fake, kind == Decoder ? kDecoderClass : 5);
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

    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    devsdktest::ScriptedDevice script{fake};
    CMatrixFunMdl matrix{&manager};
};

} // namespace matrixtest
