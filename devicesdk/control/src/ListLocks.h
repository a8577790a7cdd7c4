// The writer's side of a module list's lock, whichever kind guards it.
#pragma once

#include "Platform/ReadWriteMutex.h"
#include "Platform/qxmutex.h"

namespace listlock {

inline void Take(QXMutex& lock) { lock.Lock(); }
inline void Give(QXMutex& lock) { lock.UnLock(); }
inline void Take(QXTools::CReadWriteMutex& lock) { lock.Write(); }
inline void Give(QXTools::CReadWriteMutex& lock) { lock.UnWrite(); }

} // namespace listlock
