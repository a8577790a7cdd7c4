#pragma once
// The one packet record. Managed and sub-packet records live at the end of
// the block that holds their buffer (managed) or their extra area (sub-packet).

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Memory/Packet.h"

namespace Velkor {
namespace Memory {

class OldPacketInternal : public PacketInternal {
public:
    typedef CPacket::ReleaseProc ReleaseProc;

    enum Kind : uint8_t {
        kindManaged = 0, // block from the manager
        kindSub = 1,     // view of another packet
        kindCaller = 2,  // caller's buffer (or a deferred one)
    };

    // Each returns null (with the log line) when the packet cannot be made.
    static PacketInternal* createManaged(unsigned long size, unsigned long extSize);
    static PacketInternal* createSub(const CPacket& parent, unsigned long offset, unsigned long size,
                                     unsigned long extSize);
    static PacketInternal* createCaller(void* buffer, unsigned long size, const ReleaseProc& release);
    static PacketInternal* createDeferred(unsigned int size, const ReleaseProc& release, void* userData,
                                          unsigned long extSize);

    void destroy() override;
    int addRef() override;
    int release() override;
    unsigned long putBuffer(void* data, unsigned long len) override;
    void* getBuffer() const override { return m_buffer; }
    unsigned long size() const override { return m_size; }
    bool resize(unsigned long size) override;
    unsigned long capacity() const override { return m_capacity; }
    void* getExtraData() const override { return m_extSize != 0 ? m_extra : nullptr; }
    unsigned long getExtraSize() const override { return m_extSize; }

private:
    OldPacketInternal(Kind kind, unsigned char* buffer, uint32_t size, uint32_t capacity, unsigned char* extra,
                      uint8_t extSize, void* block);
    ~OldPacketInternal() override = default;

    std::atomic<int32_t> m_refCount{1};
    unsigned char* m_buffer;
    uint32_t m_size;
    uint32_t m_capacity;
    unsigned char* m_extra;
    uint8_t m_extSize;
    uint8_t m_kind;
    uint8_t m_deferred = 0;
    CPacket* m_parent = nullptr;
    ReleaseProc m_release;
    ReleaseProc m_deferredRelease;
    void* m_userData = nullptr;
    // Start of the allocation that holds this record (managed and sub-packets).
    void* m_block;
};

} // namespace Memory
} // namespace Velkor
