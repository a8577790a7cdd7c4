// Remote devices (an object keyed by identifier, video inputs in the
// caller's list) and remote channels, through the codec's entry points.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/RemoteDevice.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

std::vector<AV_CFG_RemoteDevice> devices(size_t count, AV_CFG_RemoteDeviceVideoIn* inputs = nullptr, int capacity = 0)
{
    std::vector<AV_CFG_RemoteDevice> records(count);
    for (auto& record : records) {
        record.nStructSize = sizeof record;
        record.pVideoInputs = inputs;
        record.nMaxVideoInputs = capacity;
    }
    return records;
}

const char kDevice[] =
    "{ \"B\" : { \"Address\" : \"10.0.0.2\", \"AudioInputChannels\" : 1, \"Definition\" : \"High\", \"DeviceClass\" : "
    "\"NVR\", \"DeviceType\" : \"N-8\", \"Enable\" : true, \"GB28181\" : { \"DeviceNo\" : \"3402\", \"Port\" : 5060 "
    "}, \"HttpPort\" : 80, \"MachineAddress\" : \"hall\", \"MachineGroup\" : \"g\", \"Name\" : \"gate\", "
    "\"Password\" : \"s3cret\", \"Port\" : 37777, \"ProtocolType\" : \"VelkorII\", \"RtspPort\" : 554, "
    "\"SerialNo\" : \"SN1\", \"UserName\" : \"admin\", \"Vendor\" : \"acme\", \"VideoInputChannels\" : 2, "
    "\"VideoInputs\" : [ { \"ControlID\" : \"c1\", \"Enable\" : true, \"ExtraStreamUrl\" : \"rtsp:\\/\\/x\\/2\", "
    "\"MainStreamUrl\" : \"rtsp:\\/\\/x\\/1\", \"Name\" : \"cam\", \"ServiceType\" : \"UDP\" } ] } }\n";

TEST(RemoteDeviceCodec, DeviceRoundTripsByteForByte)
{
    AV_CFG_RemoteDeviceVideoIn inputs[4] = {};
    auto records = devices(1, inputs, 4);
    unsigned retLen = 0;
    ASSERT_EQ(parse("RemoteDevice", reply(kDevice), records.data(), sizeof(AV_CFG_RemoteDevice), &retLen), 1);
    EXPECT_EQ(retLen, sizeof(AV_CFG_RemoteDevice));
    EXPECT_STREQ(records[0].szID, "B");
    EXPECT_EQ(records[0].nRetVideoInputs, 1);
    EXPECT_EQ(inputs[0].nServiceType, 1);
    EXPECT_EQ(records[0].pVideoInputs, inputs);
    EXPECT_EQ(pack("RemoteDevice", records.data(), sizeof(AV_CFG_RemoteDevice)), kDevice);
}

TEST(RemoteDeviceCodec, OrderCapacityAndLists)
{
    // Identifiers in ascending order; a null device uses no record.
    auto three = devices(3);
    unsigned retLen = 0;
    ASSERT_EQ(parse("RemoteDevice", reply("{\"B\":{},\"N\":null,\"A\":{},\"C\":{}}"), three.data(),
                    3 * sizeof(AV_CFG_RemoteDevice), &retLen), 1);
    EXPECT_STREQ(three[0].szID, "A");
    EXPECT_STREQ(three[1].szID, "B");
    EXPECT_STREQ(three[2].szID, "C");
    EXPECT_EQ(retLen, 3 * sizeof(AV_CFG_RemoteDevice));

    // Five devices into three records; a 100-byte identifier; inputs cut at
    // the capacity; lower-case "udp" and "high" are not the words.
    std::string many = "{\"" + std::string(100, 'Z') + "\":{\"Definition\":\"high\",\"VideoInputs\":[";
    for (int i = 0; i < 10; ++i) many += std::string(i ? "," : "") + "{\"ServiceType\":\"udp\"}";
    many += "]},\"a\":{},\"b\":{},\"c\":{},\"d\":{}}";
    AV_CFG_RemoteDeviceVideoIn inputs[4] = {};
    auto cut = devices(3);
    cut[0].pVideoInputs = inputs;
    cut[0].nMaxVideoInputs = 4;
    ASSERT_EQ(parse("RemoteDevice", reply(many), cut.data(), 3 * sizeof(AV_CFG_RemoteDevice), &retLen), 1);
    EXPECT_EQ(retLen, 3 * sizeof(AV_CFG_RemoteDevice));
    EXPECT_EQ(std::string(cut[0].szID), std::string(63, 'Z'));
    EXPECT_STREQ(cut[2].szID, "b");
    EXPECT_EQ(cut[0].nRetVideoInputs, 4);
    EXPECT_EQ(inputs[3].nServiceType, -1);
    EXPECT_EQ(cut[0].nDefinition, 0);

    // A capacity without a list takes no input.
    auto nullList = devices(1, nullptr, 8);
    ASSERT_EQ(parse("RemoteDevice", reply(many), nullList.data(), sizeof(AV_CFG_RemoteDevice)), 1);
    EXPECT_EQ(nullList[0].nRetVideoInputs, 0);
}

TEST(RemoteDeviceCodec, RefusalsAndShortRecords)
{
    auto one = devices(1);
    EXPECT_EQ(parse("RemoteDevice", reply("[1]"), one.data(), sizeof(AV_CFG_RemoteDevice)), 0);
    EXPECT_EQ(parse("RemoteDevice", reply("{}", "false"), one.data(), sizeof(AV_CFG_RemoteDevice)), 0);
    EXPECT_EQ(parse("RemoteDevice", reply("{}"), one.data(), sizeof(AV_CFG_RemoteDevice) - 1), 0);
    unsigned retLen = 9;
    EXPECT_EQ(parse("RemoteDevice", reply("null"), one.data(), sizeof(AV_CFG_RemoteDevice), &retLen), 1);
    EXPECT_EQ(retLen, 0u);

    // An older caller whose record ends before the list: its bytes beyond
    // that size stay untouched and no list is used.
    std::vector<unsigned char> older(2 * 600, 0xAB);
    const int size = 600;
    std::memcpy(older.data(), &size, sizeof size);
    ASSERT_EQ(parse("RemoteDevice", reply(kDevice), older.data(), older.size(), &retLen), 1);
    EXPECT_EQ(retLen, 600u);
    EXPECT_STREQ(reinterpret_cast<AV_CFG_RemoteDevice*>(older.data())->szName, "gate");
    EXPECT_EQ(older[600], 0xAB);

    AV_CFG_RemoteDevice device = devices(1)[0];
    device.nDefinition = 7;
    device.nRetVideoInputs = 3; // no list: nothing read through it
    const std::string text = pack("RemoteDevice", &device, sizeof device);
    EXPECT_NE(text.find("\"Definition\" : \"Standard\""), std::string::npos);
    EXPECT_EQ(text.find("GB28181"), std::string::npos);
    EXPECT_EQ(text.find("VideoInputs"), std::string::npos);
    EXPECT_TRUE(codectest::jqAccepts(text));
    EXPECT_EQ(pack("RemoteDevice", &device, 0), "<failed>");
}

TEST(RemoteChannelCodec, ShapesAndRoundTrip)
{
    const char table[] = "[ { \"Channel\" : 3, \"Device\" : \"A\", \"Enable\" : true }, { \"Channel\" : 0, \"Device\" "
                         ": \"B\", \"Enable\" : false } ]\n";
    AV_CFG_RemoteChannel channels[3] = {};
    for (auto& c : channels) c.nStructSize = sizeof c;
    unsigned retLen = 0;
    ASSERT_EQ(parse("RemoteChannel", reply(table), channels, sizeof channels, &retLen), 1);
    EXPECT_EQ(retLen, 2 * sizeof(AV_CFG_RemoteChannel));
    EXPECT_EQ(pack("RemoteChannel", channels, 2 * sizeof(AV_CFG_RemoteChannel) + 30), table);
    EXPECT_EQ(pack("RemoteChannel", channels, sizeof(AV_CFG_RemoteChannel)),
              "{ \"Channel\" : 3, \"Device\" : \"A\", \"Enable\" : true }\n");

    ASSERT_EQ(parse("RemoteChannel", reply("{\"Device\":\"Z\"}"), channels, sizeof channels, &retLen), 1);
    EXPECT_EQ(retLen, sizeof(AV_CFG_RemoteChannel));
    EXPECT_EQ(parse("RemoteChannel", reply("5"), channels, sizeof channels), 0);
    AV_CFG_RemoteChannel empty{};
    empty.nStructSize = sizeof empty;
    EXPECT_EQ(pack("RemoteChannel", &empty, sizeof empty), "null\n");
}

} // namespace
