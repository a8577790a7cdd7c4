#include "CheckedText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int kUntouched = 77;

} // namespace

// Each row: a text and what an int and an unsigned 16-bit target make of it:
// whether it fits, and the value atoi's reading gives when held at the bounds.
TEST(CheckedText, ReadsTheFrontNumberAsAtoiDoesWithinTheTargetsRange)
{
    struct Row {
        const char* text;
        bool intFits; int clampedInt;
        bool u16Fits; uint16_t clampedU16;
    };
    const Row rows[] = {
        {"", false, 0, false, 0},
        {" ", false, 0, false, 0},
        {"-", false, 0, false, 0},
        {"+", false, 0, false, 0},
        {"abc", false, 0, false, 0},
        {"- 5", false, 0, false, 0},
        {"0", true, 0, true, 0},
        {"-0", true, 0, true, 0},
        {"42", true, 42, true, 42},
        {"+42", true, 42, true, 42},
        {" \t\n\v\f\r42", true, 42, true, 42},
        {"12abc", true, 12, true, 12},
        {"12 34", true, 12, true, 12},
        {"0x1F", true, 0, true, 0},
        {"007", true, 7, true, 7},
        {"-1", true, -1, false, 0},
        {"65535", true, 65535, true, 65535},
        {"65536", true, 65536, false, 65535},
        {"2147483647", true, INT_MAX, false, 65535},
        {"2147483648", false, INT_MAX, false, 65535},
        {"2147483600", true, 2147483600, false, 65535},
        {"-2147483648", true, INT_MIN, false, 0},
        {"-2147483649", false, INT_MIN, false, 0},
        {"99999999999999999999999999", false, INT_MAX, false, 65535},
        {"-99999999999999999999999999", false, INT_MIN, false, 0},
        {"000000000000000000000000123", true, 123, true, 123},
    };
    for (const Row& row : rows) {
        int asInt = kUntouched;
        EXPECT_EQ(row.intFits, CheckedText::ToWhole(row.text, asInt)) << '"' << row.text << '"';
        EXPECT_EQ(row.intFits ? row.clampedInt : kUntouched, asInt) << '"' << row.text << '"';
        EXPECT_EQ(row.clampedInt, CheckedText::IntOf(row.text)) << '"' << row.text << '"';
        EXPECT_EQ(row.clampedInt, CheckedText::IntOf(std::string(row.text))) << '"' << row.text << '"';
        uint16_t asU16 = kUntouched;
        EXPECT_EQ(row.u16Fits, CheckedText::ToWhole(row.text, asU16)) << '"' << row.text << '"';
        EXPECT_EQ(row.u16Fits ? row.clampedU16 : kUntouched, asU16) << '"' << row.text << '"';
        EXPECT_EQ(row.clampedU16, CheckedText::ClampedWhole<uint16_t>(row.text)) << '"' << row.text << '"';
        // Where atoi's result is defined, the reading is the same.
        if (row.intFits) {
            EXPECT_EQ(std::atoi(row.text), CheckedText::IntOf(row.text)) << '"' << row.text << '"';
        }
    }
    EXPECT_EQ(0, CheckedText::IntOf(static_cast<const char*>(nullptr)));
    EXPECT_EQ(5, CheckedText::WholeOr("x", 5));
    EXPECT_EQ(5, CheckedText::WholeOr(std::string("4294967296"), 5u));
}

// The edges of the widest targets, where the reading itself must not wrap.
TEST(CheckedText, TheWidestTargetsKeepTheirEdges)
{
    int64_t wide = 0;
    EXPECT_TRUE(CheckedText::ToWhole("-9223372036854775808", wide));
    EXPECT_EQ(INT64_MIN, wide);
    EXPECT_TRUE(CheckedText::ToWhole("9223372036854775807", wide));
    EXPECT_EQ(INT64_MAX, wide);
    EXPECT_FALSE(CheckedText::ToWhole("9223372036854775808", wide));
    EXPECT_FALSE(CheckedText::ToWhole("-9223372036854775809", wide));
    uint64_t unsignedWide = 0;
    EXPECT_TRUE(CheckedText::ToWhole("18446744073709551615", unsignedWide));
    EXPECT_EQ(UINT64_MAX, unsignedWide);
    EXPECT_FALSE(CheckedText::ToWhole("18446744073709551616", unsignedWide));
    EXPECT_EQ(UINT64_MAX, CheckedText::ClampedWhole<uint64_t>("18446744073709551616"));
    EXPECT_EQ(INT8_MIN, CheckedText::ClampedWhole<int8_t>("-129"));
    EXPECT_EQ(INT8_MAX, CheckedText::ClampedWhole<int8_t>("128"));
    EXPECT_EQ(255, CheckedText::ClampedWhole<unsigned char>("300"));
}
