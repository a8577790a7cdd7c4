// The PTZ capability, protocol list and instance replies.
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "codec/PtzCapsReplies.h"

namespace {

using codectest::parse;

std::string ptzCapsReply(const std::string& caps)
{
    return "{\"id\":3,\"result\":true,\"params\":{\"caps\":" + caps + "}}";
}

TEST(PtzCapsReply, MembersAndTheirQuirks)
{
    auto caps = std::make_unique<tagCFG_PTZ_PROTOCOL_CAPS_INFO>();
    unsigned retLen = 0;
    ASSERT_EQ(parse("ptz.getCurrentProtocolCaps",
                    ptzCapsReply("{\"Pan\":true,\"PresetMax\":70000,\"Interval\":200,\"Name\":\"PELCOD\","
                              "\"PtzMotionRange\":{\"HorizontalAngle\":[0,360],\"VerticalAngle\":[0,90,360]},"
                              "\"Auxs\":[\"a\",null,\"c\"],\"SupportFocusMode\":[\"Plate\",\"Car\"],"
                              "\"SupportViewRangeType\":[\"ElectronicCompass\"],\"SDMeasureDistance\":{},"
                              "\"PrivacyMasking\":{\"SupportType\":[\"Rect\",\"Polygon\",\"Circle\"],"
                              "\"SupportMosaicType\":[8,16,24]},\"DirectionDisplay \":true,"
                              "\"AutoAreaScan\":{\"Support\":true,\"ScanNum\":65537}}"),
                    caps.get(), sizeof *caps, &retLen), 1);
    EXPECT_EQ(retLen, sizeof *caps);
    EXPECT_EQ(caps->bPan, 1);
    EXPECT_EQ(caps->wPresetMax, 4464);
    EXPECT_EQ(caps->dwInterval, 200u);
    EXPECT_STREQ(caps->szName, "PELCOD");
    EXPECT_EQ(caps->bMoveRelatively + caps->bMoveAbsolutely + caps->bMoveDirectly, 3);
    EXPECT_EQ(caps->nHorizontalAngleMax, 360);
    EXPECT_EQ(caps->nVerticalAngleMax, 0);
    EXPECT_STREQ(caps->szAuxs[0], "a");
    EXPECT_STREQ(caps->szAuxs[2], "");
    EXPECT_EQ(caps->dwSupportFocusMode, 2u);
    EXPECT_EQ(caps->dwSupportViewRangeType, 1u);
    EXPECT_EQ(caps->bIsSupportViewRange, 1);
    EXPECT_EQ(caps->bSDMeasureDistance + caps->bSDMeasureOsdEnable, 2);
    EXPECT_EQ(caps->stuPrivacyMasking.nMaskTypeNum, 3);
    EXPECT_EQ(caps->stuPrivacyMasking.emMaskType[1], 2);
    EXPECT_EQ(caps->stuPrivacyMasking.emMaskType[2], 0);
    EXPECT_EQ(caps->stuPrivacyMasking.nMosaicType[2], 24);
    EXPECT_EQ(caps->bDirectionDisplay, 1);
    EXPECT_EQ(caps->wScanNum, 1);

    const struct {
        const char* move;
        int relatively, absolutely, directly;
    } moves[] = {{"[]", 0, 0, 0}, {"null", 0, 0, 0}, {"[\"Absolutely\",\"Zoom\"]", 0, 1, 0}};
    for (const auto& m : moves) {
        ASSERT_EQ(parse("ptz.getCurrentProtocolCaps", ptzCapsReply(std::string("{\"Move\":") + m.move + "}"), caps.get(),
                        sizeof *caps), 1);
        EXPECT_EQ(caps->bMoveRelatively, m.relatively) << m.move;
        EXPECT_EQ(caps->bMoveAbsolutely, m.absolutely) << m.move;
        EXPECT_EQ(caps->bMoveDirectly, m.directly) << m.move;
    }
    ASSERT_EQ(parse("ptz.getCurrentProtocolCaps", ptzCapsReply("{\"Auxs\":" + codectest::arrayOf("\"x\"", 40) + ",\"PrivacyMasking\":"
                    "{\"SupportType\":" + codectest::arrayOf("\"Rect\"", 10) + "}}"), caps.get(), sizeof *caps), 1);
    EXPECT_STREQ(caps->szAuxs[31], "x");
    EXPECT_EQ(caps->stuPrivacyMasking.nMaskTypeNum, 8);
    ASSERT_EQ(parse("ptz.getCurrentProtocolCaps", "{\"result\":true}", caps.get(), sizeof *caps), 1);
    EXPECT_EQ(caps->bMoveDirectly, 0);
    EXPECT_EQ(parse("ptz.getCurrentProtocolCaps", "{\"result\":false}", caps.get(), sizeof *caps), 0);
}

TEST(PtzCapsReply, ProtocolsAndInstance)
{
    auto protocols = std::make_unique<tagCFG_PTZ_PROTOCOL_INFO>();
    ASSERT_EQ(parse("ptz.getProtocol",
                    "{\"result\":true,\"params\":{\"info\":{\"RS\":" + codectest::arrayOf("\"PELCOD\"", 40) +
                        ",\"Coaxial\":[null,\"HDCVI\"]}}}", protocols.get(), sizeof *protocols), 1);
    EXPECT_EQ(protocols->nRSCount, 40);
    EXPECT_STREQ(protocols->szRSProtocols[31], "PELCOD");
    EXPECT_EQ(protocols->nCoaxialCount, 2);
    EXPECT_STREQ(protocols->szCoaxialProtocols[0], "");
    EXPECT_STREQ(protocols->szCoaxialProtocols[1], "HDCVI");
    EXPECT_EQ(parse("ptz.getProtocol", "{\"result\":1,\"params\":{\"info\":{}}}", protocols.get(), sizeof *protocols), 0);

    tagCFG_PTZ_ENABLE_INFO enable{7};
    ASSERT_EQ(parse("ptz.factory.instance", "{\"result\":0}", &enable, sizeof enable), 1);
    EXPECT_EQ(enable.bEnable, 0);
    ASSERT_EQ(parse("ptz.factory.instance", "{\"result\":true}", &enable, sizeof enable), 1);
    EXPECT_EQ(enable.bEnable, 1);
    EXPECT_EQ(parse("ptz.factory.instance", "{oops", &enable, sizeof enable), 0);
}

} // namespace
