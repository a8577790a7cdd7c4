#include "Component/IUnknown.h"

#include "Component/ComponentRegistry.h"
#include "Component/ObjectTable.h"
#include "Infra/Error.h"
#include "UnknownInternal.h"

namespace Velkor {
namespace Component {

IUnknown::IUnknown() : m_internal(new Internal) {}

IUnknown::~IUnknown() { delete m_internal; }

int IUnknown::addRef()
{
    m_internal->instanceMark.exchange(1);
    return ++m_internal->refCount;
}

int IUnknown::release()
{
    Detail::CObjectTable* table = m_internal->table;
    if (table != nullptr)
        table->lock();
    const int left = --m_internal->refCount;
    if (left != 0) {
        if (table != nullptr)
            table->unlock();
        return left;
    }
    if (m_internal->className.empty()) {
        // Leaving the table under its lock: a concurrent find never sees a dying object.
        if (table != nullptr) {
            table->erase(this);
            table->unlock();
        }
        destroy();
    } else {
        if (table != nullptr)
            table->unlock();
        const std::string name = m_internal->className;
        destroyComponent(this, name.c_str(), m_internal->dynamic);
    }
    return 0;
}

bool Detail::unsupportedOperation()
{
    Infra::setLastError(0x10030010);
    return false;
}

int getRefCount(IUnknown* object)
{
    INFRA_ASSERT(object);
    return Detail::UnknownAccess::of(object).refCount;
}

int decreaseRefCount(IUnknown* object)
{
    INFRA_ASSERT(object);
    return --Detail::UnknownAccess::of(object).refCount;
}

void setObjectTable(IUnknown* object, Detail::CObjectTable* table)
{
    INFRA_ASSERT(object);
    Detail::UnknownAccess::of(object).table = table;
}

void makeInstanceForTable(IUnknown* object)
{
    INFRA_ASSERT(object);
    if (Detail::UnknownAccess::of(object).instanceMark.exchange(1) != 0)
        object->addRef();
}

} // namespace Component
} // namespace Velkor
