#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "TiXml/TiXmlTable.h"
#include "Tou/TouUtil.h"

using namespace Velkor;

TEST(TouUtil, StrSplitKeepsOnlyTextAfterSeparators) {
    struct Case {
        const char* text;
        int count;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b", 1, {"b"}},
        {"abc", 0, {}},
        {"/online/relay/x", 3, {"online", "relay", "x"}},
        {",,", 2, {"", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out{"kept"};
        EXPECT_EQ(Tou::StrSplit(c.text, c.text[0] == '/' ? '/' : ',', out), c.count) << c.text;
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

TEST(TouUtil, Base64MatchesRfc4648) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        char out[16];
        std::memset(out, 'x', sizeof out);
        ASSERT_EQ(Tou::base64(const_cast<char*>(c.in), static_cast<int>(std::strlen(c.in)), out), 0);
        EXPECT_STREQ(out, c.out);
    }
    char out[8];
    EXPECT_EQ(Tou::base64(nullptr, 3, out), -1);
    EXPECT_EQ(Tou::base64(const_cast<char*>("a"), 0, out), -1);
}

TEST(TouUtil, CountersRandomsAndHostResolution) {
    const int first = Tou::GetStaticCount();
    EXPECT_EQ(Tou::GetStaticCount(), first + 1);
    std::vector<int32_t> draws;
    for (int i = 0; i < 64; ++i)
        draws.push_back(Tou::GetRandomInt());
    std::sort(draws.begin(), draws.end());
    EXPECT_EQ(std::unique(draws.begin(), draws.end()), draws.end());

    char out[64] = {0};
    EXPECT_TRUE(Tou::CDomainParse::getDomainIP("192.168.1.1", 0, out));
    EXPECT_STREQ(out, "192.168.1.1");
    std::memset(out, 0, sizeof out);
    EXPECT_TRUE(Tou::CDomainParse::getDomainIP("", 0, out));
    EXPECT_STREQ(out, "");
    std::memset(out, 0, sizeof out);
    EXPECT_TRUE(Tou::CDomainParse::getDomainIP("localhost", 0, out));
    EXPECT_TRUE(std::string(out) == "127.0.0.1" || std::string(out) == "::1") << out;
    EXPECT_FALSE(Tou::CDomainParse::getDomainIP("no-such-host.invalid", 0, out));

    Tou::CDebugPtcp debug;
    for (uint64_t& c : debug.counters)
        c = 7;
    debug.clear();
    const uint64_t expected[11] = {0, 0, 0, 0, 7, 7, 7, 7, 7, 0, 0};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(debug.counters[i], expected[i]) << i;
}

TEST(TiXmlTable, ParseAndNavigate) {
    TiXml::CTiXmlTable table;
    EXPECT_EQ(table.parse("just text"), -1);
    EXPECT_EQ(table.getRoot(), nullptr);
    ASSERT_EQ(table.parse("<body><y>first</y><x>a</x><y>b</y><x n=\"7\" t=\"TRUE\">12abc</x><z>-5</z></body>"), 0);
    TiXml::CTiXmlNode* root = table.getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->tag(), "body");
    TiXml::CTiXmlNode* x1 = root->child("x", 1);
    ASSERT_NE(x1, nullptr) << "the second x, not the second child";
    EXPECT_STREQ(x1->text(), "12abc");
    EXPECT_EQ(x1->textAsUInt(), 12u);
    EXPECT_EQ(x1->attributeAsInt("n"), 7);
    EXPECT_TRUE(x1->attributeAsBool("t"));
    EXPECT_EQ(x1->attribute("missing"), nullptr);
    EXPECT_EQ(root->child("z")->textAsUInt(), 0u) << "-5 has no leading digit";
    EXPECT_EQ(root->child("z")->textAsInt(), -5);
    EXPECT_EQ(root->child()->next("y")->textAsString(), "b");
    EXPECT_EQ(x1->parent(), root);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(root->child("x", 2), nullptr);
    EXPECT_EQ(TiXml::CTiXmlHandle(root).child("x", 1).node(), x1);
    EXPECT_EQ(TiXml::CTiXmlHandle(nullptr).child("x").child("y").node(), nullptr);
    EXPECT_EQ(TiXml::atou_ex("42z"), 42u);
    EXPECT_EQ(TiXml::atou_ex(nullptr), 0u);
}

TEST(TiXmlTable, BuildPrintAndCopy) {
    TiXml::CTiXmlTable table;
    TiXml::CTiXmlNode* root = table.setRoot("1.0", "UTF-8", "");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->setData("request", static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(root->setChild("count", 3), 0);
    EXPECT_EQ(root->setChild("ok", true), 0);
    TiXml::CTiXmlNode inner("inner", "v");
    EXPECT_EQ(inner.setChild("deep", "d"), 0);
    EXPECT_EQ(root->setChild(inner), 0);
    EXPECT_EQ(root->setChild(static_cast<const TiXml::CTiXmlNode*>(nullptr)), -1);
    EXPECT_EQ(root->setAttribute("id", 5u), 0);
    EXPECT_EQ(root->setAttribute(nullptr, "x"), -1);

    // The copy has wrappers of its own: reachable, and unchanged when the
    // source goes away.
    TiXml::CTiXmlNode* copied = root->child("inner");
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->child("deep"), nullptr);
    EXPECT_EQ(copied->child("deep")->textAsString(), "d");

    const std::string text = table.toString();
    EXPECT_NE(text.find("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"), std::string::npos) << text;
    EXPECT_NE(text.find("<request id=\"5\">\n    <count>3</count>\n    <ok>true</ok>"), std::string::npos) << text;

    TiXml::CTiXmlTable back;
    ASSERT_EQ(back.parse(table.toString("", "").c_str()), 0);
    EXPECT_EQ(back.getRoot()->child("inner")->child("deep")->textAsString(), "d");

    // setData on an element whose first child is an element renames it only.
    TiXml::CTiXmlNode* in = back.getRoot()->child("inner");
    TiXml::CTiXmlTable parsed;
    ASSERT_EQ(parsed.parse("<a><b>t</b></a>"), 0);
    ASSERT_EQ(parsed.getRoot()->setData("renamed", "new text"), 0);
    EXPECT_STREQ(parsed.getRoot()->tag(), "renamed");
    EXPECT_EQ(parsed.getRoot()->text(), nullptr);
    *in = *parsed.getRoot();
    EXPECT_STREQ(in->tag(), "renamed");
    ASSERT_NE(in->child("b"), nullptr);
    EXPECT_NE(in->child("b"), parsed.getRoot()->child("b")) << "the copy's child has its own wrapper";
}
