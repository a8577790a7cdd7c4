#include "LogicData.h"
#include "ParserCreator.h"
#include "QxavBuilder.h"
#include "SPErrors.h"
#include "StreamAnalyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Velkor::StreamParser;
using namespace ParserTest;

namespace {

Bytes Text(const char* s)
{
    return Bytes(s, s + std::strlen(s));
}

Bytes Filler(size_t n)
{
    return Bytes(n, 0x11);
}

int Detect(CParserCreator& creator, CLogicData& window, const Bytes& bytes, bool atEnd = false)
{
    EXPECT_EQ(window.JoinData(bytes.data(), static_cast<int>(bytes.size())), SP_OK);
    return creator.GetAnalyType(&window, atEnd);
}

// The bytes are the whole stream.
int DetectOnce(const Bytes& bytes)
{
    CParserCreator creator;
    CLogicData window;
    window.Init(0);
    return Detect(creator, window, bytes, true);
}

// The same bytes pushed in blocks of the given size.
int DetectInBlocks(const Bytes& bytes, size_t block, bool atEnd)
{
    CParserCreator creator;
    CLogicData window;
    window.Init(0);
    std::vector<Bytes> blocks;
    for (size_t off = 0; off < bytes.size(); off += block) {
        blocks.emplace_back(bytes.begin() + static_cast<long>(off),
                            bytes.begin() + static_cast<long>(std::min(bytes.size(), off + block)));
        if (const int type = Detect(creator, window, blocks.back()))
            return type;
    }
    static const unsigned char nothing = 0;
    window.JoinData(&nothing, 0);
    return atEnd ? creator.GetAnalyType(&window, true) : 0;
}

Bytes TsPackets(int count)
{
    Bytes out;
    for (int i = 0; i < count; ++i) {
        out.push_back(0x47);
        Bytes rest = Filler(187);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}

} // namespace

TEST(Detection, MarkerRules)
{
    QxavFrame q;
    q.type = 0xFD;
    QxavFrame z = q;
    z.ziru = true;
    struct Case {
        const char* name;
        Bytes bytes;
        int type;
    };
    const Case cases[] = {
        {"RIFF AVI", Concat({Text("RIFF"), Filler(4), Text("AVI "), Filler(40)}), 14},
        {"RIFF WAVE", Concat({Text("RIFF"), Filler(4), Text("WAVE"), Filler(40)}), 17},
        {"RIFF other", Concat({Text("RIFF"), Filler(4), Text("XXXX"), Filler(40)}), 0},
        {"VAVU at 0", Concat({Text("VAVU"), Filler(40)}), 8},
        {"VAVU later", Concat({Filler(3), Text("VAVU"), Filler(40)}), 0},
        {"QXAV head", Concat({BuildFrame(q), Filler(40)}), 8},
        {"QXAV bad checksum", [&] { Bytes b = Concat({BuildFrame(q), Filler(40)}); b[23] ^= 1; return b; }(), 0},
        {"ZIRU head", Concat({BuildFrame(z), Filler(40)}), 150},
        {"MDVR without X", Concat({Text("MDVRabcd"), Filler(40)}), 22},
        {"MDVR with X", Concat({Text("MDVRXbcd"), Filler(40)}), 137},
        {"older format start", Concat({{0, 0, 1, 0xFC}, Filler(40)}), 194},
        {"Matroska", Concat({{0x1A, 0x45, 0xDF, 0xA3}, Filler(40)}), 19},
        {"FLV", Concat({Text("FLV"), {1}, Filler(40)}), 18},
        {"STAR x3", Concat({Text("STAR"), Filler(8), Text("STAR"), Filler(8), Text("STAR"), Filler(8)}), 146},
        {"STAR x2", Concat({Text("STAR"), Filler(8), Text("STAR"), Filler(8)}), 0},
        {"FGGF x2", Concat({Text("FGGF"), Filler(8), Text("FGGF"), Filler(8)}), 146},
        {"KAER at 0", Concat({Text("KAER"), Filler(40)}), 148},
        {"LAUNCHDIGITAL", Concat({Text("LAUNCHDIGITAL"), Filler(60)}), 131},
        {"IMKH kind 2", Concat({Text("IMKH"), Filler(4), {2, 0}, Filler(40)}), 145},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectOnce(c.bytes), c.type) << c.name;
}

TEST(Detection, AnswerWaitsForTheBytesItsChecksNeed)
{
    // One "mdat" answers nothing; a second one answers MP4, in one push or
    // split anywhere.
    const Bytes mdat = Concat({Filler(10), Text("mdat"), Filler(10)});
    EXPECT_EQ(DetectOnce(mdat), 0);
    const Bytes two = Concat({mdat, mdat});
    for (size_t block : {1, 3, 7, 24, 48})
        EXPECT_EQ(DetectInBlocks(two, block, false), 15) << block;

    // A sync byte waits for the packets after it: four packets are not
    // enough while more may come, and judged at the end of the stream the
    // run counter has counted 3 + 2 + 1 sync bytes.
    CParserCreator four;
    CLogicData w4;
    w4.Init(0);
    EXPECT_EQ(Detect(four, w4, TsPackets(4)), 0);
    EXPECT_EQ(four.TsRunCounter(), 0);
    static const unsigned char nothing = 0;
    w4.JoinData(&nothing, 0);
    EXPECT_EQ(four.GetAnalyType(&w4, true), 0);
    EXPECT_EQ(four.TsRunCounter(), 6);
    EXPECT_EQ(DetectOnce(TsPackets(5)), 12);
    for (size_t block : {1, 100, 188, 1000})
        EXPECT_EQ(DetectInBlocks(TsPackets(11), block, false), 12) << block;
}

TEST(Detection, RawH264NeedsAFullWindowOrTheEnd)
{
    Bytes codes = Concat({{0, 0, 1, 0x67}, Filler(8), {0, 0, 1, 0x68}, Filler(8)});
    for (int i = 0; i < 5; ++i)
        codes = Concat({codes, {0, 0, 1, static_cast<uint8_t>(i == 0 ? 0x65 : 0x41)}, Filler(8)});
    Bytes first = Concat({codes, Filler(4000 - codes.size())});
    CParserCreator creator;
    CLogicData window;
    window.Init(0);
    EXPECT_EQ(Detect(creator, window, first), 0);
    // Judged bytes are not kept: only the last three, which may begin a marker.
    unsigned char* remain = nullptr;
    int length = 0;
    window.GetRemainData(&remain, &length);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(Detect(creator, window, Filler(200)), 22);
    for (size_t block : {1, 188, 4096})
        EXPECT_EQ(DetectInBlocks(Concat({first, Filler(200)}), block, false), 22) << block;
    // A stream that ends before the window is full is judged by the codes it
    // holds (a raw file of a few pictures).
    for (size_t block : {1, 188, 4096})
        EXPECT_EQ(DetectInBlocks(first, block, true), 22) << "at the end, in blocks of " << block;
}

TEST(Detection, ProgramStreamScanGivesOneAnswerForEveryCut)
{
    // The scan from a program-stream start code waits for the unit after
    // each one; however the bytes are cut, it must take the same way and
    // give the answer of the whole stream.
    const Bytes pack = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0, 0, 3, 0xF8};
    const Bytes mpeg1Pack = {0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0, 1};
    // A system header with three stream entries (each 3 bytes, top bit set).
    const Bytes system = {0, 0, 1, 0xBB, 0, 0x0F, 0x80, 0, 1, 0xE0, 0xE0, 0xE8, 0xC0, 0xC0, 0x20, 0xBD, 0xE0, 0x20};
    const Bytes pes = {0, 0, 1, 0xE0, 0, 6, 0x80, 0, 0, 0x11, 0x11, 0x11};
    const Bytes lone = {0, 0, 1, 0xBC, 0, 2, 0x11, 0x11};
    struct Case {
        const char* name;
        Bytes bytes;
        int type;
    };
    const Case cases[] = {
        {"packs", Concat({Filler(5), pack, pack, pack, Filler(20)}), 7},
        {"MPEG-1 packs", Concat({mpeg1Pack, mpeg1Pack, mpeg1Pack, Filler(9)}), 7},
        {"pack, system header, PES", Concat({pack, system, pes, pack, system, pes, Filler(30)}), 7},
        {"PES chain far apart", Concat({pes, Filler(3000), pes, pes, Filler(3000), pes, pes}), 7},
        {"lone codes", Concat({Filler(7), lone, Filler(900), lone, Filler(2000), lone, Filler(9)}), 0},
        {"entries cut short", Concat({pack, Bytes(system.begin(), system.end() - 4)}), 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(DetectOnce(c.bytes), c.type) << c.name;
        for (size_t block : {1, 2, 3, 5, 7, 13, 64, 1000})
            EXPECT_EQ(DetectInBlocks(c.bytes, block, true), c.type) << c.name << ", pieces of " << block;
    }
}

TEST(Detection, RepeatedStrayCodeGivesOneAnswerForEveryCut)
{
    // One stray code over and over, beyond the look-ahead: each unit's
    // length ends inside the next one, so the scan of every code steps over
    // every other code, and the scans of the codes meet and go the same
    // way. A unit followed by another program-stream code counts for each
    // scan that comes to it: once found again by a later scan, the type is
    // taken; so must it be found when the scans share their way.
    const Bytes stray = {0, 0, 1, 0xBC, 0, 2, 0x11};
    const Bytes chained = {0, 0, 1, 0xE0, 0, 2, 0x11, 0x11};
    auto repeated = [&](size_t length, std::vector<size_t> chainsAt) {
        Bytes out;
        while (out.size() < length) {
            if (!chainsAt.empty() && out.size() >= chainsAt.front()) {
                out.insert(out.end(), chained.begin(), chained.end());
                chainsAt.erase(chainsAt.begin());
            }
            out.insert(out.end(), stray.begin(), stray.end());
        }
        return out;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        int type;
    };
    const Case cases[] = {
        {"stray codes only", repeated(300 * 1024, {}), 0},
        {"one unit that chains", repeated(300 * 1024, {100 * 1024}), 7},
        {"one unit that chains, past the look-ahead", repeated(300 * 1024, {280 * 1024}), 7},
        {"one unit that chains, in the other phase", repeated(300 * 1024, {100 * 1024 + 7}), 7},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(DetectOnce(c.bytes), c.type) << c.name;
        for (size_t block : {1, 7, 13, 4096, 65536})
            EXPECT_EQ(DetectInBlocks(c.bytes, block, true), c.type) << c.name << ", pieces of " << block;
    }
}

TEST(Detection, AnalyzerWithoutParserOrType)
{
    // A file-only type: pushes and the flush are refused, and yield nothing.
    CStreamAnalyzer mp4(0);
    ASSERT_EQ(mp4.Init(), SP_OK);
    Bytes box = Concat({Text("ftyp"), Filler(8), Text("moov"), Filler(8)});
    EXPECT_EQ(mp4.ParseData(box.data(), static_cast<int>(box.size())), SP_ERR_STREAM_TYPE);
    EXPECT_EQ(mp4.GetStreamType(), 15);
    SP_FRAME_INFO frame;
    EXPECT_EQ(mp4.GetOneFrame(&frame, nullptr), SP_ERR_LIST_EMPTY);
    EXPECT_EQ(mp4.FlushBuffer(), SP_ERR_STREAM_TYPE);

    CStreamAnalyzer unknown(0);
    ASSERT_EQ(unknown.Init(), SP_OK);
    long long value = 0;
    // A setting before the type is known is kept for the parser to come.
    EXPECT_TRUE(unknown.SetParam("rtp_payload_type", 96));
    EXPECT_EQ(unknown.GetLastError(), SP_OK);
    EXPECT_TRUE(unknown.GetParam("rtp_payload_type", value));
    EXPECT_EQ(value, 96);
    // Unrecognisable bytes pile up to 4 MiB; beyond that only 4 bytes stay.
    Bytes junk = Filler(1 << 20);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(unknown.ParseData(junk.data(), static_cast<int>(junk.size())), SP_ERR_IVS_VERSION);
    unsigned char* remain = nullptr;
    int length = 0;
    unknown.GetRemainData(&remain, &length);
    EXPECT_EQ(length, 4 << 20);
    EXPECT_EQ(unknown.ParseData(junk.data(), 1), SP_ERR_IVS_VERSION);
    unknown.GetRemainData(&remain, &length);
    EXPECT_EQ(length, 4);

    CStreamAnalyzer fixed(0);
    ASSERT_EQ(fixed.InitEx(8), SP_OK);
    Bytes three = {'Q', 'X', 'A'};
    EXPECT_EQ(fixed.ParseData(three.data(), 3), SP_ERR_NULL_PARAM);
}
