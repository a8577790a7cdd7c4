#pragma once
// The reliable stream's send buffer: whole segment payloads queued as shared
// packets, read back and acknowledged on packet boundaries. No lock of its
// own: its single owner serialises the calls.
#include "Tou/FifoBuffer.h"

namespace Velkor {
namespace Tou {

class CUdpSendBuffer : public CFifoBuffer {
public:
    explicit CUdpSendBuffer(unsigned int capacity);

    int write(Memory::CPacket& packet, unsigned int* written) override;
    // The one queued packet that starts `offset` bytes after the oldest data.
    int readOffset(iovec* vec, int* count, unsigned int maxSize, unsigned int offset, unsigned int* size) override;
    // Removes `length` bytes of whole packets from the front; a length that
    // ends inside a packet leaves the buffer untouched and fails.
    bool consumeReadData(unsigned int length) override;
    int writeOffsetLocked(const Memory::CPacket& packet, unsigned int offset, unsigned int* size) override;
};

}  // namespace Tou
}  // namespace Velkor
