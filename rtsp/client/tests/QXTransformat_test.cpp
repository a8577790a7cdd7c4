#include "StreamApp/TransformatFactory.h"

#include "QxavTestFrames.h"
#include "RtspClientTestSupport.h"

#include "Infra/Time.h"
#include "StreamRuv/MediaFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace Velkor;
using namespace Velkor::StreamApp;
using StreamRuv::CMediaFrame;
using rtsptest::Bytes;
using rtsptest::frameOf;
using rtsptest::qxav;

namespace {

uint32_t packedDate(int year, int month, int day, int hour, int minute, int second)
{
    return uint32_t(year - 2000) << 26 | uint32_t(month) << 22 | uint32_t(day) << 17 | uint32_t(hour) << 12 |
           uint32_t(minute) << 6 | uint32_t(second);
}

struct Destroy {
    void operator()(StreamRuv::ITransformat* t) const { t->destroy(); }
};
typedef std::unique_ptr<StreamRuv::ITransformat, Destroy> TransformatPtr;

} // namespace

TEST(QXTransformat, FactoryMakesOnlyTheMakersPairs)
{
    rtsptest::LogCapture log;
    for (auto pair : {std::make_pair(0, 1), std::make_pair(1, 0), std::make_pair(0, 8)}) {
        TransformatPtr t(CTransformatFactory::createTransformat(pair.first, pair.second));
        EXPECT_NE(t, nullptr) << pair.first << "->" << pair.second;
    }
    EXPECT_EQ(CTransformatFactory::createTransformat(1, 8), nullptr);
    EXPECT_EQ(CTransformatFactory::createTransformat(2, 0), nullptr);
    EXPECT_NE(log.text().find("UNSUPPORTED!,src=1, dst=8"), std::string::npos);
}

TEST(QXTransformat, FramesToStreamPutTheInterleaveHeaderInFront)
{
    TransformatPtr t(CTransformatFactory::createTransformat(0, 1));
    CMediaFrame in = frameOf(Bytes(1000, 0x55));
    ASSERT_EQ(t->putPacket(3, in), 1);
    CMediaFrame out;
    EXPECT_EQ(t->getPacket(8, out), -1) << "track out of range even with output pending";
    ASSERT_EQ(t->getPacket(3, out), 0);
    EXPECT_EQ(out.size(), 1000u);
    const Stream::CMediaFrame head = out.getExtHead();
    ASSERT_TRUE(head.valid());
    EXPECT_EQ(Bytes(head.getBuffer(), head.getBuffer() + head.size()), (Bytes{0x24, 0x06, 0x00, 0x00, 0x03, 0xE8}));
    EXPECT_EQ(t->getPacket(3, out), -1) << "fetched once";
}

TEST(QXTransformat, StreamToFramesReadsTheHeaderFields)
{
    TransformatPtr t(CTransformatFactory::createTransformat(1, 0));
    CMediaFrame header = frameOf({'$', 0, 0, 0, 0, 40});
    EXPECT_EQ(t->putPacket(0, header), 0) << "an interleave header is consumed";
    CMediaFrame out;
    EXPECT_EQ(t->getPacket(0, out), -1);

    const uint32_t date = packedDate(2017, 3, 9, 14, 30, 5);
    CMediaFrame first = frameOf(qxav(0xFD, 0, 77, date, 65500, {}, Bytes(8, 1)));
    ASSERT_EQ(t->putPacket(0, first), 1);
    ASSERT_EQ(t->getPacket(0, out), 0);
    EXPECT_EQ(out.getType(), 'I');
    EXPECT_EQ(out.getSequence(), 77);
    Infra::CTime when;
    when.breakTime(uint64_t(out.getUtc()));
    EXPECT_EQ(when, Infra::CTime(2017, 3, 9, 14, 30, 5));
    const unsigned long long firstPts = out.getPts();
    EXPECT_EQ(firstPts, uint64_t(out.getUtc()) * 1000 + 65500);

    CMediaFrame second = frameOf(qxav(0xFC, 0, 78, date, 20, {}, Bytes(8, 2)));
    ASSERT_EQ(t->putPacket(0, second), 1);
    ASSERT_EQ(t->getPacket(0, out), 0);
    EXPECT_EQ(out.getPts(), firstPts + 56) << "the millisecond clock wraps at 65536";
    EXPECT_EQ(out.getType(), 'P');

    struct Kind {
        unsigned kind, sub;
        int type;
    } kinds[] = {{0xF0, 0, 'A'}, {0xF1, 0, 'M'}, {0xF1, 5, 'X'}, {0xF1, 6, 'W'}, {0xFB, 0, 'J'},
                 {0xFC, 1, 2},   {0xFD, 1, 1}};
    for (const Kind& k : kinds) {
        CMediaFrame f = frameOf(qxav(k.kind, k.sub, 1, date, 0, {}, {}));
        ASSERT_EQ(t->putPacket(1, f), 1);
        ASSERT_EQ(t->getPacket(1, out), 0);
        EXPECT_EQ(out.getType(), k.type) << std::hex << k.kind << " " << k.sub;
    }
}

TEST(QXTransformat, RawPayloadDropsHeaderExtensionAndTail)
{
    TransformatPtr t(CTransformatFactory::createTransformat(0, 8));
    CMediaFrame in = frameOf(qxav(0xFD, 0, 1, 0, 0, Bytes(8, 0xEE), {1, 2, 3, 4, 5}));
    in.setLevel(3);
    in.setType('I');
    ASSERT_EQ(t->putPacket(0, in), 1);
    CMediaFrame out;
    ASSERT_EQ(t->getPacket(0, out), 0);
    EXPECT_EQ(Bytes(out.getBuffer(), out.getBuffer() + out.size()), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(out.getLevel(), 3);
    EXPECT_EQ(out.getType(), 'I');

    // Shorter than its header, extension and tail: refused, nothing read past it.
    Bytes cut = qxav(0xFD, 0, 1, 0, 0, Bytes(8, 0xEE), {});
    cut[22] = 200;
    CMediaFrame shortFrame = frameOf(cut);
    EXPECT_EQ(t->putPacket(0, shortFrame), -1);
    CMediaFrame tiny = frameOf(Bytes(10, 0));
    EXPECT_EQ(t->putPacket(0, tiny), -1);
}
