// The serial devices behind a device's ports, run by the control module:
// the attachment to their pushed data, its detach and the data exchange.
#include "control/DevControl.h"

#include "ExportFrame.h"
#include "Modules.h"

using namespace apiframe;
using apimodules::Control;

LLONG CLIENT_AttachDevComm(LLONG lLoginID, const tagNET_IN_ATTACH_DEVCOMM* pstInParam,
                           tagNET_OUT_ATTACH_DEVCOMM* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachDevComm. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachDevComm"), lLoginID, Bridge::Refused, NoBridge{},
                             [&] { return Control().AttachDevComm(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_DetachDevComm(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachDevComm. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsBool>(API_CALL("CLIENT_DetachDevComm"), [&] { return Control().DetachDevComm(lAttachHandle); });
}

LLONG CLIENT_ExChangeData(LLONG lLoginID, const tagNET_IN_EXCHANGEDATA* pstInParam,
                          tagNET_OUT_EXCHANGEDATA* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_ExChangeData. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_ExChangeData"), lLoginID, Bridge::None, NoBridge{},
                             [&] { return Control().ExChangeData(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}
