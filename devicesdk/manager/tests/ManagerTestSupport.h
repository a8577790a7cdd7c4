// Doubles of the manager's tests: a logged-in device as the manager sees it,
// without a network (reference count, information codes the test sets, the
// set-info requests the manager made of it), and a manager with a device
// logged in over the stand-in device.
#pragma once

#include "devicesdk/CoreManager.h"
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <future>

#include "FakeDevice.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace mgrtest {

class DeviceDouble : public afk_device_s {
public:
    explicit DeviceDouble(const char* serial = "")
    {
        strncpy(m_serial, serial, sizeof m_serial - 1);
        ip = [](afk_device_s*) -> const char* { return "10.1.2.3"; };
        port = [](afk_device_s*) { return 37777; };
        type = [](afk_device_s*) { return 5; };
        channelcount = [](afk_device_s*) { return 4; };
        alarminputcount = [](afk_device_s*) { return 2; };
        alarmoutputcount = [](afk_device_s*) { return 1; };
        open_channel = [](afk_device_s*, int, void*, int* error) -> afk_channel_s* {
            if (error) *error = static_cast<int>(0x90000002);
            return nullptr;
        };
        close = [](afk_device_s* d) {
            self(d)->closed = true;
            return 0;
        };
        get_info = [](afk_device_s* d, int code, void* data) -> int64_t { return self(d)->info(code, data); };
        set_info = [](afk_device_s* d, int code, void* data) { return self(d)->request(code, data); };
        dev_addref = [](afk_device_s* d) { return ++self(d)->refs; };
        dev_decref = [](afk_device_s* d) { return --self(d)->refs; };
        dev_refvalue = [](afk_device_s* d) {
            atomic_t value{};
            value.value = self(d)->refs;
            return value;
        };
    }

    // Information the manager reads (kind 17 main link lost, 1 protocol, 90
    // login pending); 0 unless set.
    void setInfo(int code, int value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_info[code] = value;
    }
    std::vector<int> requests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    void clearRequests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.clear();
    }
    int answerOf43 = 0;

    std::atomic<int> refs{0}; // the login path handed its creation reference to the list
    std::atomic<bool> closed{false};

private:
    static DeviceDouble* self(afk_device_s* d) { return static_cast<DeviceDouble*>(d); }
    int64_t info(int code, void* data)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (code == 73 && data) {
            memset(data, 0, 68);
            memcpy(static_cast<char*>(data) + 20, m_serial, sizeof m_serial);
            return 0;
        }
        auto it = m_info.find(code);
        if (data) *static_cast<int*>(data) = it == m_info.end() ? 0 : it->second;
        return 0;
    }
    int request(int code, void* data)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(code);
        if (code == 90 && data) m_info[90] = *static_cast<int*>(data);
        return code == 43 ? answerOf43 : 0;
    }

    std::mutex m_mutex;
    std::map<int, int> m_info;
    std::vector<int> m_requests;
    char m_serial[48] = {};
};

// A login of a started manager to a stand-in device (protocol 6, session 9).
// `deviceClass` is the login reply's class byte (67 a network video decoder).
inline afk_device_s* loginTo(CManager& manager, devsdktest::FakeDevice& fake, unsigned char deviceClass = 5)
{
    auto login = std::async(std::launch::async, [&] {
        return manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
    });
    fake.serveLogin(
        devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, deviceClass}, {16, 9}, {20, 1}}));
    return login.get();
}

// Initialises the manager and logs it in to the stand-in device.
inline afk_device_s* loginOverFake(CManager& manager, devsdktest::FakeDevice& fake, unsigned char deviceClass = 5)
{
    EXPECT_EQ(0, manager.Init(nullptr, 0, 1));
    return loginTo(manager, fake, deviceClass);
}

struct LoggedIn {
    LoggedIn() { device = loginOverFake(manager, fake); }
    // A device that reports this function list at login ("" leaves its
    // ability record unknown).
    explicit LoggedIn(const std::string& functions)
    {
        fake.setFunctionList(functions);
        device = loginOverFake(manager, fake);
    }
    ~LoggedIn() { manager.Uninit(); }
    // Session 9, the given sequence, ordinary calls' channel kind.
    void prepare(IREQ& request, int sequence) { request.SetRequestInfo({9, sequence * 256 + 43, 0}); }
    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
};

} // namespace mgrtest
