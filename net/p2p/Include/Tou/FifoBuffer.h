#pragma once
// The packet buffers of the reliable stream over UDP: a base with the common
// bookkeeping and the receive side that puts out-of-order packets back in
// order. Packet results: 0 failure, 1 success, 2 nothing readable or no room,
// 3 buffer closed.
#include <sys/uio.h>

#include <deque>
#include <map>

#include "Infra/Mutex.h"
#include "Memory/Packet.h"

namespace Velkor {
namespace Tou {

enum BufferResult { bufferFail = 0, bufferOk = 1, bufferEmptyOrFull = 2, bufferClosed = 3 };

class CFifoBuffer {
public:
    explicit CFifoBuffer(unsigned int capacity);
    virtual ~CFifoBuffer();

    // Operations a kind of buffer does not support log and fail.
    virtual int read(void* data, unsigned int size, unsigned int* readSize);
    virtual int read(Memory::CPacket& packet, bool peek);
    virtual int pop();
    virtual int write(Memory::CPacket& packet, unsigned int* written);
    virtual int readOffset(iovec* vec, int* count, unsigned int maxSize, unsigned int offset, unsigned int* size);
    virtual int writeOffset(Memory::CPacket& packet, unsigned int offset, unsigned int* written);
    virtual bool consumeReadData(unsigned int length);
    virtual int readOffsetLocked(void* data, unsigned int size, unsigned int offset, unsigned int* readSize);
    virtual int readOffsetLocked(Memory::CPacket& packet, unsigned int offset, unsigned int* size);
    virtual int writeOffsetLocked(const Memory::CPacket& packet, unsigned int offset, unsigned int* written);

    bool setCapacity(unsigned int capacity);
    unsigned int capacity() const { return m_capacity; }
    void getDataLength(unsigned int* length) const { *length = m_dataLength; }
    bool getWriteRemaining(unsigned int* remaining) const;
    // Counts n more bytes as readable.
    bool consumeWriteBuffer(unsigned int n);
    void close() { m_closed = true; }
    bool closed() const { return m_closed; }

protected:
    unsigned int m_capacity;
    unsigned int m_dataLength = 0;
    unsigned int m_readMark = 0;
    bool m_closed = false;
    Infra::CMutex m_mutex;
    std::deque<Memory::CPacket> m_packets;
};

class CReceiverBuffer : public CFifoBuffer {
public:
    explicit CReceiverBuffer(unsigned int capacity);

    int read(void* data, unsigned int size, unsigned int* readSize) override;
    int read(Memory::CPacket& packet, bool peek) override;
    int pop() override;
    int writeOffset(Memory::CPacket& packet, unsigned int offset, unsigned int* written) override;
    int readOffsetLocked(void* data, unsigned int size, unsigned int offset, unsigned int* readSize) override;
    // offset: the packet's distance in bytes from the next expected position.
    int writeOffsetLocked(const Memory::CPacket& packet, unsigned int offset, unsigned int* written) override;

private:
    std::map<unsigned int, Memory::CPacket> m_ahead;  // by stream position
    unsigned int m_position = 0;                      // 0 while nothing waits ahead
};

}  // namespace Tou
}  // namespace Velkor
