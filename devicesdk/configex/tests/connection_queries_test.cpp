// Connection states and the thermal Y image over the stand-in device
// (replies written by python3's json): the state arrays cut to the records,
// the image's binary part in the caller's buffer, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JqRequest.h"
#include "ScriptedConfigEx.h"
#include "configex/DevConfigEx.h"
#include "rpc/ConnectionStatusRequests.h"

using devsdktest::pythonJson;

namespace {

using Connections = cfgextest::ScriptedConfigEx;

} // namespace

TEST_F(Connections, StatesAreCutToTheirRecords)
{
    ASSERT_NE(nullptr, logged.device);
    std::string states, ones;
    // Each state is its index modulo 3, so the list runs 0, 1, 2, 0 and so on. The comma goes in
    // front of every item but the first, which leaves no stray separator.
    for (int i = 0; i < 300; ++i) states += (i ? ", " : "") + std::to_string(i % 3);
    for (int i = 0; i < 20; ++i) ones += i ? ", 1" : "1";
    device.answerJson("alarm.getConnectionStatus",
                      pythonJson("{'result': True, 'params': {'state': [" + states + "]}}"));
    device.answerJson("AlarmBoxVideo.getConnectionStatus",
                      pythonJson("{'result': True, 'params': {'state': [" + ones + "]}}"));
    device.start();
    tagNET_IN_GETCONNECTION_STATUS in{sizeof in};
    tagNET_OUT_GETCONNECTION_STATUS out{};
    // The call checks the output's size member, so it has to be set once the structure is zeroed;
    // the box case below shows a size of 0 refused.
    out.dwSize = sizeof out;
    EXPECT_EQ(0, config.GetConnetionStatus(login(), &in, &out, 5000));
    // 300 states came and the record has room for 256, so the count is what was stored, not what
    // the device sent.
    EXPECT_EQ(256, out.nCount);
    EXPECT_EQ(255 % 3, out.anState[255]);
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("alarm.getConnectionStatus"),
                                        R"({"method":"alarm.getConnectionStatus","params":null})"));

    tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS boxIn{sizeof boxIn};
    tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS box{};
    box.dwSize = sizeof box;
    EXPECT_EQ(0, config.GetAlarmBoxVideoConnetionStatus(login(), &boxIn, &box, 5000));
    EXPECT_EQ(16, box.nCount);
    // The rest of the record and the scripted reply stay as they were, so the size of 0 alone
    // brings the refusal. The code has its top bit set and comes back as a negative int, hence the
    // cast.
    box.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), config.GetAlarmBoxVideoConnetionStatus(login(), &boxIn, &box, 5000));
    EXPECT_EQ(static_cast<int>(0x80000007), config.GetConnetionStatus(login(), nullptr, &out, 5000));
}

TEST_F(Connections, ThermalImageLandsInTheCallersBuffer)
{
    ASSERT_NE(nullptr, logged.device);
    // 600 bytes are 20 by 30 at one byte a pixel, and they match the Length announced in the
    // reply's metadata.
    const std::string pixels(600, '\x7f');
    device.answerJson("RadiometryManager.getThermalYImage",
                      pythonJson("{'result': True, 'params': {'metadata': {'Width': 20, 'Height': 30, 'PTS': 1.5, "
                                 "'Length': 600}}}"),
                      pixels);
    device.start();
    std::vector<unsigned char> buffer(1024);
    tagNET_IN_RADIOMETRY_Y_IMAGE in{sizeof in, 2};
    tagNET_OUT_RADIOMETRY_Y_IMAGE out{};
    out.dwSize = sizeof out;
    out.pbDataBuf = buffer.data();
    out.nBufLen = static_cast<int>(buffer.size());
    EXPECT_EQ(0, config.GetRadiometryYImage(login(), &in, &out, 5000));
    EXPECT_EQ(20u, out.nWidth);
    EXPECT_EQ(30u, out.nHeight);
    EXPECT_DOUBLE_EQ(1.5, out.dPTS);
    EXPECT_EQ(600, out.nDataLen);
    EXPECT_EQ(pixels, std::string(buffer.begin(), buffer.begin() + 600));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("RadiometryManager.getThermalYImage"),
                                        R"({"method":"RadiometryManager.getThermalYImage","params":{"info":{"Channel":2}}})"));

    // A buffer too small for the image: nothing copied, a clear error.
    out.nBufLen = 100;
    EXPECT_EQ(static_cast<int>(0x80000016), config.GetRadiometryYImage(login(), &in, &out, 5000));
    // Counted after the too-small case, so a request sent for that one is already in the number.
    // The two refusals that follow must leave it unchanged, which shows that they are decided
    // before the device is asked.
    const size_t sent = device.sentOf("RadiometryManager.getThermalYImage").size();
    out.nBufLen = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), config.GetRadiometryYImage(login(), &in, &out, 5000));
    // The length is made positive again so that the null pointer alone is refused.
    out.nBufLen = 100;
    out.pbDataBuf = nullptr;
    EXPECT_EQ(static_cast<int>(0x80000007), config.GetRadiometryYImage(login(), &in, &out, 5000));
    EXPECT_EQ(sent, device.sentOf("RadiometryManager.getThermalYImage").size());
    EXPECT_EQ(static_cast<int>(0x80000017), config.GetDevConfig_ITCVNX620Cfg(login(), 0, nullptr, 0));
}
