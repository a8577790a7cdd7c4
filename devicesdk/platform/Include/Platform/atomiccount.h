// Reference counts of the device SDK: a mutex-guarded counter, the base of
// reference-counted objects and the handles that own them.
#pragma once

#include <pthread.h>

namespace QXTools {

class AtomicCount {
public:
    AtomicCount();
    ~AtomicCount();
    AtomicCount(const AtomicCount&) = delete;
    AtomicCount& operator=(const AtomicCount&) = delete;
    // True when the new count is above 0.
    bool ref();
    // True when the new count is exactly 0.
    bool deref();

private:
    struct Block {
        int count;
        pthread_mutex_t mutex;
    };
    Block* m_block;
};

class IReferable {
public:
    IReferable() = default;
    virtual ~IReferable() = default;
    IReferable(const IReferable&) = delete;
    IReferable& operator=(const IReferable&) = delete;
    bool ref() { return m_count.ref(); }
    bool deref() { return m_count.deref(); }

private:
    AtomicCount m_count;
};

// Untyped handle: takes a reference on what it holds and deletes the object
// when its release brings the count to zero.
class CBaseReferablePtr {
public:
    CBaseReferablePtr() = default;
    explicit CBaseReferablePtr(IReferable* object) { assign(object); }
    CBaseReferablePtr(const CBaseReferablePtr& other) { assign(other.m_object); }
    CBaseReferablePtr& operator=(const CBaseReferablePtr& other)
    {
        assign(other.m_object);
        return *this;
    }
    ~CBaseReferablePtr() { assign(nullptr); }

protected:
    void assign(IReferable* object)
    {
        if (object == m_object) return;
        if (m_object && m_object->deref()) delete m_object;
        m_object = object;
        if (m_object) m_object->ref();
    }
    IReferable* m_object = nullptr;
};

template <class T>
class CReferableObj : public CBaseReferablePtr {
public:
    CReferableObj() = default;
    CReferableObj(T* object) : CBaseReferablePtr(object) {}
    CReferableObj& operator=(T* object)
    {
        assign(object);
        return *this;
    }
    T* get() const { return static_cast<T*>(m_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return m_object != nullptr; }
};

} // namespace QXTools
