// JSON-RPC and new-configuration packets as the stand-in device receives
// them: chunk sizes, the connection id, the binary tail, and full queues.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

using devsdktest::le32;
using devsdktest::LinkedDevice;

namespace {

// The whole message out of its chunks, checking their indexes on the way.
std::string reassemble(const std::vector<std::string>& chunks, size_t payloadAt)
{
    std::string message;
    for (size_t i = 0; i < chunks.size(); ++i) {
        EXPECT_EQ(i & 0xFF, static_cast<unsigned char>(chunks[i][15]));
        message += chunks[i].substr(payloadAt);
    }
    return message;
}

} // namespace

TEST(DvrJsonPackets, ChunkBoundaries)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    int session = 0x1234;
    d.device->device_set_info(5, &session);
    for (int length : {32735, 32736}) {
        std::string json(static_cast<size_t>(length), 'j');
        ASSERT_GE(sendJsonPacket_dvr2(d.device, 43, 7, &json[0], length, nullptr, 0, 5), 0);
        const auto chunks = d.fake.readPackets(length == 32735 ? 1 : 2);
        ASSERT_EQ(length == 32735 ? 1u : 2u, chunks.size());
        EXPECT_EQ(32u + 32736u, chunks[0].size());
        EXPECT_EQ(0xF6, static_cast<unsigned char>(chunks[0][0]));
        EXPECT_EQ(7u << 8 | 43u, le32(chunks[0], 8));
        EXPECT_EQ(0, chunks[0][14]); // protocol 5: no connection id even when given
        EXPECT_EQ(static_cast<uint32_t>(length + 1), le32(chunks[0], 16));
        EXPECT_EQ(0x1234u, le32(chunks[0], 24));
        if (length == 32736) {
            EXPECT_EQ(33u, chunks[1].size());
        }
        EXPECT_EQ(json + '\0', reassemble(chunks, 32));
    }
}

TEST(DvrJsonPackets, ConnectionIdAndBinaryTail)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    std::string json = "{\"method\":\"file.put\"}";
    std::string binary(40000, '\0');
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i % 251);
    ASSERT_GE(sendJsonPacket_dvr2(d.device, 65, 0x123456, &json[0], static_cast<int>(json.size()),
                                  reinterpret_cast<unsigned char*>(&binary[0]), static_cast<int>(binary.size()),
                                  0x7ABCDEF),
              0);
    const auto chunks = d.fake.readPackets(2);
    ASSERT_EQ(2u, chunks.size());
    EXPECT_EQ(0xDA, static_cast<unsigned char>(chunks[0][0]));
    EXPECT_EQ(1, chunks[0][14]);
    EXPECT_EQ(32732u + 4u, le32(chunks[0], 4));
    EXPECT_EQ(0xABCDEFu, le32(chunks[0], 32));
    EXPECT_EQ(40000u, le32(chunks[0], 20));
    EXPECT_EQ(json + '\0' + binary, reassemble(chunks, 36));
}

TEST(DvrJsonPackets, NewConfigurationChunks)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    char empty[] = "";
    EXPECT_EQ(0, sendNewConfigPacket_dvr2(d.device, 9, empty));
    std::string text(32737, 'c');
    EXPECT_EQ(1, sendNewConfigPacket_dvr2(d.device, 0x01020304, &text[0]));
    const auto chunks = d.fake.readPackets(2);
    ASSERT_EQ(2u, chunks.size());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(0xF5, static_cast<unsigned char>(chunks[i][0]));
        EXPECT_EQ(0x01020304u, le32(chunks[i], 8));
        EXPECT_EQ(1, chunks[i][15]);
        EXPECT_EQ(32737u, le32(chunks[i], 16));
        EXPECT_EQ(i, static_cast<size_t>(chunks[i][20]));
    }
    EXPECT_EQ(33u, chunks[1].size());
}

TEST(DvrJsonPackets, FullQueuesAreWaitedOutForABoundedTime)
{
    LinkedDevice d(5, devsdktest::deviceInfo(), &devsdktest::narrowLink<1>);
    ASSERT_TRUE(d.connected);
    std::string json(400000, 'q');
    // Nobody reads: with no retries allowed the message stops at the full queue.
    SetDvrJsonQueueRetries(0);
    EXPECT_EQ(-3, sendJsonPacket_dvr2(d.device, 43, 1, &json[0], static_cast<int>(json.size()), nullptr, 0, -1));
    SetDvrJsonQueueRetries(1000);
    // Read away what went; a full-length message then arrives whole while the
    // device reads slowly.
    std::vector<std::string> first;
    for (std::string chunk; !(chunk = d.fake.readPacket(500)).empty();) first.push_back(chunk);
    ASSERT_FALSE(first.empty());
    std::vector<std::string> chunks;
    std::thread reader([&] { chunks = d.fake.readPackets(13); });
    EXPECT_GE(sendJsonPacket_dvr2(d.device, 43, 2, &json[0], static_cast<int>(json.size()), nullptr, 0, -1), 0);
    reader.join();
    ASSERT_EQ(13u, chunks.size());
    EXPECT_EQ(json + '\0', reassemble(chunks, 32));
}
