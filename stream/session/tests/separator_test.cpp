// Stream separators: an interleaved RTSP session recorded from GStreamer's
// RTSP server, cut in reads of many sizes by both strategies of the RTSP
// separator; framing cases of the RTSP and private separators.

#include "RtspServerStandIn.h"
#include "SessionMedia.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamParser.h"
#include "StreamRuv/StreamSeparator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using MediaTools::Quote;

namespace {

// One cut entry with its bytes copied out, so that it can be compared after the separator has
// moved on. Channel -1 stands for an RTSP message, any other value for the channel byte of an
// interleaved packet.
struct Item {
    int channel;
    Bytes bytes;
    bool operator==(const Item& o) const { return channel == o.channel && bytes == o.bytes; }
};

// The recorded session, made once per build.
Bytes GstSession()
{
    const std::string path = Dir() + "/gst_interleaved.bin";
    // The recording is reused while the file exists, so a change to the pipeline below takes
    // effect only once the old file is gone.
    if (!MediaTools::FileExists(path)) {
        // 400 pictures at 25 per second last 16 seconds, with a key frame at least every 10
        // pictures. config-interval=-1 repeats the parameter sets with the key frames, so the
        // pictures can be decoded from the stream alone.
        MediaTools::RtspServerStandIn server({"videotestsrc num-buffers=400 ! video/x-raw,width=320,height=240,"
                                              "framerate=25/1 ! x264enc speed-preset=ultrafast bframes=0 key-int-max=10 ! "
                                              "rtph264pay name=pay0 pt=96 config-interval=-1"});
        // A server that did not start gives an empty session and writes no file, so a later run
        // tries again.
        if (server.port() == 0)
            return Bytes();
        const Bytes session = server.CaptureInterleaved(40);
        if (session.empty())
            return session;
        // Written under a name of this process and then renamed: another test process sees either
        // no recording or a whole one, never a half-written file.
        const std::string temp = path + ".tmp" + std::to_string(::getpid());
        MediaTools::WriteFile(temp, session.data(), session.size());
        std::rename(temp.c_str(), path.c_str());
    }
    return MediaTools::ReadFile(path);
}

// Feeds the bytes in reads of the given sizes (cycled) and hands every cut
// entry to take; the result of the first failing separate, or 0.
template <class Take>
int Feed(IStreamSeparator& sep, const Bytes& data, const std::vector<size_t>& reads, Take take)
{
    // at counts the bytes handed over and k the reads made, so sizes {13, 7, 1500} give reads of
    // 13, 7, 1500, 13 and so on. The list must not be empty and must hold a size above zero, or
    // the loop would never advance.
    size_t at = 0, k = 0;
    while (at < data.size()) {
        int room = 0;
        unsigned char* buf = sep.getBuffer(room);
        // -2 tells a separator without room apart from the -1 that the failing cases below expect
        // of separate.
        if (buf == nullptr || room <= 0)
            return -2;
        // A read is cut down to the room offered and to the bytes left, so a huge size simply
        // means "as much as fits". The list moves on even when a read was shortened.
        const size_t n = std::min({size_t(room), data.size() - at, reads[k++ % reads.size()]});
        std::memcpy(buf, data.data() + at, n);
        at += n;
        const int r = sep.separate(unsigned(n));
        // The entries are not fetched after a failure, so items cut by the failing call itself do
        // not reach take. Those of earlier reads already have.
        if (r < 0)
            return r;
        int count = 0;
        // separate runs once per read. Entries it leaves for a later call come with the next read,
        // and after the last read nobody asks for them.
        IStreamSeparator::FrameEntry* entries = sep.getFrames(count);
        for (int i = 0; i < count; ++i)
            take(entries[i]);
    }
    return 0;
}

// A finishing read so that the last item is cut (cutting needs a few bytes
// behind it): an OPTIONS request that is complete on its own.
Bytes WithTail(Bytes data)
{
    // These 31 bytes come out as a message of their own. Tests that use this tail therefore count
    // one item more than their data holds.
    const std::string tail = "OPTIONS * RTSP/1.0\r\nCSeq: 9\r\n\r\n";
    data.insert(data.end(), tail.begin(), tail.end());
    return data;
}

Item ToItem(const IStreamSeparator::FrameEntry& e)
{
    // The length comes from the entry, not from the frame. The copy matters for the in-place
    // strategy, whose frames point into the separator's buffer.
    return Item{e.channel, Bytes(e.frame.getBuffer(), e.frame.getBuffer() + e.length)};
}

// Collects what Feed cuts. Without a result pointer a failure fails the test at once; with one the
// caller judges the code, and the items from before the failure are returned either way.
std::vector<Item> Cut(IStreamSeparator& sep, const Bytes& data, const std::vector<size_t>& reads, int* result = nullptr)
{
    std::vector<Item> items;
    const int r = Feed(sep, data, reads, [&](IStreamSeparator::FrameEntry& e) { items.push_back(ToItem(e)); });
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, 0);
    return items;
}

TEST(RtspSeparator, GStreamerSessionIsCutAlikeByBothStrategiesAndAnyReadSize)
{
    const Bytes session = WithTail(GstSession());
    // The tail alone is 31 bytes, so an empty check would miss a failed recording; the bound of
    // 1000 does not.
    ASSERT_GT(session.size(), 1000u) << "GStreamer's RTSP server gave no interleaved session";
    CRtspSeparator reference;
    // The reference run uses the default strategy and reads as large as the buffer allows. The
    // runs below must give the same items in the same order.
    const std::vector<Item> expected = Cut(reference, session, {1u << 20});
    int replies = 0, rtp = 0, other = 0;
    for (const Item& item : expected) {
        if (item.channel == -1)
            ++replies;
        else if (item.channel == 0 && item.bytes.size() > 16 && item.bytes[0] == '$' && (item.bytes[4] & 0xC0) == 0x80)
            ++rtp;
        else if (item.channel != 1)
            ++other;
    }
    EXPECT_EQ(replies, 4);  // DESCRIBE, SETUP, PLAY and our closing request
    EXPECT_GT(rtp, 40);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(std::string(expected[0].bytes.begin(), expected[0].bytes.begin() + 12), "RTSP/1.0 200");

    // Single bytes put a read boundary at every position, inside the 4-byte packet header and the
    // blank line that ends a message as well. The mixed lists shift the boundaries from packet to
    // packet.
    const std::vector<std::vector<size_t>> readings = {{1}, {13, 7, 1500}, {4096}, {100, 65536, 3}};
    for (bool inPlace : {false, true})
        for (const std::vector<size_t>& reads : readings) {
            // A new separator for each run, because one keeps unfinished bytes between calls.
            CRtspSeparator sep;
            sep.setRecvStrategy(inPlace);
            EXPECT_EQ(Cut(sep, session, reads), expected) << "in place " << inPlace << ", first read " << reads[0];
        }
}

// The in-place strategy hands out packets that point into its buffer; the
// RTP decoder collects them without copying while more bytes arrive, and the
// pictures must come out as from copied packets.
TEST(RtspSeparator, InPlacePacketsStayIntactWhileTheDecoderHoldsThem)
{
    const Bytes session = WithTail(GstSession());
    ASSERT_GT(session.size(), 1000u);
    // Runs the whole session through a separator and an RTP decoder and returns the frames as
    // copies, so the results of two strategies can be compared byte by byte.
    auto decode = [&](bool inPlace, const std::vector<size_t>& reads) {
        CRtspSeparator sep;
        sep.setRecvStrategy(inPlace);
        Velkor::Memory::TSharedPtr<CStreamParser> dec = CStreamParser::Create(StreamType_RTP, StreamType_Raw_Frame);
        TFrameConfig config;
        config.enc_type = 1;
        // Must match the pt=96 of the recorded pipeline.
        config.pt = 96;
        dec->SetParam(config);
        std::vector<Bytes> frames;
        const int r = Feed(sep, session, reads, [&](IStreamSeparator::FrameEntry& e) {
            // Messages (-1) and items of channel 1 are not for the decoder; the pictures travel on
            // channel 0.
            if (e.channel != 0)
                return;
            // 1000 means that a frame is ready. It is read out before the next packet goes in,
            // until Output gives an invalid frame.
            if (dec->Input(e.frame) == 1000)
                for (CMediaFrame f = dec->Output(); f.valid(); f = dec->Output())
                    frames.emplace_back(f.getBuffer(), f.getBuffer() + f.size());
        });
        EXPECT_EQ(r, 0);
        return frames;
    };
    const std::vector<Bytes> copied = decode(false, {4096});
    // Guards the comparison below: two runs that both decode nothing would also be equal.
    ASSERT_GE(copied.size(), 39u);
    for (const std::vector<size_t>& reads : std::vector<std::vector<size_t>>{{1500}, {37, 2000}, {65536}})
        EXPECT_EQ(decode(true, reads), copied) << reads[0];
    // ffmpeg decodes every frame.
    const std::string path = Dir() + "/separator_" + std::to_string(::getpid()) + ".h264";
    WriteFrames(path, copied);
    EXPECT_EQ(MediaTools::FrameMd5("-f h264 -i " + Quote(path)).size(), copied.size());
    ::unlink(path.c_str());
}

// An interleaved RTP packet: '$', channel, 2-byte length, 12 bytes of RTP header, payload. The
// length leaves out the first 4 bytes: a payload of 100 gives 112, written 0x00 0x70, and 116
// bytes in all. Sequence, timestamp and SSRC stay 0x11, so all these packets share one timestamp.
// With marker 0 the second RTP byte is 0x60 instead of 0xE0. The payload may have at most 65523
// bytes, or the length field wraps.
Bytes MarkedPacket(int channel, size_t payload, uint8_t marker = 0x80)
{
    Bytes p(4 + 12 + payload, 0x11);
    const uint8_t head[6] = {'$', uint8_t(channel), uint8_t((payload + 12) >> 8), uint8_t(payload + 12), 0x80,
                             uint8_t(marker | 96)};
    std::copy(head, head + 6, p.begin());
    return p;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(RtspSeparator, CopyStrategyFramingCases)
{
    const Bytes reply0 = Text("RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: 0\r\n\r\n");
    const Bytes replyNone = Text("RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n");
    // The lower-case name checks that the header is found whatever its case. The five body bytes
    // belong to the message, which makes it 52 bytes long.
    const Bytes replyBody = Text("RTSP/1.0 200 OK\r\nCSeq: 3\r\ncontent-length: 5\r\n\r\nabcde");
    const Bytes tail = Text("OPTIONS * RTSP/1.0\r\nCSeq: 9\r\n\r\n");
    // In the first case the packet has 116 bytes: the read of 50 ends inside it, and the next one
    // brings the other 66 and the tail. 99999999999 does not fit into 32 bits, so a length that
    // was cut down to an int would look harmless. The failing cases expect -1 and no items.
    struct Case {
        const char* name;
        Bytes data;
        std::vector<size_t> reads;
        std::vector<int> channels;  // of the items cut, tail excluded
        int result;
    } cases[] = {
        {"packet split across reads", Join({MarkedPacket(0, 100), tail}), {50, 1000}, {0}, 0},
        {"replies with and without length, body waits", Join({reply0, replyNone, replyBody, tail}), {60, 7}, {-1, -1, -1}, 0},
        {"garbage before a packet is dropped", Join({Text("xyzzy"), MarkedPacket(1, 40), tail}), {4096}, {1}, 0},
        {"channel 255 is a packet, not a message", Join({MarkedPacket(255, 20), tail}), {4096}, {255}, 0},
        {"zero length fails", Join({Bytes{'$', 0, 0, 0}, Bytes(20, 1)}), {4096}, {}, -1},
        {"negative content length fails", Text("RTSP/1.0 200 OK\r\nContent-Length: -5\r\n\r\n"), {4096}, {}, -1},
        {"content length beyond any buffer fails", Text("RTSP/1.0 200 OK\r\nContent-Length: 99999999999\r\n\r\n"),
         {4096}, {}, -1},
    };
    for (const Case& c : cases) {
        CRtspSeparator sep;
        int result = 0;
        std::vector<Item> items = Cut(sep, c.data, c.reads, &result);
        EXPECT_EQ(result, c.result) << c.name;
        // After a failure only the code is checked, since the separator need not have reached the
        // tail.
        if (c.result != 0)
            continue;
        ASSERT_FALSE(items.empty()) << c.name;
        // The tail as last item shows that the separator found its place again behind the case's
        // data. It is taken off so that the channels list names just the items under test.
        EXPECT_EQ(items.back().bytes, tail) << c.name;
        items.pop_back();
        std::vector<int> channels;
        for (const Item& i : items)
            channels.push_back(i.channel);
        EXPECT_EQ(channels, c.channels) << c.name;
    }
    // The body of the third reply came along.
    CRtspSeparator sep;
    // If Content-Length were ignored, the item would end before "abcde" and differ from replyBody.
    const std::vector<Item> items = Cut(sep, Join({replyBody, tail}), {4096});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].bytes, replyBody);
    EXPECT_EQ(items[0].bytes.data()[items[0].bytes.size() - 1], 'e');
}

TEST(RtspSeparator, GarbageIsLoggedOnceAndOverflowingReadsWaitForTheNextCall)
{
    {
        LogLines log;
        CRtspSeparator sep;
        Cut(sep, Join({Text("xyzzy"), MarkedPacket(1, 40), Text("OPTIONS * RTSP/1.0\r\n\r\n")}), {4096});
        // Five junk bytes give one line, not one per byte.
        EXPECT_EQ(log.count("rtp over rtsp stream error, buf:"), 1);
    }
    // 40 packets in one read: 32 now, the rest with the next separate.
    Bytes many;
    // Each packet has 4 + 12 + 10 = 26 bytes, 1040 in all, which go into the buffer in one piece.
    for (int i = 0; i < 40; ++i) {
        const Bytes p = MarkedPacket(0, 10);
        many.insert(many.end(), p.begin(), p.end());
    }
    CRtspSeparator copy;
    int room = 0;
    std::memcpy(copy.getBuffer(room), many.data(), many.size());
    EXPECT_EQ(copy.separate(unsigned(many.size())), 32);
    // No new bytes are needed: a call with 0 cuts the 8 packets that stayed behind, 40 - 32.
    EXPECT_EQ(copy.separate(0), 8);
    CRtspSeparator inPlace;
    inPlace.setRecvStrategy(true);
    std::memcpy(inPlace.getBuffer(room), many.data(), many.size());
    // The in-place strategy does not stop at 32 and returns all 40 packets from one call.
    EXPECT_EQ(inPlace.separate(unsigned(many.size())), 40);
}

// A request is a message whatever its method, so that a peer's request of an
// unknown method is answered rather than skipped with the requests after it;
// a Content-Length counts only as a header of that name holding a whole
// number. Both strategies, and heads split across reads.
TEST(RtspSeparator, RequestsOfAnyMethodAndContentLengthsAsWritten)
{
    const Bytes tail = Text("OPTIONS * RTSP/1.0\r\nCSeq: 9\r\n\r\n");
    const Bytes record = Text("RECORD rtsp://x/a RTSP/1.0\r\nCSeq: 2\r\n\r\n");
    const Bytes foo = Text("FOO rtsp://127.0.0.1:554/cam/realmonitor?channel=1 RTSP/1.0\r\nCSeq: 3\r\n\r\n");
    // Were X-Content-Length taken for the length, the message would swallow the first 12 bytes of
    // the tail.
    const Bytes agent = Text("DESCRIBE rtsp://x/a RTSP/1.0\r\nCSeq: 4\r\nX-Content-Length: 12\r\n\r\n");
    // The value is 3 although there are spaces before the colon and on both sides of the number;
    // "abc" is the body.
    const Bytes spaced = Text("SET_PARAMETER rtsp://x/a RTSP/1.0\r\nCSeq: 5\r\ncontent-length :  3 \r\n\r\nabc");
    // The refused values are ones that a lenient number parser would accept: 1e9 as 1 or as a
    // billion, 12abc as 12, +3 as 3. Each must fail with -1 rather than give a length that puts
    // the next message at the wrong place.
    struct Case {
        const char* name;
        Bytes data;
        std::vector<size_t> reads;
        std::vector<Bytes> messages;  // before the tail; empty with result -1
        int result;
    } cases[] = {
        {"RECORD then a packet", Join({record, MarkedPacket(0, 30), tail}), {4096}, {record}, 0},
        {"an unknown method split inside its request line", Join({foo, tail}), {15, 9, 4096}, {foo}, 0},
        {"two unknown methods in a row", Join({record, foo, tail}), {4096}, {record, foo}, 0},
        {"a name that only ends in Content-Length", Join({agent, tail}), {4096}, {agent}, 0},
        {"spaces around the name and the value", Join({spaced, tail}), {4096}, {spaced}, 0},
        {"an exponent is no length",
         Join({Text("SET_PARAMETER rtsp://x RTSP/1.0\r\nContent-Length: 1e9\r\n\r\n"), tail}), {4096}, {}, -1},
        {"digits and junk are no length",
         Join({Text("SET_PARAMETER rtsp://x RTSP/1.0\r\nContent-Length: 12abc\r\n\r\n"), tail}), {4096}, {}, -1},
        {"a sign is no length",
         Join({Text("SET_PARAMETER rtsp://x RTSP/1.0\r\nContent-Length: +3\r\n\r\nabc"), tail}), {4096}, {}, -1},
        {"an empty value is no length",
         Join({Text("SET_PARAMETER rtsp://x RTSP/1.0\r\nContent-Length:\r\n\r\n"), tail}), {4096}, {}, -1},
    };
    for (const Case& c : cases)
        for (bool inPlace : {false, true}) {
            CRtspSeparator sep;
            sep.setRecvStrategy(inPlace);
            int result = 0;
            std::vector<Item> items = Cut(sep, c.data, c.reads, &result);
            EXPECT_EQ(result, c.result) << c.name << ", in place " << inPlace;
            if (c.result != 0)
                continue;
            std::vector<Bytes> messages;
            // Packets are left out here, so the first case compares its RECORD request and not the
            // packet behind it.
            for (const Item& i : items)
                if (i.channel == -1)
                    messages.push_back(i.bytes);
            // Reported without leaving the test, so the other cases still run; back() below needs
            // at least one message.
            if (messages.empty()) {
                ADD_FAILURE() << "nothing cut: " << c.name << ", in place " << inPlace;
                continue;
            }
            EXPECT_EQ(messages.back(), tail) << c.name << ", in place " << inPlace;
            messages.pop_back();
            EXPECT_EQ(messages, c.messages) << c.name << ", in place " << inPlace;
        }
    // Text that is no request line stays junk: skipped to the next packet.
    CRtspSeparator sep;
    // The line has the look of a status line but names HTTP, so it is dropped up to the '$' of the
    // packet. What remains is the packet and the tail.
    const std::vector<Item> items =
        Cut(sep, Join({Text("HTTP/1.1 400 Bad Request\r\n\r\n"), MarkedPacket(0, 30), tail}), {4096});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].channel, 0);
}

// A client's separator refuses what is neither a message nor a packet (but
// for blank lines), by both strategies, instead of skipping to the next '$'.
TEST(RtspSeparator, RefusedJunkEndsTheSeparation)
{
    const Bytes reply = Text("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n");
    const Bytes tail = Text("OPTIONS * RTSP/1.0\r\nCSeq: 9\r\n\r\n");
    // The junk between the packets holds "$$$$" on purpose. A separator that skipped to the next
    // '$' would read it as a packet of channel 0x24 with length 0x2424, which is 9252 bytes, and
    // wait for them.
    struct Case {
        const char* name;
        Bytes data;
        bool refused;
    } cases[] = {
        {"junk in place of a reply", Join({Text("HTTP/1.1 400 Bad Request\r\n\r\n"), reply, tail}), true},
        {"junk between packets", Join({MarkedPacket(0, 40), Text("\x16\x03\x01 $$$$ garbage"), MarkedPacket(0, 40), tail}), true},
        {"blank lines between messages", Join({reply, Text("\r\n\r\n\n"), MarkedPacket(0, 40), tail}), false},
    };
    for (const Case& c : cases)
        for (bool inPlace : {false, true}) {
            LogLines log;
            CRtspSeparator sep;
            sep.setRecvStrategy(inPlace);
            // Set before the first byte goes in, so that it holds for the whole stream.
            sep.refuseJunk();
            int result = 0;
            const std::vector<Item> items = Cut(sep, c.data, {4096}, &result);
            EXPECT_EQ(result < 0, c.refused) << c.name << ", in place " << inPlace;
            EXPECT_EQ(sep.junkFound(), c.refused) << c.name << ", in place " << inPlace;
            // Reaching the tail and refusing exclude each other: without refusal the tail is the
            // last item, with it the tail never comes out.
            EXPECT_EQ(!items.empty() && items.back().bytes == tail, !c.refused) << c.name << ", in place " << inPlace;
            EXPECT_EQ(log.count("error"), 0) << c.name << ", in place " << inPlace << ": the caller tells";
        }
}

// A packet of another channel inside a frame in progress (an RTCP report
// between the fragments of a picture, as GStreamer's server sends them) ends
// the in-place cutting; the packet itself is kept and cut by the copy
// strategy with the next read.
TEST(RtspSeparator, InPlaceConflictKeepsThePacketAndFallsBackToCopying)
{
    CRtspSeparator sep;
    sep.setRecvStrategy(true);
    // The first packet has no marker, so its frame on channel 0 is still open when the packet of
    // channel 2 arrives.
    const Bytes data = Join({MarkedPacket(0, 50, 0), MarkedPacket(2, 50), MarkedPacket(0, 50), Text("OPTIONS * RTSP/1.0\r\n\r\n")});
    int room = 0;
    std::memcpy(sep.getBuffer(room), data.data(), data.size());
    int count = sep.separate(unsigned(data.size()));
    // Just the first packet is cut, though the read held three and a request.
    ASSERT_EQ(count, 1);
    IStreamSeparator::FrameEntry* entries = sep.getFrames(count);
    // External memory: the frame points into the separator's buffer and owns no bytes.
    EXPECT_EQ(entries[0].frame.getFrameMemType(), CMediaFrame::memExternal);
    EXPECT_EQ(sep.state(), 4);
    // The next read is taken by the copy strategy: frames own their bytes.
    unsigned char* buf = sep.getBuffer(room);
    ASSERT_NE(buf, nullptr);
    const Bytes more = Join({MarkedPacket(0, 20), Text("OPTIONS * RTSP/1.0\r\n\r\n")});
    std::memcpy(buf, more.data(), more.size());
    count = sep.separate(unsigned(more.size()));
    ASSERT_GE(count, 2);
    entries = sep.getFrames(count);
    // The packet that caused the conflict comes first, whole with its 4 + 12 + 50 = 66 bytes,
    // ahead of everything from the new read.
    EXPECT_EQ(entries[0].channel, 2);
    EXPECT_EQ(size_t(entries[0].length), MarkedPacket(2, 50).size());
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(entries[i].frame.getFrameMemType(), CMediaFrame::memPacket);
}

TEST(RtspSeparator, ReplacementTakesOverThePartialPacket)
{
    const Bytes packet = MarkedPacket(0, 200);
    const Bytes tail = Text("OPTIONS * RTSP/1.0\r\nCSeq: 9\r\n\r\n");
    auto first = std::make_unique<CRtspSeparator>();
    int room = 0;
    // 100 of the packet's 216 bytes: the header is there but not the end, so separate returns 0
    // entries.
    std::memcpy(first->getBuffer(room), packet.data(), 100);
    EXPECT_EQ(first->separate(100), 0);
    CRtspSeparator second;
    ASSERT_EQ(second.copyStatus(first->getStatus()), 0);
    // An empty status is refused and must leave the one taken over before untouched, because the
    // packet is completed from it below.
    EXPECT_EQ(second.copyStatus(IStreamSeparator::StatusPtr()), -1);
    // The first separator goes before the second continues, so the status must stay usable without
    // it.
    first.reset();
    const std::vector<Item> items = Cut(second, Join({Bytes(packet.begin() + 100, packet.end()), tail}), {4096});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].bytes, packet);
}

TEST(QXSeparator, LongPayloadGoesStraightIntoItsFrameAndLengthsAreBounded)
{
    Bytes payload(100000);
    // 31 is odd, so the pattern runs through all 256 values before it repeats; a piece that is
    // lost, doubled or shifted between reads shows up in the comparison.
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = uint8_t(i * 31);
    const uint32_t n = uint32_t(payload.size());
    // This framing has a 6-byte header: '$', channel and a big-endian length of 4 bytes. 100000 is
    // 0x000186A0, written 00 01 86 A0.
    const Bytes data = Join({Bytes{'$', 3, uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)}, payload});
    CQXSeparator sep;
    std::vector<Item> items = Cut(sep, data, {4096, 777});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].channel, 3);
    // The item is the payload without its header, whereas the RTSP separator keeps the '$' header
    // in its items.
    EXPECT_EQ(items[0].bytes, payload);

    // 0x80000001 would be negative as a signed 32-bit number, and 0x7FFFFFFF is the largest
    // positive one, about 2 GB; both must fail before a frame of that size is made. RECORD is cut
    // by the RTSP separator but fails here.
    struct Case {
        const char* name;
        Bytes data;
    } failing[] = {
        {"zero length", Join({Bytes{'$', 0, 0, 0, 0, 0}, Bytes(20, 1)})},
        {"top bit set", Join({Bytes{'$', 0, 0x80, 0, 0, 1}, Bytes(20, 1)})},
        {"beyond the bound", Join({Bytes{'$', 0, 0x7F, 0xFF, 0xFF, 0xFF}, Bytes(20, 1)})},
        {"RECORD", Text("RECORD rtsp://x RTSP/1.0\r\n\r\n")},
    };
    for (const Case& c : failing) {
        CQXSeparator bad;
        int result = 0;
        Cut(bad, c.data, {4096}, &result);
        EXPECT_EQ(result, -1) << c.name;
    }
    CQXSeparator text;
    items = Cut(text, Text("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n"), {4096});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].channel, -1);
}

} // namespace
