// Key-value alarm texts: each handler's buffer against a record built from
// its offsets, its drop conditions and the lookups' edge cases.
#include <gtest/gtest.h>

#include <string>

#include "AlarmFixture.h"
#include "alarm/AlarmDeal.h"

using namespace alarmtest;

namespace {

using Bytes = std::vector<unsigned char>;

struct Layout {
    Bytes bytes;
    explicit Layout(size_t size) : bytes(size) {}
    Layout& i32(size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
        return *this;
    }
    Layout& u8(size_t at, unsigned char v)
    {
        bytes[at] = v;
        return *this;
    }
};

struct TextCase {
    const char* name;
    int type;
    std::string text;
    int command; // -1: dropped
    Bytes buffer;
    int channels = 4;
};

std::vector<TextCase> textCases()
{
    return {
        {"113 ability", 113, "DecoderAbility:7\r\n\r\n", 0x210F, {7}},
        {"113 two bytes give 0", 113, "ab", 0x210F, {0}},
        {"113 closing bytes cut before the lookup", 113, "DecoderAbility:7\r\n", 0x210F, {0}},
        {"114 fiber states", 114, "FiberState:1\r\nFiberState:0\r\nFiberState:3\r\n", 0x2110,
         Layout(260).i32(0, 3).u8(4, 1).u8(6, 3).bytes},
        {"117 idle DSP reads nothing more", 117, "DSPState:0\r\nErrorID:3\r\n", 0x2114, Layout(40).bytes},
        {"117 errors and channels", 117, "DSPState:2\r\nErrorID:1&33&-1\r\nDecodeChannel:1&32&33&64&65&0\r\n", 0x2114,
         Layout(40).i32(0, 2).i32(4, 0x80000002u).i32(8, 0x80000001u).i32(12, 0x80000001u).bytes},
        {"117 channels need the error list", 117, "DSPState:2\r\nDecodeChannel:1\r\n", 0x2114,
         Layout(40).i32(0, 2).bytes},
        {"118 channels up to the device's count", 118, "Channel:5\r\nChannel:6\r\nChannel:7\r\n\r\n", 0x2116,
         Layout(32).i32(0, 5).i32(16, 6).bytes, 2},
        {"118 short payload", 118, "ab", 0x2116, {}},
        {"118 no channel", 118, "State:1\r\n\r\n", 0x2116, {}},
        {"132 state", 132, "State:9\r\n", 0x211F, Layout(32).u8(0, 9).bytes},
        {"264 state", 264, "State:4\r\n", 0x211D, Layout(32).u8(0, 4).bytes},
        {"262 position state", 262, "PosState:2\r\n", 0x2115, {2}},
        {"262 without its key", 262, "State:2\r\n", -1, {}},
        {"274 channel numbers", 274, "Channel:1,5,9\r\n", 0x212F, Layout(164).i32(0, 3).u8(4, 1).u8(5, 5).u8(6, 9).bytes},
        {"283 index", 283, "index:12\r\n", 0x2144, Layout(8).i32(0, 8).i32(4, 12).bytes},
        {"283 under 4 bytes", 283, "a:1", -1, {}},
        {"142 timeout", 142, "Timeout:1\r\n", 0x213B, {}},
        {"142 other value", 142, "Timeout:2\r\n", 0, {}},
        {"a value without CR LF is missing", 132, "State:9", 0x211F, Layout(32).bytes},
        {"a value that fills its buffer is missing", 132, "State:" + std::string(64, '1') + "\r\n", 0x211F,
         Layout(32).bytes},
    };
}

TEST(AlarmTexts, EveryHandlerAgainstItsLayout)
{
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.name);
        CManager manager;
        AlarmDevice device;
        device.channels = c.channels;
        AlarmChannel channel(&device);
        Packet p = packet(Bytes(c.text.begin(), c.text.end()));
        const int result = CAlarmDeal::DeviceStateFunc(&channel, p.payload(), p.length(),
                                                       reinterpret_cast<void*>(intptr_t{c.type}), &manager);
        const auto delivered = drain(manager);
        if (c.command < 0) {
            EXPECT_EQ(-1, result);
            EXPECT_TRUE(delivered.empty());
            continue;
        }
        EXPECT_EQ(1, result);
        ASSERT_EQ(1u, delivered.size());
        EXPECT_EQ(c.command, delivered[0].command);
        EXPECT_EQ(c.buffer, delivered[0].buffer);
    }
}

TEST(AlarmTexts, LookupsStayInsideThePayload)
{
    // The key's value continues past the payload: the copy ends at its length.
    const std::string text = "State:7\r\n";
    CManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    Packet p = packet(Bytes(text.begin(), text.end()));
    EXPECT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, p.payload(), 7, reinterpret_cast<void*>(intptr_t{132}), &manager));
    const auto delivered = drain(manager);
    ASSERT_EQ(1u, delivered.size());
    EXPECT_EQ(0, delivered[0].buffer[0]);
}

} // namespace
