// Thermal cameras' radiometry pictures: the subscription of the extended
// configuration, the fetch as a request on the camera's "RadiometryManager"
// object, and the decoding of the intelligent module, which runs in the
// caller's thread and writes no log line. The bridge serves none of them.
#include "configex/DevConfigEx.h"
#include "configex/SubscriptionTypes.h"
#include "intelligent/RadioData.h"
#include "rpc/ProtocolManager.h"
#include "rpc/ReqResInstances.h"

#include "ExportFrame.h"
#include "Modules.h"

using apiframe::Bridge;

CLIENT_SDK_API LLONG CLIENT_RadiometryAttach(LLONG lLoginID, const tagNET_IN_RADIOMETRY_ATTACH* pInParam,
                                             tagNET_OUT_RADIOMETRY_ATTACH* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_RadiometryAttach. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              apiframe::Ptr(pInParam), apiframe::Ptr(pOutParam), nWaitTime);
    return apiframe::OnLogin<apiframe::AsHandle>(
        API_CALL("CLIENT_RadiometryAttach"), lLoginID, Bridge::None, apiframe::NoBridge{},
        [&] { return apimodules::ConfigEx().RadiometryAttach(lLoginID, pInParam, pOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_RadiometryDetach(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_RadiometryDetach. [lAttachHandle=%ld.]", lAttachHandle);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_RadiometryDetach"),
                                              [&] { return apimodules::ConfigEx().RadiometryDetach(lAttachHandle); });
}

CLIENT_SDK_API BOOL CLIENT_RadiometryFetch(LLONG lLoginID, const tagNET_IN_RADIOMETRY_FETCH* pInParam,
                                           tagNET_OUT_RADIOMETRY_FETCH* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_RadiometryFetch. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              apiframe::Ptr(pInParam), apiframe::Ptr(pOutParam), nWaitTime);
    return apiframe::OnLogin<apiframe::AsBool>(
        API_CALL("CLIENT_RadiometryFetch"), lLoginID, Bridge::None, apiframe::NoBridge{}, [&]() -> long {
            // The request copies both records: neither may be missing.
            if (!pInParam || !pOutParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
            CProtocolManager manager("RadiometryManager", lLoginID, nWaitTime, 0);
            return manager.RequestResponse(*pInParam, *pOutParam, "toFetch");
        });
}

CLIENT_SDK_API BOOL CLIENT_RadiometryDataParse(const tagNET_RADIOMETRY_DATA* pData, unsigned short* pCounts,
                                               float* pTemperatures)
{
    return apiframe::AsBool::From(RadiometryDataParse(pData, pCounts, pTemperatures));
}
