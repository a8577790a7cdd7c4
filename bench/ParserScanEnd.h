// The file parser's index scan, waited for to its end: its index callback
// with neither a frame nor an index entry marks the end. To every frame it
// answers as set: -1 by default, as the play engine's file source does (a
// player indexes a file without its frame data and fetches each frame when
// it plays it: the readers that read frame data during the scan stop doing
// so), or 0, the interface's default, which has every frame's data read
// during the scan. A caller with no callback polls the progress until it
// reaches 100.
#pragma once

#include "StreamParser/StreamParserApi.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct ScanEnd {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    int answer = -1;

    static int OnIndex(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int, void* user)
    {
        ScanEnd* scan = static_cast<ScanEnd*>(user);
        if (frame || index)
            return scan->answer;
        std::lock_guard<std::mutex> guard(scan->lock);
        scan->done = true;
        scan->ended.notify_all();
        return 0;
    }

    void Wait()
    {
        std::unique_lock<std::mutex> guard(lock);
        ended.wait(guard, [this] { return done; });
    }

    // Polled often enough that the wait adds little to an open of a few
    // milliseconds.
    static void WaitForProgress(intptr_t handle)
    {
        int percent = 0;
        while (SP_GetProcess(handle, &percent) == 0 && percent < 100)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
};
