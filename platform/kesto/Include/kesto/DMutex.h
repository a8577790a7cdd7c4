#pragma once
// A plain lock of the base library, over the base runtime's mutex.
#include <memory>

namespace Velkor {
namespace Infra {
class CMutex;
}
}  // namespace Velkor

namespace kesto {

class DMutex {
public:
    DMutex();
    ~DMutex();
    DMutex(const DMutex&) = delete;
    DMutex& operator=(const DMutex&) = delete;

    void Lock();
    void Unlock();

private:
    std::unique_ptr<Velkor::Infra::CMutex> m_mutex;
};

}  // namespace kesto
