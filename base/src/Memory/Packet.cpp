/*
 * Gives callers a value-type handle to a reference-counted packet record. The constructors pick
 * one of the OldPacketInternal factories, copies share the resulting record, and destruction,
 * assignment and reset() drop a reference. A factory may return null, so each forwarding method
 * tests m_internal first, and an empty packet answers with zero, null or false.
 */
#include "Memory/Packet.h"

#include "OldPacketInternal.h"

namespace Velkor {
namespace Memory {

CPacket::CPacket() : m_internal(nullptr) {}

CPacket::CPacket(unsigned long size, unsigned long extSize)
    : m_internal(OldPacketInternal::createManaged(size, extSize))
{
}

CPacket::CPacket(void* buffer, unsigned long size, ReleaseProc release)
    : m_internal(OldPacketInternal::createCaller(buffer, size, release))
{
}

CPacket::CPacket(unsigned int size, ReleaseProc release, void* userData, unsigned long extSize)
    : m_internal(OldPacketInternal::createDeferred(size, release, userData, extSize))
{
}

CPacket::CPacket(const CPacket& parent, unsigned long offset, unsigned long size, unsigned long extSize)
    : m_internal(OldPacketInternal::createSub(parent, offset, size, extSize))
{
}

// Shares the record instead of copying bytes, so a resize through one handle shows through the
// other. The sub-packet constructor above asks for a record of its own.
CPacket::CPacket(const CPacket& other) : m_internal(other.m_internal)
{
    if (m_internal != nullptr)
        m_internal->addRef();
}

CPacket& CPacket::operator=(const CPacket& other)
{
    // The new reference is taken before the old one is dropped; in the other order,
    // self-assignment could release the last reference and keep a dangling record.
    if (other.m_internal != nullptr)
        other.m_internal->addRef();
    if (m_internal != nullptr)
        m_internal->release();
    m_internal = other.m_internal;
    return *this;
}

CPacket::~CPacket()
{
    if (m_internal != nullptr)
        m_internal->release();
}

unsigned long CPacket::putBuffer(void* data, unsigned long len)
{
    return m_internal != nullptr ? m_internal->putBuffer(data, len) : 0;
}

unsigned char* CPacket::getBuffer() const
{
    return m_internal != nullptr ? static_cast<unsigned char*>(m_internal->getBuffer()) : nullptr;
}

unsigned long CPacket::size() const { return m_internal != nullptr ? m_internal->size() : 0; }
unsigned long CPacket::capacity() const { return m_internal != nullptr ? m_internal->capacity() : 0; }

unsigned char* CPacket::getExtraData() const
{
    return m_internal != nullptr ? static_cast<unsigned char*>(m_internal->getExtraData()) : nullptr;
}

unsigned long CPacket::getExtraSize() const { return m_internal != nullptr ? m_internal->getExtraSize() : 0; }

bool CPacket::resize(unsigned long n) { return m_internal != nullptr && m_internal->resize(n); }

void CPacket::reset()
{
    if (m_internal != nullptr)
        m_internal->release();
    // Clearing the pointer keeps the destructor from releasing the same reference twice.
    m_internal = nullptr;
}

bool CPacket::valid() const { return m_internal != nullptr; }

} // namespace Memory
} // namespace Velkor
