#pragma once
// What a stream source tells its session, collected for tests: the SDP
// events in order and the frames per track.

#include "StreamRuv/StreamSource.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

struct SourceEvents {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> codes;
    std::vector<std::string> sdps;
    int frames[8] = {};

    void onEvent(int code, const Velkor::StreamRuv::TransformatParameter& p)
    {
        std::lock_guard<std::mutex> lock(mutex);
        codes.push_back(code);
        sdps.push_back(p.sdp);
        changed.notify_all();
    }
    void onFrame(int track, Velkor::StreamRuv::CMediaFrame&)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (track >= 0 && track < 8)
            ++frames[track];
        changed.notify_all();
    }
    Velkor::StreamRuv::StreamEventProc eventProc() { return Velkor::StreamRuv::StreamEventProc(&SourceEvents::onEvent, this); }
    Velkor::StreamRuv::StreamDataProc frameProc() { return Velkor::StreamRuv::StreamDataProc(&SourceEvents::onFrame, this); }

    // The SDP of the first event `code` (empty when none came in time).
    std::string waitSdp(int code, int seconds = 30)
    {
        std::unique_lock<std::mutex> lock(mutex);
        std::string sdp;
        changed.wait_for(lock, std::chrono::seconds(seconds), [&] {
            for (size_t i = 0; i < codes.size(); ++i)
                if (codes[i] == code) {
                    sdp = sdps[i];
                    return true;
                }
            return false;
        });
        return sdp;
    }
    bool waitFrames(int track, int count, int seconds = 30)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(seconds), [&] { return frames[track] >= count; });
    }
    std::vector<int> events()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return codes;
    }
};

// The value of one fmtp parameter in an SDP ("" when absent), in the fmtp
// lines that begin with `line`.
inline std::string FmtpValue(const std::string& sdp, const std::string& name, const std::string& line = "a=fmtp:")
{
    for (size_t at = sdp.find(line); at != std::string::npos; at = sdp.find(line, at + 1)) {
        const std::string text = sdp.substr(at, sdp.find_first_of("\r\n", at) - at);
        for (size_t p = text.find(name + "="); p != std::string::npos; p = text.find(name + "=", p + 1)) {
            if (p > 0 && text[p - 1] != ';' && text[p - 1] != ' ')
                continue;
            const size_t from = p + name.size() + 1;
            return text.substr(from, text.find(';', from) - from);
        }
    }
    return "";
}
