// The common packet helpers: header fields, device-type routing and frame rates.

#include <gtest/gtest.h>

#include "LinkTestSupport.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"

using dvrproto::Route;
using dvrproto::routeAccepts;

namespace {

TEST(DevSdkPacket, HeaderFieldsAreLittleEndianAndChannelsSplit)
{
    unsigned char header[32] = {};
    dvrproto::setExtensionLength(header, 0x01020304);
    EXPECT_EQ(0x04, header[4]);
    EXPECT_EQ(0x01, header[7]);
    EXPECT_EQ(0x01020304u, dvrproto::getLe32(header + 4));
    dvrproto::setWideChannel(header, 300);
    EXPECT_EQ(300 & 0xFF, header[8]);
    EXPECT_EQ(1, header[2]);
}

TEST(DevSdkPacket, RoutingAcceptsTheDeviceTypesOfEachFamily)
{
    struct Case {
        Route route;
        int type;
        bool accepted;
    };
    const Case cases[] = {
        {Route::General, 5, false},   {Route::General, 6, true},    {Route::General, 13, false},
        {Route::General, 14, false},  {Route::General, 51, true},   {Route::General, 52, false},
        {Route::General, 64, true},   {Route::General, 65, false},  {Route::General, 63, false},
        {Route::MultiRecordDownload, 51, false}, {Route::MultiRecordDownload, 57, false},
        {Route::MultiRecordDownload, 44, true},  {Route::CameraUpgrade, 44, false},
        {Route::CameraUpgrade, 45, false},       {Route::CameraUpgrade, 51, true},
        {Route::NameLookup, 14, true},           {Route::NameLookup, 6, false},
        {Route::AnyDevice, 1, true},             {Route::AnyDevice, 14, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.accepted, routeAccepts(c.route, c.type)) << c.type;
}

TEST(DevSdkPacket, FrameRateCodes)
{
    const int table[][2] = {{48, 0}, {49, 1}, {51, 1}, {52, 1}, {57, 6}, {58, 8},
                            {59, 10}, {60, 12}, {61, 15}, {62, 20}, {63, 0}};
    for (const auto& row : table) EXPECT_EQ(row[1], getframerate_comm(nullptr, row[0])) << row[0];
}

TEST(DevSdkPacket, SendsAHeaderAloneAs32BytesOnTheLink)
{
    devsdktest::ConnectedLink t;
    ASSERT_TRUE(t.connect());
    unsigned char header[32] = {dvrproto::kHeartbeat};
    EXPECT_EQ(0, sendSocketData_dvr2(&t.link, header, 32));
    const std::string sent = t.device.readPacket();
    ASSERT_EQ(32u, sent.size());
    EXPECT_EQ(std::string(4, '\0'), sent.substr(4, 4));
    EXPECT_EQ(-1, sendSocketData_dvr2(nullptr, header, 32));
}

} // namespace
