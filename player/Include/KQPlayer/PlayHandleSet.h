#pragma once
// The process-wide set of live players and stream obtainers. Callbacks from
// engine, device and network threads deliver into an object only inside a
// Delivery of its address, and touch nothing whose address has left the set.
// An owner removes the address before the object goes: the removal waits
// for deliveries into it under way on other threads, so once it returned no
// delivery into the object runs or begins.
//
// No lock is held across a delivery: a delivery may add or remove addresses,
// its own included (a listener that releases its player), and make or
// release players. A removal does not wait for a delivery on its own thread,
// which goes on with an object that may be gone (the players' paths ask
// their listener gate's Hold before they touch themselves again); and, when
// made from inside a callback itself, not for deliveries whose thread waits
// in a removal of its own (see ListenerGate.h).
//
// getMutex() stays for callers that guard a check of their own: a reader
// holding it holds off removals made outside any callback.
#include "Infra/ReadWriteMutex.h"

namespace Velkor {
namespace KQCommon {

class CPlayHandleSet {
public:
    // One delivery into the object at `p`: true while the address was in
    // the set when it began.
    class Delivery {
    public:
        explicit Delivery(void* p);
        ~Delivery();
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
        explicit operator bool() const { return m_in; }

    private:
        void* m_p;
        bool m_in;
    };

    static Infra::CReadWriteMutex& getMutex();
    static void addPlayHandle(void* p);
    static void removePlayHandle(void* p);
    static bool containPlayHandle(void* p);
    static void cleanAllPlayHandle();
    static void printSize();
};

}  // namespace KQCommon
}  // namespace Velkor
