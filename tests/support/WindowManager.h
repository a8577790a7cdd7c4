#pragma once
// A light window manager (openbox, from the installer) on the test's own
// Xvfb display, for tests of focus and activation: without one, X keeps the
// focus where the last direct request put it and activation requests of
// other clients are not arbitrated.
#include "SpawnedProcess.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace videotest {

class WindowManager {
public:
    static constexpr const char* kOpenbox = "/usr/bin/openbox";

    static bool Available() { return access(kOpenbox, X_OK) == 0; }

    // Starts it on $DISPLAY and waits until it manages the screen.
    bool Start(const std::string& logPath)
    {
        m_process = std::make_unique<MediaTools::SpawnedProcess>(
            std::vector<std::string>{kOpenbox, "--sm-disable"}, logPath);
        if (!m_process->running()) return false;
        for (int i = 0; i < 200; ++i) {
            if (managing()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    static bool managing()
    {
        FILE* out = popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
        if (out == nullptr) return false;
        char line[256] = {};
        const bool found = fgets(line, sizeof line, out) != nullptr && std::string(line).find("window id") != std::string::npos;
        pclose(out);
        return found;
    }

    std::unique_ptr<MediaTools::SpawnedProcess> m_process;
};

}  // namespace videotest
