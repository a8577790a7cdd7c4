#pragma once
// The engine of one HLS client: a state machine stepped by the client's
// runner thread, with every download task on a download thread of its own
// (the work itself, a CThread started once per task).
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Infra/RecursiveMutex.h"
#include "Infra/Semaphore.h"
#include "KQHLS/HLSClient.h"
#include "KQHLS/HlsLog.h"
#include "KQHLS/HttpClient.h"
#include "KQHLS/M3uParser.h"
#include "KQHLS/Thread.h"

namespace Velkor {
namespace KQHLS {

enum HLS_STATE {
    STATE_INIT = 0,
    STATE_INDEX = 1,
    STATE_INDEXING = 2,
    STATE_SLICE = 3,
    STATE_SLICEING = 4,
    STATE_DONE = 5,
    STATE_SEEK = 6,
    STATE_PAUSE = 8,
    STATE_RESUME = 9,
    STATE_ABORT = 10,
    STATE_ERROR = 11,
};

enum HLS_TASK { TASK_INDEX = 0, TASK_SLICE = 1 };

class CHLSWork;

class IState {
public:
    IState(HLS_STATE state, bool pause, bool abort) : m_state(state), m_pause(pause), m_abort(abort) {}
    virtual ~IState() = default;
    virtual void enter(CHLSWork* work);
    virtual void exit();
    virtual bool operation(CHLSWork* work) = 0;
    HLS_STATE getState() const { return m_state; }
    bool pausesTransfer() const { return m_pause; }
    bool abortsTransfer() const { return m_abort; }

private:
    HLS_STATE m_state;
    bool m_pause;
    bool m_abort;
};

struct HlsPara {
    std::string m3uUrl, slicePrefix;
    float m_startTime = 0, m_seek_time = 0;
    int timeout = 0;
    int protoType = 0;
    void* userData = nullptr;
    HlsDataCallback dataCallback = nullptr;
    HlsMessageCallback messageCallback = nullptr;
    HlsLogCallback logCallback = nullptr;
};

struct HlsEFIPara {
    std::string username, password, host, bucket, path, url;
};

// The storage service's reply to a playlist request.
struct EfiIndexReply {
    int result = 0;
    std::string msg, token, path;
};
// 0 accepted; 1 not JSON (or not an object); 2 not accepted.
int parseEfiIndexReply(const std::string& text, EfiIndexReply& reply);
// {"Bucket":..,"Host":..,"Path":..[,"Token":..]} with JSON-escaped values.
std::string efiRequestBody(const std::string& bucket, const std::string& host, const std::string& path,
                           const std::string* token);

class CHLSWork : public CThread {
public:
    // Fetches of a live list in a row that may bring no new slice (its media
    // sequence unchanged, or no slice at all), each a reload interval after
    // the one before; the next such fetch fails the download.
    static constexpr int kMaxIdleFetches = 100;
    // Master lists followed to a variant, one after another, before the
    // fetch fails; a variant already fetched on the way fails at once.
    static constexpr int kMaxVariantHops = 5;
    // The longest wait between two fetches of a live list, in seconds (of
    // HlsIntervals), whatever target duration the list names.
    static constexpr int kMaxReloadSeconds = 60;

    CHLSWork();
    ~CHLSWork() override;

    bool setParam(HlsClientParams* params);
    bool setState(HLS_STATE state);
    bool operation();
    void setIntervals(const HlsIntervals& intervals) { m_intervals = intervals; }
    void setSkipSlices(int count);
    void setSeekTime(float seconds);
    // The quiet flag of the client's threads (HlsLog.h), taken by each
    // download task as it starts.
    void setQuietFlag(HlsQuietFlag flag);
    int getDuration();
    int getTotalSlice();

    bool generateUrl(const std::string& name, std::string& url);

private:
    friend class InitState;
    friend class IndexState;
    friend class IndexingState;
    friend class SliceState;
    friend class SliceingState;
    friend class DoneState;
    friend class SeekState;
    friend class PauseState;
    friend class ResumeState;
    friend class EndState;
    friend int progress_callback(void* work, double, double, double, double);
    friend size_t write_data(char* data, size_t size, size_t count, void* work);

    void run() override;
    bool internalChangeState(HLS_STATE state);
    bool startTask(HLS_TASK kind);
    void sendMsgToUser(HLS_CLIENT_MESSAGE message);
    void downloadIndexTask();
    // GETs the list at `url` into m_index; a master list is followed to its
    // first variant, which becomes the list fetched from then on. False with
    // `error` for a body that is not a playlist, a loop or too many hops.
    bool fetchList(const std::string& url, std::string& error);
    void downloadEfiIndexTask();
    void downloadSliceTask(bool storage);
    bool fetchRange(bool storage, const CM3uParser::Slice& slice, int begin, int end);
    bool getEfiHeader(std::vector<std::string>& headers);
    int progressCallback(double, double, double, double);
    size_t writeData(char* data, size_t size, size_t count);
    void finishTask(bool failed, const std::string& error);

    enum class TaskEnd { Running, Failed, Done };
    // Waits for the running task; once it has ended its thread is joined. A
    // failed task is reported and ends the machine in STATE_ERROR.
    TaskEnd awaitTask();

    // Waiting of the runner: until the task ends or a state is requested.
    void waitForEvent();
    // Until a state is requested (done and paused states).
    void waitForRequest();
    // Sleeps up to `ms`, cut short by a requested state.
    void waitUnlessRequested(long long ms);
    bool requestPending();
    long long nowMs() const;
    // The least time between the starts of two fetches of a live list.
    long long reloadIntervalMs() const;

    std::map<HLS_STATE, std::unique_ptr<IState>> m_states;
    Infra::CRecursiveMutex m_lock;
    IState* m_entered = nullptr;
    std::atomic<IState*> m_current{nullptr};
    IState* m_requested = nullptr;
    HLS_TASK m_task = TASK_INDEX;
    bool m_transferPaused = false;
    CM3uParser m_parser;
    CHttpClient m_http;
    std::string m_error;
    std::atomic<bool> m_taskDone{false};
    bool m_taskFailed = false;
    std::vector<CM3uParser::KeyPoint> m_seekKeyPoints;
    std::vector<CM3uParser::Slice> m_seekSlices;
    float m_seekTime = 0;
    int m_skipSlices = 0;
    long long m_indexStart = 0;  // ms (nowMs) when the last playlist fetch began
    std::string m_index;
    std::string m_indexUrl;        // the list fetched again (a master's variant once followed)
    bool m_derivedPrefix = false;  // the slice prefix came from the list's URL
    int m_warnedTarget = -1;       // target duration last said to be over the reload bound
    HlsPara m_para;
    HlsEFIPara m_efi;
    std::string m_token;
    int tryCount = 0;          // fetches in a row that brought no new slice
    long long m_idleSince = 0;  // ms (nowMs) when the first of them began
    HlsIntervals m_intervals;
    HlsQuietFlag m_quiet;
    Infra::CSemaphore m_wake;
};

}  // namespace KQHLS
}  // namespace Velkor
