#pragma once
// Reference-counted byte packet. Copies share one record: buffer, size,
// capacity and a small extra area (at most 255 bytes) that owners use for a
// per-packet header. Memory comes from the process-wide CPacketManager.

#include "Infra/Function.h"

namespace Velkor {
namespace Memory {

// The record behind a packet.
class PacketInternal {
public:
    virtual void destroy() = 0;
    virtual int addRef() = 0;
    virtual int release() = 0;
    virtual unsigned long putBuffer(void* data, unsigned long len) = 0;
    virtual void* getBuffer() const = 0;
    virtual unsigned long size() const = 0;
    virtual bool resize(unsigned long size) = 0;
    virtual unsigned long capacity() const = 0;
    virtual void* getExtraData() const = 0;
    virtual unsigned long getExtraSize() const = 0;

protected:
    virtual ~PacketInternal() {}
};

class CPacket {
public:
    typedef Infra::TFunction2<void, void*, unsigned long> ReleaseProc;

    // The largest extra area a packet can carry.
    enum { maxExtraSize = 255 };

    CPacket();
    // A managed packet of `size` bytes (not cleared), capacity at least `size`,
    // with an extra area of extSize bytes. Empty when the memory cannot be had
    // or extSize exceeds maxExtraSize.
    explicit CPacket(unsigned long size, unsigned long extSize = 0);
    // Wraps the caller's buffer; release(buffer, size) runs when the last copy goes.
    CPacket(void* buffer, unsigned long size, ReleaseProc release);
    // A packet whose buffer comes later through putBuffer; release(userData,
    // capacity) runs at the end when a buffer was supplied.
    CPacket(unsigned int size, ReleaseProc release, void* userData, unsigned long extSize);
    // A view of `size` bytes of the parent's data from `offset`; keeps the parent alive.
    CPacket(const CPacket& parent, unsigned long offset, unsigned long size, unsigned long extSize = 0);
    CPacket(const CPacket& other);
    CPacket& operator=(const CPacket& other);
    virtual ~CPacket();

    // Deferred packet: takes data as the buffer and len as the size. Otherwise
    // appends what still fits and returns that count.
    unsigned long putBuffer(void* data, unsigned long len);
    unsigned char* getBuffer() const;
    unsigned long size() const;
    unsigned long capacity() const;
    unsigned char* getExtraData() const;
    unsigned long getExtraSize() const;
    // false (size unchanged) when n exceeds the capacity.
    bool resize(unsigned long n);
    void reset();
    bool valid() const;

private:
    PacketInternal* m_internal;
};

} // namespace Memory
} // namespace Velkor
