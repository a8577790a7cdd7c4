// Vehicle peripherals: the three tables back byte for byte, the ECK words
// that keep the caller's value, the guide screen's arrow bound and the
// terminator's room.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/VehiclePeripherals.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

TEST(VehiclePeripherals, HandWrittenTablesPackBackByteForByte)
{
    struct Case {
        const char* name;
        std::string table;
        size_t size;
    };
    const Case cases[] = {
        {"AutoStartupDelay", "{ \"Delay\" : 45, \"Enable\" : true }\n", sizeof(CFG_AUTOSTARTUPDELAY_INFO)},
        {"ECKConfig",
         "{ \"ForceOffline\" : true, \"LED\" : { \"CustomData\" : \"WELCOME\", \"Speed\" : \"Fast\" }, \"LoopSense\" : "
         "false, \"StrobeMode\" : \"Auto\", \"WorkMode\" : \"Export\" }\n",
         sizeof(CFG_ECK_CONFIG_INFO)},
        {"GuideScreen",
         "{ \"Arrow\" : [ { \"Direction\" : \"UpLeft\", \"Position\" : \"Right\", \"Roll\" : \"Enable\" }, { "
         "\"Direction\" : \"DownLeft\", \"Position\" : \"Left\", \"Roll\" : \"Disable\" } ], \"Text\" : \"P2 free 12\" "
         "}\n",
         sizeof(CFG_GUIDESCREEN_INFO)},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> record(c.size, 0);
        codectest::expectPacksBack(c.name, reply(c.table), c.table, record);
        const std::string python = codectest::pythonRewritten(reply(c.table));
        std::vector<unsigned char> again(c.size, 0);
        ASSERT_TRUE(parse(c.name, python, again.data(), static_cast<unsigned>(c.size))) << c.name;
        EXPECT_EQ(pack(c.name, again.data(), static_cast<unsigned>(c.size)), c.table) << c.name;
    }
}

TEST(VehiclePeripherals, EckWordsKeepOrClear)
{
    CFG_ECK_CONFIG_INFO eck{};
    eck.emWorkMode = EM_ECK_WORKMODE_IMPORT;
    eck.bForceOffline = 1;
    ASSERT_TRUE(parse("ECKConfig", reply("{\"WorkMode\":\"sideways\",\"ForceOffline\":0,\"StrobeMode\":\"off\"}"), &eck,
                      sizeof eck));
    EXPECT_EQ(eck.emWorkMode, EM_ECK_WORKMODE_IMPORT); // a word in no table keeps the caller's value
    EXPECT_EQ(eck.bForceOffline, 1);                   // a number is not a boolean here
    EXPECT_EQ(eck.emStrobeMode, EM_ECK_STROBEMODE_OFF);
    ASSERT_TRUE(parse("ECKConfig", reply("{\"WorkMode\":\"EXPORT\"}"), &eck, sizeof eck));
    EXPECT_EQ(eck.emWorkMode, EM_ECK_WORKMODE_EXPORT);
    EXPECT_EQ(eck.emStrobeMode, EM_ECK_STROBEMODE_UNKNOWN); // absent reads as 0

    eck.emWorkMode = static_cast<EM_ECK_WORKMODE>(5);
    EXPECT_EQ(pack("ECKConfig", &eck, sizeof eck).find("WorkMode"), std::string::npos);
    eck.emWorkMode = EM_ECK_WORKMODE_UNKNOWN;
    EXPECT_NE(pack("ECKConfig", &eck, sizeof eck).find("\"WorkMode\" : \"\""), std::string::npos);

    unsigned retLen = 7;
    EXPECT_FALSE(parse("ECKConfig", reply("null"), &eck, sizeof eck, &retLen));
    EXPECT_EQ(retLen, 0u);
    EXPECT_FALSE(parse("ECKConfig", reply("[]"), &eck, sizeof eck));
    EXPECT_FALSE(parse("ECKConfig", reply("{}", "false"), &eck, sizeof eck));
}

TEST(VehiclePeripherals, GuideArrowsAndTerminatorRoom)
{
    CFG_GUIDESCREEN_INFO screen{};
    ASSERT_TRUE(parse("GuideScreen", reply("{\"Text\":7,\"Arrow\":" + codectest::arrayOf("{\"Roll\":\"enable\"}", 10) + "}"),
                      &screen, sizeof screen));
    EXPECT_EQ(screen.nArrowNum, 8);
    EXPECT_EQ(screen.stuArrow[7].emRoll, EM_GUIDESCREEN_ROLL_ENABLE);
    EXPECT_EQ(screen.stuArrow[0].emDirection, EM_DIRECTION_UNKNOWN);
    EXPECT_STREQ(screen.szText, "");
    screen.nArrowNum = 1;
    screen.stuArrow[0].emDirection = static_cast<tagEM_DIRECTION>(42);
    EXPECT_NE(pack("GuideScreen", &screen, sizeof screen).find("\"Direction\" : \"\""), std::string::npos);
    screen.nArrowNum = 0;
    EXPECT_EQ(pack("GuideScreen", &screen, sizeof screen), "{ \"Text\" : \"\" }\n");

    // Any JSON text stands, even without a table: the record stays zero.
    CFG_AUTOSTARTUPDELAY_INFO delay{1, 2};
    ASSERT_TRUE(parse("AutoStartupDelay", "{}", &delay, sizeof delay));
    EXPECT_EQ(delay.bEnable, 0);
    EXPECT_EQ(delay.nDelay, 0);
    delay.nDelay = 5;
    const std::string text = pack("AutoStartupDelay", &delay, sizeof delay);
    EXPECT_EQ(pack("AutoStartupDelay", &delay, sizeof delay, static_cast<unsigned>(text.size())), "<failed>");
    EXPECT_EQ(pack("AutoStartupDelay", &delay, sizeof delay, static_cast<unsigned>(text.size() + 1)), text);
}

} // namespace
