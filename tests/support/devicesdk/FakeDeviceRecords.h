// The stand-in device's recordings and its "mediaFileFind" service: it
// answers the finder's create, findFile, findNextFile(s), getCount,
// setQueryResultOptions, close and destroy from a list of recordings, on a
// thread of its own, and keeps every request text it read.
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FakeDevice.h"

namespace devsdktest {

struct FakeRecording {
    int channel = 0;
    std::string start, end; // "YYYY-MM-DD hh:mm:ss"
    unsigned int bytes = 0;
    std::string path;
};

// `count` one-minute recordings on channel 0 from 2026-12-17 08:00:00, the
// i-th (1 + i) KiB long.
std::vector<FakeRecording> minuteRecordings(int count);

class FakeMediaFileFinder {
public:
    FakeMediaFileFinder(FakeDevice& link, std::vector<FakeRecording> recordings, unsigned int objectId = 77);
    ~FakeMediaFileFinder();
    FakeMediaFileFinder(const FakeMediaFileFinder&) = delete;
    FakeMediaFileFinder& operator=(const FakeMediaFileFinder&) = delete;

    // Methods the device lists (all of the service's by default).
    void setListedMethods(const std::set<std::string>& methods);
    // The object id "factory.create" answers (0: refuses).
    void setObjectId(unsigned int id);
    // Texts of every request read so far, in order.
    std::vector<std::string> requests() const;
    // The texts of the requests of one method.
    std::vector<std::string> requestsOf(const std::string& method) const;

private:
    void run();
    std::string answer(const std::string& request);
    std::string batch(int count);

    FakeDevice& m_link;
    std::vector<FakeRecording> m_recordings;
    std::vector<size_t> m_matches;
    size_t m_next = 0;
    unsigned int m_objectId;
    std::set<std::string> m_listed;
    std::vector<std::string> m_requests;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Whether `jq -e filter` accepts the JSON text (true result, no error).
bool jqTrue(const std::string& json, const std::string& filter);

} // namespace devsdktest
