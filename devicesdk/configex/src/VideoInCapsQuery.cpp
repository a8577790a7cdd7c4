#include "configex/VideoInCapsQuery.h"

#include <atomic>

#include "ConfigExLogCodes.h"
#include "devicesdk/SdkCodes.h"

namespace {

int capsNotRegistered(long, const char*, void*, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

int notRegisteredObject(long, void*, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::atomic<VideoInCapsQuery> g_query{capsNotRegistered};
std::atomic<VideoObjectQuery> g_windows{notRegisteredObject};
std::atomic<VideoObjectQuery> g_detect{notRegisteredObject};
std::atomic<VideoObjectQuery> g_regServer{notRegisteredObject};
std::atomic<VideoObjectQuery> g_sequencePower{notRegisteredObject};

} // namespace

void SetVideoInCapsQuery(VideoInCapsQuery query) { g_query = query ? query : capsNotRegistered; }

VideoInCapsQuery VideoInCapsQueryInUse() { return g_query; }

void SetFishEyeWindowQuery(VideoObjectQuery query) { g_windows = query ? query : notRegisteredObject; }

VideoObjectQuery FishEyeWindowQueryInUse() { return g_windows; }

void SetVideoDetectCapsQuery(VideoObjectQuery query) { g_detect = query ? query : notRegisteredObject; }

VideoObjectQuery VideoDetectCapsQueryInUse() { return g_detect; }

void SetRegServerNetQuery(VideoObjectQuery query) { g_regServer = query ? query : notRegisteredObject; }

VideoObjectQuery RegServerNetQueryInUse() { return g_regServer; }

void SetSequencePowerCapsQuery(VideoObjectQuery query) { g_sequencePower = query ? query : notRegisteredObject; }

VideoObjectQuery SequencePowerCapsQueryInUse() { return g_sequencePower; }
