#pragma once
// Storage for a process-wide object that is never destroyed: threads that are
// still running while the process exits may keep using it.

#include <new>
#include <utility>

namespace Velkor {
namespace Infra {
namespace Detail {

template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) {
        new (m_storage) T(std::forward<Args>(args)...);
    }
    T& get() { return *std::launder(reinterpret_cast<T*>(m_storage)); }

private:
    alignas(T) unsigned char m_storage[sizeof(T)];
};

} // namespace Detail
} // namespace Infra
} // namespace Velkor
