// The smart switch's parameter texts and its information reply.
#include <gtest/gtest.h>

#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "rpc/SmartSwitchSerializers.h"

using devsdktest::parsedJson;

TEST(SmartSwitch, ParameterTexts)
{
    struct Case {
        int on;
        const char* params;
    } const cases[] = {
        {5, R"({"SN":"SW-1","Cmd":"On","Delay":-2})"},
        {0, R"({"SN":"SW-1","Cmd":"Off","Delay":-2})"},
    };
    for (const Case& c : cases) {
        tagNET_IN_CONTROL_SMART_SWITCH in{sizeof in, "SW-1", c.on, -2};
        DuzADE::Json::Value params;
        ASSERT_TRUE(serialize(in, params));
        EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteText(params), c.params)) << c.on;
    }
    tagNET_IN_SMART_SWITCH_INFO info{sizeof info, {}};
    memset(info.szSN, 'S', sizeof info.szSN); // unterminated: read no further than the field
    DuzADE::Json::Value params;
    ASSERT_TRUE(serialize(info, params));
    EXPECT_EQ(std::string(32, 'S'), params["SN"].asString());
}

TEST(SmartSwitch, InformationReply)
{
    std::string month;
    for (int i = 0; i < 45; ++i) month += std::string(i ? "," : "") + std::to_string(i + 1) + ".5";
    tagNET_OUT_SMART_SWITCH_INFO out{};
    ASSERT_TRUE(deserialize(parsedJson(R"({"info":{"OnOrOff":true,"Power":12.5,"EQTotal":300,"EQToday":"2",)"
                                 R"("EQMonth":[)" + month + "]}}"),
                            out));
    EXPECT_EQ(1, out.bOnOrOff);
    EXPECT_DOUBLE_EQ(12.5, out.dPower);
    EXPECT_DOUBLE_EQ(300, out.dEQTotal);
    EXPECT_DOUBLE_EQ(0, out.dEQToday) << "a text is no reading";
    EXPECT_DOUBLE_EQ(1.5, out.adEQMonth[0]);
    EXPECT_DOUBLE_EQ(31.5, out.adEQMonth[30]) << "45 days fill the 31 entries";

    tagNET_OUT_SMART_SWITCH_INFO kept{};
    kept.adEQMonth[0] = 9;
    ASSERT_TRUE(deserialize(parsedJson(R"({"info":{"EQMonth":[]}})"), kept));
    EXPECT_DOUBLE_EQ(9, kept.adEQMonth[0]) << "an empty month fills nothing";
    EXPECT_FALSE(deserialize(parsedJson(R"({"other":1})"), kept));
    EXPECT_FALSE(deserialize(parsedJson("null"), kept));
}
