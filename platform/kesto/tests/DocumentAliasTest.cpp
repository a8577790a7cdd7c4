// The JSON and XML classes are JsonCpp's and pugixml's under the base
// library's namespace, with their behaviour (JsonCpp's throwing included).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kesto/Json.h"
#include "kesto/pugi.h"

namespace {

TEST(DocumentAlias, JsonReadsWritesAndThrowsOnMistypedReads)
{
    kesto::Json::Value value(kesto::Json::objectValue);
    value["name"] = "cam";
    value["channel"] = 3u;
    value["on"] = true;
    // Indexing a member that does not exist yet with a number turns it into an array.
    value["list"][0] = -1;
    // Members come out sorted by key, not in the order they were set, and the writer ends with a
    // newline.
    EXPECT_EQ(kesto::Json::FastWriter().write(value), "{\"channel\":3,\"list\":[-1],\"name\":\"cam\",\"on\":true}\n");
    kesto::Json::Value back;
    ASSERT_TRUE(kesto::Json::Reader().parse(value.toStyledString(), back, false));
    // The texts are compared, not the values, since the parser reads 3 back as a signed integer
    // while the original holds an unsigned one.
    EXPECT_EQ(kesto::Json::FastWriter().write(back), kesto::Json::FastWriter().write(value));
    EXPECT_NE(value.toStyledString().find("\"name\" : \"cam\""), std::string::npos);

    kesto::Json::Value parsed;
    ASSERT_TRUE(kesto::Json::Reader().parse("{\"a\":[1,2],\"b\":\"x\"}", parsed, false));
    EXPECT_TRUE(parsed.isMember("a"));
    EXPECT_EQ(parsed["a"].size(), 2u);
    EXPECT_STREQ(parsed["b"].asCString(), "x");
    EXPECT_THROW(parsed["a"].asCString(), kesto::Json::LogicError);
    EXPECT_THROW(parsed["b"].asBool(), kesto::Json::LogicError);
    // Malformed text makes parse return false; the throwing is for mistyped reads.
    EXPECT_FALSE(kesto::Json::Reader().parse("{\"a\":", parsed, false));
}

TEST(DocumentAlias, PugiLoadsChangesAndSaves)
{
    const std::string path = testing::TempDir() + "kesto_doc.xml";
    {
        // The first document goes out of scope before loading, so what is checked below can only
        // come from the file.
        kesto::pugi::xml_document doc;
        doc.append_child("SmartWnd").append_child("ShowCloudGuide").text().set("true");
        ASSERT_TRUE(doc.save_file(path.c_str(), "\t", kesto::pugi::format_default, kesto::pugi::encoding_auto));
    }
    kesto::pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str(), kesto::pugi::parse_default, kesto::pugi::encoding_auto));
    kesto::pugi::xml_node guide = doc.child("SmartWnd").first_child();
    EXPECT_STREQ(guide.name(), "ShowCloudGuide");
    EXPECT_STREQ(guide.child_value(), "true");
    // A missing sibling is a null node, which converts to false, so the guide is the only child.
    EXPECT_FALSE(guide.next_sibling());
    std::remove(path.c_str());
}

}  // namespace
