// NET_TIME in and out of JSON texts, and the partial reads the devices' short
// texts give.
#include <gtest/gtest.h>

#include "rpc/JsonTime.h"

TEST(DevSdkJsonTime, ParseAndPack)
{
    struct Case {
        DuzADE::Json::Value value;
        bool ok;
        NET_TIME time;
    } cases[] = {
        {"2026-12-17 08:05:09", true, {2026, 12, 17, 8, 5, 9}},
        {"2026-12-17", false, {2026, 12, 17, 99, 99, 99}}, // date alone: the time keeps its values
        {"20261217 080509", false, {2026, 99, 99, 99, 99, 99}},
        {20261217, false, {99, 99, 99, 99, 99, 99}},
        {true, false, {99, 99, 99, 99, 99, 99}},
        {DuzADE::Json::Value(), false, {99, 99, 99, 99, 99, 99}},
    };
    for (const Case& c : cases) {
        NET_TIME time{99, 99, 99, 99, 99, 99};
        EXPECT_EQ(c.ok, JsonTime::parse(c.value, time)) << c.value.toStyledString();
        EXPECT_EQ(0, memcmp(&c.time, &time, sizeof time)) << c.value.toStyledString();
    }
    DuzADE::Json::Value packed;
    JsonTime::pack(packed, NET_TIME{2026, 1, 2, 3, 4, 5});
    EXPECT_EQ("2026-01-02 03:04:05", packed.asString());
    NET_TIME back{};
    EXPECT_TRUE(JsonTime::parse(packed, back));
    EXPECT_EQ(5u, back.dwSecond);
}
