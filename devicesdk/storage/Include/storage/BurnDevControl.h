// The older burner-object road (uploads and burn-state subscriptions), which
// the device-control module runs: the burning module hands it what names no
// burn session, upload or subscription of its own. The device-control
// module registers itself here.
#pragma once

#include "storage/BurnStructs.h"

class IBurnDevControl {
public:
    virtual ~IBurnDevControl() = default;
    // An upload handle, or 0 with the last error set.
    virtual long StartUploadFileBurned(long lLoginID, const tagNET_IN_FILEBURNED_START* in,
                                       tagNET_OUT_FILEBURNED_START* out, int nWaitTime) = 0;
    // 1 for success, 0 for failure.
    virtual int SendFileBurned(long lUploadHandle) = 0;
    virtual int StopUploadFileBurned(long lUploadHandle) = 0;
    // A subscription handle, or 0 with the last error set.
    virtual long AttachBurnState(long lLoginID, const tagNET_IN_ATTACH_STATE* in, tagNET_OUT_ATTACH_STATE* out,
                                 int nWaitTime) = 0;
    // 1 when it ended a subscription of its own, 0 otherwise.
    virtual int DetachBurnState(long lAttachHandle) = 0;
};
