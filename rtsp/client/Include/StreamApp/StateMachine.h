#pragma once
// The RTSP method order of a session: which methods a state allows, the client
// side that holds requests back until earlier replies allow them and matches
// replies by CSeq, and the server side that checks incoming requests and hands
// them one at a time to its session.

#include "StreamApp/RtspMethod.h"

#include "DudEzevorovu/NetHandler.h"
#include "Infra/Mutex.h"
#include "Infra/Semaphore.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

namespace Velkor {
namespace StreamApp {

using StreamRuv::RtspMethod;

class CRtspState {
public:
    enum State { Init = 0, Described = 1, Ready = 2, Playing = 3, Recording = 4, Finished = 5 };

    CRtspState();
    virtual ~CRtspState();

    void Reset();
    // Checking SETUP while described marks the first SETUP, which refuses a
    // second one until a SETUP has taken effect.
    bool IsValid(RtspMethod method);
    void Update(RtspMethod method);
    // IsValid and Update under one lock; the state moves only when allowed.
    bool CheckUpdate(RtspMethod method);
    int32_t state();

private:
    bool isValidLocked(RtspMethod method);
    void updateLocked(RtspMethod method);

    int32_t m_state;
    int32_t m_setupMark;  // 0 none, 1 a SETUP checked while described, 2 a SETUP took effect
    Infra::CMutex m_mutex;
};

class CRequestList {
public:
    struct SRequest {
        uint32_t seq;
        uint32_t status;
        RtspMethod method;
        std::string msg;
    };

    // The pointers stay valid until the request is removed.
    SRequest* begin();
    uint32_t begin_seq();
    SRequest* back();
    void push_back(const SRequest& request);
    void pop_front();
    void clear();

private:
    std::list<SRequest> m_list;
    Infra::CMutex m_mutex;
};

class CRtspClientSession_IF {
public:
    virtual ~CRtspClientSession_IF() {}
    virtual int SendRequest(unsigned int seq, RtspMethod method) = 0;
    virtual int ParseResponse(unsigned int seq, unsigned int status, RtspMethod method, const char* text) = 0;
};

class CClientStateMachine {
public:
    explicit CClientStateMachine(CRtspClientSession_IF* session);

    // 0 accepted, -1 refused by the state the earlier requests lead to; the
    // pending list is served once either way.
    int SendRequest(unsigned int seq, RtspMethod method);
    // 0 when the reply matched a waiting request, -1 otherwise.
    int CheckResponse(unsigned int seq, unsigned int status, char* text);
    uint32_t GetFirstWaitSeq();
    // Empties both lists and resets both states; the requested state before.
    int Reset();

private:
    void servePending();

    CRtspClientSession_IF* m_session;
    Infra::CMutex m_sendMutex;
    CRequestList m_pending;
    CRequestList m_waiting;
    CRtspState m_confirmed;
    CRtspState m_requested;
    Infra::CMutex m_resetMutex;
};

class CRtspRuvSession_IF {
public:
    virtual ~CRtspRuvSession_IF() {}
    virtual int dealRequest(unsigned int seq, unsigned int status, RtspMethod method, const char* text) = 0;
    virtual int sendResponse(unsigned int seq, RtspMethod method, unsigned int status) = 0;
};

// Made on the heap; ends through Close(), which deletes it.
class CServerStateMachine : public DudEzevorovu::CNetHandler {
public:
    explicit CServerStateMachine(CRtspRuvSession_IF* session);

    // The result of the session's dealRequest, or 0 when nothing was handled.
    int CheckRequest(unsigned int seq, RtspMethod method, char* text);
    void CheckResponse(unsigned int seq, RtspMethod method, unsigned int status, bool finish_on_error);
    // Nothing is handled after this returns; a request being handled on
    // another thread has finished, so the session may be freed.
    void stop();

    int32_t handle_message(int64_t from_id, uint32_t msg, int64_t param) override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

protected:
    ~CServerStateMachine() override;

private:
    int serveQueue();

    CRtspRuvSession_IF* m_session;
    CRtspState m_state;
    Infra::CMutex m_queueMutex;
    CRequestList m_queue;
    std::atomic<int32_t> m_stopped;
    Infra::CSemaphore m_handlerGate;  // admits one request handler at a time
    std::atomic<int> m_handlerThread;  // 0 when no request is being handled
};

} // namespace StreamApp
} // namespace Velkor
