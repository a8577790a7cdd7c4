// The older upload over a burner object, which the device-control module
// runs: the burning module hands it what does not name a burn session or an
// upload of its own. The device-control module registers itself here.
#pragma once

#include "storage/BurnStructs.h"

class IBurnUploadFallback {
public:
    virtual ~IBurnUploadFallback() = default;
    // An upload handle, or 0 with the last error set.
    virtual long StartUploadFileBurned(long lLoginID, const tagNET_IN_FILEBURNED_START* in,
                                       tagNET_OUT_FILEBURNED_START* out, int nWaitTime) = 0;
    // 1 for success, 0 for failure.
    virtual int SendFileBurned(long lUploadHandle) = 0;
    virtual int StopUploadFileBurned(long lUploadHandle) = 0;
};
