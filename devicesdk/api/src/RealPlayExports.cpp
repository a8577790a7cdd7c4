// Live view and multi-picture preview: start and stop, saving to a file, the
// live-data callbacks, fluency, the play port and a login's use mode.
#include "ExportFrame.h"
#include "Modules.h"
#include "media/RealPlay.h"

using namespace apiframe;
using apimodules::RealPlay;

namespace {

const unsigned int kRealPlayStartWait = 10000;
const unsigned kRealPlayType = Types({COnlineDeviceInfo::HT_REALPLAY});

// What a public real-play type starts on a manager login.
struct Plan {
    enum Kind { Live, Preview, Refused } kind;
    int channel;
    unsigned int number; // stream number or preview type
};

// `startForm`: the mapping of CLIENT_StartRealPlay, which refuses the
// preview types 13 and 14 and the stream number 255.
Plan planFor(int rType, int channel, bool startForm)
{
    switch (rType) {
    case CLIENT_RTYPE_REALPLAY:
    case CLIENT_RTYPE_REALPLAY_MAIN: return {Plan::Live, channel, 0};
    case CLIENT_RTYPE_REALPLAY_EXTRA1:
    case CLIENT_RTYPE_REALPLAY_EXTRA2:
    case CLIENT_RTYPE_REALPLAY_EXTRA3:
        return {Plan::Live, channel, static_cast<unsigned int>(rType - CLIENT_RTYPE_REALPLAY_MAIN)};
    case CLIENT_RTYPE_MULTIPLAY: return {Plan::Preview, 0, CLIENT_RTYPE_MULTIPLAY};
    case CLIENT_RTYPE_MULTIPLAY_25:
    case CLIENT_RTYPE_MULTIPLAY_36:
        return startForm ? Plan{Plan::Refused, 0, 0} : Plan{Plan::Preview, channel, static_cast<unsigned int>(rType)};
    case CLIENT_RTYPE_REALPLAY_STREAM_255:
        return startForm ? Plan{Plan::Refused, 0, 0} : Plan{Plan::Live, channel, CLIENT_RTYPE_REALPLAY_STREAM_255};
    default:
        if (rType >= CLIENT_RTYPE_MULTIPLAY_1 && rType <= CLIENT_RTYPE_MULTIPLAY_12)
            return {Plan::Preview, channel, static_cast<unsigned int>(rType)};
        return {Plan::Refused, 0, 0};
    }
}

long start(const Plan& plan, LLONG lLoginID, void* hWnd, fRealDataCallBackEx cbRealData,
           fRealPlayDisConnect cbDisconnect, LLONG dwUser, unsigned int dwWaitTime)
{
    switch (plan.kind) {
    case Plan::Live:
        return RealPlay().StartRealPlay(lLoginID, plan.channel, hWnd, plan.number, cbRealData, cbDisconnect, dwUser,
                                        dwWaitTime);
    case Plan::Preview:
        return RealPlay().StartMultiPlay(lLoginID, plan.channel, hWnd, plan.number, cbRealData, cbDisconnect,
                                         dwUser, dwWaitTime);
    case Plan::Refused: break;
    }
    return 0;
}

struct AsAddress : AsHandle {
    static void Write(const Call& call, LLONG r) { Leave(call, "Leave %s. [ret=%p]", call.name, Ptr(r)); }
};

// The two live-data callback setters: a bridge real-play handle keeps the
// callback in one of two slots; a handle the bridge has no record for
// fails at once, without a leave line or a last error.
template <class Op>
BOOL setDataCallBack(const Call& call, LLONG handle, int slot, void* callback, LLONG dwUser, Op op)
{
    if (BridgeOwnsService(handle, kRealPlayType)) {
        if (!g_AVDuzADEMgr.SetRealDataCallBack(handle, slot, callback, dwUser)) return FALSE;
        AsBool::Write(call, TRUE);
        return TRUE;
    }
    return Direct<AsBool>(call, op);
}

} // namespace

BOOL CLIENT_AdjustFluency(LLONG lRealHandle, int nLevel)
{
    API_ENTER("Enter CLIENT_AdjustFluency. [lRealHandle=%ld, nLevel=%d.]", lRealHandle, nLevel);
    return OnService<AsBool>(
        API_CALL("CLIENT_AdjustFluency"), lRealHandle, kRealPlayType, Bridge::Served,
        [&] { return g_AVDuzADEMgr.AdjustFluency(lRealHandle, nLevel); },
        [&] { return RealPlay().AdjustFluency(lRealHandle, nLevel); });
}

LLONG CLIENT_RealPlay(LLONG lLoginID, int nChannelID, void* hWnd)
{
    API_ENTER("Enter CLIENT_RealPlay. [lLoginID=%ld, nChannelID=%d, hWnd=%p.]", lLoginID, nChannelID, hWnd);
    return OnLogin<AsAddress>(
        API_CALL("CLIENT_RealPlay"), lLoginID, Bridge::Served,
        [&] { return g_AVDuzADEMgr.StartRealPlay(lLoginID, nChannelID, hWnd, 0); },
        [&] {
            return RealPlay().StartRealPlay(lLoginID, nChannelID, hWnd, 0, nullptr, nullptr, 0, kRealPlayStartWait);
        });
}

LLONG CLIENT_RealPlayEx(LLONG lLoginID, int nChannelID, void* hWnd, int rType)
{
    API_ENTER("Enter CLIENT_RealPlayEx. [lLoginID=%ld, nChannelID=%d, hWnd=%p, rType=%d.]", lLoginID, nChannelID,
              hWnd, rType);
    return OnLogin<AsHandle>(
        API_CALL("CLIENT_RealPlayEx"), lLoginID, Bridge::Served,
        [&] { return g_AVDuzADEMgr.StartRealPlay(lLoginID, nChannelID, hWnd, rType); },
        [&] {
            const Plan plan = planFor(rType, nChannelID, false);
            if (plan.kind == Plan::Refused)
                API_LOG(LOG_LEVEL_ERROR, kLogBadRealPlayType, "Invalid Realplay Type:%d", rType);
            return start(plan, lLoginID, hWnd, nullptr, nullptr, 0, kRealPlayStartWait);
        });
}

LLONG CLIENT_StartRealPlay(LLONG lLoginID, int nChannelID, void* hWnd, int rType, fRealDataCallBackEx cbRealData,
                           fRealPlayDisConnect cbDisconnect, LLONG dwUser, unsigned int dwWaitTime)
{
    API_ENTER("Enter CLIENT_StartRealPlay. [lLoginID=%ld, nChannelID=%d, hWnd=%p, rType=%d, cbRealData=%p, "
              "cbDisconnect=%p, dwUser=%p, dwWaitTime=%u.]",
              lLoginID, nChannelID, hWnd, rType, Ptr(cbRealData), Ptr(cbDisconnect), Ptr(dwUser), dwWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_StartRealPlay"), lLoginID, Bridge::Refused, NoBridge(), [&] {
        return start(planFor(rType, nChannelID, true), lLoginID, hWnd, cbRealData, cbDisconnect, dwUser, dwWaitTime);
    });
}

BOOL CLIENT_StartAsynRealPlay(LLONG lLoginID, int nChannelID, void* hWnd, int rType, fRealPlayHandle cbPlayHandle,
                              fRealDataCallBackEx cbRealData, fRealPlayDisConnect cbDisconnect, LLONG dwUser,
                              unsigned int dwWaitTime)
{
    API_ENTER("Enter CLIENT_StartAsynRealPlay. [lLoginID=%ld, nChannelID=%d, hWnd=%p, rType=%d, cbPlayHandle=%p, "
              "cbRealData=%p, cbDisconnect=%p, dwUser=%p, dwWaitTime=%u.]",
              lLoginID, nChannelID, hWnd, rType, Ptr(cbPlayHandle), Ptr(cbRealData), Ptr(cbDisconnect), Ptr(dwUser),
              dwWaitTime);
    return OnLogin<AsVerdict>(API_CALL("CLIENT_StartAsynRealPlay"), lLoginID, Bridge::Refused, NoBridge(), [&] {
        return RealPlay().StartAsynRealPlay(lLoginID, nChannelID, hWnd, cbPlayHandle, rType, cbRealData,
                                            cbDisconnect, dwUser, dwWaitTime);
    });
}

BOOL CLIENT_StopRealPlay(LLONG lRealHandle)
{
    API_ENTER("Enter CLIENT_StopRealPlay. [lRealHandle=%ld.]", lRealHandle);
    return OnService<AsBool>(
        API_CALL("CLIENT_StopRealPlay"), lRealHandle, kRealPlayType, Bridge::Served,
        [&] { return g_AVDuzADEMgr.StopRealPlay(lRealHandle); }, [&] { return RealPlay().StopRealPlay(lRealHandle); });
}

BOOL CLIENT_StopRealPlayEx(LLONG lRealHandle)
{
    API_ENTER("Enter CLIENT_StopRealPlayEx. [lRealHandle=%ld.]", lRealHandle);
    return OnService<AsBool>(
        API_CALL("CLIENT_StopRealPlayEx"), lRealHandle, kRealPlayType, Bridge::Served,
        [&] { return g_AVDuzADEMgr.StopRealPlay(lRealHandle); }, [&] { return RealPlay().StopRealPlay(lRealHandle); });
}

LLONG CLIENT_MultiPlay(LLONG lLoginID, void* hWnd)
{
    API_ENTER("Enter CLIENT_MultiPlay. [lLoginID=%ld, hWnd=%p.]", lLoginID, hWnd);
    return OnLogin<AsHandle>(API_CALL("CLIENT_MultiPlay"), lLoginID, Bridge::Refused, NoBridge(), [&] {
        return start({Plan::Preview, 0, 1}, lLoginID, hWnd, nullptr, nullptr, 0, kRealPlayStartWait);
    });
}

BOOL CLIENT_StopMultiPlay(LLONG lMultiHandle)
{
    API_ENTER("Enter CLIENT_StopMultiPlay. [lMultiHandle=%ld.]", lMultiHandle);
    return Direct<AsBool>(API_CALL("CLIENT_StopMultiPlay"), [&] { return RealPlay().StopMultiPlay(lMultiHandle); });
}

BOOL CLIENT_SaveRealData(LLONG lRealHandle, const char* pchFileName)
{
    API_ENTER("Enter CLIENT_SaveRealData. [lRealHandle=%ld, pchFileName=%s.]", lRealHandle, Text(pchFileName));
    return OnService<AsBool>(
        API_CALL("CLIENT_SaveRealData"), lRealHandle, kRealPlayType, Bridge::Served,
        [&] { return g_AVDuzADEMgr.SaveRealData(lRealHandle, pchFileName); },
        [&] { return RealPlay().StartSaveRealData(lRealHandle, pchFileName); });
}

BOOL CLIENT_StopSaveRealData(LLONG lRealHandle)
{
    API_ENTER("Enter CLIENT_StopSaveRealData. [lRealHandle=%ld.]", lRealHandle);
    return OnService<AsBool>(
        API_CALL("CLIENT_StopSaveRealData"), lRealHandle, kRealPlayType, Bridge::Served,
        [&] { return g_AVDuzADEMgr.StopSaveRealData(lRealHandle); },
        [&] { return RealPlay().StopSaveRealData(lRealHandle); });
}

BOOL CLIENT_SetRealDataCallBack(LLONG lRealHandle, fRealDataCallBack cbRealData, LLONG dwUser)
{
    API_ENTER("Enter CLIENT_SetRealDataCallBack. [lRealHandle=%ld, cbRealData=%p, dwUser=%p.]", lRealHandle,
              Ptr(cbRealData), Ptr(dwUser));
    return setDataCallBack(API_CALL("CLIENT_SetRealDataCallBack"), lRealHandle, 0, reinterpret_cast<void*>(cbRealData),
                           dwUser, [&] { return RealPlay().SetRealDataCallBack(lRealHandle, cbRealData, dwUser); });
}

BOOL CLIENT_SetRealDataCallBackEx(LLONG lRealHandle, fRealDataCallBackEx cbRealData, LLONG dwUser,
                                  unsigned int dwFlag)
{
    API_ENTER("Enter CLIENT_SetRealDataCallBackEx. [lRealHandle=%ld, cbRealData=%p, dwUser=%p, dwFlag=%u.]",
              lRealHandle, Ptr(cbRealData), Ptr(dwUser), dwFlag);
    return setDataCallBack(
        API_CALL("CLIENT_SetRealDataCallBackEx"), lRealHandle, 1, reinterpret_cast<void*>(cbRealData), dwUser,
        [&] { return RealPlay().SetRealDataCallBackEx(lRealHandle, cbRealData, dwUser, dwFlag); });
}

int CLIENT_GetRealPlayPort(LLONG hRealPlayHandle)
{
    API_ENTER("Enter CLIENT_GetRealPlayPort. [hRealPlayHandle=%ld.]", hRealPlayHandle);
    return Direct<AsPort>(API_CALL("CLIENT_GetRealPlayPort"), [&] { return RealPlay().GetPlayPort(hRealPlayHandle); });
}

BOOL CLIENT_SetPlayerBufNumber(LLONG lRealHandle, unsigned int dwBufNum)
{
    API_ENTER("Enter CLIENT_SetPlayerBufNumber. [lRealHandle=%ld, dwBufNum=%u.]", lRealHandle, dwBufNum);
    return Direct<AsBool>(API_CALL("CLIENT_SetPlayerBufNumber"), Unsupported);
}

BOOL CLIENT_SetDeviceMode(LLONG lLoginID, int emType, void* pValue)
{
    API_ENTER("Enter CLIENT_SetDeviceMode. [lLoginID=%ld, emType=%d, pValue=%p.]", lLoginID, emType, pValue);
    return OnLogin<AsVerdict>(
        API_CALL("CLIENT_SetDeviceMode"), lLoginID, Bridge::Served,
        [&] { return g_AVDuzADEMgr.SetDeviceMode(lLoginID, emType, pValue); },
        [&] { return g_Manager.SetDeviceMode(lLoginID, emType, pValue); });
}
