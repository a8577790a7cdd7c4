// Exported motion search.
#include "PortCall.h"
#include "play/PlayMotionApi.h"

using namespace qxplay;

extern "C" {

int PLAY_SetFileInfoFrameCallback(int port, fFileInfoFrameCBFun callback, int picFormat, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetFileInfoFrameCallback.nPort:%d, fFileInfoFrame:%p, imageType:%d", port,
                 reinterpret_cast<void*>(callback), picFormat);
    return WithPortGraph(port, false, [&](CPlayGraph* g) {
        return g->SetFileInfoFrameCallback(reinterpret_cast<void*>(callback), picFormat, user);
    });
}

int PLAY_StartFileFrameDetect(int port, __FILE_INFO_FRAME_SEARCH* search)
{
    QXPLAY_ENTRY("Enter PLAY_StartFileFrameDetect.nPort:%d, pFileInfoFrameSearch:%p", port,
                 static_cast<void*>(search));
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->StartFileFrameDetect(search); });
}

int PLAY_StopFileFrameDetect(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopFileFrameDetect.nPort:%d", port);
    // The walk may call back into this port: the stop waits for it.
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StopFileFrameDetect(); }, true);
}

}  // extern "C"
