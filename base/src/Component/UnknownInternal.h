#pragma once
// The record behind every IUnknown, shared by the runtime's component sources.

#include <atomic>
#include <cstdint>
#include <string>

#include "Component/IUnknown.h"
#include "Infra/AtomicCount.h"

namespace Velkor {
namespace Component {

struct IUnknown::Internal {
    Infra::Detail::atomic_count refCount{1};
    // 0 until the object has been handed out once, then 1.
    std::atomic<int64_t> instanceMark{0};
    // Made by the older registry and listed among its instances.
    bool dynamic = false;
    // Set by the older registry.
    std::string className;
    Detail::CObjectTable* table = nullptr;
};

namespace Detail {

struct UnknownAccess {
    static IUnknown::Internal& of(IUnknown* object) { return *object->m_internal; }
};

} // namespace Detail
} // namespace Component
} // namespace Velkor
