#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ToolOutput.h"
#include "Utils/Base64.h"

using namespace Velkor::Utils;

namespace {

std::string encoded(const std::string& data, int* result = nullptr)
{
    std::vector<char> out(static_cast<size_t>(base64EncodeLen(static_cast<int>(data.size()))), '#');
    const int written = base64Encode(out.data(), data.data(), static_cast<int>(data.size()));
    if (result != nullptr)
        *result = written;
    return std::string(out.data());
}

} // namespace

TEST(Base64Test, EncodesRfc4648VectorsWithPadding)
{
    const struct {
        const char* data;
        const char* text;
    } cases[] = {
        {"", ""},       {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        const std::string data = c.data;
        int written = 0;
        EXPECT_EQ(encoded(data, &written), c.text);
        // The count includes the terminating zero and equals the room asked for.
        EXPECT_EQ(written, static_cast<int>(std::string(c.text).size()) + 1);
        EXPECT_EQ(written, base64EncodeLen(static_cast<int>(data.size())));
    }
}

TEST(Base64Test, RejectsLengthsWithoutRoom)
{
    char out[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(base64EncodeLen(-1), -1);
    EXPECT_EQ(base64Encode(out, "abc", -1), 0);
    EXPECT_EQ(out[0], '#');
    // A length whose text would not fit an int.
    EXPECT_EQ(base64EncodeLen(2000000000), -1);
    EXPECT_EQ(base64Encode(nullptr, "abc", 3), 0);
    EXPECT_EQ(base64Encode(out, nullptr, 3), 0);
    EXPECT_EQ(out[0], '\0');
}

TEST(Base64Test, DecodesTheLeadingAlphabetRun)
{
    const struct {
        const char* text;
        std::string bytes;
        int room;  // base64DecodeLen
    } cases[] = {
        {"Zm9v", "foo", 4},
        {"Zm9vYmFy", "foobar", 7},
        {"Zm9vYg==", "foob", 7},  // "=" ends the run after six characters
        {"Zg", "f", 4},          // two characters of a last group: one byte
        {"Zm8", "fo", 4},        // three: two bytes
        {"Zm9vY", "foo", 7},     // a single remaining character gives none
        {"Zm9v Zm9v", "foo", 4}, // a space ends the decoding
        {"Zm9v\nZm9v", "foo", 4},
        {"", "", 1},
        {"AA==", std::string(1, '\0'), 4},
        {"/+8A", std::string("\xff\xef\x00", 3), 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64DecodeLen(c.text), c.room) << c.text;
        std::vector<char> out(static_cast<size_t>(base64DecodeLen(c.text)), '#');
        const int count = base64Decode(out.data(), c.text);
        ASSERT_EQ(count, static_cast<int>(c.bytes.size())) << c.text;
        EXPECT_EQ(std::string(out.data(), static_cast<size_t>(count)), c.bytes) << c.text;
        EXPECT_EQ(out[static_cast<size_t>(count)], '\0') << c.text;
    }
    char out[1] = {'#'};
    EXPECT_EQ(base64Decode(out, nullptr), 0);
    EXPECT_EQ(out[0], '\0');
}

// Binary data of every last-group shape, against the base64 tool both ways.
TEST(Base64Test, MatchesBase64ToolOnGeneratedData)
{
    for (size_t size : {1, 2, 3, 4, 5, 255, 65536, 65537}) {
        const auto data = base_test::generatedBytes(size, static_cast<unsigned>(size) + 7);
        base_test::TempFile file(data);
        ASSERT_FALSE(file.path().empty());
        const std::string toolText = base_test::toolOutput("base64 -w 0 " + file.path());
        ASSERT_FALSE(toolText.empty());

        const std::string ours = encoded(std::string(data.begin(), data.end()));
        EXPECT_EQ(ours, toolText) << size;

        std::vector<char> back(static_cast<size_t>(base64DecodeLen(toolText.c_str())));
        const int count = base64Decode(back.data(), toolText.c_str());
        // Padding ends the run, so the count is exact for every size.
        ASSERT_EQ(count, static_cast<int>(size));
        EXPECT_EQ(0, std::memcmp(back.data(), data.data(), size)) << size;
    }
}
