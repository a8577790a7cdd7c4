// MAVLink v1 frames against python's crcmod and struct: every frame we build
// carries the checksum crcmod computes, and the checker refuses what a
// device could get wrong, saying why in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "UavTestSupport.h"
#include "mavlink/UAVPacket.h"

using devsdktest::hexOf;

TEST(UAVFrames, ChecksumIsCrc16Mcrf4xx)
{
    CUAVCRC crc;
    for (const char* c = "123456789"; *c; ++c) crc.UpdataCheckSum(*c);
    EXPECT_EQ(0x6F91, crc.GetCheckSum());
    EXPECT_EQ(0x6F, crc.GetMSB());
    EXPECT_EQ(0x91, crc.GetLSB());
    crc.StartCheckSum();
    EXPECT_EQ(0xFFFF, crc.GetCheckSum());
}

TEST(UAVFrames, EveryListedMessageCarriesCrcmodsChecksum)
{
    struct Message {
        int id, payload;
    };
    const Message messages[] = {{0, 9},   {1, 31},  {2, 12},  {11, 6},  {20, 20},  {22, 25},  {23, 23},
                                {24, 30}, {25, 101}, {30, 28}, {33, 28}, {39, 37},  {42, 2},   {65, 42},
                                {74, 20}, {76, 33}, {156, 6}, {157, 15}, {158, 14}, {253, 51}};
    srand(120);
    std::string frames;
    for (const Message& m : messages)
        for (int round = 0; round < 3; ++round) {
            CUAVPacket packet(m.id, m.payload);
            ASSERT_NE(nullptr, packet.GetPayload());
            for (int i = 0; i < m.payload; ++i) packet.GetPayload()[i] = static_cast<unsigned char>(rand());
            ASSERT_TRUE(packet.GenerateCRC());
            ASSERT_EQ(m.payload + 8, packet.Length());
            CUAVParse parse(packet.GetMessage(), packet.Length());
            EXPECT_TRUE(parse.CheckIfValid()) << m.id;
            EXPECT_EQ(m.id, parse.MessageID());
            EXPECT_EQ(m.payload, parse.PayloadLength());
            frames += " " + hexOf(uavtest::frameOf(packet.GetMessage(), packet.Length()));
        }
    const std::string verdicts = uavtest::helper("check" + frames);
    EXPECT_EQ(60u, static_cast<size_t>(std::count(verdicts.begin(), verdicts.end(), '\n') + 1));
    EXPECT_EQ(std::string::npos, verdicts.find("bad")) << verdicts;

    CUAVPacket commandLong(76, 33);
    ASSERT_TRUE(commandLong.GenerateCRC());
    ASSERT_EQ(41, commandLong.Length());
    EXPECT_EQ("fe2100ffc74c", hexOf(uavtest::frameOf(commandLong.GetMessage(), 6)));
}

TEST(UAVFrames, CheckerRefusesWhatADeviceGetsWrong)
{
    const std::string good = uavtest::frame(30, "<7f", "[1, 2, 3, 4, 5, 6, 7]");
    ASSERT_EQ(36u, good.size());
    std::string mavlink2 = good, longer = good + '\0', swapped = good;
    mavlink2[0] = static_cast<char>(0xFD);
    std::swap(swapped[good.size() - 1], swapped[good.size() - 2]);
    struct Case {
        const char* name;
        const std::string* bytes;
        int length; // -1: the whole text
        const char* logged;
    };
    const Case cases[] = {
        {"null", nullptr, 36, "m_pMessage is NULL or length < 6"},
        {"five bytes", &good, 5, "m_pMessage is NULL or length < 6"},
        {"version 2", &mavlink2, -1, "SDK / Device Vesion: 0xfe != 0xfd"},
        {"one byte extra", &longer, -1, "28/37"},
        {"swapped checksum", &swapped, -1, "Error UAV Message CRC. Gen/Get"},
    };
    for (const Case& c : cases) {
        uavtest::ScratchLog log;
        const unsigned char* data = c.bytes ? reinterpret_cast<const unsigned char*>(c.bytes->data()) : nullptr;
        CUAVParse parse(data, c.length < 0 ? static_cast<int>(c.bytes->size()) : c.length);
        EXPECT_FALSE(parse.CheckIfValid()) << c.name;
        EXPECT_TRUE(log.says(c.logged)) << c.name;
    }

    const std::string empty = uavtest::frame(0, "<", "[]");
    ASSERT_EQ(8u, empty.size());
    CUAVParse bare(reinterpret_cast<const unsigned char*>(empty.data()), 8);
    EXPECT_TRUE(bare.CheckIfValid());
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(empty.data()) + 6, bare.GetPayload());

    // Id 3 names no message here: its extra is 0 on both sides.
    const std::string unnamed = uavtest::frame(3, "<I", "[7]");
    CUAVParse three(reinterpret_cast<const unsigned char*>(unnamed.data()), static_cast<int>(unnamed.size()));
    EXPECT_TRUE(three.CheckIfValid());
    EXPECT_EQ(3, three.MessageID());
}
