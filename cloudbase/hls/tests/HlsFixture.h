#pragma once
// Fixtures of the HLS client tests: slices made once per build by
// `ffmpeg -f hls -hls_time 4` with keypoint tags added by hls_keypoints.py,
// nginx serving them over HTTP and HTTPS, and a collector of what a client
// delivers.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "KQHLS/HLSClient.h"
#include "NginxStandIn.h"

namespace hlstest {

struct Media {
    std::string dir, error;
    std::vector<std::string> slices;  // file names in play order
    std::string playlist;             // keyed.m3u8: ffmpeg's list with keypoint tags
    std::string sliceBytes(size_t i) const;
    std::string allBytes(size_t from = 0) const;
};
const Media& media();

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
// `dd` of a byte range of a file (count 0: to the end).
std::string ddRange(const std::string& path, long skip, long count);

// A folder served by nginx (HTTP and HTTPS, test CA), with the slices linked in.
class Served {
public:
    explicit Served(const std::string& tag, const std::string& directives = std::string());
    std::string dir;
    std::unique_ptr<NginxStandIn> nginx;
    std::string error;
    std::string http(const std::string& path) const;
    std::string https(const std::string& path) const;
};

// What a client delivered: the bytes, and each message with the number of
// bytes delivered before it.
class Collector {
public:
    void fill(Velkor::KQHLS::HlsClientParams& params);
    std::string bytes();
    std::vector<int> messages();
    std::vector<size_t> bytesAtMessages();
    size_t byteCount();
    // Waits (generously) until `done` holds; false on time-out.
    bool waitFor(const std::function<bool()>& done, int seconds = 60);
    bool waitForMessage(int message, int seconds = 60);

private:
    static int onData(const char* data, int length, void* self);
    static void onMessage(Velkor::KQHLS::HLS_CLIENT_MESSAGE message, void* self);
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::string m_bytes;
    std::vector<int> m_messages;
    std::vector<size_t> m_at;
};

}  // namespace hlstest
