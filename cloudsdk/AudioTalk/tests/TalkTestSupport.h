#pragma once
// What the talk-back tests share: a listener that keeps every report, a
// waiting helper with generous bounds, and the capture's PCM fixture.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AudioTalk/AudioEncoder.h"
#include "AudioTalk/AudioTalkAdapter.h"
#include "MediaTools.h"

namespace talktest {

using MediaTools::Bytes;

inline bool waitUntil(const std::function<bool()>& done, int seconds = 30)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class Reports : public Velkor::KQCommon::IWinTalkerListener {
public:
    void onTalkPlayReady() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_playReady;
    }
    void onTalkResult(int result, int detail) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_results.emplace_back(result, detail);
    }
    bool has(int result, int detail)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const auto& r : m_results)
            if (r == std::make_pair(result, detail))
                return true;
        return false;
    }
    std::vector<std::pair<int, int>> results()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_results;
    }
    int playReady()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_playReady;
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<int, int>> m_results;
    int m_playReady = 0;
};

// Ten seconds of a rising tone at `rate`, 16-bit mono, by ffmpeg: no two
// capture blocks are alike, so a run of them is found in one place only.
inline std::string chirpPath(int rate)
{
    return MediaTools::MakeOnce(
        MediaTools::FixtureDir("audiotalk") + "/chirp" + std::to_string(rate) + ".raw",
        MediaTools::Ffmpeg("-f lavfi -i \"aevalsrc=0.6*sin(2*PI*(300+150*t)*t):s=" + std::to_string(rate) +
                           ":d=10\" -ac 1 -f s16le {out}"));
}

// What the talker's encoder makes of `pcm` in capture blocks of `block` bytes.
inline Bytes encodeBlocks(int type, const Bytes& pcm, size_t block)
{
    Velkor::KQCommon::__AENC_OPEN_PARAM param = {8000, 16, type};
    void* encoder = Velkor::KQCommon::CAudioEncoderManager::getAudioEncoder(&param);
    Bytes out;
    for (size_t at = 0; at + block <= pcm.size(); at += block) {
        Velkor::KQCommon::__AENC_INPUT_PARAM in = {const_cast<unsigned char*>(pcm.data() + at), int(block)};
        Velkor::KQCommon::__AENC_OUTPUT_PARAM encoded = {nullptr, 0, 0};
        Velkor::KQCommon::CAudioEncoderManager::encode(encoder, &in, &encoded);
        out.insert(out.end(), encoded.data, encoded.data + encoded.len);
    }
    Velkor::KQCommon::CAudioEncoderManager::releaseAudioEncoder(encoder);
    return out;
}

// Where `part` starts inside `whole`, or -1.
inline long findRun(const Bytes& whole, const Bytes& part)
{
    if (part.empty() || part.size() > whole.size())
        return -1;
    for (size_t at = 0; at + part.size() <= whole.size(); ++at)
        if (std::equal(part.begin(), part.end(), whole.begin() + long(at)))
            return long(at);
    return -1;
}

}  // namespace talktest
