// Intelligent-video metadata decoding through SP_ParseIVS.
#include "StreamParser/IVSParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// One delivery from the parser. The records are copied, so a test can still read them after
// SP_ParseIVS has returned.
struct Call {
    int kind;
    int bytes;
    Bytes records;
};

int Collect(SP_IVS_PARSE_TYPE kind, void* records, int bytes, void* user)
{
    auto* calls = static_cast<std::vector<Call>*>(user);
    const unsigned char* p = static_cast<const unsigned char*>(records);
    // A null pointer gives empty records while `bytes` keeps the reported value, so the two can
    // disagree.
    calls->push_back(Call{kind, bytes, p ? Bytes(p, p + bytes) : Bytes()});
    return 0;
}

// Parses from an exact-size heap copy, so that any read past the data is
// caught by the sanitizers.
int Parse(const Bytes& data, int kind, std::vector<Call>& calls)
{
    std::unique_ptr<unsigned char[]> copy(new unsigned char[data.size() ? data.size() : 1]);
    if (!data.empty())
        std::memcpy(copy.get(), data.data(), data.size());
    return SP_ParseIVS(copy.get(), static_cast<int>(data.size()), kind, Collect, &calls);
}

// The left operand is taken by value, so a chain of sums grows a copy and leaves the named
// operands unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void Le16(Bytes& b, unsigned v)
{
    // Low byte first, and bits above the sixteenth are dropped: 0x1234 goes out as 34 12.
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void Le32(Bytes& b, uint32_t v)
{
    Le16(b, v & 0xFFFF);
    Le16(b, v >> 16);
}

// An object of the track formats with `points` points.
void TrackObject(Bytes& b, uint32_t id, int type, int points)
{
    Le32(b, id);
    // With the id this makes a 12-byte head, whose bytes 10 and 11 hold their own offsets. Each
    // point adds four 16-bit values, so twelve points make an object of 12 + 96 = 108 bytes.
    b.insert(b.end(), {static_cast<unsigned char>(type), static_cast<unsigned char>(points), 6, 0, 0, 0, 10, 11});
    for (int i = 0; i < points; ++i)
        for (int k = 0; k < 4; ++k)
            Le16(b, static_cast<unsigned>(i * 10 + k));
}

TEST(IvsParser, TrackFormat)
{
    std::vector<Call> calls;
    // No objects is still a result: one callback with zero bytes.
    EXPECT_EQ(Parse({1, 0, 0, 0}, 0, calls), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].bytes, 0);
    calls.clear();
    EXPECT_EQ(Parse({2, 0, 0, 0}, 0, calls), 15);
    EXPECT_TRUE(calls.empty());
    // Twelve points: ten are kept and the next object is read in place.
    Bytes data = {1, 0, 2, 0};
    TrackObject(data, 5, 3, 12);
    TrackObject(data, 6, 1, 1);
    EXPECT_EQ(Parse(data, 0, calls), 0);
    ASSERT_EQ(calls.size(), 1u);
    // Fatal on a mismatch, because the checks below index two whole records of 92 bytes.
    ASSERT_EQ(calls[0].bytes, 2 * 92);
    const auto* records = reinterpret_cast<const SP_IVS_TRACK_INFO*>(calls[0].records.data());
    // The count is the one in the data, not the number kept, so code walking `points` must stop at
    // ten itself.
    EXPECT_EQ(records[0].pointCount, 12);
    EXPECT_EQ(records[0].flag, 0);
    EXPECT_EQ(records[0].points[9].x, 90);
    // Found only if all twelve points were stepped over: the second object starts at 4 + 108 =
    // 112.
    EXPECT_EQ(records[1].objectId, 6u);
    EXPECT_EQ(records[1].flag, 1);
    // Cut anywhere: an error, never a read past the data.
    for (size_t n = 1; n < data.size(); ++n) {
        std::vector<Call> none;
        const Bytes cut(data.begin(), data.begin() + static_cast<long>(n));
        EXPECT_NE(Parse(cut, 0, none), 0) << n;
    }
}

TEST(IvsParser, TrackExFormatWithExtensions)
{
    std::vector<Call> calls;
    Bytes many = {1, 0, 201, 0};
    EXPECT_EQ(Parse(many, 1, calls), 16);
    EXPECT_EQ(Parse({1, 0, 0}, 1, calls), 18);
    Bytes data = {2, 0, 1, 0x33};
    TrackObject(data, 7, 1, 2);
    // Each extension record takes 28 bytes: length 2, id 4, three values 6, two single bytes, five
    // zero words 10 and the last dword 4. Only the first carries the id of the object above.
    for (uint32_t id : {7u, 8u}) {
        Le16(data, 28);
        Le32(data, id);
        for (unsigned v : {100u, 101u, 102u})
            Le16(data, v + id);
        data.insert(data.end(), {1, 2});
        for (int i = 0; i < 5; ++i)
            Le16(data, 0);
        Le32(data, 0xABCD);
    }
    ASSERT_EQ(Parse(data, 1, calls), 0);
    ASSERT_EQ(calls.size(), 1u);
    const auto& rec = *reinterpret_cast<const SP_IVS_TRACK_EX_INFO*>(calls[0].records.data());
    EXPECT_EQ(rec.objectId, 7u);
    EXPECT_EQ(rec.headerByte3, 0x33);
    EXPECT_EQ(rec.objectByte10, 10u);
    EXPECT_EQ(rec.extLength, 28);
    // The values are offset by the id, so applying the second record would show as 108.
    EXPECT_EQ(rec.extValue1, 107) << "the record for id 8 changes nothing";
    EXPECT_EQ(rec.extDword, 0xABCDu);
    // A zero-length extension record ends the walk instead of repeating.
    Bytes zero = {2, 0, 0, 0, 0, 0, 0, 0};
    calls.clear();
    EXPECT_EQ(Parse(zero, 1, calls), 0);
}

// A common-object segment holding one group.
Bytes Segment(const Bytes& objects, int count)
{
    Bytes s = {0x40, 0, 0, 0, 1};
    s.resize(32, 0);
    Le32(s, 99);
    s.insert(s.end(), {static_cast<unsigned char>(count), 0, 0, 0});
    s.insert(s.end(), objects.begin(), objects.end());
    // Filled in last, since the length covers the whole segment: 32 bytes, the 8-byte group head,
    // then the objects.
    s[2] = static_cast<unsigned char>(s.size());
    s[3] = static_cast<unsigned char>(s.size() >> 8);
    return s;
}

Bytes Object(int type, const Bytes& body)
{
    Bytes o = {static_cast<unsigned char>(type), 0};
    // The length includes the object's own 4-byte head.
    Le16(o, static_cast<unsigned>(body.size() + 4));
    o.insert(o.end(), body.begin(), body.end());
    return o;
}

Bytes Attribute(int kind, const Bytes& body)
{
    // The one-byte length includes these two bytes, so a body may hold at most 253.
    Bytes a = {static_cast<unsigned char>(kind), static_cast<unsigned char>(body.size() + 2)};
    a.insert(a.end(), body.begin(), body.end());
    return a;
}

TEST(IvsParser, SegmentsOfCommonObjects)
{
    std::vector<Call> calls;
    EXPECT_EQ(Parse({0x20, 0, 8, 0, 0, 0, 0, 0}, 2, calls), 18);
    Bytes vehicle = {1, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 1, 7, 0, 0};
    vehicle = vehicle + Attribute(0x80, Bytes(20, 1)) + Attribute(0x83, Bytes(13, 2));
    Bytes person = {2, 0, 0, 0, 5, 0, 0, 0};
    person = person + Attribute(0x88, {30, 1, 0, 0, 0, 0, 0, 0});
    const Bytes data = Segment(Object(2, vehicle) + Object(1, person), 2);
    ASSERT_EQ(Parse(data, 2, calls), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, 64);
    ASSERT_EQ(calls[0].bytes, 2 * 2032);
    const auto* objs = reinterpret_cast<const SP_IVS_COMMON_OBJ_INFO*>(calls[0].records.data());
    // Kinds count up from 0x80, one presence bit each: 0x80 sets bit 0 and 0x83 bit 3, while 0x88
    // is the ninth and sets bit 0 of the next byte.
    EXPECT_EQ(objs[0].attribute.presence[0], 0x01 | 0x08);
    EXPECT_EQ(objs[0].validFlag, 1);
    EXPECT_EQ(objs[0].groupId, 99u);
    EXPECT_EQ(objs[1].attribute.presence[1], 0x01);
    EXPECT_EQ(objs[1].attribute.arrtibute88.age, 30);
    // A track attribute with 32 points rejects the object and the group.
    calls.clear();
    Bytes bad = {1, 0, 0, 0, 0, 0, 0, 0};
    bad = bad + Attribute(0x84, {0, 32, 0, 0});
    EXPECT_EQ(Parse(Segment(Object(1, bad), 1), 2, calls), 9);
    EXPECT_TRUE(calls.empty());
    // Cut anywhere: an error or a shorter result, never a read past the data.
    for (size_t n = 5; n < data.size(); ++n) {
        std::vector<Call> none;
        Bytes cut(data.begin(), data.begin() + static_cast<long>(n));
        // The result is ignored because either outcome is allowed; only a sanitizer build can fail
        // here.
        Parse(cut, 2, none);
    }
    // The same bytes parse as kind 2, so 17 answers the kind alone.
    EXPECT_EQ(Parse(data, 7, calls), 17);
    // Called directly, as Parse never passes a null pointer.
    EXPECT_EQ(SP_ParseIVS(nullptr, 4, 0, Collect, &calls), 6);
}

} // namespace
