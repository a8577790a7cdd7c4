// The parameter writers and reply readers of the legacy module's single
// operations, judged by jq on the JSON they write: bounds on the lists,
// holes for skipped media types, members left out, refused values.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JsonText.h"
#include "JqRequest.h"
#include "rpc/LegacyOperationTypes.h"
#include "rpc/ReqResetWebPwd.h"

using rpctest::json;

namespace {

template <class In>
std::string written(const In& in, bool* ok = nullptr)
{
    DuzADE::Json::Value params;
    const bool result = serialize(in, params);
    if (ok) *ok = result;
    return DuzADE::Json::WriteFastText(params);
}

} // namespace

TEST(LegacyOperationSerializers, WritersAsJqSeesThem)
{
    auto mark = std::make_unique<tagNET_IN_MARK_MPT_RECORD_FILE>();
    memset(mark.get(), 0, sizeof *mark);
    mark->dwSize = sizeof *mark;
    mark->nChannel = 2;
    mark->stuStartTime = {2026, 1, 2, 3, 4, 5};
    mark->stuEndTime = {2026, 1, 2, 4, 0, 0};
    mark->nMediaTypeNum = 3;
    mark->emMediaType[0] = 1;
    mark->emMediaType[1] = 7;
    mark->emMediaType[2] = 2;
    mark->nCrimeType = 4;
    mark->nCrimeTag = 5;
    strcpy(mark->szComment, "evidence");

    auto police = std::make_unique<tagNET_IN_WRITE_POLICE_ID>();
    memset(police.get(), 0, sizeof *police);
    police->dwSize = sizeof *police;
    police->nSlotNum = 2;
    police->stuSlots[0].nSlot = 1;
    police->stuSlots[0].nPoliceIDNum = 40;
    for (int i = 0; i < 32; ++i) snprintf(police->stuSlots[0].szPoliceID[i], 32, "P%d", i);
    police->stuSlots[1].nSlot = 6;

    auto source = std::make_unique<tagNET_IN_SET_TEMP_SOURCE>();
    memset(source.get(), 0, sizeof *source);
    source->nComposeChannel = 9;
    source->nWindowNum = 40;
    for (int i = 0; i < 36; ++i) source->stuWindows[i] = {i, 100 + i, {}};

    tagNET_PARKING_SPACE_LIGHT_PLAN_INFO entries[] = {{1, 0, 10, {}}, {4, 2, 20, {}}, {3, 9, 30, {}}};
    tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN plan{sizeof plan, -1, "P-07", 3, entries};

    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"evidence range: a type outside the table leaves a hole", written(*mark),
         R"({"Channel":2,"StartTime":"2026-01-02 03:04:05","EndTime":"2026-01-02 04:00:00","Types":["jpg",null,"kav"],)"
         R"("Comment":"evidence","Custom":{"CrimeType":4,"CrimeTag":5}})"},
        {"police numbers: at most 32 a slot, none leaves the member out", written(*police),
         nullptr},
        {"windows: at most 36", written(*source), nullptr},
        {"light plan: no lane, colour outside the table empty, state above 3 skipped", written(plan),
         R"({"CustomParkNo":"P-07","LightPlan":[{"Color":"Red","State":0,"KeepTime":10},{"Color":"","State":2,"KeepTime":20}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected) {
            EXPECT_TRUE(devsdktest::jqRequestIs(c.text, c.expected)) << c.text;
        }
    }
    const DuzADE::Json::Value ids = json(cases[1].text);
    EXPECT_EQ(32u, ids["list"].subscript(0)["PoliceID"].size());
    EXPECT_EQ("P31", ids["list"].subscript(0)["PoliceID"].subscript(31).asString());
    EXPECT_FALSE(ids["list"].subscript(1).isMember("PoliceID"));
    const DuzADE::Json::Value windows = json(cases[2].text)["Windows"];
    EXPECT_EQ(36u, windows.size());
    EXPECT_EQ(135, windows.subscript(35)["UniqueChannel"].asInt());
    source->nWindowNum = 0;
    EXPECT_FALSE(json(written(*source)).isMember("Windows"));

    bool ok = true;
    plan.nPhysicalLane = 256;
    EXPECT_TRUE(json(written(plan, &ok)).isNull()); // nothing written
    EXPECT_FALSE(ok);
    plan.nPhysicalLane = 255;
    EXPECT_EQ(255, json(written(plan, &ok))["PhysicalLane"].asInt());
    EXPECT_TRUE(ok);
}

TEST(LegacyOperationSerializers, ReadersKeepTheirBounds)
{
    auto mpt = std::make_unique<tagNET_OUT_GET_MPT_STATUS>();
    memset(mpt.get(), 0, sizeof *mpt);
    DuzADE::Json::Value status;
    status["total"] = 100;
    for (int i = 0; i < 100; ++i) {
        status["list"].subscript(i)["State"] = i;
        status["list"].subscript(i)["SN"] = std::string(40, 'S');
    }
    EXPECT_TRUE(deserialize(status, *mpt));
    EXPECT_EQ(100, mpt->nTotal);
    EXPECT_EQ(64, mpt->nCount);
    EXPECT_EQ(63, mpt->stuStates[63].nState);
    EXPECT_EQ(std::string(31, 'S'), mpt->stuStates[0].szSN);

    auto rings = std::make_unique<tagNET_OUT_GET_RINGFILELIST>();
    memset(rings.get(), 0, sizeof *rings);
    EXPECT_FALSE(deserialize(json(R"({"list":"not a list"})"), *rings));
    EXPECT_FALSE(deserialize(json(R"({})"), *rings));
    DuzADE::Json::Value list;
    for (int i = 0; i < 70; ++i) list["list"].subscript(i) = std::string(80, 'r');
    EXPECT_TRUE(deserialize(list, *rings));
    EXPECT_EQ(64, rings->nRingFileNum);
    EXPECT_EQ(std::string(63, 'r'), rings->szRingFile[63]);

    tagNET_OUT_WRITE_POLICE_ID written{};
    EXPECT_TRUE(deserialize(json(R"({"list":[true,false,true]})"), written));
    EXPECT_EQ(3, written.nCount);
    EXPECT_EQ(1, written.bResult[2]);

    tagNET_OUT_GET_OPERATOR_NAME name{};
    strcpy(name.szOperatorName, "stale");
    EXPECT_TRUE(deserialize(json(R"({"operator":7})"), name));
    EXPECT_STREQ("", name.szOperatorName);
    EXPECT_TRUE(deserialize(json(R"({"operator":")" + std::string(90, 'o') + "\"}"), name));
    EXPECT_EQ(std::string(63, 'o'), name.szOperatorName);
}

TEST(LegacyOperationSerializers, WebPasswordResetCarriesItsFixedMembersAndTheReplyResult)
{
    CReqResetWebPwd request;
    tagNET_IN_REST_WEB_PWD empty{};
    empty.dwSize = sizeof empty;
    request.SetRequestInfo({7, 0x1234 * 256 + 43, 0}, empty, "");
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    ASSERT_TRUE(text);
    DuzADE::Json::Value sent;
    ASSERT_TRUE(DuzADE::Json::ReadText(text.get(), static_cast<size_t>(length), sent));
    EXPECT_EQ("UnboundUser.resetPassword", sent["method"].asString());
    EXPECT_EQ(R"({"authN":{"mode":"pwd","password":""},"belong":"SDK","pwd":"","user":""})",
              DuzADE::Json::WriteText(sent["params"]));
    const std::string ok = R"({"id":1,"result":true})";
    EXPECT_EQ(0, request.Deserialize(ok.c_str(), static_cast<int>(ok.size())));
    const std::string refused = R"({"id":1,"result":false,"error":{"code":268894209}})";
    EXPECT_NE(0, request.Deserialize(refused.c_str(), static_cast<int>(refused.size())));
}
