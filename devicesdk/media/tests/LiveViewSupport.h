// What the live-view tests share: a collecting data callback and a view
// started against the stand-in device's media link.
#pragma once

#include <atomic>
#include <future>
#include <mutex>
#include <string>

#include "MediaTestSupport.h"

namespace mediatest {

using devsdktest::FakeDevice;
using devsdktest::mediaPacket;

struct Collected {
    std::mutex lock;
    std::string bytes;
    std::atomic<int> calls{0};
    std::atomic<int> disconnects{0};
    std::atomic<int> lastEvent{-1};
};


inline void onData(long, unsigned int type, unsigned char* data, unsigned int size, int, long user)
{
    auto* c = reinterpret_cast<Collected*>(user);
    EXPECT_EQ(0u, type);
    std::lock_guard<std::mutex> guard(c->lock);
    c->bytes.append(reinterpret_cast<char*>(data), size);
    ++c->calls;
}

inline void onDisconnect(long, int event, void*, long long user)
{
    auto* c = reinterpret_cast<Collected*>(user);
    c->lastEvent = event;
    ++c->disconnects;
}

// The calling thread's last error of the latest start.
inline unsigned int g_startError = 0;

// A started view of channel 0 on the given media link: the start runs while
// the device serves it, and `first` answers it.
inline long startView(mediatest::LoggedIn& d, FakeDevice& media, Collected& c, const std::string& first,
               std::string* startRequest = nullptr, int channel = 0)
{
    auto started = std::async(std::launch::async, [&] {
        d.manager.SetLastError(0);
        const long handle = d.realPlay().StartRealPlay(d.login(), channel, nullptr, 0, &onData, &onDisconnect,
                                                       reinterpret_cast<long>(&c), 10000);
        g_startError = d.manager.GetLastError();
        return handle;
    });
    const std::string start = devsdktest::serveLiveStart(d.fake, media, 5);
    EXPECT_NE(std::string::npos, start.find("Monitor.General")) << start;
    if (startRequest) *startRequest = start;
    media.sendBytes(first);
    return started.get();
}


} // namespace mediatest
