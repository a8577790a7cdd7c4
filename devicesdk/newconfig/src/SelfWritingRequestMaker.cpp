#include "newconfig/SelfWritingRequestMaker.h"

#include <atomic>

namespace {

std::atomic<SelfWritingRequestMaker> g_maker{nullptr};

} // namespace

void SetSelfWritingRequestMaker(SelfWritingRequestMaker maker) { g_maker = maker; }

SelfWritingRequestMaker SelfWritingRequestMakerInUse() { return g_maker; }
