#pragma once
// The process-wide set of live players and stream obtainers. Callbacks from
// engine threads hold the set's read lock while they deliver into an object
// and touch nothing whose address has left the set; an owner removes the
// address (write lock, so it waits for a delivery under way) before the
// object goes. The lock is not recursive: nothing called under it may make
// or release players.
#include "Infra/ReadWriteMutex.h"

namespace Velkor {
namespace KQCommon {

class CPlayHandleSet {
public:
    static Infra::CReadWriteMutex& getMutex();
    static void addPlayHandle(void* p);
    static void removePlayHandle(void* p);
    // The caller holds getMutex() for reading.
    static bool containPlayHandle(void* p);
    static void cleanAllPlayHandle();
    static void printSize();
};

}  // namespace KQCommon
}  // namespace Velkor
