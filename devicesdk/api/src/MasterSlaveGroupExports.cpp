// The master-slave group subscription, run by the control module.
#include "control/DevControl.h"

#include "ExportFrame.h"
#include "Modules.h"

using namespace apiframe;
using apimodules::Control;

LLONG CLIENT_AttachMasterSlaveGroup(LLONG lLoginID, const tagNET_IN_MSGROUP_ATTACH_INFO* pInParam,
                                    tagNET_OUT_MSGROUP_ATTACH_INFO* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachMasterSlaveGroup. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachMasterSlaveGroup"), lLoginID, Bridge::None, NoBridge{}, [&] {
        return Control().AttachMasterSlaveGroup(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

BOOL CLIENT_DetachMasterSlaveGroup(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachMasterSlaveGroup. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsBool>(API_CALL("CLIENT_DetachMasterSlaveGroup"),
                          [&] { return Control().DetachMasterSlaveGroup(lAttachHandle); });
}
