#include "configex/VideoInCapsQuery.h"

#include <atomic>

#include "ConfigExErrors.h"

namespace {

int notRegistered(long, const char*, void*, void*, int) { return cfgexerr::kNotSupported; }

std::atomic<VideoInCapsQuery> g_query{notRegistered};

} // namespace

void SetVideoInCapsQuery(VideoInCapsQuery query) { g_query = query ? query : notRegistered; }

VideoInCapsQuery VideoInCapsQueryInUse() { return g_query; }
