#include "play/PlayGroup.h"

#include <algorithm>

#include "Logger.h"
#include "play/PlayGraph.h"
#include "play/PortManager.h"

namespace qxplay {

namespace {

// The graph of a port that is not free, or null; the caller holds the port's lock.
CPlayGraph* LiveGraph(unsigned int port)
{
    if (port >= PORT_COUNT || g_PortMgr.GetState(static_cast<int>(port)) == PORT_STATE_FREE) return nullptr;
    return g_PortMgr.FindPlayGraph(static_cast<int>(port));
}

CSFMutex& PortMutex(unsigned int port) { return g_PortMgr.GetMutex(static_cast<int>(port)); }

}  // namespace

bool CPlayGroup::CheckPortState(unsigned int port)
{
    if (port < PORT_COUNT && g_PortMgr.GetState(static_cast<int>(port)) != PORT_STATE_FREE) return true;
    QXPLAY_LOG(2, "CheckPortState.port state is cloed.");
    return false;
}

template <typename Op>
void CPlayGroup::ForEachPort(Op op)
{
    for (unsigned int port : m_ports) {
        CSFAutoMutexLock lock(PortMutex(port));
        if (!CheckPortState(port)) continue;
        CPlayGraph* graph = LiveGraph(port);
        if (graph) op(port, graph);
    }
}

void CPlayGroup::DropClosedPorts()
{
    m_ports.remove_if([](unsigned int port) {
        CSFAutoMutexLock lock(PortMutex(port));
        return LiveGraph(port) == nullptr;
    });
}

int CPlayGroup::Open()
{
    m_bStop = 0;
    m_bFirstPass = 1;
    if (!m_syncEvent.SFCreateEvent(0, 0)) {
        QXPLAY_LOG(2, "m_syncEvent.SFCreateEvent failed.");
        return -1;
    }
    if (!m_syncThread.CreateThread(0, &SyncThread, this, 0, nullptr, "qxplay-group")) {
        m_syncEvent.CloseEvent();
        QXPLAY_LOG(2, "m_syncThread.CreateThread failed.");
        return -1;
    }
    m_bOpened = true;
    return 0;
}

int CPlayGroup::Close()
{
    m_bStop = 1;
    m_bFirstPass = 0;
    if (m_bOpened) {
        // Wakes the sync thread at once rather than after its period.
        m_syncEvent.SetEvent();
        m_syncThread.WaitThreadExit(static_cast<unsigned int>(-1));
        m_syncEvent.CloseEvent();
        m_bOpened = false;
    }
    CSFAutoMutexLock lock(m_lock);
    m_ports.clear();
    return 0;
}

void* CPlayGroup::SyncThread(void* self)
{
    static_cast<CPlayGroup*>(self)->SyncPlay();
    return nullptr;
}

unsigned int CPlayGroup::SyncPeriodMs() const
{
    const float speed = m_nSpeed;
    return speed <= 1.0f ? 1000u : static_cast<unsigned int>(1000.0f / speed);
}

void CPlayGroup::SyncPlay()
{
    while (!m_bStop) {
        m_syncEvent.WaitForEvent(SyncPeriodMs());
        if (m_bStop) break;
        onTimer(0);
    }
}

int CPlayGroup::onTimer(int)
{
    CSFAutoMutexLock lock(m_lock);
    if (m_bPause) return 1;
    unsigned int base = SearchGroupBaseTime();
    SetPlayPosIfGroupBaseTimeNotFound(base);
    SyncPolicy(base);
    return 1;
}

unsigned int CPlayGroup::SearchGroupBaseTime()
{
    DropClosedPorts();
    const bool forward = m_nDirection == SF_PLAY_FORWARD;
    unsigned int base = 0;
    ForEachPort([&](unsigned int, CPlayGraph* graph) {
        __SF_PLAY_STATE state;
        if (graph->GetPlayState(&state) < 0) return;
        m_nSourceMode = state.nStreamOpenMode;
        unsigned int t = state.nCurTime;
        if (m_nSourceMode == 2) {
            if (state.bFinished) return;
            if (forward && state.nEndTime < m_nLastBaseTime) return;
            if (!forward && state.nBeginTime > m_nLastBaseTime) return;
            if (t != 0 && t < state.nBeginTime) t = state.nBeginTime;
        }
        if (base == 0 || (forward ? t < base : t > base)) base = t;
    });
    return base;
}

void CPlayGroup::SetPlayPosIfGroupBaseTimeNotFound(unsigned int& base)
{
    if (m_nSourceMode != 2 || base != 0) return;
    DropClosedPorts();
    const bool forward = m_nDirection == SF_PLAY_FORWARD;
    const unsigned int last = m_nLastBaseTime;
    // The files leave a gap in time: jump it to the next file that covers
    // any time at all.
    ForEachPort([&](unsigned int, CPlayGraph* graph) {
        unsigned int begin = 0, end = 0;
        if (!graph->FileSource().GetFileTime(begin, end)) return;
        if (forward && begin >= last) {
            graph->SetPlayPos(0.0f);
            if (base == 0 || begin < base) base = begin;
        } else if (!forward && end <= last) {
            graph->SetPlayPos(1.0f);
            if (end > base) base = end;
        }
    });
}

bool CPlayGroup::IsGroupBaseTimeInVideo(unsigned int base, const __SF_PLAY_STATE& state) const
{
    if (m_nSourceMode == 2 && state.nBeginTime <= base && base <= state.nEndTime) return true;
    QXPLAY_LOG(2, "IsGroupBaseTimeInVideo.nGroupBaseTime is  low to stuPlayState.nStartTime and  is high "
                  "stuPlayState.nEndTime FALSE.");
    return false;
}

void CPlayGroup::SyncPolicy(unsigned int base)
{
    const bool forward = m_nDirection == SF_PLAY_FORWARD;
    const float speed = m_nSpeed;
    ForEachPort([&](unsigned int, CPlayGraph* graph) {
        __SF_PLAY_STATE state;
        if (graph->GetPlayState(&state) < 0) return;
        if (m_nSourceMode == 2 && (base < state.nBeginTime || base > state.nEndTime)) {
            graph->Pause(1);
            return;
        }
        const long long delta = forward ? static_cast<long long>(state.nCurTime) - base
                                        : static_cast<long long>(base) - state.nCurTime;
        if (delta < 0) {
            QXPLAY_LOG(2, "PlayGroup deltime < 0, deltime is %d, nCurPlayTime is %d, nGroupBaseTime is %d",
                       static_cast<int>(delta), static_cast<int>(state.nCurTime), static_cast<int>(base));
            return;
        }
        if (delta >= 5) {
            graph->Pause(1);
            if (m_bFirstPass && IsGroupBaseTimeInVideo(base, state)) {
                __DATETIME_INFO date = CDateTime::ToDataTimeInfo(base);
                graph->SetPlayedAbsTime(&date);
                graph->Pause(0);
            }
        } else if (delta >= 3) {
            graph->SetPlaySpeed(static_cast<float>(speed * 0.4));
        } else if (delta >= 1) {
            graph->SetPlaySpeed(static_cast<float>(speed * 0.8));
        } else {
            if (graph->IsPaused()) graph->Pause(0);
            graph->SetPlaySpeed(speed);
        }
        m_nLastBaseTime = base;
    });
    m_bFirstPass = 0;
}

int CPlayGroup::IsPortReadyToPlay(unsigned int port)
{
    CSFAutoMutexLock lock(PortMutex(port));
    CPlayGraph* graph = LiveGraph(port);
    if (graph == nullptr) {
        QXPLAY_LOG(2, "CheckPortState(nPort) failed or pPlayGraph is NULL.");
        return 0;
    }
    __SF_PLAY_STATE state{};
    graph->GetPlayState(&state);
    const unsigned int last = m_nLastBaseTime;
    if (state.nStreamOpenMode == 2 && (last < state.nBeginTime || last > state.nEndTime)) {
        QXPLAY_LOG(2, "m_nLastBaseTime out of the range of nStartTime and nEndTime.");
        return 0;
    }
    const bool forward = m_nDirection == SF_PLAY_FORWARD;
    if (forward ? state.nCurTime > last : state.nCurTime < last) {
        QXPLAY_LOG(2, "nCurPlayTime is error.");
        return 0;
    }
    if (graph->IsPaused()) return 1;
    QXPLAY_LOG(2, "IsPortReadyToPlay failed.");
    return 0;
}

int CPlayGroup::AddPlayGraph(unsigned int port)
{
    CSFAutoMutexLock lock(m_lock);
    if (std::find(m_ports.begin(), m_ports.end(), port) != m_ports.end()) return -1;
    try {
        m_ports.push_back(port);
    } catch (const std::bad_alloc&) {
        QXPLAY_LOG(2, "not enough memory");
        return -1;
    }
    m_nLastBaseTime = 0;
    return 0;
}

int CPlayGroup::DelPlayGraph(unsigned int port)
{
    CSFAutoMutexLock lock(m_lock);
    m_ports.remove(port);
    m_nLastBaseTime = 0;
    if (m_bPause) return 0;
    CSFAutoMutexLock portLock(PortMutex(port));
    if (port >= PORT_COUNT || g_PortMgr.GetState(static_cast<int>(port)) == PORT_STATE_FREE) {
        QXPLAY_LOG(2, "CheckPortState failed.");
        return -1;
    }
    CPlayGraph* graph = LiveGraph(port);
    if (graph == nullptr) {
        QXPLAY_LOG(2, "DelPlayGraph.pPlayGraph is NULL.");
        return -1;
    }
    // A port the group held back plays on by itself.
    if (graph->IsPaused()) graph->Pause(0);
    return 0;
}

int CPlayGroup::SetPlayDirection(__SF_PLAY_DIRECTION direction)
{
    CSFAutoMutexLock lock(m_lock);
    m_nDirection = direction;
    ForEachPort([&](unsigned int, CPlayGraph* graph) { graph->SetPlayDirection(direction); });
    return 0;
}

int CPlayGroup::SetPlaySpeed(float speed)
{
    CSFAutoMutexLock lock(m_lock);
    ForEachPort([&](unsigned int, CPlayGraph* graph) { graph->SetPlaySpeed(speed); });
    m_nSpeed = speed;
    QXPLAY_LOG(5, "m_nSpeed is %f", static_cast<double>(speed));
    return 0;
}

int CPlayGroup::Pause(int pause)
{
    CSFAutoMutexLock lock(m_lock);
    m_bPause = pause;
    if (pause) {
        ForEachPort([](unsigned int, CPlayGraph* graph) { graph->Pause(1); });
        return 0;
    }
    for (unsigned int port : m_ports) {
        if (!IsPortReadyToPlay(port)) continue;
        CSFAutoMutexLock portLock(PortMutex(port));
        if (CPlayGraph* graph = LiveGraph(port)) graph->Pause(0);
    }
    return 0;
}

int CPlayGroup::Step()
{
    CSFAutoMutexLock lock(m_lock);
    ForEachPort([](unsigned int, CPlayGraph* graph) { graph->OneByOne(); });
    return 0;
}

int CPlayGroup::Seek(__SF_DATETIME_INFO* time)
{
    if (time == nullptr) return 0;
    CSFAutoMutexLock lock(m_lock);
    const unsigned int t = CDateTime::ToSecond(static_cast<int>(time->nYear), static_cast<int>(time->nMonth),
                                               static_cast<int>(time->nDay), static_cast<int>(time->nHour),
                                               static_cast<int>(time->nMinute), static_cast<int>(time->nSecond));
    ForEachPort([&](unsigned int, CPlayGraph* graph) {
        if (graph->PlaysFile()) {
            graph->Pause(graph->Seek(time) < 0 ? 1 : 0);
            return;
        }
        graph->ResetBuffer(1);
        graph->ResetBuffer(3);
        graph->ResetBuffer(3);
        graph->Pause(0);
    });
    m_nLastBaseTime = t;
    return 0;
}

int CPlayGroup::QueryPlayingTime(__DATETIME_INFO* out)
{
    const unsigned int last = m_nLastBaseTime;
    if (out == nullptr || last == 0) {
        QXPLAY_LOG(2, "pDateTime or m_nLastBaseTime is NULL.");
        return -1;
    }
    *out = CDateTime::ToDataTimeInfo(last);
    out->nMilliSecond = 0;
    return 1;
}

}  // namespace qxplay
