#pragma once
// Bound callbacks: TFunction0 .. TFunction6 hold a free function, or a member
// function with the object it is called on, and are copied, compared and
// invoked by value. A binding never owns its object.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Velkor {
namespace Infra {

// The reuse tag of the last tagged binding invoked on the calling thread; 0 when none.
unsigned getCurrentFunctionReuse();

// Declared in Infra/ConsoleLog.h, which includes this header by way of the
// print log's.
void printDiagnostic(int level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

namespace Detail {

void setCurrentFunctionReuse(unsigned tag);

template <class R, class... A>
class TFunctionBase {
public:
    enum : uint32_t {
        typeEmpty = 0,
        typeMember = 1,
        typePointer = 2,
        typeReuseFirst = 16,       // 16 .. 0xFFFFFFFE: member function with that reuse tag
        typeAnyReuse = 0xFFFFFFFF, // pattern matching every tagged binding of a member and object
    };

    TFunctionBase() = default;

    TFunctionBase(R (*function)(A...)) {
        if (function == nullptr)
            return;
        m_function = reinterpret_cast<uintptr_t>(function);
        m_invoke = &invokePointer;
        m_type = typePointer;
    }

    // A reuse tag below 16 makes a plain member binding.
    template <class C, class O>
    TFunctionBase(R (C::*function)(A...), const O* object, uint32_t reuse = typeMember) {
        bindMember<C, R (C::*)(A...)>(function, static_cast<const C*>(object), typeid(const O*).name(), reuse);
    }

    template <class C, class O>
    TFunctionBase(R (C::*function)(A...) const, const O* object, uint32_t reuse = typeMember) {
        bindMember<C, R (C::*)(A...) const>(function, static_cast<const C*>(object), typeid(const O*).name(), reuse);
    }

    R operator()(A... args) const {
        if (m_type == typePointer || m_type == typeMember)
            return m_invoke(*this, std::forward<A>(args)...);
        if (m_type >= typeReuseFirst && m_type != typeAnyReuse) {
            setCurrentFunctionReuse(m_type);
            return m_invoke(*this, std::forward<A>(args)...);
        }
        printDiagnostic(2, "FUNCTION_FUNCTION::operator() invalid function type : %u, typeid : %s\n",
                        static_cast<unsigned>(m_type), m_typeName ? m_typeName : "(null)");
        if (m_type == typeAnyReuse && m_invoke != nullptr)
            return m_invoke(*this, std::forward<A>(args)...);
        return defaultResult();
    }

    bool operator==(const TFunctionBase& other) const {
        if (m_type < typeReuseFirst || other.m_type < typeReuseFirst) {
            if (m_type != other.m_type)
                return false;
            if (m_type == typePointer)
                return m_function == other.m_function;
            if (m_type == typeMember)
                return sameMember(other);
            return true;
        }
        if (m_type != typeAnyReuse && other.m_type != typeAnyReuse && m_type != other.m_type)
            return false;
        return sameMember(other);
    }
    bool operator!=(const TFunctionBase& other) const { return !(*this == other); }

    bool empty() const { return m_type == typeEmpty; }
    uint32_t getType() const { return m_type; }
    const void* getObject() const { return m_object; }
    // Diagnostic name of the bound object's pointer type; null for free functions.
    const char* getTypeName() const { return m_typeName; }

private:
    using Invoker = R (*)(const TFunctionBase&, A&&...);

    template <class C, class MemberPointer>
    void bindMember(MemberPointer function, const C* object, const char* typeName, uint32_t reuse) {
        // The pointer-to-member is kept as its two words: code address and object adjustment.
        static_assert(sizeof(MemberPointer) == 2 * sizeof(uintptr_t), "unexpected pointer-to-member layout");
        if (function == nullptr || object == nullptr)
            return;
        uintptr_t words[2];
        std::memcpy(words, &function, sizeof(words));
        m_function = words[0];
        m_adjustment = words[1];
        m_object = object;
        m_typeName = typeName;
        m_invoke = &invokeMember<C, MemberPointer>;
        m_type = reuse >= typeReuseFirst ? reuse : typeMember;
    }

    bool sameMember(const TFunctionBase& other) const {
        return m_function == other.m_function && (m_function == 0 || m_adjustment == other.m_adjustment) &&
               m_object == other.m_object;
    }

    static R invokePointer(const TFunctionBase& self, A&&... args) {
        return reinterpret_cast<R (*)(A...)>(self.m_function)(std::forward<A>(args)...);
    }

    template <class C, class MemberPointer>
    static R invokeMember(const TFunctionBase& self, A&&... args) {
        MemberPointer function;
        const uintptr_t words[2] = {self.m_function, self.m_adjustment};
        std::memcpy(&function, words, sizeof(function));
        C* object = const_cast<C*>(static_cast<const C*>(self.m_object));
        return (object->*function)(std::forward<A>(args)...);
    }

    static R defaultResult() {
        if constexpr (!std::is_void_v<R>)
            return R();
    }

    uintptr_t m_function = 0;
    uintptr_t m_adjustment = 0;
    const void* m_object = nullptr;
    uint32_t m_type = typeEmpty;
    const char* m_typeName = nullptr;
    Invoker m_invoke = nullptr;
};

} // namespace Detail

template <class R>
class TFunction0 : public Detail::TFunctionBase<R> {
public:
    using Base = Detail::TFunctionBase<R>;
    using Base::Base;
    TFunction0() = default;
    TFunction0(const Base& other) : Base(other) {}
};

template <class R, class A1>
class TFunction1 : public Detail::TFunctionBase<R, A1> {
public:
    using Base = Detail::TFunctionBase<R, A1>;
    using Base::Base;
    TFunction1() = default;
    TFunction1(const Base& other) : Base(other) {}
};

template <class R, class A1, class A2>
class TFunction2 : public Detail::TFunctionBase<R, A1, A2> {
public:
    using Base = Detail::TFunctionBase<R, A1, A2>;
    using Base::Base;
    TFunction2() = default;
    TFunction2(const Base& other) : Base(other) {}
};

template <class R, class A1, class A2, class A3>
class TFunction3 : public Detail::TFunctionBase<R, A1, A2, A3> {
public:
    using Base = Detail::TFunctionBase<R, A1, A2, A3>;
    using Base::Base;
    TFunction3() = default;
    TFunction3(const Base& other) : Base(other) {}
};

template <class R, class A1, class A2, class A3, class A4>
class TFunction4 : public Detail::TFunctionBase<R, A1, A2, A3, A4> {
public:
    using Base = Detail::TFunctionBase<R, A1, A2, A3, A4>;
    using Base::Base;
    TFunction4() = default;
    TFunction4(const Base& other) : Base(other) {}
};

template <class R, class A1, class A2, class A3, class A4, class A5>
class TFunction5 : public Detail::TFunctionBase<R, A1, A2, A3, A4, A5> {
public:
    using Base = Detail::TFunctionBase<R, A1, A2, A3, A4, A5>;
    using Base::Base;
    TFunction5() = default;
    TFunction5(const Base& other) : Base(other) {}
};

template <class R, class A1, class A2, class A3, class A4, class A5, class A6>
class TFunction6 : public Detail::TFunctionBase<R, A1, A2, A3, A4, A5, A6> {
public:
    using Base = Detail::TFunctionBase<R, A1, A2, A3, A4, A5, A6>;
    using Base::Base;
    TFunction6() = default;
    TFunction6(const Base& other) : Base(other) {}
};

} // namespace Infra
} // namespace Velkor
