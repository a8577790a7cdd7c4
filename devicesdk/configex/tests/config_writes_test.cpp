// The newer configuration writes over the stand-in device: the dispatcher's
// size and channel rules row by row, the blocks and texts the device
// receives against their wire layouts, and the refusals before any request.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "WriteFixture.h"
#include "SdkLogFile.h"
#include "config/LegacyAlarmStructures.h"
#include "devicesdk/SdkCodes.h"
#include "rpc/LegacyEncodeStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "manager/DecoderTypes.h"
#include "devicesdk/DecoderSdk.h"
#include "configex/NewConfigStructures.h"
#include "configex/NewConfigTextStructures.h"
#include "qxdvr/dvrinterface.h"

using cfgtest::LegacyBlockStore;
using writetest::word;

namespace {

using Writes = writetest::Writes;


// The second constructor argument selects the kind of device; with 69 the test below finds that
// the device reports type 28.
struct EightChannelsType28 : Writes {
    EightChannelsType28() : Writes(8, 69) {}
};

} // namespace

// Every sized row: one byte short is refused with the expected size in the
// log, the exact minimum passes the checks (whatever the device then says).
TEST_F(Writes, EachRowsMinimumSize)
{
    ASSERT_NE(nullptr, device);
    struct Case {
        unsigned int command;
        unsigned int minimum;
    };
    // Pairs of command and smallest accepted buffer. For 119 the size depends on the device: four
    // records of 316 bytes here. A new command needs a row with the size the dispatcher demands.
    const Case cases[] = {
        {37, 6740},  {38, 268},   {39, 140},   {40, 3468},  {41, 3468},  {42, 3468},  {48, 2400},  {49, 4},
        {50, 24644}, {51, 24644}, {52, 6816},  {53, 272},   {54, 9796},  {55, 1544},  {56, 72},    {57, 2136},
        {58, 2136},  {59, 3164},  {60, 2136},  {61, 2136},  {62, 6408},  {63, 960},   {64, 7956},  {65, 144},
        {66, 532},   {68, 304},   {69, 17668}, {70, 1560},  {71, 110856}, {72, 3164}, {73, 140},   {74, 256},
        {75, 1544},  {76, 64},    {78, 460},   {79, 460},   {80, 19416}, {81, 324},   {82, 2032},  {83, 4132},
        {84, 512},   {85, 2560},  {86, 16724}, {87, 4096},  {89, 1092},  {90, 1088},  {91, 3040},  {92, 3840},
        {93, 96},    {94, 468},   {95, 332},   {96, 512},   {97, 256},   {98, 256},   {99, 128},   {100, 608},
        {101, 172},  {102, 1112}, {103, 136},  {104, 1088}, {105, 1088}, {112, 12},   {113, 16},   {114, 1112},
        {117, 2560}, {118, 68},   {119, 4 * 316}, {120, 524}, {122, 2072}, {123, 32008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::vector<unsigned char> buffer(c.minimum, 0);
        const uint32_t size = c.minimum; // a size member where the structure has one
        // The first four bytes hold the buffer's size, so a structure that begins with its own
        // size does not fail for a size of zero.
        if (c.minimum >= 4) memcpy(buffer.data(), &size, sizeof size);
        {
            // The inner scope ends this log before the next one is opened, so the message about
            // the short buffer cannot be found in the second check.
            devsdktest::SdkLogFile log;
            EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(c.command, 0, buffer.data(), c.minimum - 1, 100));
            EXPECT_NE(std::string::npos, log.closed().find("expectedSize=" + std::to_string(c.minimum)));
        }
        devsdktest::SdkLogFile log;
        set(c.command, 0, buffer.data(), c.minimum, 100);
        const std::string text = log.closed();
        // The result of the call is deliberately left open, as many of these commands have nothing
        // prepared on the device. What counts is that neither the size check nor the channel check
        // complained.
        EXPECT_EQ(std::string::npos, text.find("Error config size")) << text;
        EXPECT_EQ(std::string::npos, text.find("error channel number"));
    }
}

// The order of the checks is part of what is tested: the null buffer is reported before the bad
// handle, and the bad handle before the command's size.
TEST_F(Writes, RefusalsBeforeTheHandleAndTheCommand)
{
    ASSERT_NE(nullptr, device);
    char buffer[64] = {};
    {
        devsdktest::SdkLogFile log;
        // Handle 0 is wrong as well, but the null buffer decides the result.
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, config.SetDevNewConfig(0, 37, 0, nullptr, 6740, 100));
        EXPECT_NE(std::string::npos, log.closed().find("SetDevNewConfig lpInBuffer is null"));
    }
    // The 64 bytes are also too few for command 38, which needs 268, so getting the handle error
    // shows that the handle is checked first.
    EXPECT_EQ(static_cast<int>(0x80000004), config.SetDevNewConfig(0, 38, 0, buffer, sizeof buffer, 100));
    EXPECT_EQ(static_cast<int>(0x80000004), config.SetDevNewConfig(12345, 38, 0, buffer, sizeof buffer, 100));
    // Numbers just outside the accepted range or in gaps within it. With a valid login they fail
    // as unknown commands and are named in the log.
    for (unsigned int command : {36u, 43u, 47u, 67u, 77u, 88u, 107u, 111u, 124u}) {
        devsdktest::SdkLogFile log;
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(command, 0, buffer, sizeof buffer));
        EXPECT_NE(std::string::npos, log.closed().find("invalid config command: " + std::to_string(command)));
    }
    EXPECT_TRUE(store.writes().empty());
}

// The channel has to lie below the number of inputs or channels the command works on. Some
// commands take -1 for all of them, others refuse it.
TEST_F(Writes, ChannelRules)
{
    ASSERT_NE(nullptr, device);
    std::vector<unsigned char> buffer(8 * 6816, 0);
    struct Case {
        unsigned int command;
        int channel;
        const char* logged;
    };
    // The cases cover the first index past the end, such as 4 for four inputs, and -2, which is
    // refused although -1 would be accepted. Commands 65, 70 and 73 have no form for all channels,
    // so -1 fails.
    const Case cases[] = {
        {57, 32, "lChannel=32, iAlarmNum=4"},
        {57, 4, "lChannel=4, iAlarmNum=4"},
        {59, -2, "lChannel=-2, iAlarmNum=4"},
        {52, 8, "lChannel=8, nMaxChlNum=8"},
        {65, -1, "expectedSize=144, lChannel=-1"},
        {70, -1, "expectedSize=1560, lChannel=-1"},
        {73, -1, "expectedSize=140, lChannel=-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        devsdktest::SdkLogFile log;
        // 6816 bytes satisfy the minimum of every command in the table, so the refusal can come
        // from the channel alone.
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(c.command, c.channel, buffer.data(), 6816));
        EXPECT_NE(std::string::npos, log.closed().find(c.logged));
    }
    // Channel -1 needs every input's record.
    devsdktest::SdkLogFile log;
    // Three records are given for four inputs: 6408 bytes against 4 * 2136 = 8544.
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(57, -1, buffer.data(), 3 * 2136));
    EXPECT_NE(std::string::npos, log.closed().find("expectedSize=8544"));
}

TEST_F(Writes, AlarmDecodersForEveryChannelMakeEightWrites)
{
    ASSERT_NE(nullptr, device);
    // One block per decoder, told apart by the index in the request header and by its filler, 'a'
    // to 'h'.
    for (int i = 0; i < 8; ++i)
        store.put(LegacyBlockStore::kAlarmKindType, std::string(2088, static_cast<char>('a' + i)),
                  LegacyBlockStore::headerExtra(LegacyBlockStore::alarmKindExtra(252) >> 8, i));
    // The caller's eight records follow each other at 6816 bytes.
    std::vector<unsigned char> decoders(8 * 6816, 0);
    for (int i = 0; i < 8; ++i) {
        const uint32_t header = 100 + i;
        memcpy(&decoders[i * 6816], &header, sizeof header);
    }
    // Channel -1 walks all eight records, reading each decoder's block and merging the header into
    // it, so the caller's buffer must hold 8 * 6816 bytes.
    EXPECT_EQ(0, set(52, -1, decoders.data(), decoders.size()));
    const auto blocks = writesOf(252);
    ASSERT_EQ(8u, blocks.size());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(100u + i, word(blocks[i].block, 0)) << "the SDK's header";
        EXPECT_EQ('a' + i, blocks[i].block[300]) << "the device's other bytes";
    }
}

// The buffer length gives the number of records: 192 bytes are two of 96, sent in order with
// different request headers. A length that is not a multiple of 96 is refused.
TEST_F(Writes, FlowRecordsOnePerRequest)
{
    ASSERT_NE(nullptr, device);
    std::vector<unsigned char> records(192, 0);
    records[0] = 'A';
    records[96] = 'B';
    EXPECT_EQ(0, set(93, 0, records.data(), 192));
    const auto blocks = writesOf(129);
    ASSERT_EQ(2u, blocks.size());
    EXPECT_EQ('A', blocks[0].block[0]);
    EXPECT_EQ('B', blocks[1].block[0]);
    EXPECT_NE(blocks[0].extra, blocks[1].extra);
    devsdktest::SdkLogFile log;
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(93, 0, records.data(), 100));
    EXPECT_NE(std::string::npos, log.closed().find("dwInBufferSize=100, expectedSize=96"));
}

// On this device type four channels are left out, so eight channels need (8 - 4) * 316 = 1264
// bytes and not 2528.
TEST_F(EightChannelsType28, SnapshotsOfTheChannelsLessFour)
{
    ASSERT_NE(nullptr, device);
    ASSERT_EQ(28, device->type(device));
    std::vector<unsigned char> buffer(8 * 316, 0);
    devsdktest::SdkLogFile log;
    // One byte short, 1263, must log the single size error that the search below relies on.
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(119, 0, buffer.data(), 4 * 316 - 1));
    set(119, 0, buffer.data(), 4 * 316);
    const std::string text = log.closed();
    // One log covers both calls, so the search continues after the first error to show that the
    // second call added none.
    const size_t first = text.find("Error config size");
    EXPECT_NE(std::string::npos, text.find("expectedSize=1264"));
    EXPECT_EQ(std::string::npos, text.find("Error config size", first + 1)) << "the exact size passes";
}

// Commands 120 and 121 fill in the structure's size from the buffer length, while 115 refuses a
// size of zero and leaves it to the caller.
TEST_F(Writes, VersionedRecordsTakeTheBufferSize)
{
    ASSERT_NE(nullptr, device);
    std::vector<unsigned char> url(600, 0);
    set(120, 1, url.data(), url.size());
    // The size went in as zero and comes back as 600, so the caller's buffer is modified even
    // though the call's result is not looked at.
    EXPECT_EQ(600u, word(std::string(url.begin(), url.begin() + 4), 0));
    tagQXDEV_TOUR_ENABLE tour{0, 1, 1};
    EXPECT_EQ(CLIENT_ERR_NOT_SUPPORTED, set(121, 0, &tour, sizeof tour));
    // The size is filled in before the device turns the command down, so it reads 12 despite the
    // error.
    EXPECT_EQ(12u, tour.dwSize);
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(121, 0, &tour, 7));
    uint32_t filter[4] = {0, 0, 0, 0};
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, set(115, 0, filter, sizeof filter));
    filter[0] = 16;
    EXPECT_EQ(CLIENT_ERR_NOT_SUPPORTED, set(116, 0, filter, sizeof filter));
}

// Static detection: the older per-channel form is converted, the current
// one goes out as it stands.
TEST_F(Writes, StaticDetectionOlderAndCurrentForms)
{
    ASSERT_NE(nullptr, device);
    store.putAlarmKind(267, std::string(4 * 388, '\0'));
    std::vector<unsigned char> older(4 * 3164, 0);
    // The older form keeps the sensitivity in byte 1 of each 3164-byte record. A different value
    // per channel, 10 to 13, shows that the records are not mixed up.
    for (int c = 0; c < 4; ++c) older[c * 3164 + 1] = static_cast<unsigned char>(10 + c);
    EXPECT_EQ(0, set(72, -1, older.data(), older.size()));
    // A fatal check, because calling back() on an empty list would be undefined.
    ASSERT_FALSE(writesOf(267).empty());
    std::string block = writesOf(267).back().block;
    for (int c = 0; c < 4; ++c) EXPECT_EQ(10u + c, word(block, c * 388 + 8)) << "the sensitivity from byte 1";

    // The buffer length is what tells the two forms apart for the same command, so it must match
    // the structure exactly.
    std::vector<QX_STATIC_DETECT_CFG_EX> current(4);
    for (int c = 0; c < 4; ++c) {
        current[c].byStaticSetting = 1;
        current[c].dwStaticSetting = 70 + c;
    }
    EXPECT_EQ(0, set(72, -1, current.data(), current.size() * sizeof current[0]));
    block = writesOf(267).back().block;
    // The current form's setting lands in the same word at offset 8 that the older sensitivity was
    // converted into.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(70u + c, word(block, c * 388 + 8));
}
