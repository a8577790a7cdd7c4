// Exported setters of the per-port callbacks.
#include "PortCall.h"
#include "play/PlayApi.h"

using namespace qxplay;

namespace {
// Common path of the callback setters: check the port, take its lock, find the graph, store the
// pointer under its code. Each of the first three steps answers 0 on failure; after that the
// result is the graph's own. The port is checked first because the lock and the graph lookup both
// take it as their key.
int StoreCallBack(int port, int code, void* function, void* user, bool logNull)
{
    if (!ValidPort(port)) return 0;
    // The second argument is the one PlayApiControl.cpp calls mayWaitForEngine; storing a pointer
    // does not ask for that. The lock lasts until return and so covers both the lookup and the use
    // of the graph.
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, logNull);
    return graph ? graph->SetCallBack(code, function, user) : 0;
}
// Erases the signature so that one store can hold every kind of callback. The compiler can no
// longer check the type afterwards, so the code passed beside the pointer must belong to the same
// callback type; a wrong pairing would compile and fail only when the callback is made.
template <typename F>
void* Fn(F f)
{
    return reinterpret_cast<void*>(f);
}
}  // namespace

extern "C" {

// Uses the same code as PLAY_SetDecCallBackEx, with a null user pointer. The two are therefore two
// ways to set one callback, not two separate registrations.
int PLAY_SetDecCallBack(int port, fDecCBFun callback)
{
    QXPLAY_ENTRY("Enter PLAY_SetDecCallBack.port:%d, DecCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_DEC, Fn(callback), nullptr, false);
}

int PLAY_SetDecCallBackEx(int port, fDecCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetDecCallBackEx.port:%d, DecCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_DEC, Fn(callback), user, false);
}

// fDecodeCBFun differs from fDecCBFun, so this callback needs a code of its own rather than
// CB_DEC.
int PLAY_SetDecodeCallBack(int port, fDecodeCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetDecodeCallBack.port:%d, cbDec:%p", port, Fn(callback));
    return StoreCallBack(port, CB_DECODE, Fn(callback), user, false);
}

// Has the same signature as the CB_DEC callback, so the compiler would not notice the two codes
// being swapped; only the code tells the registrations apart.
int PLAY_SetVisibleDecCallBack(int port, fDecCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetVisibleDecCallBack.port:%d, DecCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_VISIBLE_DEC, Fn(callback), user, false);
}

int PLAY_SetVisibleDecodeCallBack(int port, fDecodeCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetVisibleDecodeCallBack.port:%d, cbDec:%p", port, Fn(callback));
    return StoreCallBack(port, CB_VISIBLE_DECODE, Fn(callback), user, false);
}

int PLAY_SetDisplayCallBack(int port, fDisplayCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetDisplayCallBack.port:%d, DisplayCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_DISPLAY, Fn(callback), user, false);
}

int PLAY_SetAudioCallBack(int port, fAudioCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetAudioCallBack.port:%d, AudioCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_AUDIO, Fn(callback), user, false);
}

// Stores a number, not a function, so it goes to SetInt32 and repeats the guard steps of
// StoreCallBack by hand. As there, 0 stands for a bad port, a lock not obtained or no graph.
int PLAY_SetDecCBStream(int port, int stream)
{
    QXPLAY_ENTRY("Enter PLAY_SetDecCBStream.port:%d,nStream:%d", port, stream);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->SetInt32(CB_KEY_DEC_STREAM, stream) : 0;
}

// Passes true for logNull, unlike the decoding setters above; the flag goes on to PortGraph and
// does not change the result returned here.
int PLAY_SetFileEndCallBack(int port, fFileEndCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetFileEndCallBack.port:%d, fileendcb:%p", port, Fn(callback));
    return StoreCallBack(port, CB_FILE_END, Fn(callback), user, true);
}

// Registers a window and message number in place of a function. The cast serves only the %d in the
// trace, where 0x80000000 and above print as negative; the graph receives the unsigned value.
int PLAY_SetFileEndMsg(int port, void* window, unsigned int message)
{
    QXPLAY_ENTRY("Enter PLAY_SetFileEndMsg.port:%d,hWnd:%p,nMsg:%d", port, window, static_cast<int>(message));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->SetFileEndMsg(window, message) : 0;
}

int PLAY_SetEncChangeMsg(int port, void* window, unsigned int message)
{
    QXPLAY_ENTRY("Enter PLAY_SetEncChangeMsg.port:%d, hwnd:%p, msg:%d", port, window, static_cast<int>(message));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->SetEncChangeMsg(window, message) : 0;
}

int PLAY_SetEncTypeChangeCallBack(int port, fEncChangeCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetEncTypeChangeCallBack.port:%d, EncChangeCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_ENC_CHANGE, Fn(callback), user, false);
}

// The extended callback has another signature and therefore another code. Storing it under
// CB_ENC_CHANGE would have it called with the wrong arguments.
int PLAY_SetEncTypeChangeCallBackEx(int port, fEncChangeCBFunEx callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetEncTypeChangeCallBackEx.port:%d, EncChangeCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_ENC_CHANGE_EX, Fn(callback), user, false);
}

int PLAY_SetDemuxCallBack(int port, fDemuxCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetDemuxCallBack.port:%d, DecCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_DEMUX, Fn(callback), user, false);
}

int PLAY_SetDigitalSignCallBack(int port, fDigitalSignCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetDigitalSignCallBack.port:%d, pCallBack:%p", port, Fn(callback));
    return StoreCallBack(port, CB_DIGITAL_SIGN, Fn(callback), user, true);
}

// Drawing callbacks have their own graph method instead of a CB_ code. The spelling of the name is
// part of the interface: under extern "C" it is the exported symbol, so changing it would break
// programs that link to it or look it up.
int PLAY_RigisterDrawFun(int port, fDrawCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_RigisterDrawFun.port:%d, fdrawcbfun:%p", port, Fn(callback));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->RegisterDrawFun(Fn(callback), user) : 0;
}

// The region number is handed on exactly as given, so its range is for RegisterDrawFunEx to
// decide.
int PLAY_RigisterDrawFunEx(int port, int region, fDrawCBFunEx callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_RigisterDrawFunEx.port:%d, reginnum:%d, fdrawcbfunex:%p", port, region, Fn(callback));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->RegisterDrawFunEx(region, Fn(callback), user) : 0;
}

// The process type travels with the callback, which StoreCallBack has no parameter for; hence the
// separate graph call under the same port guard.
int PLAY_SetDecodeDataProcessCallBack(int port, int type, fDecodeDataProcessCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetDecodeDataProcessCallBack.port:%d, nProcessType is %d, pDecDataProcessCB is %p", port,
                 type, Fn(callback));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, true);
    return graph ? graph->SetDecodeDataProcessCallBack(type, Fn(callback), user) : 0;
}

int PLAY_SetWaterMarkCallBack(int port, fWaterMarkCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetWaterMarkCallBack.port:%d, pFunc:%p", port, Fn(callback));
    return StoreCallBack(port, CB_WATERMARK, Fn(callback), user, false);
}

// Differs from PLAY_SetWaterMarkCallBack in both callback type and code, and the two must change
// together.
int PLAY_SetWaterMarkCallBackEx(int port, fWaterMarkCBFunEx callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetWaterMarkCallBackEx.port:%d, pFunc:%p", port, Fn(callback));
    return StoreCallBack(port, CB_WATERMARK_EX, Fn(callback), user, false);
}

int PLAY_SetOSDInfoCallBack(int port, fOSDInfoCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetOSDInfoCallBack.port:%d, DecCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_OSD, Fn(callback), user, false);
}

int PLAY_SetFishEyeInfoCallBack(int port, fFishEyeInfoCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetFishEyeInfoCallBack.nPort:%d, pFishEyeInfoFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_FISHEYE_INFO, Fn(callback), user, false);
}

int PLAY_SetMultiSensorCallBack(int port, fMultiSensorCBFun callback, void* user)
{
    return StoreCallBack(port, CB_SENSOR, Fn(callback), user, false);
}

int PLAY_SetFileRefCallBack(int port, fFileRefCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetFileRefCallBack.port:%d,filerefcb:%p", port, Fn(callback));
    return StoreCallBack(port, CB_FILE_REF, Fn(callback), user, true);
}

// Kept under a code separate from CB_FILE_REF because fFileRefCBFunEx is a different function
// type; both setters ask for a missing graph to be logged.
int PLAY_SetFileRefCallBackEx(int port, fFileRefCBFunEx callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetFileRefCallBackEx.port:%d,filerefcbex:%p", port, Fn(callback));
    return StoreCallBack(port, CB_FILE_REF_EX, Fn(callback), user, true);
}

int PLAY_SetIVSCallBack(int port, fIVSCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetIVSCallBack.port:%d, pFunc:%p", port, Fn(callback));
    return StoreCallBack(port, CB_IVS, Fn(callback), user, false);
}

int PLAY_SetFileTimeDoneCallBack(int port, fFileTimeCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetFileTimeDoneCallBack.nPort:%d, FileTimeCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_FILE_TIME, Fn(callback), user, false);
}

int PLAY_SetAnalyzePositionCallback(int port, fAnalyzePositionCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetAnalyzePositionCallback.nPort:%d, fAnalyzePosition:%p", port, Fn(callback));
    return StoreCallBack(port, CB_ANALYZE_POSITION, Fn(callback), user, false);
}

// Sets no callback: the frame number goes into the same integer interface as PLAY_SetDecCBStream,
// told apart by its key.
int PLAY_ChooseFrame(int port, int frameID)
{
    QXPLAY_ENTRY("Enter PLAY_ChooseFrame.nPort:%d, nFrameID:%d", port, frameID);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->SetInt32(DEC_OPT_FRAME_CHOICE, frameID) : 0;
}

int PLAY_SetMultiFrameDecCallBack(int port, fMultiFrameDecCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetMultiFrameDecCallBack.nPort:%d, MultiFrameDecCallBack:%p", port, Fn(callback));
    return StoreCallBack(port, CB_MULTI_FRAME_DEC, Fn(callback), user, false);
}

int PLAY_SetDecInfoCallBack(int port, fDecInfoCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetDecInfoCallBack.nPort:%d, DecInfoCallBack:%p", port, Fn(callback));
    return StoreCallBack(port, CB_DEC_INFO, Fn(callback), user, false);
}

// The third argument is accepted for the signature's sake and ignored; only render reaches the
// graph.
int PLAY_RenderPrivateData(int port, int render, int)
{
    QXPLAY_ENTRY("Enter PLAY_RenderPrivateData.nPort:%d, bTrue:%d", port, render);
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    return graph ? graph->RenderPrivateData(render) : 0;
}

int PLAY_SetFileIndexProgressCallBack(int port, fIndexProgressCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetFileIndexProgressCallBack.nPort:%d, IndexProgressCB:%p", port, Fn(callback));
    return StoreCallBack(port, CB_FILE_INDEX_PROGRESS, Fn(callback), user, false);
}

int PLAY_SetDoubleVisibleDecCallBack(int port, fDoubleVisibleDecCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetDoubleVisibleDecCallBack.nPort:%d, DataCBFun:%p", port, Fn(callback));
    return StoreCallBack(port, CB_DOUBLE_VISIBLE_DEC, Fn(callback), user, false);
}

// Makes two settings under one hold of the port's lock, so no other call that takes this lock can
// come between them. The trace prints the bounds as signed numbers, 4294967295 as -1, while the
// graph gets them unsigned.
int PLAY_SetPercentCallBack(int port, unsigned int begin, unsigned int end, fPercentCBFun callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_SetPercentCallBack %d, %d, %d", port, static_cast<int>(begin), static_cast<int>(end));
    if (!ValidPort(port)) return 0;
    PortLock lock(port, false);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, false);
    if (graph == nullptr) return 0;
    // The callback is stored before the range is set, so it is already in place when
    // SetReordPosition runs. The caller sees only the result of the second call.
    graph->SetCallBack(CB_PERCENT, Fn(callback), user);
    return graph->SetReordPosition(begin, end);
}

// This and the three setters below keep their exported names available but store nothing. They
// answer 0 whatever the port, the same value the working setters give on failure, so a caller can
// tell that no callback will come.
int PLAY_SetVerifyCallBack(int, void*, void*)
{
    QXPLAY_LOG(6, "PLAY_SetVerifyCallBack not Support.!");
    return 0;
}

int PLAY_SetMultiFrameCallBack(int, void*, void*)
{
    QXPLAY_LOG(4, "NotSupport PLAY_SetMultiFrameCallBack.");
    return 0;
}

int PLAY_SetGPSCallBack(int, void*, void*)
{
    QXPLAY_LOG(6, "Enter PLAY_SetGPSCallBack");
    return 0;
}

int PLAY_SetSorrelWaterMarkCallBack(int, void*, void*) { return 0; }

}  // extern "C"
