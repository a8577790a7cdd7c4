// The control block of the stand-in for the outside AV network library. The
// stand-in exports the library's names and nothing else, so a test reaches
// its control block through the environment: it sets FAKE_AV_CONTROL to the
// block's address (the module runs in the test's own process) before the
// bridge binds the module.
#pragma once

#include <atomic>
#include <cstdint>

struct FakeAVControl {
    std::atomic<int> startupResult{1};
    std::atomic<int> startupParam{-1};
    std::atomic<int> startupCalls{0};
    std::atomic<int> cleanupCalls{0};
    std::atomic<unsigned int> lastError{0};
    // Records the stand-in refused because a dwSize differed from the
    // library's.
    std::atomic<int> badSizes{0};
    std::atomic<int> fluencyLevel{-1};
    std::atomic<int> drawRegistered{0};
    std::atomic<int> decodeRegistered{0};
    // The configuration the device answers, and how often it was asked.
    const char* configReply = "";
    std::atomic<int> configCalls{0};
};
