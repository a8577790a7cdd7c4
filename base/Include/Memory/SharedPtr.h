#pragma once
// Non-intrusive owner with a shared, atomically counted control block. Strong
// references only: the last copy to go disposes of the object, then the block.

#include <cstring>
#include <functional>
#include <typeinfo>

#include "Infra/AtomicCount.h"

// Broken preconditions end the process through the system library's report,
// whatever the build type (<assert.h> hides it under NDEBUG).
extern "C" void __assert_fail(const char* assertion, const char* file, unsigned int line, const char* function)
    noexcept __attribute__((__noreturn__));

#define VELKOR_SP_REQUIRE(expr) \
    ((expr) ? static_cast<void>(0) : __assert_fail(#expr, __FILE__, __LINE__, __func__))

namespace Velkor {
namespace Memory {
namespace Detail {

struct dynamic_cast_tag {};

class sp_counted_base {
public:
    sp_counted_base() : m_useCount(1) {}
    virtual ~sp_counted_base() {}

    // Destroys the owned object.
    virtual void dispose() = 0;
    // Frees the control block itself.
    virtual void destroy() { delete this; }
    virtual void* get_deleter(const std::type_info& ti) = 0;

    void add_ref() { ++m_useCount; }
    void release()
    {
        if (--m_useCount == 0) {
            dispose();
            destroy();
        }
    }

    sp_counted_base(const sp_counted_base&) = delete;
    sp_counted_base& operator=(const sp_counted_base&) = delete;

private:
    Infra::Detail::atomic_count m_useCount;
};

template <class X>
class sp_counted_impl_p : public sp_counted_base {
public:
    explicit sp_counted_impl_p(X* px) : m_px(px) {}
    void dispose() override { delete m_px; }
    void* get_deleter(const std::type_info&) override { return nullptr; }

private:
    X* m_px;
};

template <class P, class D>
class sp_counted_impl_pd : public sp_counted_base {
public:
    sp_counted_impl_pd(P p, D d) : m_ptr(p), m_del(d) {}
    void dispose() override { m_del(m_ptr); }
    // Compared by name so that a deleter type seen from another library still matches.
    void* get_deleter(const std::type_info& ti) override
    {
        return std::strcmp(ti.name(), typeid(D).name()) == 0 ? &m_del : nullptr;
    }

private:
    P m_ptr;
    D m_del;
};

class shared_count {
public:
    shared_count() : m_pi(nullptr) {}

    template <class Y>
    explicit shared_count(Y* p) : m_pi(nullptr)
    {
        try {
            m_pi = new sp_counted_impl_p<Y>(p);
        } catch (...) {
            delete p;
            throw;
        }
    }

    template <class P, class D>
    shared_count(P p, D d) : m_pi(nullptr)
    {
        try {
            m_pi = new sp_counted_impl_pd<P, D>(p, d);
        } catch (...) {
            d(p);
            throw;
        }
    }

    shared_count(const shared_count& r) : m_pi(r.m_pi)
    {
        if (m_pi != nullptr)
            m_pi->add_ref();
    }

    ~shared_count()
    {
        if (m_pi != nullptr)
            m_pi->release();
    }

    // The new block gains its use before the old one loses it.
    shared_count& operator=(const shared_count& r)
    {
        sp_counted_base* tmp = r.m_pi;
        if (tmp != m_pi) {
            if (tmp != nullptr)
                tmp->add_ref();
            if (m_pi != nullptr)
                m_pi->release();
            m_pi = tmp;
        }
        return *this;
    }

    void swap(shared_count& r)
    {
        sp_counted_base* tmp = r.m_pi;
        r.m_pi = m_pi;
        m_pi = tmp;
    }

    void* get_deleter(const std::type_info& ti) const { return m_pi != nullptr ? m_pi->get_deleter(ti) : nullptr; }
    bool same_block(const shared_count& r) const { return m_pi == r.m_pi; }

private:
    sp_counted_base* m_pi;
};

} // namespace Detail

template <class T>
class TSharedPtr {
public:
    typedef T element_type;

    TSharedPtr() : px(nullptr), pn() {}

    template <class Y>
    explicit TSharedPtr(Y* p) : px(p), pn(p)
    {
    }

    template <class Y, class D>
    TSharedPtr(Y* p, D d) : px(p), pn(p, d)
    {
    }

    TSharedPtr(const TSharedPtr& r) : px(r.px), pn(r.pn) {}

    template <class Y>
    TSharedPtr(const TSharedPtr<Y>& r) : px(r.px), pn(r.pn)
    {
    }

    // Empty, and sharing nothing, when r's object is not a T.
    template <class Y>
    TSharedPtr(const TSharedPtr<Y>& r, Detail::dynamic_cast_tag) : px(dynamic_cast<T*>(r.px)), pn()
    {
        if (px != nullptr)
            pn = r.pn;
    }

    TSharedPtr& operator=(const TSharedPtr& r)
    {
        px = r.px;
        pn = r.pn;
        return *this;
    }

    template <class Y>
    TSharedPtr& operator=(const TSharedPtr<Y>& r)
    {
        px = r.px;
        pn = r.pn;
        return *this;
    }

    void reset() { TSharedPtr().swap(*this); }

    template <class Y>
    void reset(Y* p)
    {
        VELKOR_SP_REQUIRE(p == 0 || p != px);
        TSharedPtr(p).swap(*this);
    }

    T* get() const { return px; }
    T& operator*() const
    {
        VELKOR_SP_REQUIRE(px != 0);
        return *px;
    }
    T* operator->() const
    {
        VELKOR_SP_REQUIRE(px != 0);
        return px;
    }
    explicit operator bool() const { return px != nullptr; }
    bool operator!() const { return px == nullptr; }

    void swap(TSharedPtr& other)
    {
        T* tmp = px;
        px = other.px;
        other.px = tmp;
        pn.swap(other.pn);
    }

    void* _internal_get_deleter(const std::type_info& ti) const { return pn.get_deleter(ti); }

private:
    template <class Y>
    friend class TSharedPtr;

    T* px;
    Detail::shared_count pn;
};

template <class T, class U>
bool operator==(const TSharedPtr<T>& a, const TSharedPtr<U>& b) { return a.get() == b.get(); }
template <class T, class U>
bool operator!=(const TSharedPtr<T>& a, const TSharedPtr<U>& b) { return a.get() != b.get(); }
template <class T>
bool operator<(const TSharedPtr<T>& a, const TSharedPtr<T>& b) { return std::less<T*>()(a.get(), b.get()); }

template <class T>
void swap(TSharedPtr<T>& a, TSharedPtr<T>& b) { a.swap(b); }

// The deleter a pointer was made with, when it is of type D.
template <class D, class T>
D* get_deleter(const TSharedPtr<T>& p)
{
    return static_cast<D*>(p._internal_get_deleter(typeid(D)));
}

} // namespace Memory
} // namespace Velkor
