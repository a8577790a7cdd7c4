#pragma once
// The base of every inside object of the cloud SDK facades: a context
// counter that lets late results of superseded operations be recognised and
// dropped, and a self reference that request records carry, so the object
// outlives its facade while a request thread still works for it.
//
// Not exported: instantiations are named after the inside classes, which
// stay inside the library.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "Infra/Mutex.h"
#include "KQSDK/KQSDK_IThreadResult.h"
#include "KQSDK/KQSDK_PlayerParams.h"
#include "KQCommon/MobileLog.h"

template <class T>
class KQSDK_AsyncInsider : public KQSDK_IThreadResult {
public:
    using SelfReference = Velkor::Memory::TSharedPtr<KQSDK_IThreadResult>;

    // A new inside object, or null when it cannot be allocated.
    static T* create() { return new (std::nothrow) T(); }

    ~KQSDK_AsyncInsider() override {}

    bool isDestory() const override {
        Velkor::Infra::CGuard guard(m_contextLock);
        return m_destroyed;
    }

    // Marks the object destroyed and drops its own reference; the object goes
    // at once, or with the last request record that still refers to it. An
    // inside class holding records of its own drops them first, then calls
    // this; nothing may touch the object after it.
    virtual void destroy_inside() {
        SelfReference last;
        {
            Velkor::Infra::CGuard guard(m_contextLock);
            if (m_destroyed)
                return;
            m_destroyed = true;
            last.swap(m_self);
        }
        // `last` may be the final reference: it deletes the object as it goes.
    }

    // Starts a new context ("1", "2", ...) and returns its text.
    std::string modifyContext() {
        Velkor::Infra::CGuard guard(m_contextLock);
        const long long next = std::strtoll(m_context.c_str(), nullptr, 10) + 1;
        char text[64];
        std::snprintf(text, sizeof text, "%lld", next);
        m_context = text;
        return m_context;
    }

    // True when `context` is not the current one.
    bool isContextModified(const std::string& context) const {
        Velkor::Infra::CGuard guard(m_contextLock);
        return context != m_context;
    }

protected:
    KQSDK_AsyncInsider() : m_self(static_cast<KQSDK_IThreadResult*>(this)) {}

    // A copy of the self reference for a request record (empty once destroyed).
    SelfReference selfReference() const {
        Velkor::Infra::CGuard guard(m_contextLock);
        return m_self;
    }

    // Fills the common fields of a request record for a new operation and
    // returns the context it was given.
    std::string issue(KQSDK_PlayerParams& record) {
        record.owner = selfReference();
        record.context = modifyContext();
        return record.context;
    }

    // False, with the line every stale result leaves, when `record` is
    // missing or belongs to an older context.
    bool isCurrent(const KQSDK_PlayerParams* record) const {
        if (record != nullptr && !isContextModified(record->context))
            return true;
        KQ_LOG(3, "LOG_KQSDK", "this operation been cancled!!!\n");
        return false;
    }

private:
    KQSDK_AsyncInsider(const KQSDK_AsyncInsider&) = delete;
    KQSDK_AsyncInsider& operator=(const KQSDK_AsyncInsider&) = delete;

    std::string m_context = "0";
    mutable Velkor::Infra::CMutex m_contextLock;
    SelfReference m_self;
    bool m_destroyed = false;
};
