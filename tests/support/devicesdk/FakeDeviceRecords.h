// The stand-in device's recordings: its "mediaFileFind" service (the
// finder's create, findFile, findNextFile(s), getCount,
// setQueryResultOptions, close and destroy), and a recorder that answers
// the binary record query in passes and plays back or downloads the
// recordings' bytes over media sub-links; each on a thread of its own,
// keeping every request it read.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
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
    std::string content; // what playback and download send
};

// `count` one-minute recordings on channel 0 from 2026-12-17 08:00:00, the
// i-th (1 + i) KiB long.
std::vector<FakeRecording> minuteRecordings(int count);

// A notice of the device's attached search ("AsyncFind"): `count` of the
// recordings from `first` as found files, and the search's progress.
std::string asyncFindNotice(const std::vector<FakeRecording>& recordings, size_t first, size_t count, int progress);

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
    // Answers the next "findNextFile" with this text instead of recordings.
    void serveNextBatch(const std::string& text);
    // Reads the next batch requests and leaves them unanswered (a device
    // gone silent in the middle of a search).
    void keepBatchesUnanswered(bool quiet);

private:
    void run();
    std::string answer(const std::string& request);
    std::string batch(int count);

    FakeDevice& m_link;
    std::vector<FakeRecording> m_recordings;
    std::vector<size_t> m_matches;
    size_t m_next = 0;
    std::string m_servedBatch;
    bool m_quiet = false;
    unsigned int m_objectId;
    std::set<std::string> m_listed;
    std::vector<std::string> m_requests;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A recorder on the private protocol: binary record queries (command 0xA5)
// are answered from the recordings in passes of at most `perPass` 24-byte
// records from the query's start time; the media session request gets a
// sub-link of its own, on which playback and download starts stream the
// named recording's content in 0xBB packets, then the end-of-file mark.
// Pause, speed and seek requests are kept (and pause and seek obeyed);
// any other text request is answered "OK".
class FakeRecorder {
public:
    FakeRecorder(FakeDevice& main, std::vector<FakeRecording> recordings);
    ~FakeRecorder();
    FakeRecorder(const FakeRecorder&) = delete;
    FakeRecorder& operator=(const FakeRecorder&) = delete;

    void setPerPass(int count) { m_perPass = count; }
    // Bytes of each media packet.
    void setChunk(size_t bytes) { m_chunk = bytes; }
    // A pause after each media packet, so a playback is still running
    // while a test steers it.
    void setPaceMs(int ms) { m_paceMs = ms; }
    // While held, a stream stops before the last piece of its recording, so
    // a playback is still running while a test steers it however slowly
    // either side runs; letting go streams on to the end.
    void holdBeforeEnd(bool hold);
    // Queries starting at or after `start` ("YYYY-MM-DD hh:mm:ss") get no
    // answer, as from a device that stopped answering in mid-search.
    void setSilentFrom(const std::string& start);
    // Every record query is answered with these bytes as they stand (the
    // recording flags of a month, as the month-state query reads them).
    void setMonthFlags(const std::string& flags);
    // The device's answer to system-information requests of `type` (the
    // function information, 26, among them): `body` after the header.
    void answerSystemInfo(int type, const std::string& body);
    // Start times ("YYYY-MM-DD hh:mm:ss") of the binary queries, in order.
    std::vector<std::string> queryStarts() const;
    // Text requests whose parameter name ends in `name` (e.g. "PlayBack.Pause").
    std::vector<std::string> texts(const std::string& name) const;
    // Packets of the private protocol with `command` it read and did not
    // answer (the smart search of a playback, 0xCE), in order.
    std::vector<std::string> packetsOf(unsigned char command) const;
    // Links the device accepted for media sessions so far.
    size_t sessions() const;

private:
    struct Stream;
    void run();
    void answerQuery(const std::string& packet);
    void answerText(const std::string& text);
    void stream(Stream& s);
    Stream* streamOf(const std::string& text);

    FakeDevice& m_link;
    std::vector<FakeRecording> m_recordings;
    std::atomic<int> m_perPass{16};
    std::atomic<size_t> m_chunk{8192};
    std::atomic<int> m_paceMs{0};
    std::atomic<bool> m_holdBeforeEnd{false};
    std::vector<std::string> m_queryStarts, m_texts, m_otherPackets;
    std::string m_silentFrom, m_monthFlags;
    std::map<int, std::string> m_systemInfo;
    std::vector<std::unique_ptr<Stream>> m_streams;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Recordings made of stream files: `count` files on channel 0 from
// 2026-12-17 08:00:00, each `seconds` long with a two-second gap, holding
// the given bytes (sizes in KiB rounded up).
std::vector<FakeRecording> recordingsOf(const std::vector<std::string>& contents, int seconds);

// The next snapshot request on the main link (command 0x11, header byte 28
// 0x0A; other packets passed over), empty when none came.
std::string readSnapRequest(FakeDevice& link, int timeoutMs = 10000);
// A picture as a camera sends it: 0xBC packets for `channel` marked as a
// capture (header byte 24 is 10) of at most `chunk` bytes each, then the
// bare header that ends it, carrying the encode type (byte 28) and the
// command serial (bytes 25-26).
bool sendPicture(FakeDevice& link, int channel, const std::string& picture, unsigned char encodeType,
                 unsigned short serial, size_t chunk = 4096);

// Whether `jq -e filter` accepts the JSON text (true result, no error).
bool jqTrue(const std::string& json, const std::string& filter);

} // namespace devsdktest
