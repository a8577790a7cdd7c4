// The readers of the logic-device counts and the product definition on
// replies as devices write them.
#include <gtest/gtest.h>

#include <memory>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/ChannelCounts.h"
#include "rpc/ProductDefinition.h"

namespace {

DuzADE::Json::Value parse(const std::string& text)
{
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << text;
    return value;
}

std::unique_ptr<tagQX_PRODUCTION_DEFNITION> definitionOf(const std::string& definition)
{
    auto out = std::make_unique<tagQX_PRODUCTION_DEFNITION>();
    EXPECT_TRUE(deserialize(parse("{\"definition\":" + definition + "}"), *out));
    return out;
}

} // namespace

TEST(ChannelCountReader, TotalsFromTheDeviceOrTheSums)
{
    struct Case {
        const char* info;
        int maxTotal, curTotal;
    } cases[] = {{"{\"MaxLocal\":4,\"MaxRemote\":2}", 6, 0},
                 {"{\"MaxTotal\":0,\"MaxLocal\":4,\"MaxRemote\":2}", 0, 0},
                 {"{\"MaxLocal\":2147483647,\"MaxRemote\":5}", 2147483647, 0},
                 {"{\"CurLocal\":\"7\",\"CurRemote\":1.9}", 0, 1},
                 {"[]", 0, 0}};
    for (const Case& c : cases) {
        tagNET_CHN_COUNT_INFO counts{};
        EXPECT_TRUE(ParseChannelCountInfo(parse(c.info), counts));
        EXPECT_EQ(28u, counts.dwSize);
        EXPECT_EQ(c.maxTotal, counts.nMaxTotal) << c.info;
        EXPECT_EQ(c.curTotal, counts.nCurTotal) << c.info;
    }
    CReqLogicDevMgrGetVideoInChn request;
    const std::string bare = "{\"result\":true,\"params\":{}}";
    EXPECT_EQ(0, request.Deserialize(bare.c_str(), static_cast<int>(bare.size())));
    EXPECT_EQ(28u, request.stuCountInfo.dwSize);
    EXPECT_EQ(0, request.stuCountInfo.nMaxLocal);
}

TEST(ProductDefinitionReader, FieldsAndTheirEdgeCases)
{
    auto d = definitionOf("{\"VideoInputChannels\":8,\"Device\":\"NVR5216\",\"Vendor\":\"Velkor-Long-Vendor-Name\","
                          "\"BuildDateTime\":\"2024-02-29 23:59:58\",\"VideoStandards\":[\"NTSC\",\"PAL\",\"SECAM\"],"
                          "\"DefaultVideoStandard\":\"SECAM\",\"TalkTransfer\":\"yes\",\"Faceboard\":{\"NumericKey\":3},"
                          "\"LightingControl\":{\"Support\":1,\"ModeList\":[\"On-Off\",\"AdjustBrightness\",\"ZoomPrio\",\"x\"]},"
                          "\"PtzMotionRange\":{\"HorizontalAngle\":[10],\"VerticalAngle\":[-15,90,5]},"
                          "\"PtzProtocolList\":[\"Pelco-D\",\"Pelco-P\"],"
                          "\"VideoAnalyse\":{\"Support\":true,\"SupportRules\":[\"CrossLine\"]},"
                          "\"Traffic\":{\"SupportBreaking\":4294967295,\"SupportBreaking1\":\"7\"}}");
    EXPECT_EQ(sizeof(tagQX_PRODUCTION_DEFNITION), d->dwSize);
    EXPECT_EQ(8, d->nVideoInChannels);
    EXPECT_STREQ("NVR5216", d->szDevType);
    EXPECT_STREQ("Velkor-Long-Ven", d->szVendor) << "cut to the field";
    EXPECT_EQ(2024u, d->stuBuildDateTime.dwYear);
    EXPECT_EQ(58u, d->stuBuildDateTime.dwSecond);
    EXPECT_EQ(3u, d->dwVideoStandards);
    EXPECT_EQ(0, d->nDefVideoStandard);
    EXPECT_EQ(1, d->bTalkTransfer);
    EXPECT_EQ(3, d->bNumericKey);
    EXPECT_EQ(7u, d->dwLightingModes);
    EXPECT_EQ(0, d->nHorizontalAngle[0]) << "one element is not a range";
    EXPECT_EQ(-15, d->nVerticalAngle[0]);
    EXPECT_EQ(90, d->nVerticalAngle[1]);
    EXPECT_STREQ("Pelco-D;Pelco-P", d->szPtzProtocolList);
    EXPECT_EQ(1, d->bVideoAnalyse);
    EXPECT_EQ(1, d->bSupportVideoAnalyse);
    EXPECT_STREQ("", d->szSupportRules[0]) << "rules are read only with scenes";
    EXPECT_EQ(4294967295u, d->dwSupportBreaking);
    EXPECT_EQ(0u, d->dwSupportBreaking1) << "read only when it is an integer";

    d = definitionOf("{\"LightingControl\":{\"ModeList\":[\"AdjustBrightness\"]},\"DefaultVideoStandard\":\"NTSC\","
                     "\"VideoAnalyse\":{\"SupportScenes\":[\"Normal\"],\"SupportRules\":[\"CrossLine\",\"Parking\"]},"
                     "\"PtzProtocolList\":[\"" + std::string(600, 'a') + "\",\"" + std::string(600, 'b') + "\"]}");
    EXPECT_EQ(0u, d->dwLightingModes) << "compared by position";
    EXPECT_EQ(1, d->nDefVideoStandard);
    EXPECT_STREQ("Parking", d->szSupportRules[1]);
    EXPECT_EQ(1023u, strlen(d->szPtzProtocolList));
    EXPECT_EQ(';', d->szPtzProtocolList[600]);

    // Odd shapes read as nothing.
    d = definitionOf("[1,2]");
    EXPECT_EQ(0, d->nVideoInChannels);
    d = definitionOf("{\"Traffic\":5,\"PtzMotionRange\":\"x\",\"VideoAnalyse\":7,\"VideoStandards\":{}}");
    EXPECT_EQ(0, d->nMaxParkingSpaceScreen);
}

TEST(ProductDefinitionReader, PictureInPictureListsAreBoundedAt255)
{
    DEF_PICINPIC_CHANNEL list{};
    EXPECT_TRUE(deserialize(parse("{\"definition\":[]}"), list));
    EXPECT_EQ(0, list.byChannelCount);
    std::string many = "{\"definition\":[";
    for (int i = 0; i < 300; ++i) many += (i ? "," : "") + std::string("{\"Channel\":") + std::to_string(i + 1000) + "}";
    EXPECT_TRUE(deserialize(parse(many + "]}"), list));
    EXPECT_EQ(255, list.byChannelCount);
    EXPECT_EQ(1254, list.wChannels[254]);
}

TEST(ChannelCountCopy, NestedRecordsFollowBothSizes)
{
    tagNET_DEV_CHN_COUNT_INFO source{};
    source.dwSize = 60;
    source.stuVideoIn = {28, 1, 2, 3, 4, 5, 6};
    source.stuVideoOut = {28, 7, 8, 9, 10, 11, 12};
    struct Case {
        uint32_t outer, innerIn, innerOut;
        int in1, in6, out1;
    } cases[] = {{60, 0, 0, 1, 6, 7},  {48, 0, 28, 1, 6, -1}, {60, 12, 28, 1, -1, 7},
                 {32, 28, 0, 1, 6, -1}, {20, 0, 0, -1, -1, -1}};
    for (const Case& c : cases) {
        tagNET_DEV_CHN_COUNT_INFO target;
        memset(&target, 0xFF, sizeof target);
        target.dwSize = c.outer;
        target.stuVideoIn.dwSize = c.innerIn;
        target.stuVideoOut.dwSize = c.innerOut;
        CReqLogicDevMgrGetVideoInChn::InterfaceParamConvert(&source, &target);
        EXPECT_EQ(c.in1, target.stuVideoIn.nMaxTotal) << c.outer << "/" << c.innerIn;
        EXPECT_EQ(c.in6, target.stuVideoIn.nCurRemote) << c.outer << "/" << c.innerIn;
        EXPECT_EQ(c.out1, target.stuVideoOut.nMaxTotal) << c.outer << "/" << c.innerOut;
        EXPECT_EQ(c.innerIn, target.stuVideoIn.dwSize) << "the inner size is not copied";
    }
}
