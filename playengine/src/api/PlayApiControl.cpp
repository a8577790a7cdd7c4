// Exported play control.
#include "PortCall.h"
#include "play/PlayApi.h"

using namespace qxplay;

namespace {
enum FreePort { FREE_PORT_TAKES_GRAPH, FREE_PORT_REFUSED };

// Runs one graph operation in the full calling frame. Controls of what a port
// plays refuse a free (closed or never taken) port: there is nothing to pause,
// speed up or step there, and a graph made for it would stay until exit.
template <typename Op>
int WithGraph(int port, bool mayWaitForEngine, Op op, FreePort freePort = FREE_PORT_TAKES_GRAPH)
{
    if (!ValidPort(port)) return 0;
    PortLock lock(port, mayWaitForEngine);
    if (!lock.Locked()) return 0;
    if (freePort == FREE_PORT_REFUSED && g_PortMgr.GetState(port) == PORT_STATE_FREE) {
        QXPLAY_LOG(2, "closed state.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? op(graph) : 0;
}
}  // namespace

extern "C" {

int PLAY_Play(int port, void* window)
{
    QXPLAY_ENTRY("Enter PLAY_Play.port:%d, hwnd:%p", port, window);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, true);
    if (!lock.Locked()) return RefuseBusyPort(port);
    if (g_PortMgr.GetState(port) < PORT_STATE_OPENED) {
        QXPLAY_LOG(2, "error port state.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    if (graph == nullptr) return 0;
    // A start after a stop made inside a callback waits for the read thread
    // that stop left ending; inside a callback only while it runs none.
    if (InsideEngineCallback() && !graph->MayWaitForThreads()) {
        QXPLAY_LOG(2, "play refused: the port's last read thread runs a callback and this is a callback.port:%d", port);
        graph->SetLastError(PLAY_ERR_WAIT_IN_CALLBACK);
        return 0;
    }
    int ret = graph->Play(window);
    if (ret == 1) g_PortMgr.SetState(port, PORT_STATE_PLAYING);
    else QXPLAY_LOG(2, "PLAY_Play Failed. port:%d", port);
    return ret;
}

int PLAY_Stop(int port)
{
    FunctionEntry trace("PLAY_Stop", __FILE__, __LINE__);
    trace.out("Enter PLAY_Stop.port:%d", port);
    if (!ValidPort(port)) return 0;
    // Declared before the port's lock: the callbacks the stop owes are made
    // as the lock is let go, before the stop returns, or never.
    CCallbackGate::StopDelivery delivery;
    PortLock lock(port, true);
    if (!lock.Locked()) return RefuseBusyPort(port);
    if (g_PortMgr.GetState(port) != PORT_STATE_PLAYING) return 0;
    CPlayGraph* graph = PortGraph(port, true);
    if (graph == nullptr) return 0;
    delivery.Deliver(graph->Gate());
    // Inside a callback the stop is made at once and waits for no thread
    // that may be in a callback (its own port's among them).
    graph->Stop(!InsideEngineCallback());
    g_PortMgr.SetState(port, PORT_STATE_STOPPED);
    return 1;
}

int PLAY_Pause(int port, unsigned int pause)
{
    QXPLAY_ENTRY("Enter PLAY_Pause.port:%d, pause:%d", port, static_cast<int>(pause));
    return WithGraph(port, true, [&](CPlayGraph* g) { return g->Pause(pause); }, FREE_PORT_REFUSED);
}

int PLAY_Fast(int port)
{
    QXPLAY_ENTRY("Enter PLAY_Fast.port:%d", port);
    return WithGraph(port, false, [](CPlayGraph* g) { return g->Fast(); }, FREE_PORT_REFUSED);
}

int PLAY_Slow(int port)
{
    QXPLAY_ENTRY("Enter PLAY_Slow.port:%d", port);
    return WithGraph(port, false, [](CPlayGraph* g) { return g->Slow(); }, FREE_PORT_REFUSED);
}

int PLAY_SetPlaySpeed(int port, float speed)
{
    QXPLAY_ENTRY("Enter PLAY_SetPlaySpeed.port:%d, speed:%f", port, static_cast<double>(speed));
    return WithGraph(port, false, [&](CPlayGraph* g) { return g->SetPlaySpeed(speed); }, FREE_PORT_REFUSED);
}

int PLAY_OneByOne(int port)
{
    QXPLAY_ENTRY("Enter PLAY_OneByOne.port:%d", port);
    return WithGraph(port, true, [](CPlayGraph* g) { return g->OneByOne(); }, FREE_PORT_REFUSED);
}

int PLAY_OneByOneBack(int port)
{
    QXPLAY_ENTRY("Enter PLAY_OneByOneBack.port:%d", port);
    return WithGraph(port, true, [](CPlayGraph* g) { return g->OneByOneBack(); }, FREE_PORT_REFUSED);
}

int PLAY_BackOne(int port)
{
    QXPLAY_ENTRY("Enter PLAY_BackOne.port:%d", port);
    return PLAY_OneByOneBack(port);
}

int PLAY_Back(int port)
{
    QXPLAY_ENTRY("Enter PLAY_Back(no available).port:%d", port);
    return 0;
}

int PLAY_SetPlayDirection(int port, unsigned int direction)
{
    QXPLAY_ENTRY("Enter PLAY_SetPlayDirection.port:%d,direction:%d", port, static_cast<int>(direction));
    if (direction > 1) {
        QXPLAY_LOG(2, "invalid direction param.port:%d", port);
        return 0;
    }
    return WithGraph(
        port, true, [&](CPlayGraph* g) { return g->SetPlayDirection(direction) > 0 ? 1 : 0; }, FREE_PORT_REFUSED);
}

int PLAY_RefreshPlay(int port)
{
    QXPLAY_ENTRY("Enter PLAY_RefreshPlay.port:%d", port);
    return WithGraph(port, true, [](CPlayGraph* g) { return g->RefreshPlay(); }, FREE_PORT_REFUSED);
}

int PLAY_RefreshPlayEx(int port, int region)
{
    QXPLAY_ENTRY("Enter PLAY_RefreshPlayEx.port:%d,regionnum:%d", port, region);
    return PLAY_RefreshPlay(port);
}

int PLAY_SetPlayMethod(int port, int startTime, int slowTime, int fastTime, int failedTime)
{
    QXPLAY_ENTRY("Enter PLAY_SetPlayMethod.port:%d, starttime:%d, slowtime:%d, fasttime:%d, failedtime:%d", port,
                 startTime, slowTime, fastTime, failedTime);
    return WithGraph(port, false,
                     [&](CPlayGraph* g) { return g->SetPlayMethod(startTime, slowTime, fastTime, failedTime); });
}

int PLAY_AdjustFluency(int port, int level)
{
    QXPLAY_ENTRY("Enter PLAY_AdjustFluency.port:%d, level:%d", port, level);
    return WithGraph(port, false, [&](CPlayGraph* g) { return g->AdjustFluency(level); });
}

int PLAY_ChangeRate(int port, int rate)
{
    QXPLAY_ENTRY("Enter PLAY_ChangeRate.port:%d, rate:%d", port, rate);
    return WithGraph(port, false, [&](CPlayGraph* g) { return g->ChangeRate(rate); });
}

int PLAY_SetAVSyncType(int port, int type)
{
    QXPLAY_ENTRY("Enter PLAY_SetAVSyncType, nPort:%d, nAVSyncType:%d", port, type);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->SetAVSyncType(type) : 0;
}

}  // extern "C"
