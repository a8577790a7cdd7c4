// Three single requests, each on a device object made and destroyed around
// it: a snapshot on an event, a SIM card's data flux, the lock chosen for a
// remote upgrade; and the video stitching operations, which the display
// family carries out.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Platform/SdkLog.h"
#include "Utils/NameTables.h"
#include "display/VideoJoin.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/SingleRequestTypes.h"
#include "rpc/JsonRead.h"
#include "rpc/ProtocolManager.h"

using DuzADE::Json::Value;

bool serialize(const tagNET_IN_SNAP_BY_EVENT& in, Value& params)
{
    char name[256] = {};
    CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(static_cast<unsigned int>(in.nEventCode), name,
                                                                 sizeof name);
    params["info"]["Channel"] = in.nChannel;
    params["info"]["EventCode"] = name;
    return true;
}

namespace {

// The lock choice as the upgrader's request sends it: without locks,
// "channel" is true (all of them). The layout is the caller's record.
struct UpgradeLockChoice {
    uint32_t dwSize;
    int nLockNum;
    int nChannel[32];
};
static_assert(sizeof(UpgradeLockChoice) == sizeof(tagNET_IN_SELECT_UPDATE_LOCK_INFO), "the caller's record");

bool serialize(const UpgradeLockChoice& in, Value& params)
{
    if (in.nLockNum <= 0) {
        params["channel"] = true;
        return true;
    }
    for (int i = 0; i < std::min(in.nLockNum, 32); ++i) params["channel"].append(in.nChannel[i]);
    return true;
}

} // namespace

namespace {

template <class In, class Out>
int onObject(long login, const char* object, const char* method, bool instance, const In& in, Out& out, int waitTime)
{
    CProtocolManager manager(object, login, waitTime, 0);
    if (instance) {
        manager.ListMethod(true);
        manager.Instance(reqres_default<false>{});
    }
    return manager.RequestResponse(in, out, method);
}

} // namespace

int CIntelligentDevice::SnapPictureByEvent(long login, const tagNET_IN_SNAP_BY_EVENT* in, tagNET_OUT_SNAP_BY_EVENT* out,
                                           int waitTime)
{
    if (!in || !out) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Parameter is null, pstRecIn = %p, pstRecOut = %p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return onObject(login, "snapManager", "snapshotByEvent", true, *in, *out, waitTime);
}

int CIntelligentDevice::GetSimCardFlux(long login, const tagNET_IN_SIM_CARD_FLUX_INFO* in,
                                       tagNET_OUT_SIM_CARD_FLUX_INFO* out, int waitTime)
{
    if (!in || !out) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Parameter is null, pInParam = %p, pOutParam = %p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return onObject(login, "DataFlux", "getFlux", true, *in, *out, waitTime);
}

int CIntelligentDevice::SelectLockToUpdate(long login, const tagNET_IN_SELECT_UPDATE_LOCK_INFO* in,
                                           tagNET_OUT_SELECT_UPDATE_LOCK_INFO* out, int waitTime)
{
    if (!in || !out) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Parameter is null, pInParam = %p, pOutParam = %p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    UpgradeLockChoice choice{};
    memcpy(&choice, in, std::min<size_t>(in->dwSize, sizeof choice));
    choice.dwSize = in->dwSize;
    return onObject(login, "RemoteUpgrader", "selectLock", false, choice, *out, waitTime);
}

int CIntelligentDevice::OperateVideoJoin(long login, int type, void* in, void* out, int waitTime)
{
    return ::OperateVideoJoin(*m_pManager, login, type, in, out, waitTime);
}
