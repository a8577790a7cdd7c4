// Capability type 4: what composite screens a set of output channels forms.
#include <atomic>
#include <cstring>

#include "ConfigExLogCodes.h"
#include "configex/CompositeCapsHook.h"
#include "configex/DevConfigEx.h"
#include "devicesdk/DeviceSdk.h"
#include "rpc/ParamConvert.h"

namespace {

std::atomic<CompositeCapsQuery> g_compositeCaps{nullptr};

} // namespace

void SetCompositeCapsQuery(CompositeCapsQuery query)
{
    g_compositeCaps = query;
}

int CDevConfigEx::GetDevCaps_CompositeCaps(long lLoginID, void* pInBuf, void* pOutBuf, int nWaitTime)
{
    using namespace cfgexlog;
    auto* callerIn = static_cast<tagNET_IN_COMPOSITE_CAPS*>(pInBuf);
    auto* callerOut = static_cast<tagNET_OUT_COMPOSITE_CAPS*>(pOutBuf);
    if (callerIn->dwSize == 0 || callerOut->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_COMPOSITE_CAPS in = CurrentVersion<tagNET_IN_COMPOSITE_CAPS>();
    tagNET_OUT_COMPOSITE_CAPS out = CurrentVersion<tagNET_OUT_COMPOSITE_CAPS>();
    if (!_ParamConvert(*callerIn, in) || !_ParamConvert(*callerOut, out)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (in.nChannelNum <= 0 || in.nLayoutFirst <= 0 || in.nLayoutSecond <= 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const CompositeCapsQuery query = g_compositeCaps.load();
    if (!query) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const int result = query(*m_pManager, lLoginID, in, out, nWaitTime);
    if (result >= 0) _ParamConvert(out, *callerOut);
    return result;
}
