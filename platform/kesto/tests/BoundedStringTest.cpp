// Bounded formatting and copying: never more than size - 1 bytes and a zero.
#include <gtest/gtest.h>

#include <cstring>

#include "kesto/DStr.h"

namespace {

// size is the capacity passed in, and written is the expected return value, which leaves out the
// zero byte.
struct Case {
    int size;
    const char* text;
    int written;
    const char* expected;
};

const Case kCases[] = {
    {1, "abc", 0, ""},       // room for the zero byte only
    {2, "abc", 1, "a"},      // cut
    {3, "abc", 2, "ab"},     // cut by one
    {4, "abc", 3, "abc"},    // exact fit
    {16, "abc", 3, "abc"},   // room to spare
    {8, "", 0, ""},
};

TEST(BoundedString, CopyAndFormatCutAtSizeMinusOne)
{
    for (const Case& c : kCases) {
        char buffer[20];
        // The buffer's 20 bytes exceed the largest size, 16, so buffer[c.size] is inside the array
        // and still holds 'x' unless a call wrote too far.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(kesto::DStr::strcpy_x(buffer, c.size, c.text), c.written) << c.size << " " << c.text;
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(buffer[c.size], 'x') << "wrote past the size";

        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(kesto::DStr::sprintf_x(buffer, c.size, "%s", c.text), c.written);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(buffer[c.size], 'x') << "wrote past the size";
    }
}

TEST(BoundedString, SizeZeroOrNullWritesNothing)
{
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(kesto::DStr::strcpy_x(buffer, 0, "abc"), -1);
    EXPECT_EQ(kesto::DStr::sprintf_x(buffer, 0, "%d", 7), -1);
    // A negative size has to be refused before it is converted to size_t, where it would become
    // huge.
    EXPECT_EQ(kesto::DStr::strcpy_x(buffer, -5, "abc"), -1);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(kesto::DStr::strcpy_x(nullptr, 4, "abc"), -1);
    // Unlike a null buffer, a null text is accepted and copied as an empty one.
    EXPECT_EQ(kesto::DStr::strcpy_x(buffer, 4, nullptr), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(BoundedString, JoinOfThreeTextsIsCutAt255)
{
    const std::string a(200, 'a'), b(100, 'b');
    char buffer[256];
    // The join needs 200 + 100 + 1 = 301 bytes but 255 fit: all of a, 55 of b, and nothing of "c".
    EXPECT_EQ(kesto::DStr::sprintf_x(buffer, sizeof buffer, "%s%s%s", a.c_str(), b.c_str(), "c"), 255);
    EXPECT_EQ(std::string(buffer), a + std::string(55, 'b'));
}

}  // namespace
