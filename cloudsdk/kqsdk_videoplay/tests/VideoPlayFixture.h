// Helpers of the play facade tests: a listener that records what reaches the
// caller, standard output captured to watch the cloud SDK's log lines, and
// the login component over a scripted P2P tunnel to the stand-in device.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KQLogin/DeviceConnect.h"
#include "KQLogin/LoginManager.h"
#include "KQSDK/KQSDK_PlayerListener.h"
#include "ScriptedProxyClient.h"

namespace playtest {

struct Heard {
    std::string name;
    int index;
    long a = 0, b = 0;
};

class RecordingListener : public KQSDK_PlayerListener {
public:
    void onPlayerResult(int index, int code, int source) override { add("result", index, code, source); }
    void onResolutionChanged(int index, int w, int h) override { add("resolution", index, w, h); }
    void onPlayBegan(int index) override { add("began", index); }
    void onReceiveData(int index, int size) override { add("data", index, size); }
    void onStreamCallback(int index, const unsigned char*, unsigned int length) override {
        add("stream", index, length);
    }
    void onPlayFinished(int index) override { add("finished", index); }
    void onPlayerTime(int index, long time) override { add("time", index, time); }
    void onBadFile(int index) override { add("badfile", index); }
    void onFrameLost(int index) override { add("lost", index); }
    void onRecordStop(int index, int error) override { add("recordstop", index, error); }
    void onFileTime(int index, long begin, long end) override { add("filetime", index, begin, end); }

    std::vector<Heard> named(const std::string& name) {
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<Heard> found;
        for (const Heard& h : m_heard)
            if (h.name == name)
                found.push_back(h);
        return found;
    }
    bool waitFor(const std::function<bool()>& done, int seconds = 60) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(seconds), [&] {
            lock.unlock();
            const bool ok = done();
            lock.lock();
            return ok;
        });
    }
    bool waitForResult(long code, long source, int seconds = 60) {
        return waitFor([&] {
            for (const Heard& h : named("result"))
                if (h.a == code && h.b == source)
                    return true;
            return false;
        }, seconds);
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_heard.clear();
    }

private:
    void add(const char* name, int index, long a = 0, long b = 0) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_heard.push_back({name, index, a, b});
        }
        m_changed.notify_all();
    }
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Heard> m_heard;
};

// Standard error (where every console line goes, unbuffered) into a file
// for the life of the object.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    std::string text() const;
    size_t count(const std::string& needle) const;
    // Waits generously until `needle` has been written `times` times.
    bool waitFor(const std::string& needle, size_t times = 1, int seconds = 60) const;

private:
    std::string m_path;
    int m_saved = -1;
};

// The process-wide login component over the scripted tunnel; the tunnel
// maps each device to the local port the test chose. The sweep is held, so
// logins happen only when a caller asks for a handle.
struct LoginComponent {
    LoginComponent();
    ~LoginComponent();
    // Starts the component with one device (account admin/secret) that the
    // tunnel maps to `port`.
    bool startWithDevice(const std::string& serial, int port);
    void mapTo(const std::string& serial, unsigned short port) {
        std::lock_guard<std::mutex> lock(mutex);
        script.portOf[serial] = port;
        script.answer[port] = 1;
    }

    Velkor::KQCommon::CLoginManager* manager = Velkor::KQCommon::CLoginManager::getInstance();
    cloudtest::ScriptedProxyClient::Script script;
    std::mutex mutex;
    cloudtest::FakeClock clock;
};

}  // namespace playtest
