// The encoder capability queries the extended configuration module asks of
// this family: the whole answer for capability type 2, and the snapshot
// sizes type 12 takes from it.
#include "EncodeCapsQueries.h"

#include <memory>
#include <new>

#include "configex/EncodeCapsQueries.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "status/EncodeCapsRequests.h"

namespace {

// Every format left empty: the device answers for its own configuration.
const char kSnapshotConfig[] =
    "[{\"ExtraFormat\":[null,null,null],\"MainFormat\":[null,null,null],\"SnapFormat\":[null,null,null]}]";

// The query for `in` on object 0; null request when the device does not
// list the method (`result` then says why).
std::unique_ptr<CReqEncodeGetCfgCaps> ask(long login, const tagNET_IN_ENCODE_CFG_CAPS& in, int standard, int wait,
                                          int& result)
{
    std::unique_ptr<CReqEncodeGetCfgCaps> request(new (std::nothrow) CReqEncodeGetCfgCaps);
    if (!request) {
        result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
        return nullptr;
    }
    if (!MatrixFunMdl().IsMethodSupported(login, request->GetMethod().c_str(), wait)) {
        // A device without the query: the extended configuration then asks
        // the older text configuration and the DSP state instead.
        result = static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
        return nullptr;
    }
    request->SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), in, standard);
    result = g_Manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), request.get(), wait, nullptr, 0, nullptr, 0);
    return request;
}

int configCaps(long login, void* in, void* out, int standard, int wait)
{
    auto* callerIn = static_cast<const tagNET_IN_ENCODE_CFG_CAPS*>(in);
    auto* callerOut = static_cast<tagNET_OUT_ENCODE_CFG_CAPS*>(out);
    if (!callerIn || !callerOut || !callerIn->dwSize || !callerOut->dwSize)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_ENCODE_CFG_CAPS local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(callerIn, &local);
    int result = 0;
    const auto request = ask(login, local, standard, wait, result);
    if (request && result >= 0) InterfaceParamConvert(&request->GetCaps(), callerOut);
    return result;
}

int snapResolutions(long login, int channel, int standard, uint32_t* codes, int capacity, int wait)
{
    const tagNET_IN_ENCODE_CFG_CAPS in{sizeof in, channel, -1, kSnapshotConfig};
    int result = 0;
    const auto request = ask(login, in, standard, wait, result);
    if (!request) return 0; // not listed: the older sizes stay
    if (result < 0) return result;
    const tagNET_OUT_ENCODE_CFG_CAPS& caps = request->GetCaps();
    if (caps.nSnapFormCaps < 1) return 0;
    const tagNET_STREAM_CFG_CAPS& snap = caps.stuSnapFormatCaps[0];
    int count = 0;
    for (int i = 0; i < snap.nResolutionTypeNum && count < capacity && i < 64; ++i)
        codes[count++] = static_cast<uint32_t>(snap.stuResolutionTypes[i].snHight) << 16 | snap.stuResolutionTypes[i].snWidth;
    return count;
}

} // namespace

void RegisterEncodeCapsQueries()
{
    EncodeCapsQueries queries;
    queries.ConfigCaps = configCaps;
    queries.SnapResolutions = snapResolutions;
    SetEncodeCapsQueries(queries);
}
