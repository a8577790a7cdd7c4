// Serial ports, split and spot tours, CAN filters, zoom and focus sets,
// infrared boards and enclosure schedules through the codec's entry points.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/SerialPeripheralConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;
using DuzADE::Json::Value;

TEST(SerialCodec, CommPortsRoundTripAndBounds)
{
    const char table[] = "[ { \"Address\" : 3, \"Attribute\" : [ 115200, 7, \"Odd\", \"1.5\" ], \"ProtocolName\" : "
                         "\"Console\" }, { \"Address\" : 0, \"Attribute\" : [ 9600, 8, \"None\", \"1\" ], "
                         "\"ProtocolName\" : \"\" } ]\n";
    tagCFG_COMM_LIST list{};
    unsigned retLen = 0;
    ASSERT_EQ(parse("Comm", reply(table), &list, sizeof list, &retLen), 1);
    EXPECT_EQ(retLen, sizeof list);
    EXPECT_EQ(pack("Comm", &list, sizeof list), table);

    ASSERT_EQ(parse("Comm", reply(codectest::arrayOf("{\"Attribute\":[9600,8]}", 20)), &list, sizeof list), 1);
    EXPECT_EQ(list.nCommCount, 16);
    EXPECT_EQ(list.stuComms[15].stuCommAttr.byBaudRate, 5);
    EXPECT_EQ(list.stuComms[15].stuCommAttr.byDataBit, 3);
    EXPECT_EQ(parse("Comm", reply("{}"), &list, sizeof list), 0);
    list.nCommCount = 0;
    EXPECT_EQ(pack("Comm", &list, sizeof list), "null\n");
}

TEST(SerialCodec, SplitAndSpotTours)
{
    const std::string body = "{ \"SplitTourInfo\" : [ { \"Enable\" : 1, \"SplitTourQueue\" : [ { \"ViewMode\" : 4, "
                             "\"ViewParam\" : 4294967295 } ], \"TourPeriod\" : 10, \"TourPeriod \" : 10 } ], "
                             "\"SupportSplit\" : [ 1, 4, 9 ] }";
    const std::string text = "{ \"SplitTour\" : " + body + " }\n";
    tagCFG_SPLIT_TOUR_INFO info{};
    ASSERT_EQ(parse("SplitTour", text, &info, sizeof info), 1);
    EXPECT_EQ(info.stuTourInfo[0].stuQueue[0].dwViewParam, 4294967295u);
    EXPECT_EQ(pack("SplitTour", &info, sizeof info), text);

    ASSERT_EQ(parse("SplitTour", "{\"SplitTour\":{\"SupportSplit\":[1,null,300],\"SplitTourInfo\":[null,"
                                 "{\"TourPeriod \":10}]}}", &info, sizeof info), 1);
    EXPECT_EQ(info.nSupportSplitNum, 2);
    EXPECT_EQ(info.bySupportSplit[1], 0);
    EXPECT_EQ(info.bySupportSplit[2], 44);
    EXPECT_EQ(info.nTourInfoNum, 1);
    EXPECT_EQ(info.stuTourInfo[1].nTourPeriod, 10);

    // The other configuration's member names read nothing.
    ASSERT_EQ(parse("SplitTour", "{\"SpotMatrix\":{\"SpotSupportMatrix\":[1]}}", &info, sizeof info), 1);
    EXPECT_EQ(info.nSupportSplitNum + info.nTourInfoNum, 0);
    EXPECT_EQ(pack("SplitTour", &info, sizeof info), "null\n");
    const std::string spot = "{ \"SpotMatrix\" : { \"SpotMatrixInfo\" : [ { \"Enable\" : 0, \"TourPeriod\" : 5, "
                             "\"TourPeriod \" : 5, \"TourQueue\" : [ { \"ViewMode\" : 1, \"ViewParam\" : 2 } ] } ], "
                             "\"SpotSupportMatrix\" : [ 1 ] } }\n";
    ASSERT_EQ(parse("SpotMatrix", spot, &info, sizeof info), 1);
    EXPECT_EQ(pack("SpotMatrix", &info, sizeof info), spot);
}

TEST(SerialCodec, CanFiltersIntoCallerLists)
{
    int pids[2][3] = {};
    tagCFG_CAN_FILTER_LIST list{};
    list.nMaxCount = 2;
    for (int i = 0; i < 2; ++i) {
        list.stuFilters[i].pnPIDs = pids[i];
        list.stuFilters[i].nMaxPIDCount = 3;
    }
    const std::string filter = "{\"ResponseTimeout\":5,\"Filter\":{\"PID\":[1,2,3,4,5],\"Policy\":\"white\"}}";
    unsigned retLen = 0;
    ASSERT_EQ(parse("CANFilter", reply(codectest::arrayOf(filter, 5)), &list, sizeof list, &retLen), 1);
    EXPECT_EQ(list.nRetCount, 5);
    EXPECT_EQ(list.stuFilters[1].nRetPIDCount, 5);
    EXPECT_EQ(pids[1][2], 3);
    EXPECT_EQ(list.stuFilters[0].emPolicy, 0);

    list.stuFilters[0].emPolicy = 2;
    list.stuFilters[1].emPolicy = 7;
    EXPECT_EQ(pack("CANFilter", &list, sizeof list),
              "[ { \"Filter\" : { \"PID\" : [ 1, 2, 3 ], \"Policy\" : \"White\" }, \"RequestTimeout\" : 0, "
              "\"ResponseTimeout\" : 5 }, { \"Filter\" : { \"PID\" : [ 1, 2, 3 ], \"Policy\" : null }, "
              "\"RequestTimeout\" : 0, \"ResponseTimeout\" : 5 } ]\n");

    // A filter to fill without its list stops the parse and the pack.
    list.stuFilters[1].pnPIDs = nullptr;
    retLen = 9;
    EXPECT_EQ(parse("CANFilter", reply(codectest::arrayOf(filter, 2)), &list, sizeof list, &retLen), 0);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(pack("CANFilter", &list, sizeof list), "<failed>");
    ASSERT_EQ(parse("CANFilter", reply("null"), &list, sizeof list, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
}

TEST(SerialCodec, ZoomAndFocusSets)
{
    const char zoomTable[] = "[ { \"DigitalZoom\" : true, \"Speed\" : 5, \"ZoomLimit\" : 10 } ]\n";
    tagCFG_VIDEO_IN_ZOOM zoom{};
    const std::string zoomReply = "{\"result\":true,\"channel\":2,\"params\":{\"table\":" + std::string(zoomTable) + "}}";
    ASSERT_EQ(parse("VideoInZoom", zoomReply, &zoom, sizeof zoom), 1);
    EXPECT_EQ(zoom.nChannel, 2);
    EXPECT_EQ(pack("VideoInZoom", &zoom, sizeof zoom), zoomTable);
    zoom.stuZoom[0].nSpeed = -1;
    zoom.stuZoom[0].bDigitalZoom = 2;
    EXPECT_EQ(pack("VideoInZoom", &zoom, sizeof zoom), "[ { \"DigitalZoom\" : false, \"ZoomLimit\" : 10 } ]\n");
    zoom.nConfigNum = 33;
    EXPECT_EQ(pack("VideoInZoom", &zoom, sizeof zoom), "<failed>");
    EXPECT_EQ(parse("VideoInZoom", "{\"result\":0,\"params\":{\"table\":[]}}", &zoom, sizeof zoom), 0);
    ASSERT_EQ(parse("VideoInZoom", reply(codectest::arrayOf("{}", 40)), &zoom, sizeof zoom), 1);
    EXPECT_EQ(zoom.nConfigNum, 32);
    unsigned retLen = 77;
    ASSERT_EQ(parse("VideoInZoom", "{\"result\":true}", &zoom, sizeof zoom, &retLen), 1);
    EXPECT_EQ(retLen, 77u);

    const char focusTable[] = "[ { \"FocusLimit\" : 3, \"FocusLimitSelectMode\" : \"Auto\", \"IRCorrection\" : 1, "
                              "\"Mode\" : 2, \"Sensitivity\" : 4 } ]\n";
    tagCFG_VIDEO_IN_FOCUS focus{};
    ASSERT_EQ(parse("VideoInFocus", reply(focusTable), &focus, sizeof focus), 1);
    const std::string packed = pack("VideoInFocus", &focus, sizeof focus);
    EXPECT_EQ(packed, focusTable);
    ASSERT_EQ(parse("VideoInFocus", reply("[{\"FocusLimitSelectMode\":\"auto\"}]"), &focus, sizeof focus), 1);
    EXPECT_EQ(focus.stuFocus[0].emFocusLimitSelectMode, 2);
    // Two spare bytes or nothing.
    ASSERT_EQ(parse("VideoInFocus", reply(focusTable), &focus, sizeof focus), 1);
    std::vector<char> out(packed.size() + 1);
    EXPECT_EQ(CLIENT_PacketData("VideoInFocus", &focus, sizeof focus, out.data(), out.size()), 0);
}

TEST(SerialCodec, InfraredBoards)
{
    const char templates[] = "[ { \"Category\" : \"TV\", \"ID\" : 7, \"Keys\" : [ { \"Name\" : \"power\", \"Text\" : "
                             "\"0xA0\" } ], \"Name\" : \"living room\" } ]\n";
    auto group = std::make_unique<tagCFG_INFRARED_BOARD_TEMPLATE_GROUP>();
    ASSERT_EQ(parse("InfraredBoardTemplate", reply(templates), group.get(), sizeof *group), 1);
    EXPECT_EQ(group->stuTemplates[0].emCategory, 1);
    EXPECT_EQ(pack("InfraredBoardTemplate", group.get(), sizeof *group), templates);
    ASSERT_EQ(parse("InfraredBoardTemplate",
                    reply(codectest::arrayOf("{\"Category\":\"tv\",\"Keys\":" + codectest::arrayOf("{}", 200) + "}", 20)), group.get(),
                    sizeof *group), 1);
    EXPECT_EQ(group->nTemplateNum, 16);
    EXPECT_EQ(group->stuTemplates[15].nKeyNum, 128);
    EXPECT_EQ(group->stuTemplates[15].emCategory, 0);

    const char boards[] = "[ { \"Category\" : \"DVR\", \"CommPort\" : 2, \"ID\" : 1, \"Name\" : \"b\", "
                          "\"TemplateID\" : 7 } ]\n";
    tagCFG_INFRARED_BOARD_GROUP boardGroup{};
    ASSERT_EQ(parse("InfraredBoard", reply(boards), &boardGroup, sizeof boardGroup), 1);
    EXPECT_EQ(pack("InfraredBoard", &boardGroup, sizeof boardGroup), boards);
    boardGroup.stuBoards[0].emCategory = 5;
    EXPECT_EQ(codectest::jsonOf(pack("InfraredBoard", &boardGroup, sizeof boardGroup))[0u]["Category"], Value(""));
}

TEST(SerialCodec, EnclosureSchedules)
{
    using Info = tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO;
    auto records = std::make_unique<Info[]>(3);
    unsigned retLen = 0;
    ASSERT_EQ(parse("EnclosureTimeSchedule", reply("{\"Enclosure\":{\"EnclosureID\":4},\"Version\":\"1.0\"}"),
                    records.get(), sizeof(Info), &retLen), 1);
    EXPECT_EQ(records[0].nEnclosureNum, 1);
    EXPECT_EQ(retLen, sizeof(Info));
    const std::string packed = pack("EnclosureTimeSchedule", records.get(), sizeof(Info), 1 << 20);
    std::string copy = packed;
    ASSERT_EQ(parse("EnclosureTimeSchedule", reply(copy), &records[1], sizeof(Info)), 1);
    EXPECT_EQ(pack("EnclosureTimeSchedule", &records[1], sizeof(Info), 1 << 20), packed);
    EXPECT_TRUE(codectest::jqAccepts(packed));

    ASSERT_EQ(parse("EnclosureTimeSchedule", reply(codectest::arrayOf("{\"Enclosure\":" + codectest::arrayOf("{}", 130) + "}", 3)),
                    records.get(), 3 * sizeof(Info), &retLen), 1);
    EXPECT_EQ(retLen, 3 * sizeof(Info));
    EXPECT_EQ(records[2].nEnclosureNum, 128);
    records[0].nEnclosureNum = 0;
    EXPECT_EQ(pack("EnclosureTimeSchedule", records.get(), sizeof(Info)), "null\n");
    EXPECT_EQ(parse("EnclosureTimeSchedule", reply("null"), records.get(), sizeof(Info)), 0);
}

} // namespace
