/*
 * Forwards to one heap-allocated runtime mutex that each DMutex owns from construction to
 * destruction.
 */
#include "kesto/DMutex.h"

#include "Infra/Mutex.h"

namespace kesto {

DMutex::DMutex() : m_mutex(std::make_unique<Velkor::Infra::CMutex>()) {}
DMutex::~DMutex() = default;
void DMutex::Lock() { m_mutex->enter(); }
void DMutex::Unlock() { m_mutex->leave(); }

}  // namespace kesto
