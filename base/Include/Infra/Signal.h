#pragma once
// Multicast callbacks: TSignal1 .. TSignal5 call every attached slot, in slot
// order, when emitted. The slot array is fixed at construction; the signal's
// lock is never held while a slot's callback runs.

#include "Infra/Function.h"
#include "Infra/ConsoleLog.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace Velkor {
namespace Infra {
namespace Detail {

// Monotonic microseconds for the per-slot call durations.
uint64_t signalClockMicroSeconds();

// Chain of the slot calls the current thread is inside (one link per nested
// emission, living on the emitting stack), so that a callback may detach its
// own slot with waiting without waiting for itself.
struct SignalCall {
    const void* signal;
    uint32_t serial;
    SignalCall* outer;
};
SignalCall*& currentSignalCalls();

template <class... A>
class TSignalBase {
public:
    using Proc = TFunctionBase<void, A...>;

    enum SlotPosition {
        any = 0,   // the first free slot
        back = 1,  // behind every other slot
        front = 2, // ahead of every other slot
    };
    enum ErrorCode {
        errorNoFound = -1,
        errorExist = -2,
        errorFull = -3,
        errorEmptyProc = -4,
        errorAllReuseProc = -5,
    };

    explicit TSignalBase(int maxSlots)
        : m_numberMax(maxSlots > 0 ? maxSlots : 0),
          m_slots(std::make_unique<Slot[]>(m_numberMax > 0 ? m_numberMax : 1)) {}
    TSignalBase(const TSignalBase&) = delete;
    TSignalBase& operator=(const TSignalBase&) = delete;

    // The number of attached slots after attaching, or a negative ErrorCode.
    int attach(const Proc& proc, SlotPosition position = any) {
        if (proc.getType() == Proc::typeEmpty)
            return errorEmptyProc;
        if (proc.getType() == Proc::typeAnyReuse)
            return errorAllReuseProc;
        CGuard guard(m_mutex);
        if (findAttached(proc, 0) >= 0)
            return errorExist;
        int index = -1;
        switch (position) {
        case any:
            index = firstFree();
            raiseEnd(index);
            break;
        case back:
            index = lastFree();
            if (index >= 0) {
                moveDown(index, m_numberMax - 1);
                index = m_numberMax - 1;
                raiseEnd(index);
            }
            break;
        case front:
            index = firstFree();
            if (index >= 0) {
                moveUp(index);
                raiseEnd(index);
                index = 0;
            }
            break;
        default:
            return errorFull;
        }
        if (index < 0)
            return errorFull;
        Slot& slot = m_slots[index];
        slot.proc = proc;
        slot.state = slotAttached;
        slot.inCall = 0;
        slot.cost = 0;
        slot.serial = ++m_lastSerial;
        return ++m_numberUsed;
    }

    // The number of slots still attached, or a negative ErrorCode. With wait, returns
    // only when no other thread is inside a detached slot's callback.
    int detach(const Proc& proc, bool wait) {
        if (proc.getType() == Proc::typeEmpty)
            return errorEmptyProc;
        bool matched = false;
        CGuard guard(m_mutex);
        for (int index = findAttached(proc, 0); index >= 0; index = findAttached(proc, index + 1)) {
            if (wait) {
                const uint32_t serial = m_slots[index].serial;
                while (index >= 0 && m_slots[index].inCall > ownCalls(serial)) {
                    m_mutex.leave();
                    CThread::sleep(10);
                    m_mutex.enter();
                    index = findSerial(serial); // the slot may have moved or gone meanwhile
                }
                if (index < 0)
                    continue; // detached by someone else while we waited
            }
            m_slots[index].state = slotFree;
            m_slots[index].proc = Proc();
            --m_numberUsed;
            matched = true;
            if (proc.getType() != Proc::typeAnyReuse)
                break;
        }
        return matched ? m_numberUsed : errorNoFound;
    }

    bool isAttached(const Proc& proc) {
        CGuard guard(m_mutex);
        return findAttached(proc, 0) >= 0;
    }

    void operator()(A... args) {
        m_mutex.enter();
        m_threadId = CThread::getCurrentThreadID();
        for (int index = 0; index < m_end; ++index) {
            Slot& slot = m_slots[index];
            if (slot.state != slotAttached)
                continue;
            const Proc proc = slot.proc;
            const uint32_t serial = slot.serial;
            ++slot.inCall;
            SignalCall call{this, serial, currentSignalCalls()};
            currentSignalCalls() = &call;
            m_mutex.leave();

            const uint64_t start = signalClockMicroSeconds();
            proc(args...);
            const uint64_t end = signalClockMicroSeconds();

            m_mutex.enter();
            currentSignalCalls() = call.outer;
            const int now = findSerial(serial, index); // front/back attaches may have moved it
            if (now >= 0) {
                m_slots[now].cost = end >= start ? static_cast<uint32_t>(end - start) : 1;
                --m_slots[now].inCall;
                index = now;
            }
        }
        m_mutex.leave();
    }

    // Prints one line per attached slot: last call's duration, object and type name.
    void stat() {
        CGuard guard(m_mutex);
        for (int index = 0; index < m_end; ++index) {
            const Slot& slot = m_slots[index];
            if (slot.state == slotAttached)
                Velkor::Infra::printDiagnostic(4, "\t%8d us, %p, %s\n", static_cast<int>(slot.cost), slot.proc.getObject(),
                                               slot.proc.getTypeName() ? slot.proc.getTypeName() : "(null)");
        }
    }

private:
    enum : int32_t { slotFree = 0, slotAttached = 1 };

    struct Slot {
        Proc proc;
        int32_t state = slotFree;
        uint8_t inCall = 0;
        uint32_t cost = 0;   // microseconds of the last call
        uint32_t serial = 0; // identifies the attachment while slots move
    };

    int findAttached(const Proc& proc, int from) const {
        for (int index = from; index < m_end; ++index)
            if (m_slots[index].state == slotAttached && m_slots[index].proc == proc)
                return index;
        return -1;
    }
    // Where the attachment is now; `hint` is where it was, and where it
    // stays unless a front or back attach moved the slots meanwhile.
    int findSerial(uint32_t serial, int hint = -1) const {
        if (hint >= 0 && hint < m_numberMax && m_slots[hint].state == slotAttached && m_slots[hint].serial == serial)
            return hint;
        for (int index = 0; index < m_end; ++index)
            if (m_slots[index].state == slotAttached && m_slots[index].serial == serial)
                return index;
        return -1;
    }
    // No slot from m_end up has held an attachment since the signal was made:
    // emissions and searches stop there rather than at the last of the
    // (up to 2048) slots, which a few attachments would otherwise all pay for.
    void raiseEnd(int index) {
        if (index >= m_end)
            m_end = index + 1;
    }
    int firstFree() const {
        for (int index = 0; index < m_numberMax; ++index)
            if (m_slots[index].state == slotFree)
                return index;
        return -1;
    }
    int lastFree() const {
        for (int index = m_numberMax - 1; index >= 0; --index)
            if (m_slots[index].state == slotFree)
                return index;
        return -1;
    }
    // Slots above the free one move one place down; the last slot is then free.
    void moveDown(int freeIndex, int last) {
        for (int index = freeIndex; index < last; ++index)
            m_slots[index] = m_slots[index + 1];
        m_slots[last] = Slot();
    }
    // Slots below the free one move one place up; slot 0 is then free.
    void moveUp(int freeIndex) {
        for (int index = freeIndex; index > 0; --index)
            m_slots[index] = m_slots[index - 1];
        m_slots[0] = Slot();
    }
    // How many of the slot's current calls the calling thread itself is inside.
    int ownCalls(uint32_t serial) const {
        int count = 0;
        for (const SignalCall* call = currentSignalCalls(); call != nullptr; call = call->outer)
            if (call->signal == this && call->serial == serial)
                ++count;
        return count;
    }

    const int m_numberMax;
    int m_numberUsed = 0;
    int m_end = 0; // one past the highest slot ever attached
    std::unique_ptr<Slot[]> m_slots;
    CMutex m_mutex;
    int m_threadId = -1; // the last emitting thread
    uint32_t m_lastSerial = 0;
};

} // namespace Detail

template <class A1>
class TSignal1 : public Detail::TSignalBase<A1> {
public:
    using Detail::TSignalBase<A1>::TSignalBase;
};

template <class A1, class A2>
class TSignal2 : public Detail::TSignalBase<A1, A2> {
public:
    using Detail::TSignalBase<A1, A2>::TSignalBase;
};

template <class A1, class A2, class A3>
class TSignal3 : public Detail::TSignalBase<A1, A2, A3> {
public:
    using Detail::TSignalBase<A1, A2, A3>::TSignalBase;
};

template <class A1, class A2, class A3, class A4>
class TSignal4 : public Detail::TSignalBase<A1, A2, A3, A4> {
public:
    using Detail::TSignalBase<A1, A2, A3, A4>::TSignalBase;
};

template <class A1, class A2, class A3, class A4, class A5>
class TSignal5 : public Detail::TSignalBase<A1, A2, A3, A4, A5> {
public:
    using Detail::TSignalBase<A1, A2, A3, A4, A5>::TSignalBase;
};

} // namespace Infra
} // namespace Velkor
