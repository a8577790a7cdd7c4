// RAID operations of a recorder, each on a "RaidManager" object made for the
// call and destroyed on the way out. The member-disk listing reads each disk
// with the storage-device reader.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "ConfigExLogCodes.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/RaidRequests.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ReqRes.h"
#include "rpc/RpcObject.h"

namespace {

using namespace cfgexlog;

template <class T>
std::unique_ptr<T> working()
{
    std::unique_ptr<T> p(new (std::nothrow) T);
    if (p) {
        memset(static_cast<void*>(p.get()), 0, sizeof(T));
        p->dwSize = sizeof(T);
    }
    return p;
}

template <class T>
void sizeRecords(T& structure)
{
    for (auto& record : structure.stuRaids) record.dwSize = sizeof record;
}
void sizeRecords(tagNET_IN_RAID_REMOVE&) {}

template <class Out>
void sizeResults(Out& out)
{
    for (auto& result : out.stuResults) result.dwSize = sizeof result;
}

// The manager object made for one request, destroyed on the way out.
template <class Send>
int onRaidManager(CManager& manager, long login, const char* method, int wait, Send send)
{
    if (!MatrixFunMdl().IsMethodSupported(login, method, wait)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqRes<reqres_default<false>, reqres_default<false>> instance("RaidManager.factory.instance");
    CReqRes<reqres_default<false>, reqres_default<false>> destroy("RaidManager.destroy");
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    CRpcObject object(login, &manager, &instance, &destroy, wait, true);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    return send(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind));
}

int call(CManager& manager, long login, IREQ& request, int wait)
{
    return manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, wait, nullptr, 0, nullptr, 0);
}

template <class In, class Out>
int change(CManager& manager, long login, const char* method, const void* pIn, void* pOut, int wait)
{
    const In& callerIn = *static_cast<const In*>(pIn);
    Out& callerOut = *static_cast<Out*>(pOut);
    if (callerIn.dwSize == 0 || callerOut.dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<In> in = working<In>();
    std::unique_ptr<Out> out = working<Out>();
    if (!in || !out) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    sizeRecords(*in);
    sizeResults(*out);
    InterfaceParamConvert(&callerIn, in.get());
    // Checked before the device is asked anything.
    if (in->nRaidNum < 1 || in->nRaidNum > 16) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return onRaidManager(manager, login, method, wait, [&](const tagReqPublicParam& param) {
        CReqRaidManagerChange<In, Out> request(method, *in, *out);
        request.SetRequestInfo(param);
        const int result = call(manager, login, request, wait);
        // A reply the request did not accept still carries the results it listed.
        if (result >= 0 || result == static_cast<int>(CLIENT_ERR_BAD_REPLY))
            InterfaceParamConvert(out.get(), &callerOut);
        return result;
    });
}

uint32_t sizeOf(const void* record)
{
    uint32_t size = 0;
    memcpy(&size, record, sizeof size);
    return size;
}

int memberDisks(CManager& manager, long login, const void* pIn, void* pOut, int wait)
{
    const auto& callerIn = *static_cast<const tagNET_IN_RAID_GET_SUBDEVICE*>(pIn);
    auto& callerOut = *static_cast<tagNET_OUT_RAID_GET_SUBDEVICE*>(pOut);
    if (callerIn.dwSize == 0 || sizeOf(pOut) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_RAID_GET_SUBDEVICE in{sizeof in, nullptr};
    InterfaceParamConvert(&callerIn, &in);
    std::unique_ptr<tagNET_OUT_RAID_GET_SUBDEVICE> out = working<tagNET_OUT_RAID_GET_SUBDEVICE>();
    if (!out) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    for (auto& device : out->stuSubDevices) SizeStorageDevice(device);
    return onRaidManager(manager, login, "RaidManager.getSubDeviceInfos", wait, [&](const tagReqPublicParam& param) {
        CReqRaidManagerGetSubDevcie request;
        request.SetRequestInfo(param, in.szRaidName);
        const int result = call(manager, login, request, wait);
        if (result < 0) return result;
        const auto& devices = request.GetSubDevices();
        out->nSubDeviceNum = static_cast<int>(std::min<size_t>(devices.size(), 32));
        std::copy(devices.begin(), devices.begin() + out->nSubDeviceNum, out->stuSubDevices);
        InterfaceParamConvert(out.get(), &callerOut);
        return result;
    });
}

int smartValues(CManager& manager, long login, const void* pIn, void* pOut, int wait)
{
    const auto& callerIn = *static_cast<const tagNET_IN_RAID_GET_SUBSMART*>(pIn);
    auto& callerOut = *static_cast<tagNET_OUT_RAID_GET_SUBSMART*>(pOut);
    if (callerIn.dwSize == 0 || callerOut.dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_RAID_GET_SUBSMART in{sizeof in, nullptr};
    InterfaceParamConvert(&callerIn, &in);
    std::unique_ptr<tagNET_OUT_RAID_GET_SUBSMART> out = working<tagNET_OUT_RAID_GET_SUBSMART>();
    if (!out) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    for (auto& info : out->stuSmartInfos) info.dwSize = sizeof info;
    return onRaidManager(manager, login, "RaidManager.getSubSmartInfos", wait, [&](const tagReqPublicParam& param) {
        CReqRaidManagerGetSubSmart request;
        request.SetRequestInfo(param, in.szSubDeviceName);
        const int result = call(manager, login, request, wait);
        if (result < 0) return result;
        const auto& infos = request.GetSmartInfos();
        out->nSmartNum = static_cast<int>(std::min<size_t>(infos.size(), 30));
        std::copy(infos.begin(), infos.begin() + out->nSmartNum, out->stuSmartInfos);
        InterfaceParamConvert(out.get(), &callerOut);
        return result;
    });
}

} // namespace

int CDevConfigEx::RaidOperate(long lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInBuf || !pOutBuf) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    switch (emType) {
    case 0:
        return change<tagNET_IN_RAID_ADD, tagNET_OUT_RAID_ADD>(*m_pManager, lLoginID, "RaidManager.add", pInBuf,
                                                                pOutBuf, nWaitTime);
    case 1:
        return change<tagNET_IN_RAID_REMOVE, tagNET_OUT_RAID_REMOVE>(*m_pManager, lLoginID, "RaidManager.remove",
                                                                      pInBuf, pOutBuf, nWaitTime);
    case 2: return memberDisks(*m_pManager, lLoginID, pInBuf, pOutBuf, nWaitTime);
    case 3: return smartValues(*m_pManager, lLoginID, pInBuf, pOutBuf, nWaitTime);
    case 4:
        return change<tagNET_IN_RAID_MODIFY, tagNET_OUT_RAID_MODIFY>(*m_pManager, lLoginID, "RaidManager.modify",
                                                                      pInBuf, pOutBuf, nWaitTime);
    default: return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
}
