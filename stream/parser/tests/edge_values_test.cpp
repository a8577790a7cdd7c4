// A caller's value at its type's edge, and a file's rate, scale or size
// field at its edge, through the public calls: nothing traps (the sanitizer
// build runs these), and no rate, size or time stamp wraps into a wrong
// value (a negative rate, a time running backwards).

#include "MediaFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>
#include <thread>

using namespace ParserTest;

namespace {

const uint32_t kEdges[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};

// What the 32-bit signed fields hold of a 64-bit count.
int32_t Held(uint64_t v)
{
    return v > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32_t>(v);
}

void PutLE32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

void PutBE32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

size_t Find(const Bytes& b, const Bytes& pattern, size_t from = 0)
{
    if (from > b.size())
        return std::string::npos;
    const auto at = std::search(b.begin() + static_cast<long>(from), b.end(), pattern.begin(), pattern.end());
    return at == b.end() ? std::string::npos : static_cast<size_t>(at - b.begin());
}

size_t Find(const Bytes& b, const char* tag, size_t from = 0)
{
    return Find(b, Bytes(tag, tag + std::strlen(tag)), from);
}

std::string WriteBytes(const std::string& name, const Bytes& bytes)
{
    const std::string path = FixtureDir() + "/" + name + "." + std::to_string(::getpid());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return std::string();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// A file scanned through a file handle: the frames the index callback
// hands over (pointers cleared), in order.
struct Scan {
    std::mutex lock;
    std::vector<SP_FRAME_INFO> frames;
    std::atomic<bool> ended{false};
};

int CollectFrame(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int, void* user)
{
    Scan* scan = static_cast<Scan*>(user);
    if (!frame || !index) {
        scan->ended = true;
        return 0;
    }
    SP_FRAME_INFO copy = *frame;
    copy.frameData = copy.frameBody = copy.signData = copy.b0Data = copy.b1Data = nullptr;
    std::lock_guard<std::mutex> guard(scan->lock);
    scan->frames.push_back(copy);
    return 0;
}

bool WaitForEnd(const Scan& scan)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!scan.ended && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return scan.ended;
}

std::vector<SP_FRAME_INFO> ScanThroughHandle(const std::string& path)
{
    Scan scan;
    const intptr_t h = SP_CreateFileParser(path.c_str(), CollectFrame, &scan);
    EXPECT_NE(h, 0) << path;
    if (!h)
        return {};
    EXPECT_TRUE(WaitForEnd(scan)) << path;
    SP_Destroy(h);
    return scan.frames;
}

// The frames of the bytes written as a file of that name, scanned through a
// handle; the file goes again after.
std::vector<SP_FRAME_INFO> ScanBytesThroughHandle(const std::string& name, const Bytes& bytes)
{
    const std::string path = WriteBytes(name, bytes);
    std::vector<SP_FRAME_INFO> frames = ScanThroughHandle(path);
    std::remove(path.c_str());
    return frames;
}

// Per kind of frame: no rate, sample rate or time stamp below 0, and time
// stamps that never run backwards.
void ExpectSaneClock(const std::vector<SP_FRAME_INFO>& frames, const std::string& what)
{
    for (int type : {SP_FRAME_TYPE_VIDEO, SP_FRAME_TYPE_AUDIO}) {
        int32_t last = 0;
        for (const SP_FRAME_INFO& f : frames) {
            if (f.frameType != type)
                continue;
            EXPECT_GE(f.frameRate, 0) << what;
            EXPECT_GE(f.samplesPerSec, 0) << what;
            EXPECT_GE(f.bitsPerSample, 0) << what;
            EXPECT_GE(f.timeStamp, last) << what << " frame " << f.frameSeq;
            last = std::max(last, f.timeStamp);
        }
    }
}

std::vector<PulledFrame> PushWhole(int streamType, Bytes bytes)
{
    const intptr_t h = SP_CreateStreamParserEx(streamType, 0);
    std::vector<PulledFrame> frames = PushInChunks(h, bytes, {4096});
    SP_FlushBuffer(h);
    PullAll(h, frames);
    SP_Destroy(h);
    return frames;
}

Bytes SmallTransportStream()
{
    const std::string path = MakeMedia("edge_values.ts", "-f lavfi -i testsrc=size=64x48:rate=25 -t 1 "
                                                         "-c:v mpeg2video -f mpegts");
    return path.empty() ? Bytes() : ReadAll(path);
}

} // namespace

// Every call that takes a number, given each edge value: a clear answer,
// no trap, and a handle that still works after it.
TEST(EdgeValues, StreamCallsTakeEveryEdgeValue)
{
    const Bytes ts = SmallTransportStream();
    ASSERT_FALSE(ts.empty());
    unsigned char key[64] = {};
    for (uint32_t v : kEdges) {
        const int value = static_cast<int>(v);
        SCOPED_TRACE(v);
        // The buffer size is a hint: any value makes a working handle.
        intptr_t h = SP_CreateStreamParser(value);
        ASSERT_NE(h, 0);
        std::vector<PulledFrame> frames = PushInChunks(h, ts, {1000});
        SP_FlushBuffer(h);
        PullAll(h, frames);
        EXPECT_GT(frames.size(), 10u);

        // A length is taken only as far as the caller's bytes go: 0 and 1
        // are pushes, negative lengths are refused.
        if (value >= 0 && value <= 1) {
            EXPECT_EQ(SP_ParseData(h, const_cast<unsigned char*>(ts.data()), value), 0);
        } else if (value < 0) {
            EXPECT_EQ(SP_ParseData(h, const_cast<unsigned char*>(ts.data()), value), SP_ERR_NULL_PARAM);
        }

        // A key longer than any key is refused before it is read.
        const int keyRc = SP_StreamEncryptKey(h, v, key, v);
        if (v > 32) {
            EXPECT_EQ(keyRc, SP_ERR_NULL_PARAM);
        }
        EXPECT_EQ(SP_StreamEncryptKey(h, v, key, 0), 0);

        SP_RTP_PARAM param{};
        unsigned int size = v;
        const int getRc = SP_GetParam(h, value, &param, &size);
        EXPECT_TRUE(getRc == SP_OK || getRc == SP_ERR_NULL_PARAM) << getRc;
        const int setRc = SP_SetParam(h, value, &param, v);
        EXPECT_EQ(setRc, value != 0 || v >= sizeof(SP_RTP_PARAM) ? SP_OK : SP_ERR_NULL_PARAM);
        SP_Destroy(h);

        // Every RTP parameter at the edge, then packets of the usual
        // payload types: taken or refused, never a trap.
        h = SP_CreateStreamParserEx(20, value);
        ASSERT_NE(h, 0);
        SP_RTP_PARAM all;
        for (int32_t* field = &all.unused; field <= &all.frameRate; ++field)
            *field = value;
        EXPECT_EQ(SP_SetParam(h, 0, &all, sizeof(all)), 0);
        for (int i = 0; i < 8; ++i) {
            Bytes packet(12 + 160, 0xD5);
            packet[0] = 0x80;
            packet[1] = static_cast<unsigned char>((i % 2 ? 0x80 : 0) | (i < 4 ? 8 : 96));
            packet[3] = static_cast<unsigned char>(i);
            PutBE32(packet, 4, 160u * static_cast<uint32_t>(i));
            SP_ParseData(h, packet.data(), static_cast<int>(packet.size()));
            std::vector<PulledFrame> taken;
            PullAll(h, taken);
        }
        SP_Destroy(h);

        // A stream type no parser knows makes a handle that says so.
        h = SP_CreateStreamParserEx(value, value);
        if (h) {
            const int rc = SP_ParseData(h, const_cast<unsigned char*>(ts.data()), 188 * 8);
            EXPECT_TRUE(rc == SP_OK || rc == SP_ERR_STREAM_TYPE || rc == SP_ERR_IVS_VERSION) << rc;
            SP_Destroy(h);
        }
        int parseType = -1;
        EXPECT_EQ(SP_GetParseType(value, &parseType), 0);
        char* text = nullptr;
        EXPECT_EQ(SP_ErrorToString(value, &text), 0);
        EXPECT_NE(text, nullptr);
        if (v > 4095) {
            EXPECT_EQ(SP_GetLastError(static_cast<intptr_t>(v)), SP_ERR_INVALID_HANDLE);
            EXPECT_EQ(SP_GetLastError(static_cast<intptr_t>(value)), SP_ERR_INVALID_HANDLE);
            EXPECT_EQ(SP_Destroy(static_cast<intptr_t>(value)), SP_ERR_INVALID_HANDLE);
        }
    }
}

TEST(EdgeValues, FileCallsTakeEveryEdgeValue)
{
    const std::string path = MakeMedia("edge_values.avi", "-f lavfi -i testsrc=size=64x48:rate=25 -t 1 "
                                                          "-c:v mpeg4 -f avi");
    ASSERT_FALSE(path.empty());
    const long long wide[] = {0, 1, 0x7FFFFFFFLL, 0x80000000LL, 0xFFFFFFFFLL, LLONG_MAX, -1, LLONG_MIN};
    // A slice from anywhere, of any length, scans what the file holds there.
    for (long long start : wide) {
        for (long long length : wide) {
            Scan scan;
            const intptr_t h = SP_CreateSliceParser(path.c_str(), CollectFrame, &scan, start, length);
            if (!h)
                continue;
            EXPECT_TRUE(WaitForEnd(scan)) << start << " " << length;
            for (const SP_FRAME_INFO& f : scan.frames)
                EXPECT_GE(f.frameRate, 0);
            SP_Destroy(h);
        }
    }

    // Any stream type number: a reader of that type, or a refusal.
    for (uint32_t v : kEdges) {
        Scan typed;
        const intptr_t h = SP_CreateFileParserEx(static_cast<int>(v), path.c_str(), CollectFrame, &typed);
        if (h) {
            EXPECT_TRUE(WaitForEnd(typed)) << v;
            SP_Destroy(h);
        }
    }

    Scan scan;
    const intptr_t h = SP_CreateFileParser(path.c_str(), CollectFrame, &scan);
    ASSERT_NE(h, 0);
    ASSERT_TRUE(WaitForEnd(scan));
    int count = 0;
    ASSERT_EQ(SP_GetIndexCount(h, SP_INDEX_ALL, &count), 0);
    ASSERT_GT(count, 0);
    std::vector<SP_INDEX_INFO> indexes(static_cast<size_t>(count));
    std::vector<SP_FRAME_INFO> frames(static_cast<size_t>(count));
    unsigned char key[64] = {};
    for (uint32_t v : kEdges) {
        const int value = static_cast<int>(v);
        SCOPED_TRACE(v);
        SP_INDEX_INFO index{};
        SP_FRAME_INFO frame{};
        const int oneRc = SP_GetOneIndex(h, value, &index, &frame);
        EXPECT_EQ(oneRc, value >= 0 && value < count ? SP_OK : SP_ERR_INDEX_RANGE);
        index.index = v;
        EXPECT_EQ(SP_GetFrameByIndex(h, &index, &frame), v < static_cast<uint32_t>(count) ? SP_OK : SP_ERR_INDEX_RANGE);
        int n = -1;
        EXPECT_EQ(SP_GetIndexCount(h, value, &n), 0);
        EXPECT_GE(n, 0);
        int flagged = -1;
        EXPECT_EQ(SP_GetAllIndex(h, value, indexes.data(), nullptr, count, &flagged), 0);
        EXPECT_EQ(flagged, n);
        // The arrays hold every entry: any capacity is the caller's truth.
        int copied = -1;
        EXPECT_EQ(SP_GetAllIndex(h, SP_INDEX_ALL, indexes.data(), frames.data(), value, &copied), 0);
        EXPECT_EQ(copied, value <= 0 ? 0 : std::min(value, count));
        if (v > 32) {
            EXPECT_EQ(SP_FileEncryptKey(h, v, key, v), SP_ERR_NULL_PARAM);
        }
    }
    SP_Destroy(h);
}

// The RTP audio clock runs at the caller's sample rate: at any rate the
// time stamps stay at or above 0 and never run backwards.
TEST(EdgeValues, RtpAudioClockAtEveryCallerRate)
{
    for (uint32_t v : kEdges) {
        SCOPED_TRACE(v);
        const intptr_t h = SP_CreateStreamParserEx(20, 0);
        ASSERT_NE(h, 0);
        SP_RTP_PARAM p{};
        p.payloadType = 96;
        p.encodeType = 2;
        p.audioPayloadType = 8;
        p.audioEncodeType = 14; // G.711 A-law
        p.audioSample = static_cast<int32_t>(v);
        p.audioChannels = 1;
        p.frameRate = static_cast<int32_t>(v);
        ASSERT_EQ(SP_SetParam(h, 0, &p, sizeof(p)), 0);
        std::vector<PulledFrame> frames;
        // A packet of 160 samples every 20 ms, the clock stepping 160 ticks,
        // and one step of nearly the whole 32-bit clock.
        uint32_t stamp = 1000;
        for (int i = 0; i < 40; ++i) {
            Bytes packet(12 + 160, 0xD5);
            packet[0] = 0x80;
            packet[1] = 0x80 | 8;
            packet[2] = static_cast<unsigned char>(i >> 8);
            packet[3] = static_cast<unsigned char>(i);
            PutBE32(packet, 4, stamp);
            PutBE32(packet, 8, 0x1234);
            SP_ParseData(h, packet.data(), static_cast<int>(packet.size()));
            PullAll(h, frames);
            stamp += i == 20 ? 0x7FFFFFFFu : 160u;
        }
        SP_Destroy(h);
        ASSERT_GT(frames.size(), 30u);
        int32_t last = 0;
        for (const PulledFrame& f : frames) {
            EXPECT_GE(f.info.timeStamp, last);
            last = f.info.timeStamp;
        }
    }
}

// The rate of an H.264 stream is time_scale / (2 num_units_in_tick): the
// product in 32 bits wrapped (units of 2^31 to 0, 2^31 - 1 to -2) into a
// negative rate.
TEST(EdgeValues, H264TimingFieldsAtTheirEdges)
{
    const std::string path = MakeMedia("edge_values.h264", "-f lavfi -i testsrc=size=64x48:rate=25 -t 1 "
                                                           "-c:v libx264 -pix_fmt yuv420p -bsf:v h264_mp4toannexb -f h264");
    if (path.empty())
        GTEST_SKIP() << "no libx264";
    const Bytes original = ReadAll(path);
    // The sequence parameter set, without its emulation bytes, as bits.
    const size_t sps = Find(original, Bytes{0, 0, 1, 0x67});
    ASSERT_NE(sps, std::string::npos);
    size_t end = Find(original, Bytes{0, 0, 1}, sps + 4);
    ASSERT_NE(end, std::string::npos);
    while (end > sps && original[end - 1] == 0)
        --end;
    Bytes rbsp;
    for (size_t i = sps + 4, zeros = 0; i < end; ++i) {
        if (zeros >= 2 && original[i] == 3) {
            zeros = 0;
            continue;
        }
        zeros = original[i] == 0 ? zeros + 1 : 0;
        rbsp.push_back(original[i]);
    }
    std::vector<int> bits;
    for (unsigned char c : rbsp)
        for (int k = 7; k >= 0; --k)
            bits.push_back((c >> k) & 1);
    auto fieldAt = [&bits](size_t at) {
        uint32_t v = 0;
        for (size_t k = 0; k < 32; ++k)
            v = (v << 1) | static_cast<uint32_t>(bits[at + k]);
        return v;
    };
    size_t timing = std::string::npos;
    for (size_t at = 0; at + 64 <= bits.size(); ++at)
        if (fieldAt(at) == 1 && fieldAt(at + 32) == 50) {
            timing = at;
            break;
        }
    ASSERT_NE(timing, std::string::npos) << "no timing of 1 / 50 in the SPS";

    struct Row {
        uint32_t units, scale;
        int32_t rate;
    } rows[] = {
        {0, 50, 25},           {1, 50, 25},           {0x7FFFFFFF, 50, 25}, {0x80000000, 50, 25},
        {0xFFFFFFFF, 50, 25},  {1, 0xFFFFFFFF, 0x7FFFFFFF}, {1, 0x80000000, 0x40000000},
        {0x40000000, 0x80000000, 1}, {1, 0, 25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.units << " / " << row.scale);
        std::vector<int> patched = bits;
        for (size_t k = 0; k < 32; ++k) {
            patched[timing + k] = (row.units >> (31 - k)) & 1;
            patched[timing + 32 + k] = (row.scale >> (31 - k)) & 1;
        }
        Bytes unit;
        for (size_t i = 0; i + 8 <= patched.size(); i += 8) {
            unsigned char c = 0;
            for (size_t k = 0; k < 8; ++k)
                c = static_cast<unsigned char>((c << 1) | patched[i + k]);
            unit.push_back(c);
        }
        // Emulation bytes back in, where the new fields need them.
        Bytes escaped = {0, 0, 1, 0x67};
        size_t zeros = 0;
        for (unsigned char c : unit) {
            if (zeros >= 2 && c <= 3) {
                escaped.push_back(3);
                zeros = 0;
            }
            escaped.push_back(c);
            zeros = c == 0 ? zeros + 1 : 0;
        }
        Bytes stream(original.begin(), original.begin() + static_cast<long>(sps));
        stream.insert(stream.end(), escaped.begin(), escaped.end());
        stream.insert(stream.end(), original.begin() + static_cast<long>(end), original.end());
        const std::vector<PulledFrame> frames = PushWhole(22, stream);
        ASSERT_GT(frames.size(), 10u);
        for (const PulledFrame& f : frames)
            EXPECT_EQ(f.info.frameRate, row.rate) << "frame " << f.info.frameSeq;
    }
}

// AVI stream headers: the rate is dwRate / dwScale, the clock steps by the
// main header's frame period when that is 0, and the audio format's sample
// and byte rates are what the file says, at each field's edges.
TEST(EdgeValues, AviHeaderFieldsAtTheirEdges)
{
    const std::string path = MakeMedia("edge_values_long.avi", "-f lavfi -i testsrc=size=32x32:rate=25 -f lavfi "
                                                               "-i sine=frequency=440:sample_rate=8000 -t 24 "
                                                               "-c:v mpeg4 -g 250 -c:a pcm_s16le -f avi");
    ASSERT_FALSE(path.empty());
    const Bytes original = ReadAll(path);
    const size_t avih = Find(original, "avih");
    size_t vids = Find(original, "strh");
    while (vids != std::string::npos && std::memcmp(original.data() + vids + 8, "vids", 4) != 0)
        vids = Find(original, "strh", vids + 4);
    size_t auds = Find(original, "strh");
    while (auds != std::string::npos && std::memcmp(original.data() + auds + 8, "auds", 4) != 0)
        auds = Find(original, "strh", auds + 4);
    ASSERT_NE(avih, std::string::npos);
    ASSERT_NE(vids, std::string::npos);
    ASSERT_NE(auds, std::string::npos);
    const size_t strf = Find(original, "strf", auds);
    ASSERT_NE(strf, std::string::npos);
    const size_t scaleAt = vids + 8 + 20, rateAt = vids + 8 + 24;
    const size_t samplesAt = strf + 8 + 4, bytesAt = strf + 8 + 8;

    const size_t frameCount = ScanThroughHandle(path).size();
    ASSERT_GT(frameCount, 600u);
    int row = 0;
    for (uint32_t scale : kEdges) {
        for (uint32_t rate : kEdges) {
            Bytes bytes = original;
            PutLE32(bytes, scaleAt, scale);
            PutLE32(bytes, rateAt, rate);
            // The longest frame period: without a stream rate, 600 steps of
            // it pass what a time stamp holds.
            PutLE32(bytes, avih + 8, 0xFFFFFFFFu);
            // Sample and byte rates at their edges, one pair a row.
            const uint32_t samples = kEdges[row % 5];
            PutLE32(bytes, samplesAt, samples);
            PutLE32(bytes, bytesAt, kEdges[(row / 5) % 5]);
            ++row;
            const std::vector<SP_FRAME_INFO> frames = ScanBytesThroughHandle("edge_values_patched.avi", bytes);
            const std::string what = std::to_string(rate) + " / " + std::to_string(scale);
            EXPECT_EQ(frames.size(), frameCount) << what;
            ExpectSaneClock(frames, what);
            const int32_t want = scale ? Held(rate / scale) : 0;
            for (const SP_FRAME_INFO& f : frames) {
                if (f.frameType == SP_FRAME_TYPE_VIDEO) {
                    EXPECT_EQ(f.frameRate, want) << what;
                } else if (f.frameType == SP_FRAME_TYPE_AUDIO) {
                    EXPECT_EQ(f.samplesPerSec, Held(samples)) << what;
                }
            }
        }
    }
}

// MP4 track time scales and sample durations at their edges: rates are
// n x time scale / duration and time stamps duration x 1000 / time scale,
// worked out without a wrapping product.
TEST(EdgeValues, Mp4TimeScaleAndDurationsAtTheirEdges)
{
    const std::string path = MakeMedia("edge_values.mp4", "-f lavfi -i testsrc=size=64x48:rate=25 -t 2 "
                                                          "-c:v mpeg4 -g 10 -f mp4");
    ASSERT_FALSE(path.empty());
    const Bytes original = ReadAll(path);
    const size_t mdhd = Find(original, "mdhd");
    const size_t stts = Find(original, "stts");
    ASSERT_NE(mdhd, std::string::npos);
    ASSERT_NE(stts, std::string::npos);
    // Version 0: time scale after version, flags and two times; one stts
    // entry (count, delta) for a constant rate.
    const size_t scaleAt = mdhd + 4 + 4 + 8;
    ASSERT_EQ(original[stts + 4 + 7], 1) << "one stts entry";
    const size_t deltaAt = stts + 4 + 4 + 4 + 4;
    const size_t frameCount = ScanThroughHandle(path).size();
    ASSERT_EQ(frameCount, 50u);
    for (uint32_t scale : kEdges) {
        for (uint32_t delta : kEdges) {
            Bytes bytes = original;
            PutBE32(bytes, scaleAt, scale);
            PutBE32(bytes, deltaAt, delta);
            const std::vector<SP_FRAME_INFO> frames = ScanBytesThroughHandle("edge_values_patched.mp4", bytes);
            const std::string what = std::to_string(delta) + " / " + std::to_string(scale);
            EXPECT_EQ(frames.size(), frameCount) << what;
            ExpectSaneClock(frames, what);
            // A group of 10 lasts 10 deltas: the rate is scale / delta.
            const int32_t rate = delta && scale ? Held(scale / delta) : 25;
            for (const SP_FRAME_INFO& f : frames)
                EXPECT_EQ(f.frameRate, rate == 0 ? 25 : rate) << what;
        }
    }
}

// A WAV header's sample rate at its edges is what the frames say, never a
// negative rate.
TEST(EdgeValues, WavSampleRateAtItsEdges)
{
    const std::string path = MakeMedia("edge_values.wav", "-f lavfi -i sine=frequency=440:sample_rate=8000 -t 1 "
                                                          "-c:a pcm_s16le -fflags +bitexact -f wav");
    ASSERT_FALSE(path.empty());
    const Bytes original = ReadAll(path);
    const size_t fmt = Find(original, "fmt ");
    ASSERT_NE(fmt, std::string::npos);
    for (uint32_t v : kEdges) {
        SCOPED_TRACE(v);
        Bytes bytes = original;
        PutLE32(bytes, fmt + 8 + 4, v);
        PutLE32(bytes, fmt + 8 + 8, v);
        const std::vector<PulledFrame> frames = PushWhole(17, bytes);
        ASSERT_FALSE(frames.empty());
        for (const PulledFrame& f : frames)
            EXPECT_EQ(f.info.samplesPerSec, Held(v));
    }
}

// A RealVideo header's frame rate is a 16-bit count: 0x8000 and more are
// rates, not negative numbers.
TEST(EdgeValues, RealVideoRateAtItsEdges)
{
    const std::string path = MakeMedia("edge_values.rm", "-f lavfi -i testsrc=size=64x48:rate=25 -t 1 "
                                                         "-c:v rv10 -f rm");
    ASSERT_FALSE(path.empty());
    const Bytes original = ReadAll(path);
    const size_t vido = Find(original, "VIDO");
    ASSERT_NE(vido, std::string::npos);
    const size_t rateAt = vido - 4 + 22;
    ASSERT_EQ(original[rateAt + 1], 25);
    for (uint32_t v : {0u, 1u, 0x7FFFu, 0x8000u, 0xFFFFu}) {
        SCOPED_TRACE(v);
        Bytes bytes = original;
        bytes[rateAt] = static_cast<unsigned char>(v >> 8);
        bytes[rateAt + 1] = static_cast<unsigned char>(v);
        const std::vector<PulledFrame> frames = OfFrameType(PushWhole(30, bytes), SP_FRAME_TYPE_VIDEO);
        ASSERT_FALSE(frames.empty());
        for (const PulledFrame& f : frames) {
            if (v) {
                EXPECT_EQ(f.info.frameRate, static_cast<int32_t>(v));
            } else {
                EXPECT_GE(f.info.frameRate, 0);
            }
        }
    }
}

// An ASF audio stream's sample and byte rates at their edges: the sample
// rate is never negative and the bit rate (bytes x 8) does not wrap.
TEST(EdgeValues, AsfAudioRatesAtTheirEdges)
{
    const std::string path = MakeMedia("edge_values.asf", "-f lavfi -i testsrc=size=64x48:rate=25 -f lavfi "
                                                          "-i sine=sample_rate=8000 -t 1 -c:v wmv2 -c:a wmav2 -f asf");
    ASSERT_FALSE(path.empty());
    const Bytes original = ReadAll(path);
    // The audio media type of a stream properties object; its WAVEFORMATEX
    // follows 54 bytes on.
    const size_t audio = Find(original, Bytes{0x40, 0x9E, 0x69, 0xF8, 0x4D, 0x5B, 0xCF, 0x11, 0xA8, 0xFD, 0x00, 0x80,
                                              0x5F, 0x5C, 0x44, 0x2B});
    ASSERT_NE(audio, std::string::npos);
    const size_t format = audio + 54;
    ASSERT_EQ(original[format], 0x61);
    for (uint32_t v : kEdges) {
        SCOPED_TRACE(v);
        Bytes bytes = original;
        PutLE32(bytes, format + 4, v);
        PutLE32(bytes, format + 8, v);
        const std::vector<SP_FRAME_INFO> frames = ScanBytesThroughHandle("edge_values_patched.asf", bytes);
        size_t audioFrames = 0;
        for (const SP_FRAME_INFO& f : frames) {
            if (f.frameType != SP_FRAME_TYPE_AUDIO)
                continue;
            ++audioFrames;
            EXPECT_EQ(f.samplesPerSec, Held(v));
            EXPECT_EQ(f.bitsPerSec, static_cast<uint32_t>(std::min<uint64_t>(uint64_t{v} * 8, 0xFFFFFFFFu)));
            EXPECT_GE(f.bitsPerSample, 0);
        }
        EXPECT_GT(audioFrames, 0u);
    }
}
