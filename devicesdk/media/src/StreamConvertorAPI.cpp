#include "media/StreamConvertorAPI.h"

#include <atomic>

namespace StreamConvertorAPI {

namespace {
std::atomic<const Ops*> g_bound{nullptr};
}

void Bind(const Ops* ops) { g_bound.store(ops); }

const Ops* Bound() { return g_bound.load(); }

} // namespace StreamConvertorAPI
