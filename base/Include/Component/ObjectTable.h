#pragma once
// Keyed table of live objects behind per-key singletons: one key never gets
// two objects, and an object leaves the table in its last release.

#include <cstddef>

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Error.h"

namespace Velkor {
namespace Component {
namespace Detail {

class key_base {
public:
    virtual ~key_base() {}
    virtual bool same_as(IUnknown* object) const = 0;
};

class CObjectTable {
public:
    CObjectTable();
    ~CObjectTable();
    CObjectTable(const CObjectTable&) = delete;
    CObjectTable& operator=(const CObjectTable&) = delete;

    void lock();
    void unlock();
    // The first object the key matches; the first finder takes over its
    // creation reference, later finders get one more. Call under lock().
    IUnknown* find(const key_base& key);
    // Lists a new object (it records the table and is handed out). Call under lock().
    void insert(IUnknown* object);
    void erase(IUnknown* object);
    size_t count();
    IUnknown* get(size_t index);

private:
    struct Internal;
    Internal* m_internal;
};

// One object of class T per key. Key derives from key_base; T offers
// `static T* create(const Key&)`, the creator of a new object for the key.
template <class Tag, class T, class Key>
class TSingletonFactory {
public:
    static T* create(const Key& key)
    {
        CObjectTable& t = table();
        t.lock();
        IUnknown* found = t.find(key);
        if (found != nullptr) {
            t.unlock();
            T* object = dynamic_cast<T*>(found);
            INFRA_ASSERT(object != NULL);
            return object;
        }
        T* created = T::create(key);
        if (created == nullptr) {
            t.unlock();
            return nullptr;
        }
        t.insert(created);
        t.unlock();
        return created;
    }

    static CObjectTable& table()
    {
        // Lives until process exit: objects may be released from exit handlers.
        static CObjectTable* t = new CObjectTable;
        return *t;
    }
};

} // namespace Detail
} // namespace Component
} // namespace Velkor
