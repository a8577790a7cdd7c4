#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Tou/ByteBuffer.h"
#include "Tou/FifoBuffer.h"
#include "Tou/UdpSendBuffer.h"

using namespace Velkor;
using Memory::CPacket;

namespace {
CPacket packetOf(unsigned size, unsigned char fill) {
    CPacket packet(size);
    std::memset(packet.getBuffer(), fill, size);
    packet.resize(size);
    return packet;
}
}  // namespace

TEST(ReceiverBuffer, OutOfOrderPacketsBecomeReadableInOrder) {
    Tou::CReceiverBuffer buffer(1000);
    unsigned written = 0;
    CPacket p200 = packetOf(100, 3), p100 = packetOf(100, 2), p0 = packetOf(100, 1);
    EXPECT_EQ(buffer.writeOffset(p200, 200, &written), Tou::bufferOk);
    CPacket replaced = packetOf(100, 9);
    EXPECT_EQ(buffer.writeOffset(replaced, 100, &written), Tou::bufferOk);
    EXPECT_EQ(buffer.writeOffset(p100, 100, &written), Tou::bufferOk) << "same offset replaces";
    CPacket out;
    EXPECT_EQ(buffer.read(out, false), Tou::bufferEmptyOrFull) << "nothing counted readable yet";
    EXPECT_EQ(buffer.writeOffset(p0, 0, &written), Tou::bufferOk);
    EXPECT_EQ(written, 100u);
    ASSERT_TRUE(buffer.consumeWriteBuffer(300));  // the stream engine releases the bytes
    for (unsigned char expected : {1, 2, 3}) {
        ASSERT_EQ(buffer.read(out, true), Tou::bufferOk);
        EXPECT_EQ(out.getBuffer()[0], expected) << "peek";
        ASSERT_EQ(buffer.pop(), Tou::bufferOk);
    }
    unsigned length = 1;
    buffer.getDataLength(&length);
    EXPECT_EQ(length, 0u);
    buffer.close();
    EXPECT_EQ(buffer.read(out, false), Tou::bufferClosed);
}

TEST(ReceiverBuffer, RefusesStoresThatReachCapacityAndInvalidPackets) {
    Tou::CReceiverBuffer buffer(300);
    CPacket p = packetOf(100, 1);
    ASSERT_TRUE(buffer.consumeWriteBuffer(200));
    EXPECT_EQ(buffer.writeOffset(p, 100, nullptr), Tou::bufferEmptyOrFull) << "offset + held == capacity";
    EXPECT_EQ(buffer.writeOffset(p, 99, nullptr), Tou::bufferOk);
    CPacket empty;
    EXPECT_EQ(buffer.writeOffset(empty, 0, nullptr), Tou::bufferFail);
    EXPECT_FALSE(buffer.consumeWriteBuffer(0));
    EXPECT_FALSE(buffer.consumeWriteBuffer(101));
    EXPECT_FALSE(buffer.setCapacity(0));
    EXPECT_FALSE(buffer.setCapacity(199));
    EXPECT_TRUE(buffer.setCapacity(200));
    unsigned remaining = 1;
    EXPECT_TRUE(buffer.getWriteRemaining(&remaining));
    EXPECT_EQ(remaining, 0u);
    unsigned readSize = 0;
    char raw[4];
    EXPECT_EQ(buffer.read(raw, sizeof raw, &readSize), 0) << "byte reads are not offered";
}

TEST(UdpSendBuffer, ReadsAndAcknowledgesWholePackets) {
    Tou::CUdpSendBuffer buffer(1000);
    CPacket a = packetOf(100, 1), b = packetOf(50, 2), c = packetOf(200, 3);
    unsigned written = 0;
    for (CPacket* p : {&a, &b, &c})
        ASSERT_EQ(buffer.write(*p, &written), Tou::bufferOk);
    unsigned length = 0;
    buffer.getDataLength(&length);
    EXPECT_EQ(length, 350u);

    iovec vec{};
    int count = 0;
    unsigned size = 0;
    ASSERT_EQ(buffer.readOffset(&vec, &count, 0, 150, &size), Tou::bufferOk);
    EXPECT_EQ(size, 200u);
    EXPECT_EQ(static_cast<unsigned char*>(vec.iov_base)[0], 3);
    EXPECT_EQ(buffer.readOffset(&vec, &count, 0, 120, &size), Tou::bufferFail) << "inside a packet";
    EXPECT_EQ(buffer.readOffset(&vec, &count, 0, 350, &size), Tou::bufferEmptyOrFull);

    EXPECT_FALSE(buffer.consumeReadData(120)) << "ends inside the second packet";
    buffer.getDataLength(&length);
    EXPECT_EQ(length, 350u) << "a refused acknowledgement changes nothing";
    ASSERT_EQ(buffer.readOffset(&vec, &count, 0, 0, &size), Tou::bufferOk);
    EXPECT_EQ(size, 100u);
    EXPECT_TRUE(buffer.consumeReadData(150));
    ASSERT_EQ(buffer.readOffset(&vec, &count, 0, 0, &size), Tou::bufferOk);
    EXPECT_EQ(size, 200u);
    EXPECT_FALSE(buffer.consumeReadData(201));

    CPacket big = packetOf(900, 4);
    EXPECT_EQ(buffer.write(big, &written), Tou::bufferEmptyOrFull);
    EXPECT_EQ(written, 0u);
    CPacket zero(16);
    zero.resize(0);
    EXPECT_EQ(buffer.write(zero, &written), Tou::bufferFail);
    buffer.close();
    EXPECT_EQ(buffer.write(a, &written), Tou::bufferClosed);
}

TEST(ByteBuffer, ByteOrdersWidthsAndShortReads) {
    const char bytes[] = {0x12, 0x34, 0x56};
    Tou::CByteBuffer network(bytes, 3);
    uint16_t v16 = 0;
    ASSERT_TRUE(network.readUInt16(&v16));
    EXPECT_EQ(v16, 0x1234);
    uint32_t v24 = 0;
    EXPECT_FALSE(network.readUInt24(&v24)) << "one byte left";
    uint8_t v8 = 0;
    ASSERT_TRUE(network.readUInt8(&v8));
    EXPECT_EQ(v8, 0x56);

    Tou::CByteBuffer host(bytes, 3, Tou::CByteBuffer::ORDER_HOST);
    ASSERT_TRUE(host.readUInt24(&v24));
    EXPECT_EQ(v24, 0x563412u);
    EXPECT_FALSE(host.readUInt8(nullptr));

    Tou::CByteBuffer out;
    out.writeUInt8(1);
    out.writeUInt16(0x0203);
    out.writeUInt24(0x040506);
    out.writeUInt32(0x0708090A);
    out.writeUInt64(0x0B0C0D0E0F101112ull);
    out.writeString("xy");
    const unsigned char expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 'x', 'y'};
    ASSERT_EQ(out.length(), sizeof expected);
    EXPECT_EQ(std::memcmp(out.data(), expected, sizeof expected), 0);
    uint64_t v64 = 0;
    ASSERT_TRUE(out.consume(10));
    ASSERT_TRUE(out.readUInt64(&v64));
    EXPECT_EQ(v64, 0x0B0C0D0E0F101112ull);
    std::string text = "<";
    ASSERT_TRUE(out.readString(&text, 2));
    EXPECT_EQ(text, "<xy");
    EXPECT_FALSE(out.consume(1));
}

TEST(ByteBuffer, GrowthCompactionAndSavedPositions) {
    const char ten[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Tou::CByteBuffer full(ten, 10);
    full.writeUInt8(10);
    EXPECT_EQ(full.capacity(), 15u) << "grows by half when 11 bytes do not fit";

    Tou::CByteBuffer compact(ten, 10);
    ASSERT_TRUE(compact.consume(4));
    const auto before = compact.getReadPosition();
    compact.writeUInt8(10);
    EXPECT_EQ(compact.capacity(), 10u) << "7 unread bytes fit once moved to the front";
    uint8_t first = 0;
    ASSERT_TRUE(compact.readUInt8(&first));
    EXPECT_EQ(first, 4);
    EXPECT_FALSE(compact.setReadPosition(before)) << "the compaction moved the bytes";

    Tou::CByteBuffer saved(ten, 10);
    const auto start = saved.getReadPosition();
    ASSERT_TRUE(saved.consume(5));
    EXPECT_TRUE(saved.setReadPosition(start));
    ASSERT_TRUE(saved.readUInt8(&first));
    EXPECT_EQ(first, 0);
    saved.clear();
    EXPECT_FALSE(saved.setReadPosition(start));
    EXPECT_EQ(saved.length(), 0u);
}
