// JSON-RPC channels against the stand-in device: chunked replies into the
// opener's buffer or a shared one, error replies, attachments and their
// detach requests, asynchronous time-outs, and the error code table.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "FakeTickSource.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/AutoBuffer.h"
#include "qxdvr/ParseErrorCode.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"

using devsdktest::at;
using devsdktest::FakeDevice;
using devsdktest::fakeTick;
using devsdktest::LinkedDevice;
using devsdktest::tickNow;
using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {

struct Replies {
    std::mutex mutex;
    std::vector<std::string> replies;
    static int onReply(afk_channel_s*, const char* data, unsigned int length, afk_json_channel_param*, void* user)
    {
        auto* self = static_cast<Replies*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->replies.emplace_back(data ? std::string(data, length) : std::string());
        return 0;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return replies.size();
    }
};

// One chunk of a reply to (kind, sequence).
std::string chunk(int kind, int sequence, int index, const std::string& body, uint32_t jsonLength,
                  uint32_t binaryLength = 0, unsigned char error = 0, unsigned char command = 0xF6)
{
    std::string packet = makePacket(command, body,
                                    {{8, static_cast<unsigned char>(kind)}, {9, static_cast<unsigned char>(sequence)},
                                     {10, static_cast<unsigned char>(sequence >> 8)}, {12, error},
                                     {15, static_cast<unsigned char>(index)}});
    for (int i = 0; i < 4; ++i) {
        packet[16 + i] = static_cast<char>(jsonLength >> (8 * i));
        packet[20 + i] = static_cast<char>(binaryLength >> (8 * i));
    }
    return packet;
}

::Json::Value parse(const std::string& text)
{
    ::Json::Value root;
    ::Json::CharReaderBuilder builder;
    std::unique_ptr<::Json::CharReader> reader(builder.newCharReader());
    reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
    return root;
}

struct Opened {
    Replies replies;
    char buffer[4096] = {};
    int replyLength = 0;
    int error = 0;
    COSEvent wait;
    std::string request = "{\"method\":\"magicBox.getSerialNo\"}";
    afk_json_channel_param param{};

    Opened(int sequence, bool withBuffer)
    {
        CreateEventEx(wait, 0, 0);
        param.fnCallback = &Replies::onReply;
        param.pUser = &replies;
        param.nSequence = sequence;
        param.pJson = &request[0];
        param.nJsonLength = static_cast<int>(request.size());
        param.pWait = &wait;
        param.pError = &error;
        param.pReplyLength = &replyLength;
        if (withBuffer) {
            param.pReplyBuffer = buffer;
            param.nReplyBufferSize = sizeof buffer;
        }
    }
    ~Opened() { CloseEventEx(wait); }
};

} // namespace

TEST(DvrJsonChannel, ChunkedReplyIntoTheOpenersBuffer)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    Opened o(0x1234, true);
    afk_channel_s* channel = d.open(20, &o.param);
    ASSERT_NE(nullptr, channel);
    const std::string request = d.fake.readPacket();
    EXPECT_EQ(0xF6, static_cast<unsigned char>(request[0]));
    EXPECT_EQ(0x123414u, dvrproto::getLe32(reinterpret_cast<const unsigned char*>(request.data()) + 8));
    EXPECT_EQ(o.request + '\0', request.substr(32));

    // Three chunks, then the same reply with a repeated chunk.
    d.fake.sendBytes(chunk(20, 0x1234, 0, "{\"result\"", 15) + chunk(20, 0x1234, 1, ":true", 15) +
                     chunk(20, 0x1234, 2, "}", 15));
    ASSERT_TRUE(waitFor([&] { return o.replies.count() == 1; }));
    EXPECT_EQ("{\"result\":true}", o.replies.replies[0]);
    d.fake.sendBytes(chunk(20, 0x1234, 0, "{\"result\"", 15) + chunk(20, 0x1234, 1, ":true", 15) +
                     chunk(20, 0x1234, 1, ":true", 15));
    EXPECT_EQ(0, WaitForSingleObjectEx(o.wait, 10000));
    EXPECT_EQ(static_cast<int>(0x80000015), o.error);
    EXPECT_EQ(1u, o.replies.count());

    // The chunk index is one byte: a reply of 300 chunks wraps it.
    std::string wrapped;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        const std::string piece(10, static_cast<char>('a' + i % 26));
        wrapped += chunk(20, 0x1234, i & 0xFF, piece, 3000);
        expected += piece;
    }
    d.fake.sendBytes(wrapped);
    ASSERT_TRUE(waitFor([&] { return o.replies.count() == 2; }));
    EXPECT_EQ(expected, o.replies.replies[1]);
    channel->close(channel);
}

TEST(DvrJsonChannel, ErrorRepliesCarryTheSdkCode)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    Opened o(7, true);
    afk_channel_s* channel = d.open(28, &o.param);
    ASSERT_NE(nullptr, channel);
    d.fake.readPacket();
    const std::string body = "{\"error\":{\"code\":285409281},\"result\":false}"; // 0x11030001
    d.fake.sendBytes(chunk(28, 7, 0, body, static_cast<uint32_t>(body.size()), 0, 1));
    EXPECT_EQ(0, WaitForSingleObjectEx(o.wait, 10000));
    EXPECT_EQ(static_cast<int>(0x80000007), o.error);
    EXPECT_EQ(body, std::string(o.buffer, static_cast<size_t>(o.replyLength)));
    EXPECT_EQ(0u, o.replies.count());
    channel->close(channel);
}

TEST(DvrJsonChannel, SharedBufferReplies)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    Opened o(9, false);
    QXTools::CReferableObj<CAutoBuffer> output;
    o.param.pOutput = &output;
    afk_channel_s* channel = d.open(43, &o.param);
    ASSERT_NE(nullptr, channel);
    d.fake.readPacket();
    const std::string json = "{\"params\":{\"x\":1}}";
    const std::string binary("\x01\x02\x03", 3);
    d.fake.sendBytes(chunk(43, 9, 0, json, static_cast<uint32_t>(json.size()), 3) +
                     chunk(43, 9, 1, binary, static_cast<uint32_t>(json.size()), 3));
    ASSERT_TRUE(waitFor([&] { return o.replies.count() == 1; }));
    EXPECT_EQ(json + binary, o.replies.replies[0]);
    ASSERT_TRUE(output);
    EXPECT_EQ(json + binary, std::string(output->GetBuf(), json.size() + 3));
    EXPECT_EQ(static_cast<int>(json.size() + 3), o.replyLength);

    // Kind 65's 0xDA reply with nothing announced still reports, with its step.
    Opened da(10, false);
    da.param.pOutput = &output;
    afk_channel_s* other = d.open(65, &da.param);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(0xDA, static_cast<unsigned char>(d.fake.readPacket()[0]));
    std::string empty = chunk(65, 10, 0, "", 0, 0, 0, 0xDA);
    empty[1] = 1;
    d.fake.sendBytes(empty);
    ASSERT_TRUE(waitFor([&] { return da.replies.count() == 1; }));
    EXPECT_EQ("", da.replies.replies[0]);
    EXPECT_EQ(2, static_cast<CDvrJsonChannel*>(other)->GetParam().nStep);
    other->close(other);
    channel->close(channel);
}

TEST(DvrJsonChannel, AttachmentsNotifyUntilDetached)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    int session = 321;
    d.device->device_set_info(5, &session);
    Opened o(11, false);
    afk_channel_s* events = d.open(37, &o.param);
    ASSERT_NE(nullptr, events);
    d.fake.readPacket();
    d.fake.sendBytes(chunk(37, 11, 0, "{\"n\":1}", 7) + chunk(37, 11, 0, "{\"n\":2}", 7));
    ASSERT_TRUE(waitFor([&] { return o.replies.count() == 2; }));
    events->close(events);
    const std::string detach = d.fake.readPacket();
    const ::Json::Value request = parse(detach.substr(32, detach.size() - 33));
    EXPECT_EQ("eventManager.detach", request["method"].asString());
    EXPECT_EQ("All", request["params"]["codes"].asString());
    EXPECT_EQ(0, request["object"].asInt());
    EXPECT_EQ(321, request["session"].asInt());
    EXPECT_EQ(37, request["id"].asInt() & 0xFF);

    // A file reader detaches and destroys under two fresh sequences.
    uint32_t operate = 77;
    Opened reader(12, false);
    reader.param.pJsonOperateID = &operate;
    reader.param.nKind = 36;
    afk_channel_s* file = d.open(36, &reader.param);
    ASSERT_NE(nullptr, file);
    d.fake.readPacket();
    file->close(file);
    const auto pair = d.fake.readPackets(2);
    ASSERT_EQ(2u, pair.size());
    const ::Json::Value first = parse(pair[0].substr(32, pair[0].size() - 33));
    const ::Json::Value second = parse(pair[1].substr(32, pair[1].size() - 33));
    EXPECT_EQ("mediaFileReader.detach", first["method"].asString());
    EXPECT_EQ("mediaFileReader.destroy", second["method"].asString());
    EXPECT_EQ(77, first["params"]["object"].asInt());
    EXPECT_NE(first["id"].asInt(), second["id"].asInt());
    EXPECT_EQ(36, second["id"].asInt() & 0xFF);
}

// The subscription id a channel keeps for its detach is the device's own
// 32-bit number: one past 2^31 goes out as it came, never negative.
TEST(DvrJsonChannel, DetachesCarryAnUnsignedSubscriptionId)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    const struct {
        int kind;
        const char* detach;
    } cases[] = {{55, "MissionCenter.detach"},
                 {56, "devComm.detach"},
                 {59, "SCADA.detach"},
                 {63, "ParkingControl.detachParkInfo"}};
    int sequence = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        uint32_t operate = 5;
        Opened o(++sequence, false);
        o.param.pJsonOperateID = &operate;
        o.param.nKind = c.kind;
        afk_channel_s* channel = d.open(c.kind, &o.param);
        ASSERT_NE(nullptr, channel);
        d.fake.readPacket();
        uint32_t sid = 3000000000u;
        channel->set_info(channel, 55, &sid);
        channel->close(channel);
        const std::string packet = d.fake.readPacket();
        const ::Json::Value request = parse(packet.substr(32, packet.size() - 33));
        EXPECT_EQ(c.detach, request["method"].asString());
        ASSERT_TRUE(request["params"]["SID"].isUInt()) << packet.substr(32);
        EXPECT_EQ(3000000000u, request["params"]["SID"].asUInt());
        if (c.kind == 56) d.fake.readPacket(); // the destroy that follows
    }
}

TEST(DvrJsonChannel, AsynchronousQueriesTimeOutOnce)
{
    SetTickCountSourceEx(&fakeTick);
    tickNow = 5000;
    {
        LinkedDevice d;
        ASSERT_TRUE(d.connected);
        Opened o(13, true);
        o.param.nAsynTimeout = 3000;
        afk_channel_s* query = d.open(53, &o.param);
        ASSERT_NE(nullptr, query);
        d.fake.readPacket();
        int finished = 0;
        query->get_info(query, 1, &finished);
        EXPECT_EQ(0, finished);
        tickNow += 3001;
        query->get_info(query, 1, &finished);
        EXPECT_EQ(1, finished);
        ASSERT_EQ(1u, o.replies.count());
        finished = 0;
        query->get_info(query, 1, &finished);
        EXPECT_EQ(0, finished);
        query->close(query);
    }
    SetTickCountSourceEx(nullptr);
}

TEST(DvrJsonChannel, ErrorCodeTable)
{
    unsigned int sdk = 0;
    EXPECT_TRUE(ParseErrorCode(0x11010022u, sdk));
    EXPECT_EQ(0x80000208u, sdk);
    EXPECT_FALSE(ParseErrorCode(0u, sdk));
    EXPECT_EQ(0x80000208u, sdk);
    DuzADE::Json::Value reply;
    EXPECT_EQ(0x80000015u, ParseErrorCode(reply));
    reply["error"]["code"] = 0x1123000b;
    EXPECT_EQ(0x800003ffu, ParseErrorCode(reply));
    reply["error"]["code"] = 5;
    EXPECT_EQ(0x80000015u, ParseErrorCode(reply));
}

TEST(DvrJsonChannel, AnnouncedSharedRepliesAreBounded)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    Opened o(14, false);
    QXTools::CReferableObj<CAutoBuffer> output;
    o.param.pOutput = &output;
    afk_channel_s* channel = d.open(62, &o.param);
    ASSERT_NE(nullptr, channel);
    d.fake.readPacket();
    // 1.5 GB announced by the device: refused, nothing allocated.
    d.fake.sendBytes(chunk(62, 14, 0, "{", 0x60000000u));
    EXPECT_EQ(0, WaitForSingleObjectEx(o.wait, 10000));
    EXPECT_EQ(static_cast<int>(0x80000016), o.error);
    EXPECT_FALSE(output);
    channel->close(channel);
}

TEST(DvrJsonChannel, LaterChunksCannotGrowTheSharedBuffer)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    Opened o(15, false);
    QXTools::CReferableObj<CAutoBuffer> output;
    o.param.pOutput = &output;
    afk_channel_s* channel = d.open(62, &o.param);
    ASSERT_NE(nullptr, channel);
    d.fake.readPacket();
    // Chunk 0 announces 4 bytes; chunk 1 claims 4000 and brings 3000.
    d.fake.sendBytes(chunk(62, 15, 0, "ab", 4) + chunk(62, 15, 1, std::string(3000, 'x'), 4000));
    EXPECT_EQ(0, WaitForSingleObjectEx(o.wait, 10000));
    EXPECT_EQ(static_cast<int>(0x80000016), o.error);
    EXPECT_EQ(0u, o.replies.count());
    channel->close(channel);
}

TEST(DvrJsonChannel, ErrorCodesThatAreNoIntegers)
{
    for (const char* text : {"{\"error\":{\"code\":1e30}}", "{\"error\":{\"code\":\"x\"}}", "{\"error\":[1]}", "[1,2]",
                             "{\"error\":{\"code\":285409281.5}}"}) {
        ::Json::Value root = parse(text);
        EXPECT_EQ(0x80000015u, ParseErrorCode(static_cast<const DuzADE::Json::Value&>(root))) << text;
    }
}

TEST(DvrJsonChannel, FileReaderRequestsAndItsAuthorisedSubLink)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    int session = 55;
    d.device->device_set_info(5, &session);
    uint32_t operate = 91;
    Opened reader(3, false);
    reader.param.pJsonOperateID = &operate;
    afk_channel_s* file = d.open(36, &reader.param);
    ASSERT_NE(nullptr, file);
    d.fake.readPacket();
    auto* channel = static_cast<CDvrChannel*>(file);
    auto json = [](const std::string& packet) { return parse(packet.substr(32, packet.size() - 33)); };

    // By conditions, after a stop: no paths were given.
    akf_downlaod_condition_info conditions[2] = {{4, 1, 0, {2024, 3, 4, 5, 6, 7}, {2024, 3, 4, 6, 0, 0}},
                                                 {5, 0, 7, {2024, 12, 31, 23, 59, 59}, {2025, 1, 1, 0, 0, 0}}};
    afk_file_reader_request byConditions{1, nullptr, 0, nullptr, 2, conditions};
    EXPECT_EQ(0, channel->channel_set_info(36, &byConditions));
    auto packets = d.fake.readPackets(2);
    ASSERT_EQ(2u, packets.size());
    ::Json::Value stop = json(packets[0]);
    EXPECT_EQ("mediaFileReader.stop", stop["method"].asString());
    EXPECT_EQ(91, stop["object"].asInt());
    EXPECT_TRUE(stop["params"].isNull());
    EXPECT_EQ(3 * 256 + 36, stop["id"].asInt());
    ::Json::Value start = json(packets[1]);
    EXPECT_EQ("mediaFileReader.startEx2", start["method"].asString());
    ASSERT_EQ(2u, start["params"]["info"].size());
    const ::Json::Value& first = start["params"]["info"][0];
    EXPECT_EQ(4, first["Channel"].asInt());
    EXPECT_EQ("Storage", first["TimeType"].asString());
    EXPECT_EQ("kav", first["DataType"].asString());
    EXPECT_EQ("2024-03-04 05:06:07", first["StartTime"].asString());
    EXPECT_EQ("Snap", start["params"]["info"][1]["TimeType"].asString());
    EXPECT_EQ("Unknown", start["params"]["info"][1]["DataType"].asString());
    EXPECT_EQ("2024-12-31 23:59:59", start["params"]["info"][1]["StartTime"].asString());
    EXPECT_TRUE(start["params"]["options"].isNull());
    EXPECT_EQ(55, start["session"].asInt());

    // By paths: no stop first.
    char pathA[] = "/mnt/a.dav";
    char pathB[] = "/mnt/b.dav";
    char* paths[] = {pathA, pathB};
    afk_file_reader_request byPaths{0, nullptr, 2, paths, 0, nullptr};
    channel->channel_set_info(36, &byPaths);
    start = json(d.fake.readPacket());
    EXPECT_EQ("mediaFileReader.startEx", start["method"].asString());
    EXPECT_EQ("/mnt/b.dav", start["params"]["filePaths"][1].asString());
    char name[] = "/mnt/c.dav";
    afk_file_reader_request byName{0, name, 0, nullptr, 0, nullptr};
    channel->channel_set_info(36, &byName);
    packets = d.fake.readPackets(2);
    ASSERT_EQ(2u, packets.size());
    EXPECT_EQ("mediaFileReader.stop", json(packets[0])["method"].asString());
    EXPECT_EQ("/mnt/c.dav", json(packets[1])["params"]["fileName"].asString());

    // A sub-link of its own whose first packet carries the authorisation.
    FakeDevice media;
    char token[] = "token-1";
    afk_file_reader_auth auth{media.port(), token, 256000, 3000, 1, 0, d.engine.handle};
    EXPECT_EQ(1, channel->channel_set_info(46, &auth));
    ASSERT_TRUE(media.acceptClient());
    const std::string authPacket = media.readPacket();
    ASSERT_GT(authPacket.size(), 32u);
    EXPECT_EQ(0xF6, at(authPacket, 0));
    EXPECT_EQ(3 * 256 + 36, at(authPacket, 8) | at(authPacket, 9) << 8);
    EXPECT_EQ(authPacket.size() - 32, at(authPacket, 16));
    EXPECT_EQ(55, at(authPacket, 24));
    const ::Json::Value authJson = parse(authPacket.substr(32)); // no terminating byte here
    EXPECT_EQ("mediaFileReader.auth", authJson["method"].asString());
    EXPECT_EQ("token-1", authJson["params"]["authInfo"].asString());
    EXPECT_EQ(91, authJson["object"].asInt());

    std::string tooLong(500, 'x');
    afk_file_reader_auth oversized = auth;
    oversized.pAuthInfo = &tooLong[0];
    EXPECT_EQ(0, channel->channel_set_info(46, &oversized));
    afk_file_reader_auth noText = auth;
    noText.pAuthInfo = nullptr;
    EXPECT_EQ(0, channel->channel_set_info(46, &noText));
    EXPECT_EQ(0, channel->channel_set_info(46, nullptr));
    file->close(file);
}

// A device's error reply nested past JsonCpp's limit reads as a reply
// without a device code: the socket thread lives on and serves the next.
TEST(DvrJsonChannel, ErrorRepliesNestedPastTheLimitEndNothing)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    Opened o(8, true);
    afk_channel_s* channel = d.open(28, &o.param);
    ASSERT_NE(nullptr, channel);
    d.fake.readPacket();
    const std::string deep = "{\"error\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    d.fake.sendBytes(chunk(28, 8, 0, deep, static_cast<uint32_t>(deep.size()), 0, 1));
    EXPECT_EQ(0, WaitForSingleObjectEx(o.wait, 10000));
    EXPECT_EQ(1, o.error) << "the header's flag, no device code";
    const std::string body = "{\"error\":{\"code\":285409281},\"result\":false}";
    d.fake.sendBytes(chunk(28, 8, 0, body, static_cast<uint32_t>(body.size()), 0, 1));
    EXPECT_EQ(0, WaitForSingleObjectEx(o.wait, 10000));
    EXPECT_EQ(static_cast<int>(0x80000007), o.error);
    channel->close(channel);
}

// A reply larger than the opener's buffer is told as too long, however
// many of its chunks follow the one that overflowed.
TEST(DvrJsonChannel, TooLongRepliesKeepTheirErrorThroughTheirLaterChunks)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    Opened big(5, true);
    afk_channel_s* channel = d.open(20, &big.param);
    ASSERT_NE(nullptr, channel);
    d.fake.readPacket();
    Opened after(6, true);
    afk_channel_s* next = d.open(20, &after.param);
    ASSERT_NE(nullptr, next);
    d.fake.readPacket();

    const std::string piece(3000, 'x');
    std::string reply;
    for (int i = 0; i < 300; ++i) reply += chunk(20, 5, i & 0xFF, piece, 300 * 3000);
    d.fake.sendBytes(reply + chunk(20, 6, 0, "{\"result\":true}", 15));
    // The second channel's reply comes after every chunk of the first.
    ASSERT_TRUE(waitFor([&] { return after.replies.count() == 1; }));
    EXPECT_EQ(0, WaitForSingleObjectEx(big.wait, 10000));
    EXPECT_EQ(static_cast<int>(0x80000016), big.error);
    EXPECT_EQ(0, big.replyLength);
    EXPECT_EQ(0u, big.replies.count());

    // The next reply on the channel is read whole again.
    d.fake.sendBytes(chunk(20, 5, 0, "{\"result\":true}", 15));
    ASSERT_TRUE(waitFor([&] { return big.replies.count() == 1; }));
    EXPECT_EQ("{\"result\":true}", big.replies.replies[0]);
    next->close(next);
    channel->close(channel);
}
