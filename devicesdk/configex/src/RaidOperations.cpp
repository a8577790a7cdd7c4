// RAID operations of a recorder, each on a "RaidManager" object made for the
// call and destroyed on the way out. The member-disk and SMART listings need
// record layouts of the storage requests that are not built yet: after their
// checks they answer 0x80000017.
#include <cstring>
#include <memory>
#include <new>

#include "ConfigExErrors.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/RaidRequests.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ReqRes.h"
#include "rpc/RpcObject.h"

namespace {

using namespace cfgexerr;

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

template <class In, class Out>
int change(CManager& manager, long login, const char* method, const void* pIn, void* pOut, int wait)
{
    const In& callerIn = *static_cast<const In*>(pIn);
    Out& callerOut = *static_cast<Out*>(pOut);
    if (callerIn.dwSize == 0 || callerOut.dwSize == 0) return kBadArgument;
    std::unique_ptr<In> in = working<In>();
    std::unique_ptr<Out> out = working<Out>();
    if (!in || !out) return kNoMemory;
    sizeRecords(*in);
    sizeResults(*out);
    _ParamConvert(callerIn, *in);
    // Checked before the device is asked anything.
    if (in->nRaidNum < 1 || in->nRaidNum > 16) return kBadArgument;
    if (!MatrixFunMdl().IsMethodSupported(login, method, wait)) return kNoMethod;

    CReqRes<reqres_default<false>, reqres_default<false>> instance("RaidManager.factory.instance");
    CReqRes<reqres_default<false>, reqres_default<false>> destroy("RaidManager.destroy");
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    CRpcObject object(login, &manager, &instance, &destroy, wait, true);
    if (object.GetObjectId() == 0) return kNoLogInstance;
    CReqRaidManagerChange<In, Out> request(method, *in, *out);
    request.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind));
    const int result =
        manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, wait, nullptr, 0, nullptr, 0);
    // A reply the request did not accept still carries the results it listed.
    if (result >= 0 || result == kBadReply) _ParamConvert(*out, callerOut);
    return result;
}

template <class In>
int listing(const void* pIn, const void* pOut)
{
    const In& in = *static_cast<const In*>(pIn);
    uint32_t outSize = 0;
    memcpy(&outSize, pOut, sizeof outSize);
    if (in.dwSize == 0 || outSize == 0) return kBadArgument;
    if (in.dwSize < sizeof in || !in.pszName || !in.pszName[0]) return kBadArgument;
    return kNotSupported;
}

} // namespace

int CDevConfigEx::RaidOperate(long lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime)
{
    if (lLoginID == 0) return kInvalidHandle;
    if (!pInBuf || !pOutBuf) return kBadArgument;
    switch (emType) {
    case 0:
        return change<tagNET_IN_RAID_ADD, tagNET_OUT_RAID_ADD>(*m_pManager, lLoginID, "RaidManager.add", pInBuf,
                                                                pOutBuf, nWaitTime);
    case 1:
        return change<tagNET_IN_RAID_REMOVE, tagNET_OUT_RAID_REMOVE>(*m_pManager, lLoginID, "RaidManager.remove",
                                                                      pInBuf, pOutBuf, nWaitTime);
    case 2: return listing<tagNET_IN_RAID_GET_SUBDEVICE>(pInBuf, pOutBuf);
    case 3: return listing<tagNET_IN_RAID_GET_SUBSMART>(pInBuf, pOutBuf);
    case 4:
        return change<tagNET_IN_RAID_MODIFY, tagNET_OUT_RAID_MODIFY>(*m_pManager, lLoginID, "RaidManager.modify",
                                                                      pInBuf, pOutBuf, nWaitTime);
    default: return kBadArgument;
    }
}
