// The authority classification reply: exact rows, per-channel rows and the
// names that must read 0, the 256-entry cap, and a reply without a list.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "JsonText.h"
#include "rpc/AuthorityClassify.h"

using rpctest::json;

TEST(DevSdkAuthorityClassify, SubAuthorityNames)
{
    struct Case {
        const char* name;
        int authority;
        int channel;
    } cases[] = {
        {"ShutDown", 1, -1},       {"Replay", 4, -1},     {"Monitor_12", 3, 12},  {"Monitor_1a", 0, -1},
        {"Monitor_", 0, -1},       {"Monitor_xx", 3, -1}, {"PTZ_0", 58, 0},       {"Nothing", 0, -1},
        {"Unknown_4", 0, -1},      {"Monitor_99999999999", 0, -1}, {"CourseRecord_Authority", 75, -1},
        {"AlarmOut_Parital", 44, -1},
    };
    for (const Case& c : cases) {
        int channel = 77;
        EXPECT_EQ(c.authority, g_Authority.GetSubAuthority(c.name, channel)) << c.name;
        EXPECT_EQ(c.channel, channel) << c.name;
    }
    EXPECT_EQ(15, g_Authority.GetMainAuthority("AuthShutdown"));
    EXPECT_EQ(0, g_Authority.GetMainAuthority("AuthNothing"));
}

TEST(DevSdkAuthorityClassify, ListReader)
{
    auto out = std::make_unique<tagNET_OUT_GET_AUTHORITY_INFO_LIST>();
    memset(out.get(), 0x5A, sizeof *out);
    ASSERT_TRUE(deserialize(json(R"({"other":1})"), *out));
    EXPECT_EQ(0x5A5A5A5A, out->nRetAuthInfoCount);

    ASSERT_TRUE(deserialize(json(R"({"list":{"ShutDown":"AuthShutdown"}})"), *out));
    EXPECT_EQ(1, out->nRetAuthInfoCount);
    EXPECT_EQ(15, out->stuAuthInfo[0].emMainAuthority);
    EXPECT_EQ(1, out->stuAuthInfo[0].emSubAuthority);
    EXPECT_EQ(-1, out->stuAuthInfo[0].nChannel);
    EXPECT_EQ(0x5A, static_cast<unsigned char>(out->stuAuthInfo[0].byReserved[0]));

    std::string many = R"({"list":{)";
    for (int i = 0; i < 300; ++i) many += std::string(i ? "," : "") + "\"Monitor_" + std::to_string(i) + "\":\"Odd\"";
    ASSERT_TRUE(deserialize(json(many + "}}"), *out));
    EXPECT_EQ(256, out->nRetAuthInfoCount);
    EXPECT_EQ(0, out->stuAuthInfo[255].emMainAuthority);
    EXPECT_EQ(3, out->stuAuthInfo[255].emSubAuthority);
}
