// Which output a channel names: composite channels kept on the device
// address their split screen by composite id, and a decoder's TV outputs
// come from its text queries, asked once.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "RpcTestSupport.h"
#include "manager/DecoderDevice.h"
#include "manager/DecoderInfo.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ProductDefinition.h"
#include "devicesdk/SdkTestCodes.h"

using rpctest::LoggedInSdk;

namespace {

const int kNotSupported = static_cast<int>(0x8000004f);
using sdktest::kUnusableReply;

void storeComposites(long device, std::initializer_list<std::pair<const char*, int>> entries)
{
    std::vector<afk_composite_channel> channels;
    for (const auto& entry : entries) {
        afk_composite_channel channel{};
        strncpy(channel.szCompositeID, entry.first, sizeof channel.szCompositeID - 1);
        channel.nVirtualChannel = entry.second;
        channels.push_back(channel);
    }
    struct {
        afk_composite_channel* items;
        int count;
    } array{channels.data(), static_cast<int>(channels.size())};
    auto* dev = reinterpret_cast<afk_device_s*>(device);
    dev->set_info(dev, 56, &array);
}

// The next text query (heartbeats passed over), answered with `lines` after
// the reply head; empty `lines` leaves it unanswered.
std::string answerText(devsdktest::FakeDevice& fake, const std::string& lines)
{
    for (int i = 0; i < 20; ++i) {
        const std::string packet = fake.readPacket();
        if (packet.empty()) return std::string();
        if (static_cast<unsigned char>(packet[0]) != 0xF4) continue;
        const std::string request = packet.substr(32);
        auto line = [&request](const std::string& key) {
            const size_t at = request.find(key);
            if (at == std::string::npos) return std::string();
            const size_t start = at + key.size();
            return request.substr(start, request.find("\r\n", start) - start);
        };
        if (!lines.empty())
            fake.sendBytes(devsdktest::makePacket(
                0xF4, "TransactionID:" + line("TransactionID:") + "\r\nMethod:" + line("Method:") +
                          "Response\r\nParameterName:" + line("ParameterName:") + "\r\nFaultCode:OK\r\n" + lines +
                          "\r\n"));
        return request;
    }
    return std::string();
}

// A device of type 26, the network video decoder (class byte 67).
struct LoggedInDecoder {
    LoggedInDecoder()
    {
        EXPECT_EQ(0, g_Manager.Init(nullptr, 0, 1));
        auto login = std::async(std::launch::async, [&] {
            return g_Manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
        });
        fake.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 67}, {16, 9}, {20, 1}}));
        device = reinterpret_cast<long>(login.get());
    }
    ~LoggedInDecoder() { g_Manager.Uninit(); }
    CDecoderDevice& decoder() { return *dynamic_cast<CDecoderDevice*>(g_Manager.Module(ModuleSlot::DecoderDevice)); }

    devsdktest::FakeDevice fake;
    long device = 0;
};

} // namespace

TEST(DevSdkOutputChannels, CompositeChannelsAddressSplitsById)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CMatrixFunMdl& matrix = MatrixFunMdl();
    storeComposites(d.device, {{"wall-1:3", 9}, {"wall-2:0", 12}});

    struct Case {
        int channel;
        const char* given;
        const char* id;
        int virtualChannel;
    } const cases[] = {
        {9, nullptr, "wall-1:3", 9}, {12, "", "wall-2:0", 12}, {4, nullptr, "", 4}, {9, "given", "given", -1},
    };
    for (const Case& c : cases) {
        QXComposite composite;
        composite.strCompositeID = "stale";
        EXPECT_EQ(0, matrix.GetCompositeChannelInfo(d.device, c.channel, c.given, composite, 5000));
        EXPECT_EQ(c.id, composite.strCompositeID) << c.channel;
        EXPECT_EQ(c.virtualChannel, composite.nVirtualChannel) << c.channel;
    }
    QXComposite none;
    EXPECT_FALSE(matrix.IsCompositeChannel(0, 9, none, 5000));

    // By channel: a composite channel goes by its id, unchecked.
    unsigned int id = 0;
    auto byChannel = std::async(std::launch::async, [&] { return matrix.SplitInstance(d.device, 9, id, 5000); });
    EXPECT_EQ("wall-1:3", d.answer("split.factory.instanceByCompositeID", "{ \"result\" : 21 }")["params"]["compositeID"].asString());
    EXPECT_EQ(0, byChannel.get());
    EXPECT_EQ(21u, id);

    // Channel or composite id: a plain channel goes by channel; an id (given
    // or found) by id, after the method check.
    auto plain = std::async(std::launch::async, [&] { return matrix.SplitInstance(d.device, 4, nullptr, id, 5000); });
    EXPECT_EQ(4, d.answer("split.factory.instance", "{ \"result\" : 22 }")["params"]["channel"].asInt());
    EXPECT_EQ(0, plain.get());
    EXPECT_EQ(22u, id);
    auto found = std::async(std::launch::async, [&] { return matrix.SplitInstance(d.device, 12, "", id, 5000); });
    d.answer("split.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ \"split.factory.instance\" ] } }");
    d.answer("system.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ ] } }");
    EXPECT_EQ(kNotSupported, found.get());
    EXPECT_EQ(22u, id);
}

TEST(DevSdkOutputChannels, DecoderTvOutputsAreAskedOnce)
{
    {
        LoggedInSdk other; // type 6: never a decoder output, nothing asked
        ASSERT_NE(0, other.device);
        EXPECT_FALSE(MatrixFunMdl().IsNVDVideoOut(other.device, 0, 300));
        EXPECT_FALSE(other.fake.readJsonRequest(300).ok);
    }
    LoggedInDecoder d;
    ASSERT_NE(0, d.device);
    auto first = std::async(std::launch::async, [&] { return MatrixFunMdl().IsNVDVideoOut(d.device, 1, 5000); });
    EXPECT_NE(std::string::npos, answerText(d.fake, "TvNum:2\r\nTVEnable:True\r\nTVEnable:False\r\n").find("VideoOut.TV.CfgTv"));
    EXPECT_NE(std::string::npos, answerText(d.fake, "ChannelNum:8\r\nTVTipDisplay:False\r\n").find("Decode.Cfg"));
    EXPECT_TRUE(first.get());
    // The count is kept: the channel past it is refused without a query.
    EXPECT_FALSE(MatrixFunMdl().IsNVDVideoOut(d.device, 2, 5000));
    EXPECT_TRUE(MatrixFunMdl().IsNVDVideoOut(d.device, 0, 5000));
    EXPECT_FALSE(MatrixFunMdl().IsNVDVideoOut(0, 0, 5000));
}

TEST(DevSdkOutputChannels, DecoderOverviewReadsItsTexts)
{
    LoggedInDecoder d;
    ASSERT_NE(0, d.device);
    __DEV_DECODER_INFO info{};
    EXPECT_EQ(static_cast<int>(0x80000007), d.decoder().QueryDecoderInfo(d.device, nullptr, 5000, true));

    // Eighteen TVs: sixteen flags kept; split modes from the top; tips shown,
    // so each channel's layout is asked (a failed one skipped).
    std::string tvs = "TvNum:18\r\nTvSplitMode:4\r\nTvSplitMode:9\r\n";
    for (int i = 0; i < 18; ++i) tvs += std::string("TVEnable:") + (i % 2 ? "false" : "TRUE") + "\r\n";
    auto full = std::async(std::launch::async, [&] { return d.decoder().QueryDecoderInfo(d.device, &info, 3000, true); });
    answerText(d.fake, tvs);
    answerText(d.fake, "ChannelNum:3\r\nTVTipDisplay:True\r\n");
    EXPECT_NE(std::string::npos, answerText(d.fake, "LayoutEnable:True\r\n").find("DisChn:0"));
    answerText(d.fake, ""); // channel 1 stays unanswered
    EXPECT_NE(std::string::npos, answerText(d.fake, "LayoutEnable:True\r\n").find("DisChn:2"));
    EXPECT_EQ(0, full.get());
    EXPECT_EQ(18, info.nMonitorNum);
    EXPECT_EQ(3, info.nEncoderNum);
    EXPECT_EQ(1, info.bMonitorEnable[0]);
    EXPECT_EQ(0, info.bMonitorEnable[1]);
    EXPECT_EQ(1, info.bMonitorEnable[14]);
    EXPECT_EQ(4, info.szSplitMode[0]);
    EXPECT_EQ(9, info.szSplitMode[1]);
    EXPECT_EQ(0, info.szSplitMode[2]);
    EXPECT_EQ(1, info.bTVTipDisplay);
    EXPECT_EQ(1, info.byLayoutEnable[0]);
    EXPECT_EQ(0, info.byLayoutEnable[1]);
    EXPECT_EQ(5u, info.dwLayoutEnMask[0]);
    int channels = 0;
    auto* dev = reinterpret_cast<afk_device_s*>(d.device);
    dev->get_info(dev, 10, &channels);
    EXPECT_EQ(3, channels);

    // A TV without its enable line, or a decode text without its channel
    // count, is unusable.
    auto shortTvs = std::async(std::launch::async, [&] { return d.decoder().QueryDecoderInfo(d.device, &info, 3000, false); });
    answerText(d.fake, "TvNum:2\r\nTVEnable:True\r\n");
    EXPECT_EQ(kUnusableReply, shortTvs.get());
    auto noCount = std::async(std::launch::async, [&] { return d.decoder().QueryDecoderInfo(d.device, &info, 3000, false); });
    answerText(d.fake, "TvNum:0\r\n");
    answerText(d.fake, "TVTipDisplay:True\r\n");
    EXPECT_EQ(kUnusableReply, noCount.get());
}

TEST(DevSdkOutputChannels, ProductDefinitionOnTheMagicBoxObject)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CMatrixFunMdl& matrix = MatrixFunMdl();
    EXPECT_EQ(static_cast<int>(0x80000007), matrix.QueryProductionDefinition(d.device, nullptr, 5000));
    auto definition = std::make_unique<tagQX_PRODUCTION_DEFNITION>();
    definition->dwSize = sizeof *definition;
    auto asked = std::async(std::launch::async, [&] { return matrix.QueryProductionDefinition(d.device, definition.get(), 5000); });
    d.answer("magicBox.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ \"magicBox.factory.instance\", "
                                    "\"magicBox.getProductDefinition\", \"magicBox.destroy\" ] } }");
    d.answer("system.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ ] } }");
    d.answer("magicBox.factory.instance", "{ \"result\" : 5 }");
    const DuzADE::Json::Value sent = d.answer(
        "magicBox.getProductDefinition",
        "{ \"result\" : true, \"params\" : { \"definition\" : { \"VideoOutputChannels\" : 4, \"Vendor\" : \"Acme\" } } }");
    EXPECT_EQ(5u, sent["object"].asUInt());
    EXPECT_EQ("", sent["params"]["name"].asString());
    EXPECT_EQ(5u, d.answer("magicBox.destroy", "{ \"result\" : true }")["object"].asUInt());
    EXPECT_EQ(0, asked.get());
    EXPECT_EQ(4, definition->nVideoOutChannels);
    EXPECT_STREQ("Acme", definition->szVendor);
    EXPECT_EQ(0, definition->bDecoder);

    // A record without its size is refused unsent; the object still goes.
    definition->dwSize = 3;
    auto unsized = std::async(std::launch::async, [&] { return matrix.QueryProductionDefinition(d.device, definition.get(), 5000); });
    d.answer("magicBox.factory.instance", "{ \"result\" : 6 }");
    d.answer("magicBox.destroy", "{ \"result\" : true }");
    EXPECT_EQ(static_cast<int>(0x800001a7), unsized.get());
}

TEST(DevSdkOutputChannels, DecoderProductDefinitionIsItsOverview)
{
    LoggedInDecoder d;
    ASSERT_NE(0, d.device);
    // The device offers no definition (its lists come back empty, asked
    // once); the decoder's texts still answer. An older, shorter record ends
    // before the decoder members: they stay as they were.
    const struct {
        uint32_t size;
        const char* tvs;
        int outputs;
        int isDecoder;
        int channels;
    } cases[] = {
        {sizeof(tagQX_PRODUCTION_DEFNITION), "TvNum:2\r\nTVEnable:True\r\nTVEnable:True\r\n", 2, 1, 8},
        {offsetof(tagQX_PRODUCTION_DEFNITION, bDecoder), "TvNum:1\r\nTVEnable:True\r\n", 1, 0, 0},
    };
    bool listsAsked = false;
    for (const auto& c : cases) {
        auto definition = std::make_unique<tagQX_PRODUCTION_DEFNITION>();
        definition->dwSize = c.size;
        auto asked = std::async(std::launch::async, [&] {
            return MatrixFunMdl().QueryProductionDefinition(d.device, definition.get(), 5000);
        });
        for (int list = 0; list < 2 && !listsAsked; ++list) {
            const devsdktest::FakeDevice::JsonRequest request = d.fake.readJsonRequest();
            ASSERT_TRUE(request.ok);
            d.fake.sendJsonReply(request, "{ \"result\" : true, \"params\" : { \"method\" : [ ] } }");
        }
        listsAsked = true;
        answerText(d.fake, c.tvs);
        answerText(d.fake, "ChannelNum:8\r\n");
        EXPECT_EQ(0, asked.get()) << c.size;
        EXPECT_EQ(c.outputs, definition->nVideoOutChannels) << c.size;
        EXPECT_EQ(c.isDecoder, definition->bDecoder) << c.size;
        EXPECT_EQ(c.channels, definition->stuDecoder.nEncoderNum) << c.size;
    }
}
