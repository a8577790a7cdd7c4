#pragma once
// The order of every facade operation: the start line, the facade's
// interface lock (where it has one), the inside object's operation of the
// same name (or `noInside` when the facade holds none), the lock released,
// then the end line.
#include <type_traits>

#include "Infra/Mutex.h"
#include "KQSDK/KQSDK_CallTag.h"

template <class Inside, class Result, class Call>
Result KQSDK_forwardCall(const char* name, Velkor::Infra::CMutex* interfaceLock, Inside* const& inside,
                         Result noInside, Call&& call) {
    KQSDK_CallTag tag("LOG_KQSDK", name);
    struct Lock {
        Velkor::Infra::CMutex* mutex;
        explicit Lock(Velkor::Infra::CMutex* m) : mutex(m) {
            if (mutex != nullptr)
                mutex->enter();
        }
        ~Lock() {
            if (mutex != nullptr)
                mutex->leave();
        }
    } lock(interfaceLock);
    if (inside == nullptr)
        return noInside;
    return call(*inside);
}

// The same for operations without a result.
template <class Inside, class Call>
void KQSDK_forwardCall(const char* name, Velkor::Infra::CMutex* interfaceLock, Inside* const& inside, Call&& call) {
    KQSDK_forwardCall(name, interfaceLock, inside, 0, [&](Inside& object) {
        call(object);
        return 0;
    });
}
