/*
 * Checks that the JSON parser for outside text reports bad input by returning false, without an
 * exception, and that its options change what it accepts. One test feeds it nestings around
 * JsonCpp's depth limit, the other sets one option at a time and compares with the defaults.
 */
#include "Utils/OutsideJson.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <string>

using Velkor::Utils::OutsideJsonOptions;
using Velkor::Utils::parseOutsideJson;

namespace {

// Wraps the value 1 in depth pairs: nested(2) gives [[1]], and with the object strings
// {"a":{"a":1}}.
std::string nested(size_t depth, const char* open = "[", const char* close = "]") {
    std::string text;
    for (size_t i = 0; i < depth; ++i)
        text += open;
    text += "1";
    for (size_t i = 0; i < depth; ++i)
        text += close;
    return text;
}

}  // namespace

// JsonCpp throws past its nesting limit; here it is a plain "no JSON", for
// closed and for unclosed nestings alike.
TEST(OutsideJson, NestingPastTheLimitIsNoJsonAndNoException) {
    const struct {
        std::string text;
        bool parses;
    } cases[] = {
        {nested(999), true},
        {nested(1001), false},
        {nested(100000), false},
        {std::string(100000, '['), false},
        {nested(5000, "{\"a\":", "}"), false},
    };
    for (const auto& c : cases) {
        Json::Value root;
        bool parsed = false;
        EXPECT_NO_THROW(parsed = parseOutsideJson(c.text, root)) << c.text.size();
        EXPECT_EQ(parsed, c.parses) << c.text.size();
    }
}

TEST(OutsideJson, OptionsReachTheReader) {
    Json::Value root;
    EXPECT_TRUE(parseOutsideJson("// note\n{\"a\":1}", root));
    EXPECT_EQ(root["a"].asInt(), 1);

    OutsideJsonOptions strict;
    strict.allowComments = false;
    EXPECT_FALSE(parseOutsideJson("// note\n{\"a\":1}", root, strict));

    OutsideJsonOptions oneValue;
    oneValue.failIfExtra = true;
    // By default reading stops after the first value, so the 1 is accepted and the rest ignored;
    // failIfExtra turns that rest into a failure.
    EXPECT_TRUE(parseOutsideJson("1);alert(2", root));
    EXPECT_FALSE(parseOutsideJson("1);alert(2", root, oneValue));

    OutsideJsonOptions keep;
    keep.collectComments = true;
    ASSERT_TRUE(parseOutsideJson("{\n\"a\" : 1 // kept\n}", root, keep));
    // A collected comment is stored with the value, so writing the value out brings it back.
    EXPECT_NE(Json::writeString(Json::StreamWriterBuilder(), root).find("// kept"), std::string::npos);

    EXPECT_FALSE(parseOutsideJson("", root));
    // A null range counts as empty text and must not be dereferenced.
    EXPECT_FALSE(parseOutsideJson(nullptr, nullptr, root));
}
