// The point-of-sale source writer and the transaction search's texts: the
// connect-type branches, channel masks, link tables and the receipt detail's
// bound, with every written text checked by jq.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "JsonText.h"
#include "ScriptedDevice.h"
#include "rpc/DoorIntercomSerializers.h"
#include "rpc/PosExchangeSerializers.h"
#include "rpc/PosSerializers.h"

using rpctest::json;
using rpctest::text;

namespace {

std::unique_ptr<tagNET_IN_POS_ADD> posSource(int connectType)
{
    auto in = std::make_unique<tagNET_IN_POS_ADD>();
    memset(in.get(), 0, sizeof *in);
    in->dwSize = sizeof *in;
    in->stuPosInfo.emConnectType = connectType;
    return in;
}

DuzADE::Json::Value written(const tagNET_IN_POS_ADD& in)
{
    DuzADE::Json::Value params;
    EXPECT_TRUE(serialize(in, params));
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts({DuzADE::Json::WriteFastText(params)}, &failed)) << failed;
    return params;
}

} // namespace

TEST(DevSdkPosSource, ConnectTypesChooseTheirMembers)
{
    auto net = posSource(1);
    net->stuPosInfo.bEnable = 1;
    net->stuPosInfo.nPosID = 4000000000u;
    strcpy(net->stuPosInfo.szName, "Till 1");
    strcpy(net->stuPosInfo.szSrcIP, "10.0.0.5");
    net->stuPosInfo.nSrcPort = 5000;
    strcpy(net->stuPosInfo.szDstIP, "10.0.0.9");
    net->stuPosInfo.nDstPort = 6000;
    net->stuPosInfo.emProtocol = 2;
    memset(net->stuPosInfo.szStartStr, 'S', sizeof net->stuPosInfo.szStartStr); // full, no terminator
    net->stuPosInfo.bAnyCharater = 1;
    const DuzADE::Json::Value a = written(*net)["pos"];
    EXPECT_EQ("Net", a["ConnectType"].asString());
    EXPECT_EQ(R"({"DstIP":"10.0.0.9","DstPort":6000,"SrcIP":"10.0.0.5","SrcPort":5000})", text(a["NetAtt"]));
    EXPECT_TRUE(a["Attribute"].isNull());
    EXPECT_EQ("POS", a["Protocol"].asString());
    EXPECT_EQ(std::string(32, 'S'), a["Custom"]["StartStr"].asString());
    EXPECT_TRUE(a["Custom"]["AnyCharater"].asBool());
    EXPECT_EQ(4000000000u, a["PosID"].asUInt());
    EXPECT_FALSE(a.isMember("LinkChannel"));

    auto rs232 = posSource(2);
    const DuzADE::Json::Value b = written(*rs232)["pos"];
    EXPECT_EQ("RS232", b["ConnectType"].asString());
    EXPECT_TRUE(b.isMember("NetAtt") && b["NetAtt"].isNull());
    EXPECT_TRUE(b.isMember("Attribute") && b["Attribute"].isNull());
    EXPECT_EQ("", b["Protocol"].asString());

    auto rs485 = posSource(3);
    rs485->stuPosInfo.byBaudRate = 9;
    rs485->stuPosInfo.byDataBits = 3;
    EXPECT_EQ(R"([9,3,"",""])", text(written(*rs485)["pos"]["Attribute"]));
    rs485->stuPosInfo.byParity = 2;
    rs485->stuPosInfo.byStopBits = 1;
    EXPECT_EQ(R"([9,3,"Even","1.5"])", text(written(*rs485)["pos"]["Attribute"]));

    auto other = posSource(7);
    other->stuPosInfo.nLinkChannelNum = -1; // all 32
    other->stuPosInfo.nLinkChannels[31] = 12;
    const DuzADE::Json::Value c = written(*other)["pos"];
    EXPECT_EQ("", c["ConnectType"].asString());
    EXPECT_EQ(32u, c["LinkChannel"].size());
    EXPECT_EQ(12, c["LinkChannel"][31u].asInt());
}

TEST(DevSdkPosSource, EventLinkMasksAndTables)
{
    auto in = posSource(1);
    tagNET_POS_EVENT_LINK& link = in->stuEventLink;
    link.dwRecordChannels[0] = 1u;
    link.dwRecordChannels[1] = 2u; // channel 33
    link.dwVoiceChannels[15] = 0x80000000u;
    link.nPtzLinkNum = 3;
    link.stuPtzLinks[0] = {1, {5, 0, 0, 0}};
    link.stuPtzLinks[1] = {7, {1, 1, 1, 1}};
    link.stuPtzLinks[2] = {6, {-1, 2, 3, 4}};
    link.stuTimeSection[0][0] = {1, 8, 0, 0, 17, 30, 5};
    link.nMonitorTourNum = 1;
    link.stuMonitorTours[0].bEnable = 1;
    link.stuMonitorTours[0].nChannelNum = 2;
    link.stuMonitorTours[0].nChannels[1] = -3;
    const DuzADE::Json::Value e = written(*in)["EventLink"];
    EXPECT_EQ("[0,33]", text(e["RecordChannels"]));
    EXPECT_TRUE(e.isMember("AlarmOutChannels") && e["AlarmOutChannels"].isNull());
    EXPECT_FALSE(e.isMember("SnapshotChannels"));
    EXPECT_EQ("[511]", text(e["Voice"]["Channels"]));
    EXPECT_EQ(R"([["Preset",5,0,0,0],null,["QuickFocus",-1,2,3,4]])", text(e["PtzLink"]));
    EXPECT_EQ(8u, e["TimeSection"].size());
    EXPECT_EQ(6u, e["TimeSection"][7u].size());
    EXPECT_EQ("1 08:00:00-17:30:05", e["TimeSection"][0u][0u].asString());
    EXPECT_EQ(R"([{"Channels":[0,-3],"Enable":true}])", text(e["MonitorTour"]));

    link.nPtzLinkNum = 1000;
    link.nMonitorTourNum = 0;
    const DuzADE::Json::Value capped = written(*in)["EventLink"];
    EXPECT_EQ(256u, capped["PtzLink"].size());
    EXPECT_FALSE(capped.isMember("MonitorTour"));
}

TEST(DevSdkPosExchange, SearchTexts)
{
    tagNET_IN_POSEXCHANGE_STARTFIND start{};
    start.dwSize = sizeof start;
    start.nChannel = 2;
    start.stuStartTime = {2017, 1, 2, 3, 4, 5, 0, 0, 0};
    start.stuEndTime = {2017, 1, 3, 0, 0, 0, 0, 0, 0};
    DuzADE::Json::Value none;
    serialize(start, none);
    EXPECT_FALSE(none["condition"].isMember("Goods"));
    EXPECT_TRUE(none["condition"]["FuzzyPattern"].isNull());
    EXPECT_EQ("2017-01-02 03:04:05", none["condition"]["StartTime"].asString());

    strcpy(start.szGoods[1], "milk");
    memset(start.szGoods[3], 'b', 32);
    start.nFuzzy[0] = 1;
    start.nFuzzy[2] = 1;
    start.nFuzzy[3] = 2;
    start.nPosID = 7;
    DuzADE::Json::Value params;
    serialize(start, params);
    EXPECT_EQ(R"(["milk",")" + std::string(32, 'b') + R"("])", text(params["condition"]["Goods"]));
    EXPECT_EQ(R"(["Goods","Goods"])", text(params["condition"]["FuzzyPattern"]));
    EXPECT_EQ(7, params["condition"]["PosID"].asInt());

    DuzADE::Json::Value step;
    serialize(tagNET_IN_POSEXCHANGE_DOFIND{16, 4000000000u, 10, 64}, step);
    EXPECT_EQ(R"({"beginNumber":10,"count":64,"token":4000000000})", text(step));
    DuzADE::Json::Value stop;
    serialize(tagNET_IN_POSEXCHANGE_STOPFIND{8, 9}, stop);
    EXPECT_EQ(R"({"token":9})", text(stop));

    tagNET_OUT_POSEXCHANGE_STARTFIND started{};
    deserialize(json(R"({"token": 4000000001, "totalCount": 12})"), started);
    EXPECT_EQ(4000000001u, started.nToken);
    EXPECT_EQ(12u, started.nTotalCount);
}

TEST(DevSdkPosExchange, FoundRecordsAndTheirDetail)
{
    // "AAEC" decodes to 0x00 0x01 0x02; 684 alphabet characters to 513 bytes.
    const std::string fits(680, 'A'); // 510 bytes
    const std::string tooLong(684, 'A');
    std::string info = "[";
    for (int i = 0; i < 100; ++i) {
        const std::string detail = i == 0 ? "AAEC" : i == 1 ? tooLong : i == 2 ? fits : "";
        const std::string time = i == 3 ? "2017-01-02" : "2018-02-03 04:05:06";
        info += std::string(i ? "," : "") + R"({"PosID":)" + std::to_string(i) + R"(,"Time":")" + time +
                R"(","detail":")" + detail + R"("})";
    }
    auto out = std::make_unique<tagNET_OUT_POSEXCHANGE_DOFIND>();
    memset(out.get(), 0, sizeof *out);
    out->stuInfo[1].nDetailLen = 77;
    ASSERT_TRUE(deserialize(json(R"({"found": 100, "info": )" + info + "]}"), *out));
    EXPECT_EQ(100, out->nFound);
    EXPECT_EQ(63, out->stuInfo[63].nPosID);
    EXPECT_EQ(3, out->stuInfo[0].nDetailLen);
    EXPECT_EQ(0, memcmp(out->stuInfo[0].szDetail, "\x00\x01\x02", 3));
    EXPECT_EQ(77, out->stuInfo[1].nDetailLen); // refused whole
    EXPECT_EQ('\0', out->stuInfo[1].szDetail[0]);
    EXPECT_EQ(510, out->stuInfo[2].nDetailLen);
    // A date without time stops neither that record nor the next.
    EXPECT_EQ(2017u, out->stuTime[3].dwYear);
    EXPECT_EQ(0u, out->stuTime[3].dwHour);
    EXPECT_EQ(3, out->stuInfo[3].nPosID);
    EXPECT_EQ(6u, out->stuTime[4].dwSecond);

    auto negative = std::make_unique<tagNET_OUT_POSEXCHANGE_DOFIND>();
    memset(negative.get(), 0, sizeof *negative);
    deserialize(json(R"({"found": -1, "info": )" + info + "]}"), *negative);
    EXPECT_EQ(63, negative->stuInfo[63].nPosID);
}

TEST(DevSdkPatrolStatus, PulseNotice)
{
    DuzADE::Json::Value params;
    serialize(tagNET_IN_PATROL_STATUS_INFO{8, 2}, params);
    EXPECT_EQ(R"({"action":"Pulse","code":"PatrolStatus","data":{"Status":"End"},"index":0,"param":null})",
              text(params));
    DuzADE::Json::Value unknown;
    serialize(tagNET_IN_PATROL_STATUS_INFO{8, 0}, unknown);
    EXPECT_EQ("", unknown["data"]["Status"].asString());
}
