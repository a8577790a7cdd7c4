#include <gtest/gtest.h>

#include "AdapterTestSupport.h"

// The reply text: its exact bytes, and what a user finds in it.
TEST(AdapterEnvelope, UnknownNameStillAnswersWithAFalseResult)
{
    for (const char* name : {"NoSuchTable", ""}) {
        PROTOCOL_FIX_INFO info{};
        info.szCommand = name;
        info.nChannelID = -1;
        const std::string text = serializeText(info);
        EXPECT_EQ(text, "{\"channel\":-1,\"id\":0,\"params\":{\"table\":null},\"result\":false}\n");
        EXPECT_TRUE(jqTrue(text, "."));
    }
    PROTOCOL_FIX_INFO none{};
    EXPECT_EQ(serializeText(none), "{\"channel\":0,\"id\":0,\"params\":{\"table\":null},\"result\":false}\n");
    CReqConfigProtocolFix adapter;
    EXPECT_EQ(adapter.GetRespondTpye(), -1);
    EXPECT_EQ(adapter.Deserialize("{}", 2), 0);
    EXPECT_EQ(adapter.Deserialize(nullptr, 0), 0);
}

TEST(AdapterEnvelope, NamesMatchWithoutCaseAndModesATableLacksRefuse)
{
    QXDEV_RTSP_CFG rtsp{};
    rtsp.wPort = 554;
    const std::string reply = serializeText(binaryRead("rtsp", rtsp, 3));
    EXPECT_TRUE(jqTrue(reply, ".result == true and .channel == 3 and .params.table.Port == 554")) << reply;

    // Names that live in the older text only, or in binary records only.
    const struct {
        const char* name;
        int mode;
    } lacking[] = {{"VideoWidget", 0}, {"HealthMail", 0}, {"StorageGlobal", 1}, {"VideoInOptions", 1},
                   {"VideoWidget_OSD", 1}, {"ChannelTitle", 2}};
    for (const auto& l : lacking) {
        const char* name = l.name;
        char record[8192] = "{}";
        PROTOCOL_FIX_INFO info = binaryReadRaw(name, record, sizeof record);
        info.nType = l.mode;
        EXPECT_TRUE(jqTrue(serializeText(info), ".result == false and .params.table == null")) << name;
        info.lpOutBuffer = record;
        info.dwOutBufferSize = sizeof record;
        CReqConfigProtocolFix adapter;
        adapter.SetRequestInfo(info);
        EXPECT_EQ(adapter.Deserialize("{}", 2), -1) << name;
    }
}

TEST(AdapterEnvelope, WriteParsesTheWholeTextAndRefusesWhatIsNotJson)
{
    QXDEV_RTSP_CFG rtsp{};
    EXPECT_EQ(deserialize(binaryWrite("RTSP", rtsp), "{\"Port\": 8554}", 3), 1);
    EXPECT_EQ(rtsp.wPort, 8554);
    EXPECT_EQ(deserialize(binaryWrite("RTSP", rtsp), "{\"Port\": ", 0), 0);
    EXPECT_EQ(rtsp.wPort, 8554);
}

// Records are read and written at fixed offsets: a buffer that is smaller
// than its record is refused, never read past.
TEST(AdapterEnvelope, BuffersSmallerThanTheirRecordAreRefused)
{
    std::vector<char> small(sizeof(QXDEV_NETWORK_CFG) - 1);
    PROTOCOL_FIX_INFO info{};
    info.szCommand = "Web";
    info.lpInBuffer = small.data();
    info.dwInBufferSize = static_cast<int>(small.size());
    EXPECT_TRUE(jqTrue(serializeText(info), ".result == false"));
    info.lpOutBuffer = small.data();
    info.dwOutBufferSize = static_cast<int>(small.size());
    EXPECT_EQ(deserialize(info, "{\"Port\": 80}"), -1);

    info.nType = CReqConfigProtocolFix::kF5; // binary tables know no text form
    info.dwInBufferSize = info.dwOutBufferSize = static_cast<int>(sizeof(QXDEV_NETWORK_CFG));
    EXPECT_TRUE(jqTrue(serializeText(info), ".result == false"));
}
