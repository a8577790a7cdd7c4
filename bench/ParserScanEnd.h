// The file parser's index scan, waited for to its end: its index callback
// with neither a frame nor an index entry marks the end. To every frame it
// answers as set: -1 by default, as the play engine's file source does (a
// player indexes a file without its frame data and fetches each frame when
// it plays it: the readers that read frame data during the scan stop doing
// so), or 0, the interface's default (a caller that gives no callback gets
// the same scan), which has every frame's data read during the scan.
#pragma once

#include "StreamParser/StreamParserApi.h"

#include <condition_variable>
#include <mutex>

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
};
