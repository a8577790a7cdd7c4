/*
 * Runs JSON texts through a real JsonCpp reader and checks what the CheckedJson helpers make of
 * the resulting nodes. The table tests preset each target with a marker value, so a refused
 * conversion shows both in the returned flag and in a target left as it was. Integer ranges come
 * first, then the lenient readers for reals, booleans and texts, then the strict readers, which
 * clamp instead of refusing. The last tests reach for members and elements that may not exist and
 * expect a null node.
 */
#include "CheckedJson.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// Values as a peer's text gives them: the reader picks int, uint or real.
Json::Value parsed(const std::string& text)
{
    // The default settings accept a bare scalar as the whole document, which rows such as "0" or
    // "true" rely on.
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    // A text that does not parse is reported but does not stop the test, so the checks that follow
    // may fail as well.
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << text;
    return value;
}

// No row expects 77 as a result, so finding it afterwards proves that the target was not written.
constexpr int kUnset = 77;

} // namespace

// Each row: a JSON text and what each integer target makes of it; "no" keeps
// the caller's value. Booleans and reals convert as JsonCpp converts them in range.
TEST(CheckedJson, IntegersFitOnlyInsideTheTargetsRange)
{
    // Each flag governs the value beside it: where the flag is false, that value is a filler and
    // is not compared.
    struct Row {
        const char* text;
        bool intFits; int asInt;
        bool uintFits; unsigned asUInt;
        bool int64Fits; int64_t asInt64;
    };
    // The rows sit on both sides of each bound. Reals are cut toward zero before they have to fit,
    // so 2147483647.5 still fits an int as 2147483647 and -0.5 fits even unsigned as 0, while
    // 2147483648.0 is one too many for int. 9223372036854775808 is one past INT64_MAX, written
    // both as an integer and as a real.
    const Row rows[] = {
        {"0", true, 0, true, 0u, true, 0},
        {"-1", true, -1, false, 0u, true, -1},
        {"2147483647", true, 2147483647, true, 2147483647u, true, 2147483647},
        {"2147483648", false, 0, true, 2147483648u, true, 2147483648LL},
        {"-2147483648", true, INT32_MIN, false, 0u, true, INT32_MIN},
        {"-2147483649", false, 0, false, 0u, true, -2147483649LL},
        {"4294967295", false, 0, true, 4294967295u, true, 4294967295LL},
        {"4294967296", false, 0, false, 0u, true, 4294967296LL},
        {"9223372036854775807", false, 0, false, 0u, true, INT64_MAX},
        {"9223372036854775808", false, 0, false, 0u, false, 0},
        {"-9223372036854775808", false, 0, false, 0u, true, INT64_MIN},
        {"1e20", false, 0, false, 0u, false, 0},
        {"-1e20", false, 0, false, 0u, false, 0},
        {"3.9", true, 3, true, 3u, true, 3},
        {"-0.5", true, 0, true, 0u, true, 0},
        {"2147483647.5", true, 2147483647, true, 2147483647u, true, 2147483647},
        {"2147483648.0", false, 0, true, 2147483648u, true, 2147483648LL},
        {"9223372036854775808.0", false, 0, false, 0u, false, 0},
        {"true", true, 1, true, 1u, true, 1},
        {"null", false, 0, false, 0u, false, 0},
        {"\"12\"", false, 0, false, 0u, false, 0},
        {"[1]", false, 0, false, 0u, false, 0},
        {"{\"a\":1}", false, 0, false, 0u, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Json::Value value = parsed(row.text);
        int i = kUnset;
        unsigned u = kUnset;
        int64_t l = kUnset;
        EXPECT_EQ(CheckedJson::ToInt(value, i), row.intFits);
        EXPECT_EQ(i, row.intFits ? row.asInt : kUnset);
        EXPECT_EQ(CheckedJson::ToUInt(value, u), row.uintFits);
        EXPECT_EQ(u, row.uintFits ? row.asUInt : static_cast<unsigned>(kUnset));
        EXPECT_EQ(CheckedJson::ToInt64(value, l), row.int64Fits);
        EXPECT_EQ(l, row.int64Fits ? row.asInt64 : kUnset);
        // IntOr follows the same range rule as ToInt but reports a misfit through the fallback,
        // here -5.
        EXPECT_EQ(CheckedJson::IntOr(value, -5), row.intFits ? row.asInt : -5);
    }
    uint64_t big = 0;
    EXPECT_TRUE(CheckedJson::ToUInt64(parsed("18446744073709551615"), big));
    EXPECT_EQ(big, UINT64_MAX);
    // As a double this text is exactly 2 to the power 64, one more than UINT64_MAX, so it has to
    // be refused and not rounded down.
    EXPECT_FALSE(CheckedJson::ToUInt64(parsed("1.8446744073709552e19"), big));
    EXPECT_FALSE(CheckedJson::ToUInt64(parsed("-1"), big));
    // The same rule for a narrower target: short ends at 32767, so 32768 is refused, while -32768
    // is its lowest value and fits.
    short narrow = 0;
    EXPECT_FALSE(CheckedJson::ToWhole(parsed("32768"), narrow));
    EXPECT_TRUE(CheckedJson::ToWhole(parsed("-32768"), narrow));
    EXPECT_EQ(narrow, -32768);
}

TEST(CheckedJson, RealsBooleansAndTextsTakeScalarsOnly)
{
    struct Row {
        const char* text;
        bool doubleFits; double asDouble;
        bool boolFits; bool asBool;
        bool textFits; const char* asText;
    };
    // Numbers turn into text in JsonCpp's spelling: the real 1e20 becomes "1e+20", while
    // 9223372036854775808 is read as an unsigned integer and keeps its digits. Strings are not
    // converted to numbers or booleans, and null, arrays and objects fit none of the three.
    const Row rows[] = {
        {"1e20", true, 1e20, true, true, true, "1e+20"},
        {"-1", true, -1.0, true, true, true, "-1"},
        {"0", true, 0.0, true, false, true, "0"},
        {"9223372036854775808", true, 9223372036854775808.0, true, true, true, "9223372036854775808"},
        {"false", true, 0.0, true, false, true, "false"},
        {"\"x\"", false, 0.0, false, false, true, "x"},
        {"\"\"", false, 0.0, false, false, true, ""},
        {"null", false, 0.0, false, false, false, ""},
        {"[\"x\"]", false, 0.0, false, false, false, ""},
        {"{\"x\":\"y\"}", false, 0.0, false, false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Json::Value value = parsed(row.text);
        double d = -7.5;
        // Starting from true shows the difference between a refusal, which leaves true, and the
        // rows "0" and "false", which have to write false.
        bool b = true;
        std::string t = "unset";
        EXPECT_EQ(CheckedJson::ToDouble(value, d), row.doubleFits);
        EXPECT_EQ(d, row.doubleFits ? row.asDouble : -7.5);
        EXPECT_EQ(CheckedJson::ToBool(value, b), row.boolFits);
        EXPECT_EQ(b, row.boolFits ? row.asBool : true);
        EXPECT_EQ(CheckedJson::ToText(value, t), row.textFits);
        EXPECT_EQ(t, row.textFits ? row.asText : "unset");
        // TextPtr gives the text of strings alone, with "" for other kinds; StringOrBoolText below
        // adds booleans, so a number gives "" there although ToText would convert it.
        EXPECT_STREQ(CheckedJson::TextPtr(value), value.isString() ? row.asText : "");
        EXPECT_EQ(CheckedJson::StringOrBoolText(value), value.isString() || value.isBool() ? row.asText : "");
    }
    EXPECT_EQ(CheckedJson::TextOr(parsed("[5]"), "none"), "none");
    // A float takes what its range holds; past it the fallback stays.
    EXPECT_FLOAT_EQ(CheckedJson::FloatOr(parsed("120.5")), 120.5f);
    EXPECT_FLOAT_EQ(CheckedJson::FloatOr(parsed("-3e38")), -3e38f);
    // A float ends near 3.4e38, so 1e39 gives the fallback 2.0; the next lines pass none and get
    // 0.
    EXPECT_EQ(CheckedJson::FloatOr(parsed("1e39"), 2.0f), 2.0f);
    EXPECT_EQ(CheckedJson::FloatOr(parsed("-1e300")), 0.0f);
    EXPECT_EQ(CheckedJson::FloatOr(parsed("\"1\"")), 0.0f);
    // The text has three characters with a zero in the middle, so reading it through a char
    // pointer ends after "a". The copy is made within the same expression, while the parsed node
    // still exists.
    EXPECT_EQ(std::string(CheckedJson::TextPtr(parsed("\"a\\u0000b\""))), "a");
}

// The strict readers: each takes its own JSON kind only; numbers past the
// target's range end at its nearer bound.
TEST(CheckedJson, StrictReadersTakeTheirKindAndClampNumbers)
{
    struct Row {
        const char* text;
        bool wholeFits; int8_t asInt8;
        bool unsignedFits; uint16_t asUInt16;
        bool floatFits; float asFloat;
        bool boolFits; bool asBool;
        bool textFits; const char* asText;
    };
    // A clamped number still counts as read: -129 gives -128 as int8_t and 0 as uint16_t, both
    // with true. Fractions are cut toward zero, so -7.9 becomes -7, and 1e300 ends at the largest
    // float.
    const Row rows[] = {
        {"5", true, 5, true, 5, true, 5.0f, false, false, false, ""},
        {"-129", true, -128, true, 0, true, -129.0f, false, false, false, ""},
        {"18446744073709551615", true, 127, true, 65535, true, 18446744073709551615.0f, false, false, false, ""},
        {"-7.9", true, -7, true, 0, true, -7.9f, false, false, false, ""},
        {"1e300", true, 127, true, 65535, true, 3.40282347e38f, false, false, false, ""},
        {"-1e300", true, -128, true, 0, true, -3.40282347e38f, false, false, false, ""},
        {"true", false, 0, false, 0, false, 0.0f, true, true, false, ""},
        {"\"1\"", false, 0, false, 0, false, 0.0f, false, false, true, "1"},
        {"null", false, 0, false, 0, false, 0.0f, false, false, false, ""},
        {"[1]", false, 0, false, 0, false, 0.0f, false, false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Json::Value value = parsed(row.text);
        // 9 is not the outcome of any row, so it marks a target that was left alone.
        int8_t whole = 9;
        uint16_t unsignedWhole = 9;
        float f = 9.0f;
        bool b = false;
        std::string t = "unset";
        EXPECT_EQ(CheckedJson::ToClampedWhole(value, whole), row.wholeFits);
        EXPECT_EQ(whole, row.wholeFits ? row.asInt8 : 9);
        EXPECT_EQ(CheckedJson::ToClampedWhole(value, unsignedWhole), row.unsignedFits);
        EXPECT_EQ(unsignedWhole, row.unsignedFits ? row.asUInt16 : 9);
        EXPECT_EQ(CheckedJson::ToClampedFloat(value, f), row.floatFits);
        EXPECT_FLOAT_EQ(f, row.floatFits ? row.asFloat : 9.0f);
        EXPECT_EQ(CheckedJson::ToStrictBool(value, b), row.boolFits);
        // b starts false, so a refusal and a value of false look alike here; the returned flag
        // checked above tells them apart.
        EXPECT_EQ(b, row.boolFits && row.asBool);
        EXPECT_EQ(CheckedJson::ToStrictText(value, t), row.textFits);
        EXPECT_EQ(t, row.textFits ? row.asText : "unset");
    }
}

// Member and element access on a peer's unexpected shape give null instead
// of JsonCpp's exception (a name on an array, an index past the end).
TEST(CheckedJson, MemberAndElementOfTheWrongShapeAreNull)
{
    const Json::Value array = parsed("[1,{\"a\":2}]");
    EXPECT_TRUE(CheckedJson::Member(array, "a").isNull());
    EXPECT_TRUE(CheckedJson::Member(parsed("\"text\""), "a").isNull());
    // Element 1 is the object {"a":2}, whose member a is 2, so lookups can be chained straight
    // into a reader.
    EXPECT_EQ(CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Element(array, 1), "a")), 2);
    EXPECT_TRUE(CheckedJson::Element(array, 2).isNull());
    // An object with the key "0" is still not an array, so index 0 finds nothing.
    EXPECT_TRUE(CheckedJson::Element(parsed("{\"0\":1}"), 0).isNull());
    EXPECT_TRUE(CheckedJson::Has(CheckedJson::Element(array, 1), "a"));
    EXPECT_FALSE(CheckedJson::Has(array, "a"));
    EXPECT_FALSE(CheckedJson::Has(parsed("\"a\""), "a"));
}

// A caller's own view over JsonCpp's nodes gets the node itself back, not a
// copy that a reference returned from a reader would outlive.
struct NodeView : Json::Value {
    using Json::Value::Value;
};

TEST(CheckedJson, MemberAndElementOfAViewAreTheNodesThemselves)
{
    NodeView root;
    root["a"] = Json::Value(Json::arrayValue);
    root["a"].append(7);
    const NodeView& a = CheckedJson::Member(root, "a");
    // Comparing addresses is what detects a copy, since a copied node would hold equal content at
    // another address.
    EXPECT_EQ(&a, &root["a"]);
    EXPECT_EQ(&CheckedJson::Element(a, 0), &root["a"][0]);
    // A miss on a view gives a null node too, both for a name on an array and for an index past
    // its single element.
    EXPECT_TRUE(CheckedJson::Member(a, "b").isNull());
    EXPECT_TRUE(CheckedJson::Element(a, 1).isNull());
}
