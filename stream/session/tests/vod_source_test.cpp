// The on-demand data source over a scripted playback source: PLAY ranges by
// time and by byte clamped to the file and turned into limit, speed and seek
// calls; the play states; key frames only.

#include "SessionMedia.h"
#include "StreamRuv/DataSource.h"

#include <gtest/gtest.h>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using Velkor::Infra::CTime;

namespace {

const CTime kFileBegin(2026, 1, 1, 10, 0, 0), kFileEnd(2026, 1, 1, 10, 10, 0);

struct FakeVod : IVodStreamSource {
    StreamEventProc events;
    StreamDataProc data;
    std::vector<std::string> calls;
    CTime now = kFileBegin + 120;
    long long pos = 5000;
    bool* destroyed;
    explicit FakeVod(bool* flag) : destroyed(flag) {}
    int init(StreamEventProc proc) override { return events = proc, 0; }
    int start(StreamDataProc proc) override { return data = proc, calls.push_back("start"), 0; }
    int stop() override { return calls.push_back("stop"), 0; }
    void destroy() override
    {
        *destroyed = true;
        delete this;
    }
    int pause() override { return calls.push_back("pause"), 0; }
    int resume() override { return calls.push_back("resume"), 0; }
    int setSpeed(float s) override { return calls.push_back("speed " + std::to_string(int(s))), 0; }
    int seekByTime(const CTime& t) override { return calls.push_back("seek " + std::to_string(t - kFileBegin)), 0; }
    int getTime(CTime& t) override { return t = now, 0; }
    int getFileRange(CTime& b, CTime& e) override { return b = kFileBegin, e = kFileEnd, 0; }
    int getFileRange(long long& b, long long& e) override { return b = 100, e = 90000, 0; }
    int limit(const CTime& b, const CTime& e) override
    {
        return calls.push_back("limit " + std::to_string(b - kFileBegin) + "-" + std::to_string(e - kFileBegin)), 0;
    }
    int limit(const long long& b, const long long& e) override
    {
        return calls.push_back("limit bytes " + std::to_string(b) + "-" + std::to_string(e)), 0;
    }
    int getCurPos(long long& p) override { return p = pos, 0; }
    int seekByByte(long long p) override { return calls.push_back("seek byte " + std::to_string(p)), 0; }
    int getPacketType() override { return PacketType_QX; }
    bool newPlay() override { return calls.push_back("new play"), true; }
    int setOption(opiontype, void* value) override
    {
        return calls.push_back(std::string("key frames ") + (*static_cast<unsigned char*>(value) ? "on" : "off")), 0;
    }
};

bool g_vodDestroyed = false;
FakeVod* g_vod = nullptr;
IVodStreamSource* MakeVod(const char*)
{
    g_vod = new FakeVod(&g_vodDestroyed);
    return g_vod;
}

UtcTime Utc(const CTime& t) { return UtcTime{t.year, t.month, t.day, t.hour, t.minute, t.second, 0}; }

struct Sink {
    std::vector<int> types;
    void onPacket(int, CMediaFrame& f) { types.push_back(f.getType()); }
};

TEST(VodDataSource, RangesAreClampedToTheFileAndBecomeLimitSpeedAndSeek)
{
    CDataSource* source = CDataSourceManager::instance()->createDataSource(1, "rtsp://rec/1");
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->init(VodSourceCreateProc(&MakeVod)), 0);
    TransformatParameter description;
    g_vod->events(0, description);
    // Before the file and after it: the whole file, from its start.
    ASSERT_EQ(source->setPlayRange(Utc(kFileBegin - 60), Utc(kFileEnd + 60), 1.0f, false), 0);
    EXPECT_EQ(g_vod->calls, (std::vector<std::string>{"key frames off", "speed 1", "limit 0-600", "seek 0"}));
    g_vod->calls.clear();
    EXPECT_EQ(source->setPlayRange(Utc(kFileBegin + 300), Utc(kFileBegin + 200), 1.0f, false), -1);
    g_vod->calls.clear();
    // Speed 0 applies the range but does not seek.
    ASSERT_EQ(source->setPlayRange(Utc(kFileBegin + 30), Utc(kFileBegin + 90), 0.0f, true), 0);
    EXPECT_EQ(g_vod->calls, (std::vector<std::string>{"key frames on", "speed 0", "limit 30-90"}));
    uint64_t beginUs = 0, endUs = 0;
    ASSERT_EQ(source->getPlayRange(beginUs, endUs, true), 0);
    EXPECT_EQ(beginUs, 30000000u);
    EXPECT_EQ(endUs, 90000000u);

    Sink sink;
    const CDataSource::SendProc proc(&Sink::onPacket, &sink);
    ASSERT_EQ(source->setPacketAttr(PacketType_QX, 0, 0, TransformatCreateProc(), 1460), 0);
    ASSERT_EQ(source->start(PacketType_QX, proc, nullptr), 0);
    EXPECT_EQ(source->start(PacketType_QX, proc, nullptr), -1);
    // Key frames only: the P frame stays behind.
    for (int type : {int('I'), int('P'), int('J'), 1}) {
        CMediaFrame f = FrameOf(Bytes(40, 1), type);
        g_vod->data(0, f);
    }
    EXPECT_EQ(sink.types, (std::vector<int>{'I', 'J', 1}));

    // A forward request without a begin while playing goes on from now.
    g_vod->calls.clear();
    ASSERT_EQ(source->setPlayRange(~uint64_t(0), ~uint64_t(0), 1.0f, false), 0);
    EXPECT_EQ(g_vod->calls, (std::vector<std::string>{"pause", "key frames off", "speed 1", "limit 120-600"}));
    ASSERT_EQ(source->start(PacketType_QX, proc, nullptr), 0);  // resumes
    EXPECT_EQ(g_vod->calls.back(), "resume");
    // Backward by bytes with an end beyond the file plays to the file's end
    // (the byte range is read when the stream is described after the first
    // byte request).
    source->setPlayRange(int64_t(0), int64_t(0), 0.0f, false);
    g_vod->events(0, description);
    g_vod->calls.clear();
    ASSERT_EQ(source->setPlayRange(int64_t(0), int64_t(999999), -1.0f, false), 0);
    int64_t b = 0, e = 0;
    source->getPlayRange(b, e);
    EXPECT_EQ(e, 90000);
    EXPECT_EQ(g_vod->calls.back(), "seek byte 90000");
    // The end of the file, then a new play; after stop nothing starts.
    g_vod->events(3, description);
    ASSERT_EQ(source->start(PacketType_QX, proc, nullptr), 0);
    EXPECT_EQ(g_vod->calls.back(), "new play");
    ASSERT_EQ(source->stop(PacketType_QX, proc, nullptr), 0);
    EXPECT_EQ(source->start(PacketType_QX, proc, nullptr), -1);
    EXPECT_EQ(CDataSourceManager::instance()->destroyDataSource(1, source, 7), 0);
    EXPECT_TRUE(g_vodDestroyed);
}

} // namespace
