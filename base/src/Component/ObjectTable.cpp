#include "Component/ObjectTable.h"

#include <algorithm>
#include <vector>

#include "Infra/Mutex.h"

namespace Velkor {
namespace Component {
namespace Detail {

struct CObjectTable::Internal {
    Infra::CMutex mutex;
    std::vector<IUnknown*> objects;
};

CObjectTable::CObjectTable() : m_internal(new Internal) {}

CObjectTable::~CObjectTable() { delete m_internal; }

void CObjectTable::lock() { m_internal->mutex.enter(); }

void CObjectTable::unlock() { m_internal->mutex.leave(); }

IUnknown* CObjectTable::find(const key_base& key)
{
    for (IUnknown* object : m_internal->objects) {
        if (key.same_as(object)) {
            makeInstanceForTable(object);
            return object;
        }
    }
    return nullptr;
}

void CObjectTable::insert(IUnknown* object)
{
    setObjectTable(object, this);
    makeInstanceForTable(object);
    m_internal->objects.push_back(object);
}

void CObjectTable::erase(IUnknown* object)
{
    std::vector<IUnknown*>& objects = m_internal->objects;
    objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
}

size_t CObjectTable::count() { return m_internal->objects.size(); }

IUnknown* CObjectTable::get(size_t index)
{
    INFRA_ASSERT(index < m_internal->objects.size());
    return m_internal->objects[index];
}

} // namespace Detail
} // namespace Component
} // namespace Velkor
