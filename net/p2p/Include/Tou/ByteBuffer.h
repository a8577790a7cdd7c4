#pragma once
// A growable byte buffer with reads and writes in network or host byte order.
#include <cstdint>
#include <string>
#include <vector>

namespace Velkor {
namespace Tou {

class CByteBuffer {
public:
    enum ByteOrder { ORDER_NETWORK = 0, ORDER_HOST = 1 };

    // A saved read position, valid until the buffer is resized or cleared.
    struct CReadPosition {
        uint32_t position;
        uint32_t generation;
    };

    CByteBuffer();
    explicit CByteBuffer(ByteOrder order);
    CByteBuffer(const char* data, unsigned length);
    CByteBuffer(const char* data, unsigned length, ByteOrder order);
    explicit CByteBuffer(const char* text);

    bool readUInt8(uint8_t* value);
    bool readUInt16(uint16_t* value);
    bool readUInt24(uint32_t* value);  // fills the low three bytes
    bool readUInt32(uint32_t* value);
    bool readUInt64(uint64_t* value);
    bool readBytes(char* out, unsigned n);
    bool readString(std::string* out, unsigned n);  // appends

    void writeUInt8(uint8_t value);
    void writeUInt16(uint16_t value);
    void writeUInt24(uint32_t value);
    void writeUInt32(uint32_t value);
    void writeUInt64(uint64_t value);
    void writeBytes(const char* data, unsigned n);
    void writeString(const std::string& text);

    // Room for n bytes after the write end; the write end moves by n.
    char* reserveWriteBuffer(unsigned n);
    void resize(unsigned size);
    bool consume(unsigned n);
    CReadPosition getReadPosition() const { return {m_readPos, m_generation}; }
    bool setReadPosition(const CReadPosition& position);
    void clear();

    const char* data() const { return m_data.data() + m_readPos; }
    unsigned length() const { return m_writeEnd - m_readPos; }
    unsigned capacity() const { return static_cast<unsigned>(m_data.size()); }

private:
    bool readUInt(unsigned bytes, uint64_t* value);
    void writeUInt(unsigned bytes, uint64_t value);

    std::vector<char> m_data;
    uint32_t m_readPos = 0;
    uint32_t m_writeEnd = 0;
    uint32_t m_generation = 0;
    ByteOrder m_order;
};

}  // namespace Tou
}  // namespace Velkor
