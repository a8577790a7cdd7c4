// The "VideoWidget" and "Encode" tables by their fixed names: where each
// differs from the transports by name.
#include "TableDevice.h"

using ncfgtest::configRequests;
using ncfgtest::parse;
using ncfgtest::requestIs;

TEST(DevNewConfigFixedNameTables, ShortBuffersAndCounts)
{
    ncfgtest::TableDevice t;
    const std::string widget = R"({"GPSTitle":{"EncodeBlend":true}})";
    t.tables["VideoWidget"] = widget;
    t.tables["Encode"] = R"({"MainFormat":[],"ExtraFormat":[],"SnapFormat":[]})";
    ncfgtest::Device d(t.handler());
    std::vector<char> room(4096, 'x');
    int count = -1;
    ASSERT_EQ(0, d.module.GetConfig_VideoWidget(d.sdk.device, 0, room.data(), 4096, &count, 3000));
    EXPECT_EQ(widget, std::string(room.data()));
    EXPECT_EQ(1, count) << "an object counts one";
    ASSERT_EQ(0, d.module.GetConfig_Encode(d.sdk.device, 0, room.data(), 4096, &count, 3000));
    EXPECT_EQ(3, count) << "the table's size: its members";
    EXPECT_EQ(static_cast<int>(0x80000007), d.module.GetConfig_Encode(d.sdk.device, 0, room.data(), 0, &count, 3000));
    EXPECT_EQ(0, d.module.GetConfig_VideoWidget(d.sdk.device, 0, room.data(), 0, &count, 3000));

    // A reply that fits whose table, written compact with its numbers in
    // full, does not: VideoWidget refuses and keeps the reply, Encode cuts.
    std::string table = R"({"T":[1e300)";
    for (int i = 0; i < 299; ++i) table += ",1e300";
    table += "]}";
    t.tables["VideoWidget"] = table;
    t.tables["Encode"] = table;
    ASSERT_GT(DuzADE::Json::WriteText(parse(table)).size(), 4096u);
    EXPECT_EQ(static_cast<int>(0x80000016), d.module.GetConfig_VideoWidget(d.sdk.device, 0, room.data(), 4096, &count, 3000));
    EXPECT_NE(std::string::npos, std::string(room.data()).find("\"result\":true")) << "the reply stays";
    EXPECT_EQ(0, d.module.GetConfig_Encode(d.sdk.device, 0, room.data(), 4096, &count, 3000));
    EXPECT_EQ(4095u, strlen(room.data()));
    EXPECT_EQ(DuzADE::Json::WriteText(parse(table)).substr(0, 4095), std::string(room.data()));
}

TEST(DevNewConfigFixedNameTables, AllChannelsWriteGoesAsAnArray)
{
    ncfgtest::TableDevice t;
    t.writeReply = R"({"result":true,"params":{"options":["NeedReboot"]}})";
    ncfgtest::Device d(t.handler());
    int restart = -1;
    ASSERT_EQ(0, d.module.SetConfig_Encode(d.sdk.device, -1, R"({"MainFormat":[]})", 0, 3000, &restart));
    EXPECT_EQ(0, restart) << "Encode reads the options of a failed write only";
    ASSERT_EQ(0, d.module.SetConfig_Encode(d.sdk.device, 0, R"({"MainFormat":[]})", 0, 3000, nullptr));
    ASSERT_EQ(0, d.module.SetConfig_VideoWidget(d.sdk.device, -1, R"([{"A":1}])", 0, 3000, &restart));
    EXPECT_EQ(1, restart) << "VideoWidget reads an accepted write's options";
    const std::vector<std::string> sent = configRequests(*d.responder);
    ASSERT_EQ(3u, sent.size());
    EXPECT_TRUE(requestIs(sent[0], R"({"method":"configManager.setConfig","params":{"name":"Encode","table":[{"MainFormat":[]}]}})"))
        << sent[0];
    EXPECT_TRUE(requestIs(sent[1],
                          R"({"method":"configManager.setConfig","params":{"name":"Encode","channel":0,"table":{"MainFormat":[]}}})"))
        << sent[1];
    EXPECT_TRUE(requestIs(sent[2], R"({"method":"configManager.setConfig","params":{"name":"VideoWidget","table":[{"A":1}]}})"))
        << sent[2];
    EXPECT_EQ(static_cast<int>(0x80000007), d.module.SetConfig_Encode(d.sdk.device, 0, "not json", 0, 3000, nullptr));
    EXPECT_EQ(static_cast<int>(0x80000004), d.module.SetConfig_VideoWidget(12345, 0, "{}", 0, 3000, nullptr));
}
