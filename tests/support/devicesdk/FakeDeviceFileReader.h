// The stand-in device's "mediaFileReader": files of its storage sent to a
// multi-file download. The download's session gets a link of its own, on
// which the object is attached; files started one by one by name stream
// there, files started by a path list or by search conditions stream on a
// data link of their own, which the attach reply names and the SDK
// authorises. Each piece of a file is a
// "client.notifyMediaFileReaderStream" notice with the bytes behind it, the
// end of a file a notice of type 4. Runs on a thread of its own and keeps
// every request it read.
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FakeDevice.h"

namespace devsdktest {

class FakeFileReader {
public:
    struct File {
        std::string path;
        std::string content;
    };
    FakeFileReader(FakeDevice& main, std::vector<File> files, unsigned int objectId = 41);
    ~FakeFileReader();
    FakeFileReader(const FakeFileReader&) = delete;
    FakeFileReader& operator=(const FakeFileReader&) = delete;

    // Methods the device lists (the service's all by default).
    void setListedMethods(const std::set<std::string>& methods);
    // Bytes of a file behind each notice.
    void setChunk(size_t bytes) { m_chunk = bytes; }
    // Each notice travels in two chunks of the private protocol.
    void setSplit(bool split) { m_split = split; }
    // The next file's first notice goes out as chunk 1, as if chunk 0 was lost.
    void loseNextFirstChunk() { m_loseChunk = true; }
    // Texts of every request read so far (the data link's among them), in order.
    std::vector<std::string> requests() const;
    std::vector<std::string> requestsOf(const std::string& method) const;

private:
    void run();
    void serve(FakeDevice& link, const std::string& packet);
    void linkSession();
    void answer(FakeDevice& link, const FakeDevice::JsonRequest& request);
    // Streams `file`, its notices carrying `extra` members besides "Type"
    // and "Position".
    void stream(FakeDevice& link, const File& file, const std::string& extra);
    void sendNotice(FakeDevice& link, const std::string& json, const std::string& data, unsigned char first = 0);
    const File* fileOf(const std::string& path) const;
    void keep(const std::string& text);

    FakeDevice& m_link;
    FakeDevice m_session;
    FakeDevice m_data;
    bool m_sessionOffered = false, m_sessionLinked = false;
    FakeDevice* m_attachLink = nullptr;
    std::vector<File> m_files;
    unsigned int m_objectId;
    FakeDevice::JsonRequest m_attach;
    std::set<std::string> m_listed;
    std::vector<std::string> m_requests;
    mutable std::mutex m_mutex;
    std::atomic<size_t> m_chunk{16384};
    std::atomic<bool> m_split{false};
    std::atomic<bool> m_loseChunk{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace devsdktest
