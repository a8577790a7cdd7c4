// Three single requests, each on a device object made and destroyed around
// it: a snapshot on an event, a SIM card's data flux, the lock chosen for a
// remote upgrade; and the video stitching operations, which the display
// family carries out.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Platform/SdkLog.h"
#include "Utils/NameTables.h"
#include "display/VideoJoin.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/IntelligentErrors.h"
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

bool serialize(const tagNET_IN_SIM_CARD_FLUX_INFO& in, Value& params)
{
    static const char* const kCards[] = {"3G", "3G1", "3G2", "3G3"};
    params["card"] = in.emCard >= 0 && in.emCard <= 3 ? kCards[in.emCard] : "";
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_SIM_CARD_FLUX_INFO& out)
{
    const Value& info = params["info"];
    out.nTotalFlux = jsonread::toUInt(info["TotalFlux"]);
    out.nRecvFlux = jsonread::toUInt(info["RecvFlux"]);
    out.nSendFlux = jsonread::toUInt(info["SendFlux"]);
    out.nLastMonthTotalFlux = jsonread::toUInt(info["LastMonthTotalFlux"]);
    const std::string time = jsonread::toText(info["Time"]);
    NET_TIME& t = out.stuTime;
    if (sscanf(time.c_str(), "%04u-%02u-%02u %02u:%02u:%02u", &t.dwYear, &t.dwMonth, &t.dwDay, &t.dwHour, &t.dwMinute,
               &t.dwSecond) != 6)
        return false;
    const Value& records = info["Record"];
    if (records.isArray()) {
        out.nRecordNum = static_cast<int>(records.size());
        for (unsigned int i = 0; i < std::min(records.size(), 7u); ++i) {
            tagNET_SIM_FLUX_DAY_RECORD& day = out.stuRecords[i];
            day.nDaySendFlux = jsonread::toUInt(records[i]["DaySendFlux"]);
            day.nDayRecvFlux = jsonread::toUInt(records[i]["DayRecvFlux"]);
            const std::string date = jsonread::toText(records[i]["Date"]);
            sscanf(date.c_str(), "%04u-%02u-%02u", &day.stuDate.dwYear, &day.stuDate.dwMonth, &day.stuDate.dwDay);
        }
    }
    return true;
}

bool serialize(const tagNET_IN_SELECT_UPDATE_LOCK_INFO& in, Value& params)
{
    if (in.nChannelNum <= 0) {
        params["channel"] = true;
        return true;
    }
    for (int i = 0; i < std::min(in.nChannelNum, 32); ++i) params["channel"].append(in.nChannels[i]);
    return true;
}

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
        return intelerr::kBadArgument;
    }
    return onObject(login, "snapManager", "snapshotByEvent", true, *in, *out, waitTime);
}

int CIntelligentDevice::GetSimCardFlux(long login, const tagNET_IN_SIM_CARD_FLUX_INFO* in,
                                       tagNET_OUT_SIM_CARD_FLUX_INFO* out, int waitTime)
{
    if (!in || !out) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Parameter is null, pInParam = %p, pOutParam = %p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return intelerr::kBadArgument;
    }
    return onObject(login, "DataFlux", "getFlux", true, *in, *out, waitTime);
}

int CIntelligentDevice::SelectLockToUpdate(long login, const tagNET_IN_SELECT_UPDATE_LOCK_INFO* in,
                                           tagNET_OUT_SELECT_UPDATE_LOCK_INFO* out, int waitTime)
{
    if (!in || !out) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Parameter is null, pInParam = %p, pOutParam = %p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return intelerr::kBadArgument;
    }
    return onObject(login, "RemoteUpgrader", "selectLock", false, *in, *out, waitTime);
}

int CIntelligentDevice::OperateVideoJoin(long login, int type, void* in, void* out, int waitTime)
{
    return ::OperateVideoJoin(*m_pManager, login, type, in, out, waitTime);
}
