// "ChannelTitle": the client's road from a device's reply to channel names,
// and the packed table text.
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/ChannelTitle.h"
#include "codec/ConfigCodec.h"

namespace {

constexpr unsigned kRecord = sizeof(AV_CFG_ChannelName);

// Parsing and packing go by the size field the caller has put in the record, so it must be set
// before either call. The vector consists of full records whatever size is claimed, which lets a
// test claim less than it owns.
std::vector<AV_CFG_ChannelName> titleRecords(size_t count, int size = kRecord)
{
    std::vector<AV_CFG_ChannelName> out(count);
    memset(out.data(), 0, count * kRecord);
    for (auto& record : out) record.nStructSize = size;
    return out;
}

// Names count from 1 and serial numbers from 0: channelTable(2) gives "Ch 1" with 0 and "Ch 2"
// with 1, so a record filled from the wrong channel is noticed.
std::string channelTable(int channels)
{
    std::string table = "[";
    for (int i = 0; i < channels; ++i)
        table += (i ? "," : "") + std::string("{\"Name\":\"Ch ") + std::to_string(i + 1) +
                 "\",\"SerialNo\":" + std::to_string(i) + "}";
    return table + "]";
}

// CLIENT_ParseData takes a mutable char pointer, hence the copy. &text[0] is valid for an empty
// string too, where it points at the closing zero.
int parseTitleReply(const std::string& reply, void* out, unsigned outSize, unsigned* retLen)
{
    std::string text = reply;
    return CLIENT_ParseData("ChannelTitle", &text[0], out, outSize, retLen);
}

// outSize is both the real size of the buffer and the limit passed on, so the text and its closing
// zero have to fit in it. A refusal becomes "<failed>", which no packed table looks like.
std::string packTitles(const void* in, unsigned inSize, unsigned outSize = 4096)
{
    std::vector<char> out(outSize, 0);
    if (!CLIENT_PacketData("ChannelTitle", const_cast<void*>(in), inSize, out.data(), outSize)) return "<failed>";
    return out.data();
}

TEST(ChannelTitle, MoreChannelsThanRecordsFillOnlyTheRecords)
{
    auto out = titleRecords(5);
    unsigned retLen = 77;
    ASSERT_EQ(parseTitleReply(codectest::reply(channelTable(8)), out.data(), 5 * kRecord, &retLen), 1);
    EXPECT_EQ(retLen, 5 * kRecord);
    EXPECT_STREQ(out[4].szName, "Ch 5");
    EXPECT_EQ(out[4].nSerialNo, 4);
}

// retLen tells the caller where the fresh records end, here after three of five. "kept" and 99
// prove that the remaining two are not cleared.
TEST(ChannelTitle, FewerChannelsLeaveTheOtherRecordsAlone)
{
    auto out = titleRecords(5);
    strcpy(out[3].szName, "kept");
    out[4].nSerialNo = 99;
    unsigned retLen = 0;
    ASSERT_EQ(parseTitleReply(codectest::reply(channelTable(3)), out.data(), 5 * kRecord, &retLen), 1);
    EXPECT_EQ(retLen, 3 * kRecord);
    EXPECT_STREQ(out[2].szName, "Ch 3");
    EXPECT_STREQ(out[3].szName, "kept");
    EXPECT_EQ(out[4].nSerialNo, 99);
}

TEST(ChannelTitle, LongNamesAreCutToTheField)
{
    auto out = titleRecords(1);
    const std::string name(300, 'n');
    ASSERT_EQ(parseTitleReply(codectest::reply("[{\"Name\":\"" + name + "\",\"SerialNo\":1}]"), out.data(), kRecord, nullptr),
              1);
    // 300 bytes are cut to 255, which leaves room for the closing zero this comparison relies on.
    EXPECT_EQ(std::string(out[0].szName), name.substr(0, 255));
}

TEST(ChannelTitle, OneObjectIntoOlderRecords)
{
    // Records of an older declaration that ends after the serial number.
    const int older = offsetof(AV_CFG_ChannelName, szName);
    // Eight ints make 32 bytes, or four old records of two ints each: size, then serial number.
    // The first record's size sets the step, so buffer[2] is the size field of the second.
    std::vector<int> buffer(8, 0);
    buffer[0] = older;
    buffer[2] = older;
    unsigned retLen = 0;
    ASSERT_EQ(parseTitleReply(codectest::reply(R"({"Name":"Only","SerialNo":7})"), buffer.data(), 32, &retLen), 1);
    EXPECT_EQ(buffer[1], 7);
    EXPECT_EQ(buffer[2], older); // the next record is untouched: nothing past the old size
    EXPECT_EQ(retLen, kRecord);  // the complete record's size, as the devices' callers expect
}

// The loop tries, in order, a false result, a missing result, a number and a string as the table,
// text that is not JSON, and no text. Each must leave the name and the length as they were, which
// is why one buffer serves them all.
TEST(ChannelTitle, RefusedReplies)
{
    auto out = titleRecords(2);
    strcpy(out[0].szName, "before");
    unsigned retLen = 5;
    const std::string table = channelTable(2);
    for (const std::string& text :
         {codectest::reply(table, "false"), std::string("{\"params\":{\"table\":" + table + "}}"),
          codectest::reply("12"), codectest::reply("\"text\""), std::string("not json"), std::string("")}) {
        EXPECT_EQ(parseTitleReply(text, out.data(), 2 * kRecord, &retLen), 0) << text;
        EXPECT_STREQ(out[0].szName, "before");
        EXPECT_EQ(retLen, 5u);
    }
    // A size field that is not positive, or beyond the buffer.
    const std::string good = codectest::reply(table);
    EXPECT_EQ(parseTitleReply(good, out.data(), kRecord - 1, &retLen), 0);
    out[0].nStructSize = 0;
    EXPECT_EQ(parseTitleReply(good, out.data(), 2 * kRecord, &retLen), 0);
    out[0].nStructSize = -4;
    EXPECT_EQ(parseTitleReply(good, out.data(), 2 * kRecord, &retLen), 0);
}

// The length tells an empty success from a refusal: here 9 becomes 0, whereas a refused reply
// leaves it alone.
TEST(ChannelTitle, MissingTableSucceedsWithNothingFilled)
{
    auto out = titleRecords(1);
    strcpy(out[0].szName, "kept");
    unsigned retLen = 9;
    ASSERT_EQ(parseTitleReply(R"({"result":true,"params":{}})", out.data(), kRecord, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
    EXPECT_STREQ(out[0].szName, "kept");
}

TEST(ChannelTitle, DeviceAndPythonTextsFillTheRecords)
{
    // A device reply as it comes off the wire, with other members around.
    const std::string device = R"({ "id" : 13, "params" : { "table" : [ { "Name" : "Front\/Door", "SerialNo" : 0 },)"
                               R"( { "Name" : "Caf\u00e9 \u00fcber", "SerialNo" : 1 } ] }, "result" : true,)"
                               R"( "session" : 1920364 })";
    auto out = titleRecords(2);
    ASSERT_EQ(parseTitleReply(device, out.data(), 2 * kRecord, nullptr), 1);
    EXPECT_STREQ(out[0].szName, "Front/Door");
    // The literal is split because a hex escape takes in every hex digit that follows, so the b
    // and e of "ber" would be read as part of \xbc.
    EXPECT_STREQ(out[1].szName, "Caf\xc3\xa9 \xc3\xbc" "ber");

    // python3's json.dumps: its own spacing, \u escapes by default, raw UTF-8
    // with ensure_ascii off.
    for (const char* ascii : {"True", "False"}) {
        const std::string script =
            std::string("python3 -c 'import json; print(json.dumps({\"result\": True, \"params\": {\"table\": "
                        "[{\"SerialNo\": 5, \"Name\": \"\\u901a\\u9053 1\"}, {\"Name\": \"tab\\there\", \"SerialNo\": "
                        "-2}]}}, ensure_ascii=") +
            ascii + "))'";
        const std::string text = codectest::runTool(script, "");
        ASSERT_FALSE(text.empty()) << "python3 missing";
        auto fromPython = titleRecords(2);
        ASSERT_EQ(parseTitleReply(text, fromPython.data(), 2 * kRecord, nullptr), 1) << text;
        EXPECT_STREQ(fromPython[0].szName, "\xe9\x80\x9a\xe9\x81\x93 1");
        EXPECT_EQ(fromPython[0].nSerialNo, 5);
        EXPECT_STREQ(fromPython[1].szName, "tab\there");
        EXPECT_EQ(fromPython[1].nSerialNo, -2);
    }
}

TEST(ChannelTitle, PackedTextsAreExact)
{
    auto in = titleRecords(3);
    strcpy(in[0].szName, "Ch 1");
    in[0].nSerialNo = 3;
    strcpy(in[1].szName, "a/b");
    // One record packs as a bare object, two or more as an array. The slash goes out escaped.
    EXPECT_EQ(packTitles(in.data(), kRecord), "{ \"Name\" : \"Ch 1\", \"SerialNo\" : 3 }\n");
    // Two and a half titleRecords: an array of the two whole ones.
    EXPECT_EQ(packTitles(in.data(), 2 * kRecord + kRecord / 2),
              "[ { \"Name\" : \"Ch 1\", \"SerialNo\" : 3 }, { \"Name\" : \"a\\/b\", \"SerialNo\" : 0 } ]\n");
    EXPECT_EQ(packTitles(in.data(), kRecord - 1), "<failed>");
    const std::string one = "{ \"Name\" : \"Ch 1\", \"SerialNo\" : 3 }\n";
    EXPECT_EQ(packTitles(in.data(), kRecord, static_cast<unsigned>(one.size())), "<failed>"); // no room for the zero
    EXPECT_EQ(packTitles(in.data(), kRecord, static_cast<unsigned>(one.size() + 1)), one);
    EXPECT_TRUE(codectest::jqAccepts(packTitles(in.data(), 3 * kRecord)));
}

// The name is there in memory but lies behind the size the record claims, so the packer must not
// take it. The member is still written, as an empty string.
TEST(ChannelTitle, PackingOlderRecordsWritesTheUnknownMembersEmpty)
{
    auto in = titleRecords(1, offsetof(AV_CFG_ChannelName, szName));
    in[0].nSerialNo = 12;
    strcpy(in[0].szName, "beyond the caller's size");
    EXPECT_EQ(packTitles(in.data(), in[0].nStructSize), "{ \"Name\" : \"\", \"SerialNo\" : 12 }\n");
}

TEST(ChannelTitle, LaterRecordsClaimingMoreThanTheStrideStayInside)
{
    // The second record claims a full record but the stride is the first's
    // shorter size: its name must not be written over the third record.
    const int older = offsetof(AV_CFG_ChannelName, szName) + 16;
    std::vector<unsigned char> buffer(3 * older + 64, 0xee);
    for (int i = 0; i < 3; ++i) {
        const int size = i == 1 ? static_cast<int>(kRecord) : older;
        memcpy(&buffer[i * older], &size, 4);
    }
    ASSERT_EQ(parseTitleReply(codectest::reply(channelTable(3)), buffer.data(), 3 * older, nullptr), 1);
    int serial = 0;
    memcpy(&serial, &buffer[2 * older + 4], 4);
    EXPECT_EQ(serial, 2);
    memcpy(&serial, &buffer[older + 4], 4);
    EXPECT_EQ(serial, 1);
    EXPECT_EQ(buffer[older + 8], 0xee); // its name does not fit the stride: not written
    EXPECT_EQ(buffer[3 * older], 0xee); // nothing past the buffer the caller gave
    const std::string text = packTitles(buffer.data(), 3 * older);
    EXPECT_TRUE(codectest::jqAccepts(text)) << text;
}

TEST(ChannelTitle, RoundTripOfRandomRecords)
{
    // The fixed seed draws the same records on each run, so a failing round can be repeated.
    std::mt19937 random(36);
    std::string printable;
    for (int c = 32; c < 127; ++c) printable += static_cast<char>(c);
    for (int round = 0; round < 50; ++round) {
        const size_t count = 1 + random() % 6;
        auto in = titleRecords(count);
        for (auto& record : in) {
            record.nSerialNo = static_cast<int>(random());
            // Whole UTF-8 sequences, at most 255 bytes in all.
            const size_t length = random() % 256;
            std::string name;
            for (;;) {
                // 0 to 94 pick one of the 95 printable characters, 95 a two-byte and 96 a
                // three-byte sequence. The loop ends at the first token that would not fit, so no
                // sequence is ever split.
                const size_t pick = random() % 97;
                const std::string token = pick < 95 ? std::string(1, printable[pick]) : pick == 95 ? "\xc3\xa9" : "\xe4\xb8\xad";
                if (name.size() + token.size() > length) break;
                name += token;
            }
            strncpy(record.szName, name.c_str(), sizeof record.szName - 1);
        }
        const std::string text = packTitles(in.data(), static_cast<unsigned>(count * kRecord), 1 << 16);
        ASSERT_NE(text, "<failed>");
        auto out = titleRecords(count);
        // The packed text goes into the reply as it is, an object when count is 1 and an array
        // otherwise, so both forms of table have to parse.
        ASSERT_EQ(parseTitleReply("{\"result\":true,\"params\":{\"table\":" + text + "}}", out.data(),
                        static_cast<unsigned>(count * kRecord), nullptr),
                  1);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(out[i].nSerialNo, in[i].nSerialNo);
            EXPECT_STREQ(out[i].szName, in[i].szName);
        }
        if (round % 10 == 0) {
            EXPECT_TRUE(codectest::jqAccepts(text)) << text;
        }
    }
}

} // namespace

namespace {

// Two bytes cannot hold the four-byte size field, so both calls have to refuse before reading it.
TEST(ChannelTitle, BuffersTooSmallForTheSizeFieldAreNotRead)
{
    // Exactly as large as claimed, so ASan sees any read past them.
    std::unique_ptr<unsigned char[]> tiny(new unsigned char[2]());
    std::string text = codectest::reply(channelTable(1));
    EXPECT_EQ(CLIENT_ParseData("ChannelTitle", &text[0], tiny.get(), 2, nullptr), 0);
    char out[16];
    EXPECT_EQ(CLIENT_PacketData("ChannelTitle", tiny.get(), 2, out, sizeof out), 0);

    // A stride too small for its own size field: five records of one byte
    // each are no records at all.
    std::unique_ptr<unsigned char[]> ones(new unsigned char[5]{1, 0, 0, 0, 1});
    std::vector<char> wide(512);
    EXPECT_EQ(CLIENT_PacketData("ChannelTitle", ones.get(), 5, wide.data(), 512), 0);
    EXPECT_EQ(wide[0], 0);
}

} // namespace
