// Configurations whose entries the request framework's serializers convert,
// through the exported entry points: packing writes the device's members,
// and parsing the packed text gives the record back.
#include <cstring>
#include <string>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "rpc/DoorIntercomSerializers.h"

namespace {

template <class T>
std::string packed(const char* name, const T& in)
{
    return codectest::pack(name, &in, sizeof in);
}

template <class T>
T parsed(const char* name, const std::string& text)
{
    T out{};
    EXPECT_EQ(1, codectest::parse(name, codectest::reply(text), &out, sizeof out)) << name << ": " << text;
    return out;
}

} // namespace

TEST(FrameworkConfigNames, DoorBellSoundBothWays)
{
    tagCFG_DOOR_BELLSOUND_INFO bell{1, 80, {}};
    memset(bell.szRingFile, 'r', sizeof bell.szRingFile); // full width, no terminator
    const std::string text = packed("DoorBellSound", bell);
    EXPECT_TRUE(codectest::jqAccepts(text)) << text;
    EXPECT_NE(std::string::npos, text.find("\"RingVolume\" : 80")) << text;
    const auto back = parsed<tagCFG_DOOR_BELLSOUND_INFO>("DoorBellSound", text);
    EXPECT_EQ(1, back.bSilenceEnable);
    EXPECT_EQ(80u, back.nRingVolume);
    EXPECT_EQ(std::string(63, 'r'), back.szRingFile); // read into its width with the terminator
}

TEST(FrameworkConfigNames, VtoCallInfoBothWaysAndItsRoomRule)
{
    tagCFG_VTO_CALL_INFO_EXTEND call{};
    strcpy(call.szMainVtoIP, "10.0.0.8");
    call.bGroupCallEnable = 1;
    strcpy(call.szManagerNumber, "888");
    strcpy(call.szUrgentNumber, "999");
    call.stuTimeSection = {1, 8, 0, 0, 18, 30, 0};
    call.nMaxExtensionIndex = 5;
    call.emRoomRule = 2;
    const std::string text = packed("VTOCallInfo", call);
    EXPECT_TRUE(codectest::jqAccepts(text)) << text;
    EXPECT_NE(std::string::npos, text.find("\"TimeSection\" : \"1 08:00:00-18:30:00\"")) << text;
    EXPECT_NE(std::string::npos, text.find("\"RoomRule\" : \"Noserial\"")) << text;
    const auto back = parsed<tagCFG_VTO_CALL_INFO_EXTEND>("VTOCallInfo", text);
    EXPECT_EQ(0, memcmp(&call, &back, sizeof call));

    for (int rule : {0, 3, -1}) {
        call.emRoomRule = rule;
        EXPECT_NE(std::string::npos, packed("VTOCallInfo", call).find("\"RoomRule\" : \"\"")) << rule;
    }
    EXPECT_EQ(0, parsed<tagCFG_VTO_CALL_INFO_EXTEND>("VTOCallInfo", R"({"RoomRule":"Mixed"})").emRoomRule);
    EXPECT_EQ(1, parsed<tagCFG_VTO_CALL_INFO_EXTEND>("VTOCallInfo", R"({"RoomRule":"Serial"})").emRoomRule);
}
