// The reflection serializer: registration from live objects, JsonCpp's
// styled text, and reading texts that are not what toJson wrote.
#include <gtest/gtest.h>

#include <string>

#include "KQSDK_SampleRecord.h"

namespace {

// The values all differ from the defaults, so a reset member shows. The quotes need escaping in
// JSON, and 4000000000 lies above the int limit of 2147483647, so Mask passes just if it is
// handled as unsigned.
KQSDK_SampleRecord filled() {
    KQSDK_SampleRecord record;
    record.Name = "cam \"1\"";
    record.Count = -7;
    record.Ratio = 0.5;
    record.Enabled = true;
    record.Mask = 4000000000u;
    return record;
}

TEST(JsonSerialize, WritesStyledTextInNameOrderAndReadsItBack) {
    KQSDK_SampleRecord record = filled();
    const std::string text = record.toJson();
    // The order is that of the table's std::map, Count to Ratio, and not the order of declaration,
    // which starts with Name.
    EXPECT_EQ(text,
              "{\n   \"Count\" : -7,\n   \"Enabled\" : true,\n   \"Mask\" : 4000000000,\n"
              "   \"Name\" : \"cam \\\"1\\\"\",\n   \"Ratio\" : 0.5\n}\n");

    KQSDK_SampleRecord copy;
    CJsonSerializeBase::fromJson(&copy, text);
    EXPECT_EQ(copy.Name, record.Name);
    EXPECT_EQ(copy.Count, -7);
    EXPECT_EQ(copy.Ratio, 0.5);
    EXPECT_TRUE(copy.Enabled);
    EXPECT_EQ(copy.Mask, 4000000000u);
}

TEST(JsonSerialize, RegistrationHappensOnceWhateverTheNumberOfObjects) {
    KQSDK_SampleRecord first;
    // An object has to exist before this lookup: when the test runs alone, `first` is what
    // registers the class.
    const CPropertyTable* table = CReflexClassFactory::shareInstance()->getPropertysByClassName("KQSDK_SampleRecord");
    ASSERT_NE(table, nullptr);
    // A copy, because `table` points at the live table and would show a change on both sides of
    // the comparison below.
    const CPropertyTable before = *table;
    KQSDK_SampleRecord second;
    ASSERT_EQ(table->size(), 5u);
    for (const auto& property : before) {
        EXPECT_EQ(table->at(property.first).offset, property.second.offset);
        EXPECT_EQ(table->at(property.first).typeName, property.second.typeName);
    }
    EXPECT_EQ(table->at("Mask").typeName, "unsigned int");
    // The lookup uses find, so asking for an unknown class does not create an empty table for it.
    EXPECT_EQ(CReflexClassFactory::shareInstance()->getPropertysByClassName("KQSDK_Unknown"), nullptr);
    // A later registration under a known name changes nothing.
    CRegisterClass("KQSDK_SampleRecord", "bool", "Count", 0);
    EXPECT_EQ(table->at("Count").typeName, "int");
}

// The values to watch are those just outside a type: 99999999999 is beyond int and gives Count 0,
// while -1 and 1e30 are outside unsigned int and give Mask 0. Ratio and Mask come out as 0 in all
// the cases that change the record, so Case has no fields for them.
TEST(JsonSerialize, ReadsMissingOrMistypedMembersAsEmptyAndIgnoresNonObjects) {
    // A member that does not convert reads as missing; a scalar's text is a
    // text, a real in range is cut to an integer, a number is a flag.
    struct Case {
        const char* text;
        // When true, the record must equal a fresh filled() and the three fields after this one
        // are not looked at.
        bool unchanged;
        const char* name;
        int count;
        bool enabled;
    } cases[] = {
        {"{}", false, "", 0, false},
        {"{\"Name\": 5, \"Count\": \"7\", \"Ratio\": \"x\", \"Enabled\": 1, \"Mask\": -1}", false, "5", 0, true},
        {"{\"Name\": [], \"Count\": 3.5, \"Ratio\": {}, \"Enabled\": null, \"Mask\": 1e30}", false, "", 3, false},
        {"{\"Count\": 99999999999}", false, "", 0, false},
        {"not json", true, "", 0, false},
        {"[1, 2]", true, "", 0, false},
        {"\"text\"", true, "", 0, false},
        {"", true, "", 0, false},
        {"{\"Name\": ", true, "", 0, false},
    };
    for (const Case& c : cases) {
        // Starting from a filled record makes the zeros below meaningful: they were written by
        // fromJson and are not left from construction.
        KQSDK_SampleRecord record = filled();
        CJsonSerializeBase::fromJson(&record, c.text);
        if (c.unchanged) {
            EXPECT_EQ(record.toJson(), filled().toJson()) << c.text;
            continue;
        }
        EXPECT_EQ(record.Name, c.name) << c.text;
        EXPECT_EQ(record.Count, c.count) << c.text;
        EXPECT_EQ(record.Ratio, 0.0) << c.text;
        EXPECT_EQ(record.Enabled, c.enabled) << c.text;
        EXPECT_EQ(record.Mask, 0u) << c.text;
    }
    // Comments are accepted; numbers of the right kind are read.
    KQSDK_SampleRecord record;
    CJsonSerializeBase::fromJson(&record, "// note\n{\"Count\": 12 /* twelve */, \"Ratio\": 2, \"Mask\": 3}");
    EXPECT_EQ(record.Count, 12);
    EXPECT_EQ(record.Ratio, 2.0);
    EXPECT_EQ(record.Mask, 3u);
    // A null target returns before anything is parsed; the test has passed here if the call comes
    // back.
    CJsonSerializeBase::fromJson(nullptr, "{}");
}

TEST(JsonSerialize, DeepNestingIsRefusedWithoutHarm) {
    KQSDK_SampleRecord record = filled();
    // 5000 nested arrays exceed JsonCpp's default depth limit of 1000, so its reader throws.
    // fromJson catches that and returns before the table walk, which is why Count is still -7.
    CJsonSerializeBase::fromJson(&record, "{\"Name\":" + std::string(5000, '[') + std::string(5000, ']') + "}");
    EXPECT_EQ(record.Count, -7);
}

}  // namespace
