#include "configex/VideoInCapsQuery.h"

#include <atomic>

#include "ConfigExErrors.h"

namespace {

int notRegistered(long, const char*, void*, void*, int) { return cfgexerr::kNotSupported; }

int noWindows(long, void*, void*, int) { return cfgexerr::kNotSupported; }

std::atomic<VideoInCapsQuery> g_query{notRegistered};
std::atomic<FishEyeWindowQuery> g_windows{noWindows};

} // namespace

void SetVideoInCapsQuery(VideoInCapsQuery query) { g_query = query ? query : notRegistered; }

VideoInCapsQuery VideoInCapsQueryInUse() { return g_query; }

void SetFishEyeWindowQuery(FishEyeWindowQuery query) { g_windows = query ? query : noWindows; }

FishEyeWindowQuery FishEyeWindowQueryInUse() { return g_windows; }
