// The shared I/O pool behind TPObject: threads that each poll the sockets
// registered with them.
#pragma once

#include <poll.h>

#include <list>

#include "Platform/ReadWriteMutex.h"
#include "Platform/osIndependent.h"
#include "TPLayer_Select/TPTypes.h"

namespace NET_TOOL {

struct __TP_THREAD_INFO {
    int dirty = 0;
    COSEvent wakeEvent;
    // Readable in the poll set whenever the wake event is signalled, so a
    // socket registered (or a send queued) while the thread polls is seen at once.
    int wakeFd = -1;
    COSThread thread;
    std::list<IIODriver*> sockets;
    QXTools::CReadWriteMutex listLock;
    unsigned int pollCapacity = 4096;
    pollfd* pollArray = nullptr;
    unsigned int pollCount = 0;
};

struct TPThreadPool {
    COSEvent stopEvent;
    int threadCount = 0;
    __TP_THREAD_INFO* threads = nullptr;
    atomic_t portCounter;
    atomic_t clientIdCounter;
};

// Signals a pool thread's wake event and its wake descriptor.
void wakeThread(__TP_THREAD_INFO& thread);

} // namespace NET_TOOL
