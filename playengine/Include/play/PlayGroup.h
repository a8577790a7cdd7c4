#pragma once
// Several file ports played so that their pictures show the same moment: a
// sync thread finds the time of the port furthest behind (the group base
// time) and slows down or pauses the ports ahead of it.
#include <atomic>
#include <list>

#include "FrameInfo.h"
#include "SFPlatform.h"
#include "play/PlayPositionRecords.h"

namespace qxplay {

class CPlayGraph;

class ISFPlayGroup {
public:
    virtual ~ISFPlayGroup() = default;
    virtual int Open() = 0;
    virtual int AddPlayGraph(unsigned int port) = 0;
    virtual int DelPlayGraph(unsigned int port) = 0;
    virtual int Close() = 0;
    virtual int SetPlayDirection(__SF_PLAY_DIRECTION direction) = 0;
    virtual int SetPlaySpeed(float speed) = 0;
    virtual int Pause(int pause) = 0;
    virtual int Step() = 0;
    virtual int Seek(__SF_DATETIME_INFO* time) = 0;
    virtual int QueryPlayingTime(__DATETIME_INFO* out) = 0;
};

class CPlayGroup : public ISFPlayGroup {
public:
    CPlayGroup() = default;
    ~CPlayGroup() override { Close(); }
    CPlayGroup(const CPlayGroup&) = delete;
    CPlayGroup& operator=(const CPlayGroup&) = delete;

    int Open() override;
    int AddPlayGraph(unsigned int port) override;
    int DelPlayGraph(unsigned int port) override;
    int Close() override;
    int SetPlayDirection(__SF_PLAY_DIRECTION direction) override;
    int SetPlaySpeed(float speed) override;
    int Pause(int pause) override;
    int Step() override;
    int Seek(__SF_DATETIME_INFO* time) override;
    int QueryPlayingTime(__DATETIME_INFO* out) override;

    // One sync pass (the sync thread runs one per period).
    int onTimer(int reserved);
    // The wait between passes: a second, shorter above speed 1.
    unsigned int SyncPeriodMs() const;

private:
    static void* SyncThread(void* self);
    void SyncPlay();
    unsigned int SearchGroupBaseTime();
    void SetPlayPosIfGroupBaseTimeNotFound(unsigned int& base);
    void SyncPolicy(unsigned int base);
    int IsPortReadyToPlay(unsigned int port);
    bool IsGroupBaseTimeInVideo(unsigned int base, const __SF_PLAY_STATE& state) const;
    static bool CheckPortState(unsigned int port);
    // Runs op(port, graph) for each member under the member's lock, passing
    // over free and graph-less ports.
    template <typename Op>
    void ForEachPort(Op op);
    // Drops free and graph-less members.
    void DropClosedPorts();

    CSFEvent m_syncEvent;
    CSFThread m_syncThread;
    std::atomic<int> m_bStop{1};
    std::atomic<int> m_bFirstPass{0};
    std::list<unsigned int> m_ports;
    CSFMutex m_lock;
    int m_nDirection = SF_PLAY_FORWARD;
    int m_bPause = 0;
    std::atomic<float> m_nSpeed{1.0f};
    int m_nSourceMode = 2;
    std::atomic<unsigned int> m_nLastBaseTime{0};
    bool m_bOpened = false;
};

}  // namespace qxplay
