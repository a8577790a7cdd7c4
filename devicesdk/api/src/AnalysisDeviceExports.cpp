// An analysis server's result, and what PYRN and HADT devices report of
// themselves: each one request, refused for logins of the outside library.
#include "config/DevConfig.h"
#include "control/DevControl.h"

#include "LoginVariants.h"
#include "Modules.h"

using apiframe::AsBool;

namespace {

// A query of the legacy configuration module on the login's device.
template <class Op>
BOOL configQuery(const apiframe::Call& call, LLONG login, Op op)
{
    return variant::OnRefusedLogin<AsBool>(call, login, [&] {
        return family::on(family::devConfig(), [&](CDevConfig& m) { return op(m, variant::DeviceOf(login)); });
    });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_SetIVSServerAnalyseResult(LLONG lLoginID, const tagNET_IN_SET_ANALYSERESULT_INFO* pInBuf,
                                                     tagNET_OUT_SET_ANALYSERESULT_INFO* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetIVSServerAnalyseResult. [lLoginID=%ld, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]",
              lLoginID, pInBuf, pOutBuf, nWaitTime);
    return variant::OnRefusedLogin<AsBool>(API_CALL("CLIENT_SetIVSServerAnalyseResult"), lLoginID, [&] {
        return apimodules::Control().SetIVSServerAnalyseResult(lLoginID, pInBuf, pOutBuf, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetPYRNInfo(LLONG lLoginID, const tagNET_IN_PYRN_LIST_INFO* pInParam,
                                       tagNET_OUT_PYRN_LIST_INFO* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetPYRNInfo. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return configQuery(API_CALL("CLIENT_GetPYRNInfo"), lLoginID, [&](CDevConfig& m, afk_device_s* device) {
        return m.GetPYRNInfo(device, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetPYRNCaps(LLONG lLoginID, const tagNET_IN_PYRN_CAPS* pInParam,
                                       tagCFG_PYRN_CAPS* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetPYRNCaps. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return configQuery(API_CALL("CLIENT_GetPYRNCaps"), lLoginID, [&](CDevConfig& m, afk_device_s* device) {
        return m.GetPYRNCaps(device, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetHADTStatus(LLONG lLoginID, const tagNET_IN_HADT_STATUS* pInBuf,
                                         tagNET_OUT_HADT_STATUS* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetHADTStatus. [lLoginID=%ld, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", lLoginID, pInBuf,
              pOutBuf, nWaitTime);
    return configQuery(API_CALL("CLIENT_GetHADTStatus"), lLoginID, [&](CDevConfig& m, afk_device_s* device) {
        return m.GetHADTStatus(device, pInBuf, pOutBuf, nWaitTime);
    });
}
