// A manager logged in to the stand-in device with the control module in its
// slot; the scripted device answers JSON-RPC by method and records the
// binary packets of the commands given to it.
#pragma once

#include "devicesdk/CoreManager.h"
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "control/DevControl.h"
#include "manager/Manager.h"

namespace ctltest {

struct Controlled {
    Controlled()
    {
        device = mgrtest::loginOverFake(manager, fake);
        auto module = std::make_unique<CDevControl>(&manager);
        control = module.get();
        manager.ReplaceModule(ModuleSlot::DevControl, std::move(module));
    }
    ~Controlled()
    {
        manager.Uninit();
    }
    long login() const { return reinterpret_cast<long>(device); }
    // Keeps every packet of `command` and answers it with `reply(packet)` when that is not empty.
    void record(unsigned char command, std::function<std::string(const std::string&)> reply)
    {
        script.answerBinary(command, [this, reply](const std::string& packet) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                packets.push_back(packet);
            }
            std::string answer = reply ? reply(packet) : std::string();
            return answer.empty() ? std::vector<std::string>{} : std::vector<std::string>{answer};
        });
    }
    std::vector<std::string> seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return packets;
    }
    void forget()
    {
        std::lock_guard<std::mutex> lock(mutex);
        packets.clear();
    }

    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    CDevControl* control = nullptr;
    devsdktest::ScriptedDevice script{fake};
    std::mutex mutex;
    std::vector<std::string> packets;
};

inline int byteOf(const std::string& packet, size_t offset)
{
    return offset < packet.size() ? static_cast<unsigned char>(packet[offset]) : -1;
}

} // namespace ctltest
