#include "DynamicBuffer.h"
#include "LogicData.h"
#include "SPConvert.h"
#include "SPErrors.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velkor::StreamParser;

TEST(DynamicBuffer, GrowthSteps)
{
    EXPECT_EQ(CDynamicBuffer::NextCapacity(0), 16384u);
    EXPECT_EQ(CDynamicBuffer::NextCapacity(16384), 32768u);
    EXPECT_EQ(CDynamicBuffer::NextCapacity(256000), 512000u);
    EXPECT_EQ(CDynamicBuffer::NextCapacity(256001), 321537u);

    CDynamicBuffer buffer;
    std::vector<unsigned char> bytes(40000, 7);
    EXPECT_EQ(buffer.AppendBuffer(nullptr, 1, false), SP_ERR_NULL_PARAM);
    EXPECT_EQ(buffer.AppendBuffer(bytes.data(), static_cast<int>(bytes.size()), false), SP_OK);
    EXPECT_EQ(buffer.Capacity(), 65536u);
    EXPECT_EQ(buffer.Used(), 40000);
    EXPECT_EQ(buffer.StaticAppendBuffer(bytes.data(), 30000), SP_ERR_BUFFER_OVERFLOW);
}

namespace {

std::vector<unsigned char> Seq(int n, int from)
{
    std::vector<unsigned char> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = static_cast<unsigned char>(from + i);
    return v;
}

} // namespace

TEST(LogicData, RangeAcrossBothPartsBecomesContiguousAndEarlierPointersSurvive)
{
    CLogicData w;
    ASSERT_EQ(w.Init(0), SP_OK);
    std::vector<unsigned char> first = Seq(100, 0);
    ASSERT_EQ(w.JoinData(first.data(), 100), SP_OK);
    ASSERT_EQ(w.SetCurParseIndex(90), SP_OK); // 10 bytes carried over
    std::vector<unsigned char> second(40000);
    for (size_t i = 0; i < second.size(); ++i)
        second[i] = static_cast<unsigned char>(100 + i);
    ASSERT_EQ(w.JoinData(second.data(), static_cast<int>(second.size())), SP_OK);
    ASSERT_EQ(w.Size(), 40010);

    const unsigned char* a = w.GetData(5, 20); // fixed part + start of the block
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a[i], static_cast<unsigned char>(95 + i));
    // A second range forces the fixed buffer past its capacity.
    const unsigned char* b = w.GetData(0, 30000);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b[29999], static_cast<unsigned char>(90 + 29999));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a[i], static_cast<unsigned char>(95 + i)) << "first pointer must stay valid";
    EXPECT_EQ(w.Size(), 40010);
    for (int p : {0, 9, 10, 29999, 30000, 40009})
        EXPECT_EQ(w.GetByte(p), static_cast<unsigned char>(90 + p));
    EXPECT_EQ(w.GetByte(40010), 0);
    EXPECT_EQ(w.GetByte(-1), 0);
    EXPECT_EQ(w.GetData(40000, 11), nullptr);
}

TEST(LogicData, KeptTailAndAbsolutePositions)
{
    CLogicData w;
    ASSERT_EQ(w.Init(0), SP_OK);
    std::vector<unsigned char> ten = Seq(10, 0);
    std::vector<unsigned char> five = Seq(5, 10);
    ASSERT_EQ(w.JoinData(ten.data(), 10), SP_OK);
    EXPECT_EQ(w.SetCurParseIndex(10), SP_ERR_NULL_PARAM);
    EXPECT_EQ(w.SetCurParseIndex(-3), SP_ERR_NULL_PARAM);
    ASSERT_EQ(w.SetCurParseIndex(6), SP_OK);
    unsigned char* remain = nullptr;
    int length = 0;
    ASSERT_EQ(w.GetRemainData(&remain, &length), SP_OK);
    EXPECT_EQ(length, 4);
    ASSERT_EQ(w.JoinData(five.data(), 5), SP_OK);
    EXPECT_EQ(w.Size(), 9);
    EXPECT_EQ(w.GetByte(0), 6);
    w.SetKeyPos(0, 0);
    int64_t body = 0, start = 0;
    w.GetKeyPos(body, start);
    EXPECT_EQ(body, 6);
    EXPECT_EQ(start, 6);
    unsigned short v = 0;
    EXPECT_TRUE(w.GetShortValue(0, v));
    EXPECT_EQ(v, 0x0607);
    EXPECT_FALSE(w.GetShortValue(8, v));
}

TEST(Convert, DatesUrlsAndArithmetic)
{
    SP_TIME t = CSPConvert::DateTimeToSPTime(0);
    EXPECT_EQ(t.year, 2000);
    EXPECT_EQ(t.month, 0);
    EXPECT_EQ(t.day, 0);

    URLInfo info;
    ASSERT_TRUE(CSPConvert::ParseUrl("efs://alice:s3cret@store.local:80/records/a.kav", info));
    EXPECT_EQ(info.user, "alice");
    EXPECT_EQ(info.password, "s3cret");
    EXPECT_EQ(info.host, "store.local");
    EXPECT_EQ(info.port, 80);
    EXPECT_EQ(info.path, "records/a.kav");
    URLInfo untouched;
    EXPECT_FALSE(CSPConvert::ParseUrl("efs://alice:s3cret@store.local:/records/a.kav", untouched));
    EXPECT_FALSE(CSPConvert::ParseUrl("http://alice:s3cret@store.local:80/a", untouched));
    EXPECT_FALSE(CSPConvert::ParseUrl("efs://alice:s3cret@store.local:99999999999/a.kav", untouched));
    EXPECT_TRUE(untouched.host.empty());

    EXPECT_EQ(CSPConvert::GetExt("/a/b.c/file.kav"), ".kav");
    EXPECT_EQ(CSPConvert::GetExt("noext"), "");
    EXPECT_EQ(CSPConvert::WaveFormatToEncodeType(17), 13);
    EXPECT_EQ(CSPConvert::WaveFormatToEncodeType("g711a", 5), 14);
    EXPECT_EQ(CSPMath::Log2(0), 1);
    EXPECT_EQ(CSPMath::Log2(5), 3);
    EXPECT_EQ(CSPMath::Round(2.5), 3);
    EXPECT_EQ(CSPMath::Round(-1.6), -1);
}
