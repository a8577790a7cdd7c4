#include "media/FishEyeEptzRequest.h"

#include <atomic>

#include "manager/ManagerModule.h"
#include "devicesdk/SdkCodes.h"

namespace {

int notRegistered(long, int, const void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::atomic<FishEyeEptzRequest> g_request{notRegistered};

} // namespace

void SetFishEyeEptzRequest(FishEyeEptzRequest request) { g_request = request ? request : notRegistered; }

FishEyeEptzRequest FishEyeEptzRequestInUse() { return g_request; }
