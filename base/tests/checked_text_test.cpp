/*
 * Runs tables of texts through the CheckedText readers and compares each result with written-out
 * numbers, and with std::atoi where that has a defined result. Two ways of reading are kept apart:
 * ToWhole, IntOf, ClampedWhole and WholeOr refuse or hold a number at the target's bounds, while
 * CastWhole wraps inside int's range as a cast of atoi would. PortOf is a third way, with its own
 * limits whatever the target type. The tests share no state beyond constants, so they can run in
 * any order.
 */
#include "CheckedText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Put in the target before a reading. It must still be there after a refusal, which shows that a
// failed ToWhole writes nothing. No row of the table reads as 77, so it can't be mistaken for a
// result.
constexpr int kUntouched = 77;

} // namespace

// Each row: a text and what an int and an unsigned 16-bit target make of it:
// whether it fits, and the value atoi's reading gives when held at the bounds.
TEST(CheckedText, ReadsTheFrontNumberAsAtoiDoesWithinTheTargetsRange)
{
    // The clamped value serves two checks: ToWhole must store it when the number fits, and the
    // clamping readers must return it in either case.
    struct Row {
        const char* text;
        bool intFits; int clampedInt;
        bool u16Fits; uint16_t clampedU16;
    };
    // "65536" shows the difference between the targets: an int takes it, while for 16 bits ToWhole
    // refuses and ClampedWhole gives 65535. "2147483600" differs from INT_MAX only in its last two
    // digits, so an overflow check that gives up one digit too early fails on it. The long row of
    // zeros has more digits than any int but is still 123, so length alone must not count as
    // overflow.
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
        // For "abc" the expected value is 77 and not 0: the 0 in the row belongs to IntOf below.
        EXPECT_EQ(row.intFits ? row.clampedInt : kUntouched, asInt) << '"' << row.text << '"';
        EXPECT_EQ(row.clampedInt, CheckedText::IntOf(row.text)) << '"' << row.text << '"';
        EXPECT_EQ(row.clampedInt, CheckedText::IntOf(std::string(row.text))) << '"' << row.text << '"';
        uint16_t asU16 = kUntouched;
        EXPECT_EQ(row.u16Fits, CheckedText::ToWhole(row.text, asU16)) << '"' << row.text << '"';
        EXPECT_EQ(row.u16Fits ? row.clampedU16 : kUntouched, asU16) << '"' << row.text << '"';
        EXPECT_EQ(row.clampedU16, CheckedText::ClampedWhole<uint16_t>(row.text)) << '"' << row.text << '"';
        // Where atoi's result is defined, the reading is the same.
        if (row.intFits) {
            // Rows without a number don't get here, as intFits is false for them; their 0 is
            // checked against the table only.
            EXPECT_EQ(std::atoi(row.text), CheckedText::IntOf(row.text)) << '"' << row.text << '"';
        }
    }
    // A null pointer reads as 0, just like a text without a number.
    EXPECT_EQ(0, CheckedText::IntOf(static_cast<const char*>(nullptr)));
    EXPECT_EQ(5, CheckedText::WholeOr("x", 5));
    // 4294967296 is one more than a 32-bit unsigned holds. WholeOr gives the fallback here, not
    // the bound 4294967295 that clamping would give.
    EXPECT_EQ(5, CheckedText::WholeOr(std::string("4294967296"), 5u));
}

// The edges of the widest targets, where the reading itself must not wrap.
TEST(CheckedText, TheWidestTargetsKeepTheirEdges)
{
    int64_t wide = 0;
    // The digits alone are one more than INT64_MAX, so a reader that builds the positive number in
    // an int64_t and negates it afterwards would overflow on this text.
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
    // One past the largest value must stop at the bound; unsigned arithmetic left to wrap would
    // give 0.
    EXPECT_EQ(UINT64_MAX, CheckedText::ClampedWhole<uint64_t>("18446744073709551616"));
    EXPECT_EQ(INT8_MIN, CheckedText::ClampedWhole<int8_t>("-129"));
    EXPECT_EQ(INT8_MAX, CheckedText::ClampedWhole<int8_t>("128"));
    // Held at the bound: a cast would keep the low byte, 300 - 256 = 44.
    EXPECT_EQ(255, CheckedText::ClampedWhole<unsigned char>("300"));
}

namespace {

// What atoi's result cast into each target gave, for every text in int's range.
template <class T>
void expectAtoisCast(const char* text)
{
    // Pass only texts whose number fits an int, since atoi has no defined result for others. The
    // cast starts from an int, so "-1" becomes all ones in a 64-bit unsigned target too.
    EXPECT_EQ(static_cast<T>(std::atoi(text)), CheckedText::CastWhole<T>(text)) << '"' << text << '"';
    EXPECT_EQ(static_cast<T>(std::atoi(text)), CheckedText::CastWhole<T>(std::string(text))) << '"' << text << '"';
}

} // namespace

// Each row: a text and what each target takes of it. Inside int's range it is
// what `static_cast<T>(atoi(text))` gave (the all-ones "none" of -1 kept);
// past int's range, the number where the target holds it, else its bound.
TEST(CheckedText, CastReadingKeepsAtoisCastInsideIntsRange)
{
    // insideInt decides whether a row may also be compared with atoi itself.
    struct Row {
        const char* text;
        bool insideInt;
        int asInt;
        uint32_t u32;
        uint8_t u8;
        int8_t i8;
        uint16_t u16;
        int16_t i16;
    };
    // Inside int's range the low bits are kept: 70000 - 65536 = 4464 for 16 bits, 70000 - 273 *
    // 256 = 112 for 8 bits, and -129 + 256 = 127 for int8_t. One step past INT_MAX the rule
    // changes: 2147483648 has a low byte of 0, yet uint8_t gets its bound 255, while uint32_t can
    // hold the number and keeps it.
    const Row rows[] = {
        {"-1", true, -1, 4294967295u, 255, -1, 65535, -1},
        {"0", true, 0, 0, 0, 0, 0, 0},
        {"-0", true, 0, 0, 0, 0, 0, 0},
        {"127", true, 127, 127, 127, 127, 127, 127},
        {"128", true, 128, 128, 128, -128, 128, 128},
        {"-128", true, -128, 4294967168u, 128, -128, 65408, -128},
        {"-129", true, -129, 4294967167u, 127, 127, 65407, -129},
        {"255", true, 255, 255, 255, -1, 255, 255},
        {"256", true, 256, 256, 0, 0, 256, 256},
        {"-256", true, -256, 4294967040u, 0, 0, 65280, -256},
        {"32768", true, 32768, 32768, 0, 0, 32768, -32768},
        {"65535", true, 65535, 65535, 255, -1, 65535, -1},
        {"65536", true, 65536, 65536, 0, 0, 0, 0},
        {"70000", true, 70000, 70000, 112, 112, 4464, 4464},
        {"2147483647", true, INT_MAX, 2147483647u, 255, -1, 65535, -1},
        {"-2147483648", true, INT_MIN, 2147483648u, 0, 0, 0, 0},
        // Past int's range, where atoi had no defined result.
        {"2147483648", false, INT_MAX, 2147483648u, 255, 127, 65535, 32767},
        {"4294967295", false, INT_MAX, 4294967295u, 255, 127, 65535, 32767},
        {"4294967296", false, INT_MAX, 4294967295u, 255, 127, 65535, 32767},
        {"-2147483649", false, INT_MIN, 0, 0, -128, 0, -32768},
        {"99999999999999999999999999", false, INT_MAX, 4294967295u, 255, 127, 65535, 32767},
        {"-99999999999999999999999999", false, INT_MIN, 0, 0, -128, 0, -32768},
        // No number: 0, as atoi read it.
        {"", true, 0, 0, 0, 0, 0, 0},
        {"   ", true, 0, 0, 0, 0, 0, 0},
        {"abc", true, 0, 0, 0, 0, 0, 0},
        {"-", true, 0, 0, 0, 0, 0, 0},
        {"- 1", true, 0, 0, 0, 0, 0, 0},
        {"+-1", true, 0, 0, 0, 0, 0, 0},
        // White space, one sign and trailing text, as atoi took them.
        {" \t\n\v\f\r-1", true, -1, 4294967295u, 255, -1, 65535, -1},
        {"+256", true, 256, 256, 0, 0, 256, 256},
        {"-1&&", true, -1, 4294967295u, 255, -1, 65535, -1},
        {"256 7", true, 256, 256, 0, 0, 256, 256},
        {"0x10", true, 0, 0, 0, 0, 0, 0},
        {"0000000000000000000000070000", true, 70000, 70000, 112, 112, 4464, 4464},
    };
    for (const Row& row : rows) {
        const std::string quoted = '"' + std::string(row.text) + '"';
        EXPECT_EQ(row.asInt, CheckedText::CastWhole<int>(row.text)) << quoted;
        EXPECT_EQ(row.u32, CheckedText::CastWhole<uint32_t>(row.text)) << quoted;
        EXPECT_EQ(row.u8, CheckedText::CastWhole<uint8_t>(row.text)) << quoted;
        EXPECT_EQ(row.i8, CheckedText::CastWhole<int8_t>(row.text)) << quoted;
        EXPECT_EQ(row.u16, CheckedText::CastWhole<uint16_t>(row.text)) << quoted;
        EXPECT_EQ(row.i16, CheckedText::CastWhole<int16_t>(row.text)) << quoted;
        if (row.insideInt) {
            expectAtoisCast<int>(row.text);
            expectAtoisCast<unsigned int>(row.text);
            expectAtoisCast<unsigned char>(row.text);
            expectAtoisCast<signed char>(row.text);
            expectAtoisCast<unsigned short>(row.text);
            expectAtoisCast<short>(row.text);
            expectAtoisCast<uint64_t>(row.text);
            expectAtoisCast<int64_t>(row.text);
        }
    }
    EXPECT_EQ(0u, CheckedText::CastWhole<uint32_t>(static_cast<const char*>(nullptr)));
    // The widest targets take what is past int's range as it is.
    EXPECT_EQ(UINT64_MAX, CheckedText::CastWhole<uint64_t>("-1"));
    EXPECT_EQ(4294967296u, CheckedText::CastWhole<uint64_t>("4294967296"));
    // Below int's range a negative number stops at 0, although "-1" above wraps to the largest
    // value.
    EXPECT_EQ(0u, CheckedText::CastWhole<uint64_t>("-2147483649"));
    EXPECT_EQ(-2147483649LL, CheckedText::CastWhole<int64_t>("-2147483649"));
    EXPECT_EQ(INT64_MAX, CheckedText::CastWhole<int64_t>("9223372036854775808"));
}

// A port is 0-65535: a number outside that is refused (atoi and a cast made
// 70000 into 4464 and -1 into 65535); a text with no number is 0, as before.
TEST(CheckedText, PortReadingRefusesNumbersOutsideAPortsRange)
{
    // In a refused row port is only a filler; the check then expects the target's old 77.
    struct Row {
        const char* text;
        bool read;
        unsigned port;
    };
    // "4294967297" is 2^32 + 1, which would pass as port 1 if the reading were cut to 32 bits
    // before the range check.
    const Row rows[] = {
        {"0", true, 0},         {"80", true, 80},          {" +554/x", true, 554},   {"65535", true, 65535},
        {"", true, 0},          {"abc", true, 0},          {"65536", false, 0},      {"70000", false, 0},
        {"-1", false, 0},       {"-0", true, 0},           {"2147483648", false, 0}, {"4294967297", false, 0},
        {"99999999999999999999999", false, 0}, {"-70000", false, 0},
    };
    for (const Row& row : rows) {
        uint16_t narrow = 77;
        EXPECT_EQ(row.read, CheckedText::PortOf(row.text, narrow)) << '"' << row.text << '"';
        EXPECT_EQ(row.read ? row.port : 77u, narrow) << '"' << row.text << '"';
        // An unsigned int could hold 70000, so a refusal here shows that the limit is the port's
        // and not the target type's.
        unsigned wide = 77;
        EXPECT_EQ(row.read, CheckedText::PortOf(std::string(row.text), wide)) << '"' << row.text << '"';
        EXPECT_EQ(row.read ? row.port : 77u, wide) << '"' << row.text << '"';
    }
}
