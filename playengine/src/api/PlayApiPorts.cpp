// Exported functions that take ports, open, feed and close streams.
#include <cstring>

#include "PortCall.h"
#include "play/PlayApi.h"
#include "play/PlaySoundApi.h"

using namespace qxplay;

namespace {
// Put before each block pushed on the talk port: one private audio frame of
// G.726 at 16 kbit/s, 8000 Hz; the last two bytes carry the block size.
unsigned char g_talkHeader[8] = {0x00, 0x00, 0x01, 0xF0, 0x1E, 0x02, 0x00, 0x00};

int OpenFileOn(int port, char* path)
{
    PortLock lock(port, true);
    if (!lock.Locked()) return 0;
    if (g_PortMgr.GetState(port) >= PORT_STATE_OPENED) {
        QXPLAY_LOG(2, "already in used.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    if (graph == nullptr) return 0;
    if (!graph->OpenFile(path)) {
        QXPLAY_LOG(2, "open file failed. port:%d", port);
        g_PortMgr.SetState(port, PORT_STATE_FREE);
        return 0;
    }
    g_PortMgr.SetState(port, PORT_STATE_OPENED);
    return 1;
}

int OpenStreamOn(int port, unsigned int poolSize)
{
    PortLock lock(port, true);
    if (!lock.Locked()) return 0;
    const int state = g_PortMgr.GetState(port);
    if (state >= PORT_STATE_OPENED) {
        QXPLAY_LOG(2, "already in used.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    if (graph == nullptr) return 0;
    if (!graph->OpenStream(poolSize)) {
        QXPLAY_LOG(2, "open stream failed.port:%d", port);
        g_PortMgr.SetState(port, PORT_STATE_FREE);
        return 0;
    }
    g_PortMgr.SetState(port, PORT_STATE_OPENED);
    return 1;
}

int ClosePort(int port, bool file)
{
    const bool inCallback = InsideEngineCallback();
    PortLock lock(port, true);
    if (!lock.Locked()) return RefuseBusyPort(port);
    const int state = g_PortMgr.GetState(port);
    if (state == PORT_STATE_FREE) {
        QXPLAY_LOG(2, "closed state.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    if (graph == nullptr) return 0;
    // No callback of the port begins from here on, closed or refused.
    graph->Gate().ClosePort();
    if (inCallback) {
        // Inside a callback the close waits for nothing that may be in one:
        // the port stops at once, and the close is refused while a callback
        // of the port runs (this thread's own among them: its thread is one
        // the close would wait for, or its graph one the close would free).
        // Shut out of their callbacks, the port's threads end soon.
        if (state == PORT_STATE_PLAYING) {
            graph->Stop(false);
            g_PortMgr.SetState(port, PORT_STATE_STOPPED);
        }
        if (graph->Gate().Attached() > 0 || !graph->MayWaitForThreads()) {
            QXPLAY_LOG(2, "close refused: a callback of the port runs and this is a callback.port:%d", port);
            graph->SetLastError(PLAY_ERR_CLOSE_IN_CALLBACK);
            return 0;
        }
    } else if (state == PORT_STATE_PLAYING) {
        graph->Stop();
    }
    // A port heard among others leaves the shared sound with its source.
    if (!g_PortMgr.HasSoundPort() && g_PortMgr.HasShareSoundPort()) PLAY_StopSoundShare(port);
    if (file) graph->CloseFile();
    else graph->CloseStream();
    // A file-end callback runs on a thread of its own: a close waits for
    // one running elsewhere, except inside a callback.
    if (!inCallback) graph->Gate().WaitDetached();
    g_PortMgr.SetState(port, PORT_STATE_FREE);
    return 1;
}
}  // namespace

extern "C" {

int PLAY_GetFreePort(unsigned int* port)
{
    QXPLAY_ENTRY("Enter PLAY_GetFreePort.");
    if (port == nullptr) return 0;
    for (int p = FIRST_FREE_PORT; p < PORT_COUNT; ++p) {
        // A port whose lock is held is being worked on (a close may wait long
        // for the port's threads): it is passed over, never waited for.
        CSFMutex& mutex = g_PortMgr.GetMutex(p);
        if (!mutex.TryLock()) continue;
        const bool free = g_PortMgr.GetState(p) == PORT_STATE_FREE;
        if (free) g_PortMgr.SetState(p, PORT_STATE_ALLOCATED);
        mutex.Unlock();
        if (free) {
            *port = static_cast<unsigned int>(p);
            return 1;
        }
    }
    return 0;
}

int PLAY_ReleasePort(int) { return 1; }

int PLAY_OpenStream(int port, unsigned char* head, unsigned int headSize, unsigned int poolSize)
{
    QXPLAY_ENTRY("Enter PLAY_OpenStream.port:%d,buf:%p,size:%d, poolsize:%d", port, static_cast<void*>(head),
                 static_cast<int>(headSize), static_cast<int>(poolSize));
    if (!ValidPort(port)) return 0;
    return OpenStreamOn(port, poolSize);
}

int PLAY_OpenStreamEx(int port, unsigned char* head, unsigned int headSize, unsigned int poolSize)
{
    QXPLAY_ENTRY("Enter PLAY_OpenStreamEx.port:%d,buf:%p,size:%d, poolsize:%d", port, static_cast<void*>(head),
                 static_cast<int>(headSize), static_cast<int>(poolSize));
    return PLAY_OpenStream(port, head, headSize, poolSize);
}

int PLAY_CloseStream(int port)
{
    FunctionEntry trace("PLAY_CloseStream", __FILE__, __LINE__);
    trace.out("Enter PLAY_CloseStream.port:%d", port);
    if (!ValidPort(port)) return 0;
    return ClosePort(port, false);
}

int PLAY_CloseStreamEx(int port)
{
    QXPLAY_ENTRY("Enter PLAY_CloseStreamEx.port:%d", port);
    return PLAY_CloseStream(port);
}

int PLAY_OpenFile(int port, char* path)
{
    QXPLAY_ENTRY("Enter PLAY_OpenFile.port:%d,file:%s", port, CFileStreamSource::PathForLog(path).c_str());
    if (!ValidPort(port)) return 0;
    return OpenFileOn(port, path);
}

int PLAY_CreateFile(char* path)
{
    QXPLAY_ENTRY("Enter PLAY_CreateFile.filename:%s", CFileStreamSource::PathForLog(path).c_str());
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) {
        QXPLAY_LOG(2, "no free port.");
        return 0;
    }
    if (!PLAY_OpenFile(static_cast<int>(port), path)) {
        QXPLAY_LOG(2, "open file failed.");
        return 0;
    }
    return static_cast<int>(port);
}

int PLAY_DestroyFile(int port)
{
    QXPLAY_ENTRY("Enter PLAY_DestroyFile.port:%d", port);
    if (!PLAY_CloseFile(port)) {
        QXPLAY_LOG(2, "close file failed.");
        return 0;
    }
    return 1;
}

int PLAY_CloseFile(int port)
{
    FunctionEntry trace("PLAY_CloseFile", __FILE__, __LINE__);
    trace.out("Enter PLAY_CloseFile.port:%d", port);
    if (!ValidPort(port)) return 0;
    return ClosePort(port, true);
}

int PLAY_InputData(int port, unsigned char* data, unsigned int size)
{
    QXPLAY_ENTRY("Enter PLAY_InputData.port:%d,buf:%p,size:%d", port, static_cast<void*>(data),
                 static_cast<int>(size));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    if (g_PortMgr.GetState(port) != PORT_STATE_PLAYING) {
        QXPLAY_LOG(2, "not play state.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    if (graph == nullptr) return 0;
    if (port == TALK_PORT) {
        g_talkHeader[6] = static_cast<unsigned char>(size & 0xFF);
        g_talkHeader[7] = static_cast<unsigned char>((size >> 8) & 0xFF);
        graph->InputData(reinterpret_cast<char*>(g_talkHeader), sizeof g_talkHeader);
    }
    return graph->InputData(reinterpret_cast<char*>(data), size);
}

int PLAY_InputVideoData(int port, unsigned char* data, unsigned int size)
{
    QXPLAY_ENTRY("Enter PLAY_InputVideoData.port:%d, nSize:%d", port, static_cast<int>(size));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->InputData(reinterpret_cast<char*>(data), size) : 0;
}

int PLAY_InputAudioData(int port, unsigned char* data, unsigned int size)
{
    QXPLAY_ENTRY("Enter PLAY_InputAudioData:%d, nSize:%d", port, static_cast<int>(size));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->InputData(reinterpret_cast<char*>(data), size) : 0;
}

int PLAY_CreateStream(unsigned int poolSize)
{
    QXPLAY_ENTRY("Enter PLAY_CreateStream.poolsize:%d", static_cast<int>(poolSize));
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) {
        QXPLAY_LOG(2, "no free port.");
        return 0;
    }
    if (!PLAY_OpenStream(static_cast<int>(port), nullptr, 0, poolSize)) {
        QXPLAY_LOG(2, "open stream failed.port:%d", static_cast<int>(port));
        return 0;
    }
    return static_cast<int>(port);
}

int PLAY_DestroyStream(int port)
{
    QXPLAY_ENTRY("Enter PLAY_DestroyStream.port:%d", port);
    if (!PLAY_CloseStream(port)) {
        QXPLAY_LOG(2, "close stream failed.");
        return 0;
    }
    return 1;
}

int PLAY_SetStreamOpenMode(int port, unsigned int mode)
{
    QXPLAY_ENTRY("Enter PLAY_SetStreamOpenMode.port:%d,streammode:%d", port, static_cast<int>(mode));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    const int state = g_PortMgr.GetState(port);
    if (state == PORT_STATE_PLAYING || state == PORT_STATE_STOPPED) {
        QXPLAY_LOG(2, "already in used.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->SetStreamOpenMode(mode) : 0;
}

int PLAY_GetStreamOpenMode(int port)
{
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = QueryGraph(port);
    return graph ? graph->GetStreamOpenMode() : 0;
}

unsigned int PLAY_GetSourceBufferRemain(int port)
{
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    const int state = g_PortMgr.GetState(port);
    if (state < PORT_STATE_OPENED) {
        QXPLAY_LOG(2, "Error port state.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->GetSourceBufferRemain() : 0;
}

int PLAY_ResetSourceBuffer(int port)
{
    QXPLAY_ENTRY("Enter PLAY_ResetSourceBuffer.port:%d", port);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, true);
    if (!lock.Locked()) return 0;
    if (g_PortMgr.GetState(port) == PORT_STATE_FREE) {
        QXPLAY_LOG(2, "closed state.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->ResetSourceBuffer() : 0;
}

int PLAY_SetSourceBufCallBack(int port, unsigned int threshold, void* callback, void* user, void*)
{
    QXPLAY_ENTRY("Enter PLAY_SetSourceBufCallBack.port:%d,nThreShold:%d,SourceBufCBFun:%p", port,
                 static_cast<int>(threshold), callback);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->SetCallBack(CB_SOURCE_BUF, callback, user) : 0;
}

int PLAY_ResetBuffer(int port, unsigned int type)
{
    QXPLAY_ENTRY("Enter PLAY_ResetBuffer.port:%d, buftype:%d", port, static_cast<int>(type));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, true);
    if (!lock.Locked()) return 0;
    if (g_PortMgr.GetState(port) < PORT_STATE_OPENED) {
        QXPLAY_LOG(2, "error port state.port:%d", port);
        return 0;
    }
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->ResetBuffer(type) : 0;
}

unsigned int PLAY_GetBufferValue(int port, unsigned int type)
{
    QXPLAY_ENTRY("Enter PLAY_GetBufferValue.port:%d, buftype:%d", port, static_cast<int>(type));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked() || g_PortMgr.GetState(port) < PORT_STATE_OPENED) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->GetBufferValue(type) : 0;
}

int PLAY_SetDelayTime(int port, int delay, int threshold)
{
    QXPLAY_ENTRY("Enter PLAY_SetDelayTime.port:%d, delay:%d, threshold:%d", port, delay, threshold);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, true);
    if (graph == nullptr) return 0;
    if (delay == 0 && threshold == 0) return graph->SetPlayMethod(120, 0, 240, 1920);
    if (delay == 1 && threshold == 1) return graph->SetPlayMethod(0, 0, 240, 1920);
    if (threshold > 200000 || threshold < -200000) return 0;
    return graph->SetPlayMethod(delay, 0, threshold, threshold * 8);
}

int PLAY_Flush(int port)
{
    QXPLAY_ENTRY("Enter PLAY_Flush.port:%d", port);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->SetInt32(NET_SOURCE_KEY_FLUSH, 1) : 0;
}

int PLAY_SetEngine(int port, int decodeType, int renderType)
{
    QXPLAY_ENTRY("Enter PLAY_SetEngine.nPort:%d, decodeType:%d, renderType:%d", port, decodeType, renderType);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    if (graph == nullptr) return 0;
    if (decodeType != PLAY_DECODE_KEEP && graph->SetInt32(DEC_OPT_DECODE_ENGINE, decodeType) != 1) {
        QXPLAY_LOG(5, "SetDecodeEngine failed.");
        return 0;
    }
    if (renderType != PLAY_RENDER_DEFAULT && graph->SetInt32(RENDER_PROPERTY_MODE, renderType) != 1) {
        QXPLAY_LOG(5, "SetRenderMode failed.");
        return 0;
    }
    return 1;
}

int PLAY_SetDecodeThreadNum(int port, int count)
{
    QXPLAY_ENTRY("Enter PLAY_SetDecodeThreadNum.nPort:%d, nNum:%d", port, count);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    // The decoder refuses a negative count with -1, which a caller testing
    // the answer as true or false would take for success.
    return graph && graph->SetInt32(DEC_OPT_THREAD_NUM, count) == 1 ? 1 : 0;
}

int PLAY_SetDecodeStrategy(int port, int strategy)
{
    QXPLAY_ENTRY("Enter PLAY_SetDecodeStrategy, nPort:%d, nStrategyType:%d", port, strategy);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->SetInt32(DEC_OPT_STRATEGY, strategy) : 0;
}

}  // extern "C"
