#pragma once
// Waits for a file parser's index scan to end: the parser tells the end by
// calling the index callback with neither frame nor index.

#include "StreamParser/StreamParserApi.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ParserTest {

struct ScanDone {
    std::mutex lock;
    std::condition_variable cv;
    bool finished = false;
    // The answer to every frame: -1 asks the readers to index without frame
    // data, as a player does.
    int frameAnswer = 0;

    static int OnIndex(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int, void* user)
    {
        ScanDone* done = static_cast<ScanDone*>(user);
        if (!frame && !index) {
            std::lock_guard<std::mutex> guard(done->lock);
            done->finished = true;
            done->cv.notify_all();
            return 0;
        }
        return done->frameAnswer;
    }

    // False when the scan has not ended within a minute.
    bool Wait()
    {
        std::unique_lock<std::mutex> guard(lock);
        return cv.wait_for(guard, std::chrono::seconds(60), [this] { return finished; });
    }
};

} // namespace ParserTest
