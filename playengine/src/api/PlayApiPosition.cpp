// Exported position, time and key-frame functions. The getters are polled
// while a port plays, so they take the light frame.
#include "PortCall.h"
#include "play/PlayPositionApi.h"

using namespace qxplay;

namespace {
// The traced light getters: an entry and a leave line around the call.
template <typename Op>
unsigned int TracedGetter(const char* name, int port, Op op)
{
    FunctionEntry trace(name, __FILE__, __LINE__);
    trace.out("%s %d", name, port);
    return WithLightGraph(port, op, 0u);
}
}  // namespace

extern "C" {

int PLAY_SetPlayPos(int port, float position)
{
    QXPLAY_ENTRY("Enter PLAY_SetPlayPos.port:%d,pos:%f", port, static_cast<double>(position));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, true);
    if (graph == nullptr) return 0;
    const int state = g_PortMgr.GetState(port);
    if (state == PORT_STATE_FREE || state == PORT_STATE_ALLOCATED || state == PORT_STATE_STOPPED) {
        QXPLAY_LOG(2, "error port state.port:%d", port);
        return 0;
    }
    return graph->SetPlayPos(position);
}

float PLAY_GetPlayPos(int port)
{
    return WithLightGraph(port, [](CPlayGraph* g) { return g->GetPlayPos(); }, 0.0f);
}

unsigned int PLAY_GetFileTime(int port)
{
    FunctionEntry trace("PLAY_GetFileTime", __FILE__, __LINE__);
    trace.out("PLAY_GetFileTime %d", port);
    LightPortCall call(port);
    if (call.Graph() == nullptr) {
        if (ValidPort(port)) QXPLAY_LOG(2, "PlayGraph is null.port:%d", port);
        return 0;
    }
    return call.Graph()->GetFileTime();
}

unsigned int PLAY_GetPlayedTime(int port)
{
    return TracedGetter("PLAY_GetPlayedTime", port, [](CPlayGraph* g) { return g->GetPlayedTime(); });
}

unsigned int PLAY_GetPlayedTimeEx(int port)
{
    return WithLightGraph(port, [](CPlayGraph* g) { return g->GetPlayedTimeEx(); }, 0u);
}

int PLAY_SetPlayedTimeEx(int port, unsigned int ms)
{
    QXPLAY_ENTRY("PLAY_SetPlayedTimeEx %d %u", port, ms);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->SetPlayedTimeEx(ms); });
}

unsigned int PLAY_GetPlayedFrames(int port)
{
    return TracedGetter("PLAY_GetPlayedFrames", port,
                        [](CPlayGraph* g) { return static_cast<unsigned int>(g->GetPlayedFrames()); });
}

unsigned int PLAY_GetCurrentFrameNum(int port)
{
    return WithLightGraph(port, [](CPlayGraph* g) { return static_cast<unsigned int>(g->GetCurrentFrameNum()); },
                          0u);
}

int PLAY_SetCurrentFrameNum(int port, unsigned int frameNum)
{
    QXPLAY_ENTRY("Enter PLAY_SetCurrentFrameNum.port:%d,framenum:%d", port, static_cast<int>(frameNum));
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->SetCurrentFrameNum(frameNum); });
}

unsigned int PLAY_GetFileTotalFrames(int port)
{
    return WithLightGraph(port, [](CPlayGraph* g) { return static_cast<unsigned int>(g->GetFileTotalFrames()); },
                          0u);
}

unsigned int PLAY_GetCurrentFrameRate(int port)
{
    return WithLightGraph(port, [](CPlayGraph* g) { return static_cast<unsigned int>(g->GetCurrentFrameRate()); },
                          0u);
}

float PLAY_GetCurrentFrameRateEx(int port)
{
    return WithLightGraph(port, [](CPlayGraph* g) { return g->GetCurrentFrameRateEx(); }, 0.0f);
}

int PLAY_GetKeyFramePos(int port, unsigned int value, unsigned int kind, FRAME_POS* pos)
{
    QXPLAY_ENTRY("Enter PLAY_GetKeyFramePos.port:%d,nValue:%d,nType:%d", port, static_cast<int>(value),
                 static_cast<int>(kind));
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetKeyFramePos(value, kind, pos); });
}

int PLAY_GetNextKeyFramePos(int port, unsigned int value, unsigned int kind, FRAME_POS* pos)
{
    QXPLAY_ENTRY("Enter PLAY_GetNextKeyFramePos.port:%d,nValue:%d,nType:%d", port, static_cast<int>(value),
                 static_cast<int>(kind));
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetNextKeyFramePos(value, kind, pos); });
}

int PLAY_GetKeyFramePosByAbsTime(int port, _SYSTEMTIME* time, FRAME_POS* pos)
{
    QXPLAY_ENTRY("Enter PLAY_GetKeyFramePosByAbsTime.nPort:%d", port);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetKeyFramePosByAbsTime(time, pos); });
}

int PLAY_GetNextKeyFramePosByAbsTime(int port, _SYSTEMTIME* time, FRAME_POS* pos)
{
    QXPLAY_ENTRY("Enter PLAY_GetNextKeyFramePosByAbsTime.nPort:%d", port);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetNextKeyFramePosByAbsTime(time, pos); });
}

int PLAY_SetPlayedAbsTime(int port, __DATETIME_INFO* time)
{
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->SetPlayedAbsTime(time); });
}

int PLAY_SetPlayPosByFileOffset(int port, unsigned int offset)
{
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->SetPlayPosByFileOffset(offset); });
}

int PLAY_GetRealFrameBitRate(int port, double* bitRate)
{
    FunctionEntry trace("PLAY_GetRealFrameBitRate", __FILE__, __LINE__);
    trace.out("PLAY_GetRealFrameBitRate %d", port);
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->GetRealFrameBitRate(bitRate); }, 0);
}

int PLAY_GetPictureSize(int port, int* width, int* height)
{
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->GetPictureSize(width, height); }, 0);
}

int PLAY_GetRefValue(int port, unsigned char* buffer, unsigned int* length)
{
    QXPLAY_ENTRY("Enter PLAY_GetRefValue.port:%d", port);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetRefValue(buffer, length); });
}

int PLAY_SetRefValue(int port, unsigned char* buffer, unsigned int length)
{
    QXPLAY_ENTRY("Enter PLAY_SetRefValue.port:%d, buffer:%p, size:%d", port, static_cast<void*>(buffer),
                 static_cast<int>(length));
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->SetRefValue(buffer, length); });
}

int PLAY_GetIRefValue(int port, unsigned char* buffer, int* length)
{
    QXPLAY_ENTRY("Enter PLAY_GetIRefValue.nPort:%d", port);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetIRefValue(buffer, length); });
}

}  // extern "C"
