// The device description as the login component reads it, checked with
// python3's JSON reader.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CloudStandIn.h"
#include "KQSDK/KQSDK_DeviceJson.h"

namespace {

// python3 -m json.tool's compact form of `text`; fails the test when python rejects it.
std::string compactByPython(const std::string& text) {
    const std::string path = cloudtest::makeTempDir("devicejson") + "/device.json";
    std::ofstream(path) << text;
    int status = -1;
    std::string out = cloudtest::runCommand("/usr/bin/python3 -m json.tool --compact '" + path + "'", &status);
    EXPECT_EQ(status, 0) << text;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

TEST(DeviceJson, StyledTextWithNumbersAndTextsInNameOrder) {
    KQSDK_DeviceJson login("ABC", 0, 37777, "", "");
    const std::string text = login.toJson();
    EXPECT_EQ(text, "{\n   \"Port\" : 37777,\n   \"Pwd\" : \"\",\n   \"Sn\" : \"ABC\",\n   \"Type\" : 0,\n   \"User\" : \"\"\n}\n");
    EXPECT_EQ(compactByPython(text), R"({"Port":37777,"Pwd":"","Sn":"ABC","Type":0,"User":""})");

    KQSDK_DeviceJson odd("S\"N\\1\t\xc3\xa9", 1, 554, "ad\nmin", "p\x01w");
    EXPECT_EQ(compactByPython(odd.toJson()),
              "{\"Port\":554,\"Pwd\":\"p\\u0001w\",\"Sn\":\"S\\\"N\\\\1\\t\\u00e9\",\"Type\":1,\"User\":\"ad\\nmin\"}");
    KQSDK_DeviceJson back;
    CJsonSerializeBase::fromJson(&back, odd.toJson());
    EXPECT_EQ(back.Sn, odd.Sn);
    EXPECT_EQ(back.User, odd.User);
    EXPECT_EQ(back.Pwd, odd.Pwd);
    EXPECT_EQ(back.Port, 554);
    EXPECT_EQ(back.Type, 1);
}

}  // namespace
