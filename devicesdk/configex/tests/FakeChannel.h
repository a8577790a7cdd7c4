// A channel as the module sees it, without a network: it belongs to a
// device, counts its closes and, like the device connection's channels,
// delivers replies under its own lock and clears its callback on close, so
// nothing reaches a record once the close returned.
#pragma once

#include <atomic>
#include <mutex>

#include "qxdvr/dvrinterface.h"

namespace cfgextest {

class FakeChannel : public afk_channel_s {
public:
    explicit FakeChannel(afk_device_s* owner = nullptr, afk_callback callback = nullptr, void* user = nullptr)
        : m_owner(owner), m_callback(callback), m_user(user)
    {
        get_device = [](afk_channel_s* c) { return self(c)->m_owner; };
        close = [](afk_channel_s* c) {
            FakeChannel* f = self(c);
            std::lock_guard<std::mutex> lock(f->m_lock);
            f->m_callback = nullptr;
            ++f->closes;
            return f->closeResult;
        };
        set_info = [](afk_channel_s*, int, void*) { return 1; };
    }
    // A reply as the I/O thread hands it over; false once closed.
    bool deliver(unsigned char* data, unsigned int length, void* status = nullptr)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_callback) return false;
        m_callback(this, data, length, status, m_user);
        return true;
    }

    std::atomic<int> closes{0};
    int closeResult = 1;

private:
    static FakeChannel* self(afk_channel_s* c) { return static_cast<FakeChannel*>(c); }
    afk_device_s* m_owner;
    afk_callback m_callback;
    void* m_user;
    std::mutex m_lock;
};

} // namespace cfgextest
