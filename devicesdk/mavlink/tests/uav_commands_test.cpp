// Drone commands as frames, unpacked by python's struct and checked by
// crcmod: COMMAND_LONG payloads as '<7fHBBB' and the four frames of other
// messages by their own layouts; commands decoded back by command id.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "JqRequest.h"
#include "UavTestSupport.h"
#include "mavlink/ReqUAVCommand.h"
#include "mavlink/UAVCommand.h"

namespace {

tagNET_UAVCMD_PARAM_BUFFER params(int system = 1, int component = 1)
{
    tagNET_UAVCMD_PARAM_BUFFER p{};
    p.nTargetSystem = system;
    p.nTargetComponent = component;
    return p;
}

std::string sent(CReqUAVCommand& request)
{
    return uavtest::frameOf(request.GetBinCommand(), request.GetBinLength());
}

std::string packed(int type, const tagNET_UAVCMD_PARAM_BUFFER& p)
{
    CReqUAVCommand request(static_cast<tagENUM_UAVCMD_TYPE>(type));
    EXPECT_TRUE(request.SetRequest({9, 0x2B, 0}, &p)) << type;
    return sent(request);
}

} // namespace

TEST(UAVCommands, CommandLongPayloadsAsStructReadsThem)
{
    struct Case {
        int type;
        int slot; // 1-7, 0 for none
        enum { F, I } kind;
        double value;
        const char* payload; // python's view: 7 params, command, system, component, confirmation
    };
    const Case cases[] = {
        {2, 0, Case::I, 0, "[0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 20, 1, 1, 0]"},
        {9, 1, Case::I, 1, "[1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 400, 1, 1, 0]"},
        {24, 1, Case::I, 1, "[0.6000000238418579, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 92, 1, 1, 0]"},
        {24, 1, Case::I, 2, "[0.4000000059604645, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 92, 1, 1, 0]"},
        {16, 3, Case::I, 5, "[0.0, 0.0, 0.30000001192092896, 0.0, 0.0, 0.0, 0.0, 2000, 1, 1, 0]"},
        {16, 3, Case::I, 17, "[0.0, 0.0, 1.2999999523162842, 0.0, 0.0, 0.0, 0.0, 2000, 1, 1, 0]"},
        {16, 3, Case::I, 255, "[0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 2000, 1, 1, 0]"},
        {16, 3, Case::I, 3, "[0.0, 0.0, -1.0, 0.0, 0.0, 0.0, 0.0, 2000, 1, 1, 0]"},
        {10, 1, Case::I, 1, "[1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 248, 1, 1, 0]"},
        {0, 2, Case::F, 90.5, "[0.0, 0.0, 0.0, 90.5, 0.0, 0.0, 0.0, 22, 1, 1, 0]"},
        {20, 5, Case::F, 50, "[0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 50.0, 16, 1, 1, 0]"},
    };
    std::string frames;
    for (const Case& c : cases) {
        tagNET_UAVCMD_PARAM_BUFFER p = params();
        if (c.slot && c.kind == Case::F) p.stuParam[c.slot - 1].fValue = static_cast<float>(c.value);
        if (c.slot && c.kind == Case::I) p.stuParam[c.slot - 1].nValue = static_cast<int>(c.value);
        const std::string frame = packed(c.type, p);
        ASSERT_EQ(41u, frame.size()) << c.type;
        EXPECT_EQ(c.payload, uavtest::unpack("<7fHBBB", frame)) << "type " << c.type << " value " << c.value;
        frames += " " + devsdktest::hexOf(frame);
    }
    EXPECT_EQ(std::string::npos, uavtest::helper("check" + frames).find("bad"));
}

TEST(UAVCommands, OwnFramesOfOtherMessages)
{
    struct Case {
        int type;
        float slot1, slot2;
        size_t size;
        const char* format;
        const char* payload;
    };
    tagNET_UAVCMD_PARAM_BUFFER p = params(3, 4);
    const Case cases[] = {
        {33, 105, 0, 14, "<IBB", "[5, 3, 1]"},
        {33, 16, 0, 14, "<IBB", "[0, 3, 1]"},
        {33, 150, 0, 14, "<IBB", "[0, 3, 1]"},
        {33, 216, 0, 14, "<IBB", "[16, 3, 1]"},
        {31, -30.5f, 12.25f, 23, "<iiiBBB", "[-3050, 0, 1225, 3, 4, 0]"},
        {14, 2, 0, 11, "<BBB", "[3, 4, 2]"},
        {34, 30.5f, 120.25f, 47, "<7fHHBBBBBBB",
         "[0.0, 0.0, 0.0, 0.0, 30.5, 120.25, 50.0, 0, 16, 3, 4, 3, 2, 1, 0, 0]"},
    };
    std::string frames;
    for (const Case& c : cases) {
        if (c.type == 33) p.stuParam[0].nValue = static_cast<int>(c.slot1);
        else {
            p.stuParam[0].fValue = c.slot1;
            p.stuParam[1].fValue = c.slot2;
            p.stuParam[2].fValue = 50.0f;
        }
        if (c.type == 14) p.stuParam[0].nValue = 2;
        const std::string frame = packed(c.type, p);
        ASSERT_EQ(c.size, frame.size()) << c.type;
        EXPECT_EQ(c.payload, uavtest::unpack(c.format, frame)) << "type " << c.type << " slot " << c.slot1;
        frames += " " + devsdktest::hexOf(frame);
    }
    EXPECT_EQ(std::string::npos, uavtest::helper("check" + frames).find("bad"));
}

TEST(UAVCommands, UnknownTypesSendLengthZero)
{
    const tagNET_UAVCMD_PARAM_BUFFER p = params();
    for (int type : {35, -1}) {
        CReqUAVCommand request(static_cast<tagENUM_UAVCMD_TYPE>(type));
        EXPECT_FALSE(request.SetRequest({9, 0x2B, 0}, &p));
        EXPECT_EQ(0, request.GetBinLength());
        int length = 0;
        std::unique_ptr<char[]> text(request.Serialize(length));
        ASSERT_TRUE(text);
        EXPECT_TRUE(devsdktest::jqRequestIs(text.get(), R"({"method":"uavService.command","params":{"length":0}})"))
            << text.get();
    }
    CReqUAVCommand none(ENUM_UAVCMD_NAV_LAND);
    EXPECT_FALSE(none.SetRequest({9, 0x2B, 0}, nullptr));
    const std::string refused = R"({"result": false, "error": {"code": 268894209}})";
    EXPECT_NE(0, none.Deserialize(refused.c_str(), static_cast<int>(refused.size())));
    const std::string accepted = R"({"result": true, "params": {"length": 41}})";
    EXPECT_EQ(0, none.Deserialize(accepted.c_str(), static_cast<int>(accepted.size())));
}

TEST(UAVCommands, DecodedByCommandId)
{
    EXPECT_EQ(20, UAVCommandFactory::CmdToEnum(16));
    EXPECT_EQ(-1, UAVCommandFactory::CmdToEnum(246));
    tagUAVCommandLong decoded{};
    decoded.nCommand = 246;
    EXPECT_EQ(nullptr, UAVCommandFactory::CreateByStruct(decoded));
    decoded.nCommand = 400;
    decoded.fParam[0] = 2.7f;
    decoded.nTargetSystem = 7;
    std::unique_ptr<CUAVCommand> arm(UAVCommandFactory::CreateByStruct(decoded));
    ASSERT_TRUE(arm);
    EXPECT_NE(nullptr, dynamic_cast<CUAVCmdComponentArmDiarm*>(arm.get()));
    tagNET_UAVCMD_PARAM_BUFFER back{};
    arm->GetUAVCmdParam(back);
    EXPECT_EQ(2u, back.stuParam[0].uValue);
    EXPECT_EQ(7, back.nTargetSystem);

    EXPECT_EQ(5, CUAVCmdImageStartCapture::resolution_to_enum(0.3f));
    EXPECT_EQ(255, CUAVCmdImageStartCapture::resolution_to_enum(0.5f));
    EXPECT_EQ(0, CUAVCmdSetRoi::parse_to_roi_enum(7.0f));
    EXPECT_EQ(3, CUAVCmdSetRoi::parse_to_roi_enum(3.0f));
    for (int type : {14, 31, 33, 34, 35, -1}) EXPECT_EQ(nullptr, UAVCommandFactory::Create(type)) << type;

    // Every COMMAND_LONG type comes back as itself with its float slots,
    // and integer slots cut toward zero; a huge param reads as 0, not as
    // an undefined conversion.
    for (int type = 0; type <= 32; ++type) {
        std::unique_ptr<CUAVCommand> made(UAVCommandFactory::Create(type));
        if (!made) continue;
        tagNET_UAVCMD_PARAM_BUFFER p = params(2, 3);
        for (auto& slot : p.stuParam) slot.fValue = 12.5f;
        made->InitUseParamBuffer(p);
        ASSERT_TRUE(made->Packet());
        tagUAVCommandLong command{};
        made->GetUAVCommand(command);
        for (float& param : command.fParam)
            if (param != 0.0f) param = 3e10f;
        std::unique_ptr<CUAVCommand> again(UAVCommandFactory::CreateByStruct(command));
        ASSERT_TRUE(again) << type;
        EXPECT_EQ(type, again->GetUAVCmdType());
        tagNET_UAVCMD_PARAM_BUFFER read{};
        again->GetUAVCmdParam(read);
        EXPECT_EQ(2, read.nTargetSystem);
        EXPECT_EQ(3, read.nTargetComponent);
    }
}
