#pragma once
// Helpers of the play-road tests: what a port's callbacks received, and
// pushing a byte stream through the exported functions.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <openssl/evp.h>

#include "play/PlayApi.h"

namespace playtest {

inline std::string Md5Hex(const void* data, size_t size)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

// Collects what the decode and end callbacks of one port delivered.
struct Received {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> pictureMd5;
    std::vector<int> widths;
    size_t audioBytes = 0;
    std::vector<int16_t> pcm;  // the decoded sound, as delivered
    int audioBlocks = 0;
    int audioType = -1;
    int fileEnds = 0;

    template <typename Pred>
    bool WaitFor(Pred pred, int seconds)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(seconds), [&] { return pred(*this); });
    }
};

inline void OnDecode(int, char* data, int size, FRAME_INFO* info, void* user, int)
{
    auto* r = static_cast<Received*>(user);
    std::lock_guard<std::mutex> guard(r->lock);
    if (info->nDataType == 3) {
        r->pictureMd5.push_back(Md5Hex(data, static_cast<size_t>(size)));
        r->widths.push_back(info->nWidth);
    } else {
        r->audioBytes += static_cast<size_t>(size);
        const auto* samples = reinterpret_cast<const int16_t*>(data);
        r->pcm.insert(r->pcm.end(), samples, samples + size / 2);
        ++r->audioBlocks;
        r->audioType = info->nDataType;
    }
    r->changed.notify_all();
}

inline void OnFileEnd(int, void* user)
{
    auto* r = static_cast<Received*>(user);
    std::lock_guard<std::mutex> guard(r->lock);
    ++r->fileEnds;
    r->changed.notify_all();
}

// Pushes the bytes in blocks, pushing a refused block again until taken.
inline bool PushAll(int port, const std::vector<uint8_t>& bytes, size_t block, int seconds = 120)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (size_t at = 0; at < bytes.size();) {
        const size_t n = std::min(block, bytes.size() - at);
        if (PLAY_InputData(port, const_cast<uint8_t*>(bytes.data() + at), static_cast<unsigned int>(n))) {
            at += n;
            continue;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A port taken for the test and given back when it ends.
struct TakenPort {
    int p = -1;
    TakenPort()
    {
        unsigned int port = 0;
        if (PLAY_GetFreePort(&port)) p = static_cast<int>(port);
    }
    ~TakenPort() { PLAY_ReleasePort(p); }
    TakenPort(const TakenPort&) = delete;
    TakenPort& operator=(const TakenPort&) = delete;
};

}  // namespace playtest
