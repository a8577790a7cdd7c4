// The size-versioned copy: member coverage, strings, nested records and
// arrays of them.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "codec/ParamConvert.h"

namespace {

TEST(ParamConvert, ChannelNameOlderAndNewerCallers)
{
    AV_CFG_ChannelName full{};
    full.nStructSize = sizeof full;
    full.nSerialNo = 4;
    strcpy(full.szName, "Lobby");

    AV_CFG_ChannelName older{};
    older.nStructSize = offsetof(AV_CFG_ChannelName, szName);
    strcpy(older.szName, "old");
    InterfaceParamConvert(&full, &older);
    EXPECT_EQ(older.nSerialNo, 4);
    EXPECT_STREQ(older.szName, "old");
    EXPECT_EQ(older.nStructSize, static_cast<int>(offsetof(AV_CFG_ChannelName, szName)));

    // A newer caller: larger than our record; the bytes beyond stay its own.
    struct Newer {
        AV_CFG_ChannelName base;
        int extra;
    } newer{};
    newer.base.nStructSize = sizeof newer;
    newer.extra = 77;
    InterfaceParamConvert(&full, &newer.base);
    EXPECT_STREQ(newer.base.szName, "Lobby");
    EXPECT_EQ(newer.extra, 77);
    EXPECT_EQ(newer.base.nStructSize, static_cast<int>(sizeof newer));
}

TEST(ParamConvert, SizeEndingInsideAMemberStopsBeforeIt)
{
    AV_CFG_ChannelName src{};
    src.nStructSize = offsetof(AV_CFG_ChannelName, szName) + 10; // inside the name
    src.nSerialNo = 9;
    strcpy(src.szName, "abc");
    AV_CFG_ChannelName dst{};
    dst.nStructSize = sizeof dst;
    strcpy(dst.szName, "keep");
    InterfaceParamConvert(&src, &dst);
    EXPECT_EQ(dst.nSerialNo, 9);
    EXPECT_STREQ(dst.szName, "keep");
}

TEST(ParamConvert, StringsWithoutTerminatorAndZeroSizes)
{
    AV_CFG_ChannelName src{};
    src.nStructSize = sizeof src;
    memset(src.szName, 'z', sizeof src.szName);
    AV_CFG_ChannelName dst{};
    dst.nStructSize = sizeof dst;
    InterfaceParamConvert(&src, &dst);
    EXPECT_EQ(strlen(dst.szName), 255u);

    AV_CFG_ChannelName untouched{};
    untouched.nStructSize = 0;
    untouched.nSerialNo = 3;
    src.nSerialNo = 8;
    InterfaceParamConvert(&src, &untouched);
    EXPECT_EQ(untouched.nSerialNo, 3);
    InterfaceParamConvert(static_cast<const AV_CFG_ChannelName*>(nullptr), &dst);
}

// A record with a nested versioned member, an array of them and a member
// after the array, described to the engine as the codecs describe theirs.
struct Outer {
    int nStructSize;
    AV_CFG_Color stuSingle;
    int nCount;
    AV_CFG_Color stuColors[4];
    int nAfter;
};
const paramconvert::Member kOuterMembers[] = {
    PARAMCONVERT_MEMBER(Outer, stuSingle, Nested, &kColorMembers),
    PARAMCONVERT_MEMBER(Outer, nCount, Plain),
    PARAMCONVERT_MEMBER(Outer, stuColors, NestedArray, &kColorMembers, 4),
    PARAMCONVERT_MEMBER(Outer, nAfter, Plain),
};
const paramconvert::MemberTable kOuter{kOuterMembers, 4};

Outer makeOuter(int colorSize, int base)
{
    Outer outer{};
    outer.nStructSize = sizeof outer;
    outer.stuSingle = {static_cast<int>(sizeof(AV_CFG_Color)), base, base, base, base};
    outer.nCount = base;
    for (auto& color : outer.stuColors) color = {colorSize, base, base + 1, base + 2, base + 3};
    outer.nAfter = base;
    return outer;
}

void copy(const Outer& src, Outer& dst)
{
    paramconvert::convert(kOuter, reinterpret_cast<const unsigned char*>(&src), src.nStructSize,
                          reinterpret_cast<unsigned char*>(&dst), dst.nStructSize);
}

TEST(ParamConvert, ArraysOfNestedRecords)
{
    const Outer src = makeOuter(sizeof(AV_CFG_Color), 10);
    Outer dst = makeOuter(sizeof(AV_CFG_Color), 0);
    dst.stuColors[2].nStructSize = 0; // this record takes nothing
    copy(src, dst);
    EXPECT_EQ(dst.stuSingle.nRed, 10);
    EXPECT_EQ(dst.stuColors[1].nAlpha, 13);
    EXPECT_EQ(dst.stuColors[2].nRed, 0);
    EXPECT_EQ(dst.stuColors[3].nGreen, 11);
    EXPECT_EQ(dst.nAfter, 10);

    // The first record declaring 0 skips the whole array; the count and the
    // members after it are still copied.
    Outer skipped = makeOuter(0, 0);
    copy(src, skipped);
    EXPECT_EQ(skipped.nCount, 10);
    EXPECT_EQ(skipped.stuColors[1].nRed, 0);
    EXPECT_EQ(skipped.nAfter, 10);

    // Records of an older, smaller colour (size, red, green): the destination
    // strides by its own first record, so its second record starts where the
    // current declaration keeps blue, and its size field there is never written.
    Outer small = makeOuter(sizeof(AV_CFG_Color), 0);
    small.stuColors[0].nStructSize = 12;
    small.stuColors[0].nBlue = 12; // the second old record's size
    copy(src, small);
    EXPECT_EQ(small.stuColors[0].nGreen, 11);
    EXPECT_EQ(small.stuColors[0].nBlue, 12);
    EXPECT_EQ(small.stuColors[0].nAlpha, 10); // second old record's red, from source record 1

    // An array whose declared extent passes the outer size is skipped.
    Outer wide = makeOuter(sizeof(AV_CFG_Color) * 2, 0);
    copy(src, wide);
    EXPECT_EQ(wide.stuColors[0].nRed, 0);
    EXPECT_EQ(wide.nAfter, 10);
}

TEST(ParamConvert, NestedSizesNeverReachPastTheOuterRecord)
{
    Outer src = makeOuter(sizeof(AV_CFG_Color), 10);
    src.stuSingle.nStructSize = 4096; // claims far more than its member
    Outer dst = makeOuter(sizeof(AV_CFG_Color), 0);
    dst.stuSingle.nStructSize = 4096;
    copy(src, dst); // ASan watches the bounds
    EXPECT_EQ(dst.stuSingle.nAlpha, 10);
    EXPECT_EQ(dst.nCount, 10);
}

} // namespace
