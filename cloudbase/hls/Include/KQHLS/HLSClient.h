#pragma once
// The HLS client of cloud recordings: fetches the playlist (again and again
// for a live list), downloads the slices by byte range, seeks by the
// keypoint tags, and hands the bytes to the data callback in play order.
namespace Velkor {
namespace KQHLS {

enum HlsLogLevel : int;

enum HLS_CLIENT_MESSAGE : int {
    HLS_DOWNLOAD_FAILED = 0,
    HLS_DOWNLOAD_BEGIN = 1,
    HLS_DOWNLOAD_END = 2,
    HLS_SEEK_SUCCESS = 3,
    HLS_SEEK_FAILED = 4,
    HLS_SLICE_DONE = 9,
};

using HlsDataCallback = int (*)(const char* data, int length, void* userData);
using HlsMessageCallback = void (*)(HLS_CLIENT_MESSAGE message, void* userData);
using HlsLogCallback = void (*)(HlsLogLevel level, const char* text);

// Read only during init; the strings are copied.
struct HlsClientParams {
    const char* m3uUrl = nullptr;
    const char* slicePrefix = nullptr;  // null or empty: the playlist URL up to its last "/" or "\"
    float startTime = 0;                // seconds: start of the first slice on the caller's time axis
    float seekTime = 0;                 // above 0: seek there after the first playlist read
    int timeout = 0;                    // seconds per request; 0 or less: none
    int protoType = 0;                  // 0/2 "cs?path=", 1/3 prefix + name, 4 storage variant
    void* userData = nullptr;
    HlsDataCallback dataCallback = nullptr;
    HlsMessageCallback messageCallback = nullptr;
    HlsLogCallback logCallback = nullptr;  // becomes the log sink of every HLS client
    const char* extInfo = nullptr;         // type 4: {"username","password","host","bucket","path","url"}
};

// Intervals of the machine; tests shorten them.
struct HlsIntervals {
    int secondMs = 1000;  // length of the "second" of the live reload wait
};

class CHLSClientImp;

class CHLSClient {
public:
    CHLSClient();
    // Stops the download and waits for the client's threads: once it
    // returns, nothing of this client calls back or logs. From a callback
    // (on one of those threads) it does not wait; they log nothing more.
    ~CHLSClient();
    CHLSClient(const CHLSClient&) = delete;
    CHLSClient& operator=(const CHLSClient&) = delete;

    // False for protocol type 4 without a readable extInfo.
    bool init(HlsClientParams* params);
    bool start(int skipSlices);
    // Returns once the running transfer and the client's threads have ended;
    // no callback and no log line follows. From a callback it returns at once
    // and the client's threads log nothing more.
    bool stop();
    bool seek(float time);
    bool pause();
    bool resume();
    int getDuration();
    int getTotalSlice();
    void setIntervals(const HlsIntervals& intervals);

private:
    CHLSClientImp* m_imp;
};

}  // namespace KQHLS
}  // namespace Velkor
