// A device table over the scripted tunnel and the hand-moved clock, with the
// stand-in device for real device-SDK logins on loopback.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "KQLogin/DeviceConnect.h"
#include "ScriptedProxyClient.h"
#include "devicesdk/ClientSdk.h"

namespace logintest {

using namespace Velkor::KQCommon;

// The login answer of a newer device, and a refusal with reason `error`
// and the logins left.
inline std::string loginAccepted() {
    return devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}});
}
inline std::string loginRefused(int error, int leftTimes = 0) {
    return devsdktest::makePacket(0xB0, "", {{8, 1}, {9, (unsigned char)(error - 1)}, {29, (unsigned char)leftTimes}});
}

inline DeviceInfo device(const std::string& sn, int type = 0, const std::string& password = "secret") {
    DeviceInfo d;
    d.devSn = sn;
    d.devType = type;
    d.streamPort = 37777;
    d.username = "admin";
    d.passwd = password;
    return d;
}

class RecordingListener : public ILoginListener {
public:
    void onDuzADEDisconnect(const std::string& devSn) override {
        std::lock_guard<std::mutex> lock(mutex);
        ended.push_back(devSn);
    }
    std::vector<std::string> seen() {
        std::lock_guard<std::mutex> lock(mutex);
        return ended;
    }
    std::mutex mutex;
    std::vector<std::string> ended;
};

struct DeviceTable {
    DeviceTable() {
        std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(new cloudtest::ScriptedProxyClient(script, mutex));
        tunnel = proxy.get();
        table.reset(new CDeviceConnect(std::move(proxy), clock, false));
        table->setListener(&listener);
    }
    ~DeviceTable() {
        clock.release();
        table.reset();
    }

    template <class Change>
    void edit(Change change) {
        std::lock_guard<std::mutex> lock(mutex);
        change(script);
    }
    // The tunnel maps `key` to `port`, whose tunnel then answers `answer`.
    void mapTo(const std::string& key, unsigned short port, int answer) {
        edit([&](auto& s) {
            s.portOf[key] = port;
            s.answer[port] = answer;
        });
    }
    std::vector<std::string> calls() {
        std::lock_guard<std::mutex> lock(mutex);
        return script.calls;
    }
    int status(const std::string& key) {
        DeviceConnectInfo info;
        return table->getDeviceInfo(key, info) ? int(info.status) : -1;
    }
    bool waitStatus(const std::string& key, int expected) {
        return devsdktest::waitFor([&] { return status(key) == expected; }, 20000);
    }
    // The state after two further sweeps: a state that should hold.
    int statusAfterSweeps(const std::string& key) {
        clock.waitSweeps(2);
        return status(key);
    }

    cloudtest::ScriptedProxyClient::Script script;
    std::mutex mutex;
    cloudtest::FakeClock clock;
    cloudtest::ScriptedProxyClient* tunnel = nullptr;
    RecordingListener listener;
    std::unique_ptr<CDeviceConnect> table;
};

}  // namespace logintest
