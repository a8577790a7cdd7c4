// Monitor-wall power and display modes, the composite channels a wall
// numbers after its outputs, and the split tour behind command 121.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MatrixFixture.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigStructures.h"
#include "configreq/RemoteDeviceRecords.h"
#include "display/MonitorWallDisplay.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kNotSupported;
using matrixtest::kWait;

namespace {

const char* const kWalls = R"({"result":true,"params":{"table":[
  {"Name":"east","Blocks":[{"CompositeID":"east:0"},{"CompositeID":"east:1"}]},
  {"Name":"off","Enable":false,"Blocks":[{"CompositeID":"off:0"}]},
  {"Name":"west","Blocks":[{"CompositeID":"west:0"}]}]}})";

} // namespace

TEST(MatrixWallDisplay, PowerOnAsksOnlyForPowerOn)
{
    Device d;
    d.script.offer({"monitorWall.powerOff", "monitorWall.factory.instance"});
    d.script.answerJson("monitorWall.factory.instance", R"({"result":8})");
    d.script.answerJson("monitorWall.powerOff", R"({"result":false})");
    d.script.answerJson("monitorWall.destroy", R"({"result":true})");
    d.script.start();
    tagQX_IN_WM_POWER_CTRL on{sizeof on, 1, "east:0", 2, 1};
    EXPECT_EQ(kNotSupported, d.matrix.MonitorWallPowerCtrl(d.login(), &on, nullptr, kWait));
    EXPECT_TRUE(d.calls().empty());

    tagQX_IN_WM_POWER_CTRL off = on;
    off.bPowerOn = 0;
    EXPECT_GT(0, d.matrix.MonitorWallPowerCtrl(d.login(), &off, nullptr, kWait));
    EXPECT_EQ((std::vector<std::string>{"monitorWall.factory.instance", "monitorWall.powerOff", "monitorWall.destroy"}),
              d.calls())
        << "the refused power-off still destroys the wall object";
    EXPECT_EQ(1, d.script.sentOf("monitorWall.factory.instance")[0].first["params"]["channel"].asInt());
    EXPECT_EQ(8u, d.script.sentOf("monitorWall.powerOff")[0].first["object"].asUInt());
    EXPECT_EQ(kBadParam, d.matrix.MonitorWallPowerCtrl(d.login(), nullptr, nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixWallDisplay, CompositeChannelsNumberAfterTheOutputs)
{
    Device d;
    d.script.offer({"configManager.getConfig", "magicBox.getProductDefinition"});
    d.script.answerJson("magicBox.getProductDefinition",
                        R"({"result":true,"params":{"definition":{"VideoOutputChannels":4}}})");
    d.script.answerJson("configManager.getConfig", kWalls);
    d.script.start();

    std::vector<char> buffer(sizeof(tagQX_COMPOSITE_CHANNEL) * 2 + 10, 'x');
    const uint32_t stride = sizeof(tagQX_COMPOSITE_CHANNEL);
    memcpy(buffer.data(), &stride, sizeof stride);
    int returned = 0;
    EXPECT_EQ(0, d.matrix.QueryCompositeChannels(d.login(), buffer.data(), static_cast<int>(buffer.size()), &returned,
                                                 kWait));
    EXPECT_EQ(static_cast<int>(2 * stride), returned) << "room for two of three";
    const auto* records = reinterpret_cast<const tagQX_COMPOSITE_CHANNEL*>(buffer.data());
    EXPECT_STREQ("east:1", records[1].szCompositeID);
    EXPECT_STREQ("east", records[1].szMonitorWallName);
    EXPECT_EQ(5, records[1].nVirtualChannel);
    EXPECT_EQ('x', buffer[2 * stride]) << "nothing past the records";

    // The output count is kept: the second read asks for the table only.
    std::list<QXComposite> composites;
    EXPECT_EQ(0, d.matrix.GetCompositeChannels(d.login(), composites, kWait));
    ASSERT_EQ(3u, composites.size());
    EXPECT_EQ("west:0", composites.back().strCompositeID);
    EXPECT_EQ(6, composites.back().nVirtualChannel);
    EXPECT_EQ(1u, d.count("magicBox.getProductDefinition"));
    QXComposite kept;
    EXPECT_TRUE(d.matrix.IsCompositeChannel(d.login(), 6, kept, kWait));
    EXPECT_EQ("west:0", kept.strCompositeID);

    // A first record without a usable size is no stride.
    const uint32_t zero = 0;
    memcpy(buffer.data(), &zero, sizeof zero);
    EXPECT_EQ(kBadParam, d.matrix.QueryCompositeChannels(d.login(), buffer.data(), static_cast<int>(buffer.size()),
                                                         &returned, kWait));
    EXPECT_EQ(kBadParam, d.matrix.QueryCompositeChannels(d.login(), buffer.data(), 0, &returned, kWait));
}

TEST(MatrixSplitTour, ConfigurationCommandRunsTheSplitTour)
{
    Device d;
    d.manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<CDevConfigEx>(&d.manager));
    d.script.offer({"split.enableTour", "split.isTourEnabled", "split.isTourStarted", "split.factory.instance"});
    d.script.answerJson("split.factory.instance", R"({"result":44})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("split.enableTour", R"({"result":true})");
    d.script.answerJson("split.isTourEnabled", R"({"result":true,"params":{"enable":true}})");
    d.script.answerJson("split.isTourStarted", R"({"result":true,"params":{"started":false}})");
    d.script.start();
    auto* config = dynamic_cast<CDevConfigEx*>(d.manager.Module(ModuleSlot::DevConfigEx));

    tagQXDEV_TOUR_ENABLE tour{sizeof tour, 0, 1};
    unsigned int returned = 0;
    EXPECT_EQ(0, config->GetDevNewConfig(d.login(), 121, 3, &tour, sizeof tour, &returned, kWait));
    EXPECT_EQ(1, tour.bEnable);
    EXPECT_EQ(0, tour.bStart);
    EXPECT_EQ((std::vector<std::string>{"split.factory.instance", "split.isTourEnabled", "split.isTourStarted",
                                        "split.destroy"}),
              d.calls())
        << "one object for both questions";

    tagQXDEV_TOUR_ENABLE enable{sizeof enable, 1, 0};
    EXPECT_EQ(0, config->SetDevNewConfig(d.login(), 121, 3, &enable, sizeof enable, kWait));
    EXPECT_TRUE(d.script.sentOf("split.enableTour").back().first["params"]["enable"].asBool());
    EXPECT_EQ(2u, d.count("split.destroy"));

    // The caller's object: neither made nor destroyed.
    EXPECT_EQ(0, d.matrix.SplitEnableTour(d.login(), 3, 0, 91, kWait));
    EXPECT_FALSE(d.script.sentOf("split.enableTour").back().first["params"]["enable"].asBool());
    EXPECT_EQ(91u, d.script.sentOf("split.enableTour").back().first["object"].asUInt());
    EXPECT_EQ(2u, d.count("split.factory.instance"));
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.SplitEnableTour(0, 3, 1, 0, kWait));
}
