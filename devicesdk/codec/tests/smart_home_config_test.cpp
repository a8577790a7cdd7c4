// The smart-home tables through the exported entry points: each reads back
// what it wrote, jq reads the packed text, and the table edges hold.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "codec/SmartHomeConfig.h"

namespace {

template <class T>
int parseHome(const char* name, const std::string& table, T& out)
{
    std::string text = codectest::reply(table);
    return CLIENT_ParseData(name, &text[0], &out, sizeof out, nullptr);
}

template <class T>
std::string packHome(const char* name, const T& in)
{
    std::vector<char> out(1 << 17, 0);
    if (!CLIENT_PacketData(name, const_cast<T*>(&in), sizeof in, out.data(), static_cast<unsigned>(out.size())))
        return "<failed>";
    return out.data();
}

template <class T>
void head(T& record, const char* id)
{
    strcpy(record.szDeviceID, id);
    strcpy(record.szName, "hall");
    strcpy(record.szBrand, "acme");
    record.stuCommAddr.nAddressNum = 3;
    record.stuCommAddr.anAddress[0] = 7;
    record.stuCommAddr.anAddress[1] = 8;
    record.stuCommAddr.anAddress[2] = 9;
}

// Packed, then parsed into a record of the same kind: the bytes come back.
template <class T>
void homeRoundTrip(const char* name, const T& in, const std::string& filter)
{
    SCOPED_TRACE(name);
    const std::string text = packHome(name, in);
    EXPECT_TRUE(codectest::jqHolds(text, filter)) << text;
    auto out = std::make_unique<T>();
    memset(out.get(), 0, sizeof(T));
    ASSERT_EQ(1, parseHome(name, text, *out));
    EXPECT_EQ(0, memcmp(&in, out.get(), sizeof(T)));
}

} // namespace

TEST(SmartHomeConfig, EachTableReadsBackWhatItWrote)
{
    tagCFG_LIGHT_INFO light{};
    head(light, "L1");
    light.nPositionID = 4;
    light.stuPosition = {120, 340};
    light.emState = 1;
    light.nRange = 80;
    light.emType = 2;
    homeRoundTrip("Light", light,
              R"(.[0] | .DeviceID == "L1" and .Comm.Address == [7,8,9] and .Point == [120,340] and .State == "Open")"
              R"( and .Type == "LevelLight" and .PosID == 4 and .Range == 80)");
    tagCFG_CURTAIN_INFO curtain{};
    head(curtain, "C1");
    curtain.stuPosition = {-5, 6};
    homeRoundTrip("Curtain", curtain, R"(.[0] | .Type == "Curtain" and .State == "Close" and .Point == [-5,6])");
    tagCFG_FRESH_AIR_INFO air{};
    head(air, "F1");
    homeRoundTrip("FreshAir", air, R"(.[0] | keys == ["Brand","Comm","DeviceID","Name"])");
    tagCFG_GROUND_HEAT_INFO heat{};
    head(heat, "G1");
    heat.emState = 1;
    heat.nRange = 27;
    homeRoundTrip("GroundHeat", heat, R"(.[0] | .State == "Open" and .Range == 27)");
    auto scenes = std::make_unique<tagCFG_SCENE_MODE_INFO>();
    memset(scenes.get(), 0, sizeof *scenes);
    scenes->nCurrentProfileID = 2;
    scenes->nProfileNum = 2;
    scenes->stuProfiles[0] = {1, "acme", 1, {1, {5}}};
    scenes->stuProfiles[1] = {2, "other", 3, {0, {}}};
    homeRoundTrip("SceneMode", *scenes,
              R"(.CurrentProfileID == 2 and (.Profiles | map(.Name)) == ["AtHome","InSleeping"])"
              R"( and .Profiles[1].Comm.Address == null)");
}

TEST(SmartHomeConfig, TableEdges)
{
    tagCFG_LIGHT_INFO light{};
    light.emState = 2;
    light.emType = 5;
    light.stuCommAddr.nAddressNum = 0;
    EXPECT_TRUE(codectest::jqHolds(packHome("Light", light), R"(.[0] | .State == "" and .Type == "" and .Comm == {"Address":null})"));
    light.stuCommAddr.nAddressNum = -1;
    EXPECT_TRUE(codectest::jqHolds(packHome("Light", light), R"(.[0].Comm.Address | length == 16)")) << "a negative count is more than 16";

    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += (i ? "," : "") + std::to_string(i);
    for (const char* point : {"[3]", "[1,2,3]", "\"x\""}) {
        tagCFG_LIGHT_INFO read{};
        read.stuPosition = {11, 22};
        // The codec zeroes its records first: the reader itself leaves them.
        ASSERT_TRUE(deserialize(codectest::jsonOf(std::string(R"({"State":"open","Point":)") + point +
                                                  R"(,"Comm":{"Address":[)" + twenty + "]}}"),
                                read));
        EXPECT_EQ(2, read.emState) << "states compare exactly; outside the table 2";
        EXPECT_EQ(11, read.stuPosition.nX) << point;
        EXPECT_EQ(22, read.stuPosition.nY) << point;
        EXPECT_EQ(16, read.stuCommAddr.nAddressNum);
        EXPECT_EQ(15, read.stuCommAddr.anAddress[15]);
    }

    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += std::string(i ? "," : "") + R"({"SceneID":)" + std::to_string(i) + "}";
    auto scenes = std::make_unique<tagCFG_SCENE_MODE_INFO>();
    memset(scenes.get(), 0, sizeof *scenes);
    ASSERT_EQ(1, parseHome("SceneMode", R"({"Profiles":[)" + sixty + "]}", *scenes));
    EXPECT_EQ(54, scenes->nProfileNum);
    EXPECT_EQ(53, scenes->stuProfiles[53].nSceneID);
}
