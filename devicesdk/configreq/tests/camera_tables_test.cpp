#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include "AdapterTestSupport.h"
#include "devicesdk/VideoInConfigSdk.h"

TEST(AdapterCamera, VideoInputOptions)
{
    __QXDEV_CAMERA_CFG camera{};
    camera.bFlip = 2;
    camera.bWhiteBalance = 3;
    camera.fNightExposureValue2 = 0.5f;
    camera.wExternalSync = 513;
    const std::string reply = serializeText(binaryRead("VideoInOptions", camera));
    EXPECT_TRUE(jqTrue(reply, R"(.params.table | .Flip == 2 and .WhiteBalance == "Sunny" and .Mirror == false and)"
                              R"( .NightOptions.ExposureValue2 == 0.5 and .NightOptions.WhiteBalance == "Disable" and)"
                              R"( .ExternalSync == 513 and .FlashControl == {"Mode":0,"Pole":0,"PreValue":0,"Value":0})"))
        << reply;

    EXPECT_EQ(deserialize(binaryWrite("VideoInOptions", camera),
                          R"({"Flip":5,"ExternalSyncPhase":12.7,"WhiteBalance":"auto","Backlight":300,"Mirror":"x",)"
                          R"("NightOptions":{"WhiteBalance":"Night","ExposureValue1":1.25,"GainAuto":1},)"
                          R"("FlashControl":{"Pole":7},"SignalFormat":"1080p","ExposureValue2":-3})"),
              1);
    EXPECT_EQ(camera.bFlip, 1);
    EXPECT_EQ(camera.bExternalSyncPhase, 12);
    EXPECT_EQ(camera.bWhiteBalance, 0); // names match with their case
    EXPECT_EQ(camera.bBacklight, 44);
    EXPECT_EQ(camera.bMirror, 1);
    EXPECT_EQ(camera.bNightWhiteBalance, 7);
    EXPECT_EQ(camera.fNightExposureValue1, 1.25f);
    EXPECT_EQ(camera.fNightExposureValue2, 0.5f);
    EXPECT_EQ(camera.bNightGainAuto, 1);
    EXPECT_EQ(camera.bFlashPole, 7);
    EXPECT_EQ(camera.bSignalFormat, 3);
    EXPECT_EQ(camera.fExposureValue2, -3.0f);
    EXPECT_EQ(camera.wExternalSync, 513);

    const __QXDEV_CAMERA_CFG before = camera;
    for (const char* table : {R"([{"Flip":0}])", "null", "7"}) {
        EXPECT_EQ(deserialize(binaryWrite("VideoInOptions", camera), table), 1);
        EXPECT_EQ(memcmp(&camera, &before, sizeof camera), 0) << table;
    }
    // A record shorter than its form is refused.
    EXPECT_TRUE(jqTrue(serializeText(binaryReadRaw("VideoInOptions", &camera, 100)), ".result == false"));
}

TEST(AdapterCamera, StandardNameAndPacketLength)
{
    struct {
        const char* table;
        int standard;
    } cases[] = {{R"("ntsc")", 1}, {R"("PALX")", 1}, {R"("Secam")", 2}, {R"({"Name":"PAL"})", 2}, {R"("PAL")", 0}};
    int32_t standard = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(deserialize(binaryWrite("VideoStandard", standard), c.table), 1);
        EXPECT_EQ(standard, c.standard) << c.table;
    }
    standard = 1;
    EXPECT_EQ(jqTable(serializeText(binaryRead("VideoStandard", standard))), R"("NTSC")");
    standard = 3;
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("VideoStandard", standard)), ".result == true and .params.table == null"));
    char tiny[2] = {};
    EXPECT_TRUE(jqTrue(serializeText(binaryReadRaw("VideoStandard", tiny, sizeof tiny)), ".result == false"));

    char name[8] = "Door";
    EXPECT_EQ(jqTable(serializeText(binaryRead("ChannelTitle", name))), R"({"Name":"Door"})");
    EXPECT_EQ(deserialize(binaryWrite("ChannelTitle", name), R"({"Name":"Front garden"})"), 1);
    EXPECT_STREQ(name, "Front g");
    EXPECT_EQ(deserialize(binaryWrite("ChannelTitle", name), R"({"Other":1})"), 1);
    EXPECT_STREQ(name, "Front g");
    EXPECT_EQ(deserialize(binaryWrite("ChannelTitle", name), R"({"Name":12})"), 1);
    EXPECT_STREQ(name, "");

    QXDEV_SYSTEM_ATTR_CFG attributes{};
    attributes.byPacketLength = 9;
    for (const char* table : {R"({"PacketLength":"5"})", R"({"PacketLength":5.0})"}) {
        EXPECT_EQ(deserialize(binaryWrite("MediaGlobal", attributes), table), 1);
        EXPECT_EQ(attributes.byPacketLength, 9) << table;
    }
    EXPECT_EQ(deserialize(binaryWrite("MediaGlobal", attributes), R"({"PacketLength":300})"), 1);
    EXPECT_EQ(attributes.byPacketLength, 44);
    EXPECT_EQ(jqTable(serializeText(binaryRead("MediaGlobal", attributes))), R"({"PacketLength":44})");
}
