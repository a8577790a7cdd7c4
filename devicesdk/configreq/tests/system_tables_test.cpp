#include <gtest/gtest.h>

#include "AdapterTestSupport.h"

namespace {

PROTOCOL_FIX_INFO secondPass(PROTOCOL_FIX_INFO info, const std::string& first)
{
    info.nMergeStep = 1;
    info.szMergeJson = first.c_str();
    return info;
}

} // namespace

TEST(AdapterLocales, TwoPassesJoinOneTable)
{
    QXDEV_SYSTEM_ATTR_CFG attributes{};
    attributes.byDateFormat = 2;
    attributes.byTimeFormat = 1;
    attributes.byDSTEnable = 4;
    const std::string first = serializeText(binaryRead("Locales", attributes));
    QXDEV_DST_CFG dst{};
    dst.stDSTStart.nYear = 2026;
    dst.stDSTEnd.nWeek = 2;
    dst.stDSTEnd.nMonth = 10;
    const std::string joined = serializeText(secondPass(binaryRead("Locales", dst), first));
    EXPECT_TRUE(jqTrue(joined, R"(.params.table | .TimeFormat == "dd-MM-yyyy hh:mm:ss" and .DSTEnable and .DSTStart.Year == 0 and .DSTEnd.Week == 2 and .DSTEnd.Month == 10)"))
        << joined;

    QXDEV_SYSTEM_ATTR_CFG back{};
    EXPECT_EQ(deserialize(binaryWrite("Locales", back), "{\"TimeFormat\":\"dd-MM-yyyy hh:mm:ss\"}"), 1);
    EXPECT_EQ(back.byDateFormat * 10 + back.byTimeFormat, 21);
    EXPECT_EQ(deserialize(binaryWrite("Locales", back), "{\"TimeFormat\":\"HH:mm\"}"), 1);
    EXPECT_EQ(back.byDateFormat * 10 + back.byTimeFormat, 20); // only the time pattern changes

    PROTOCOL_FIX_INFO write = binaryWrite("Locales", dst);
    write.nMergeStep = 1;
    dst.stDSTStart.nWeek = 3;
    EXPECT_EQ(deserialize(write, R"({"DSTStart":{"Year":"2030","Week":0},"DSTEnd":{"Week":0,"Month":3}})"), 1);
    EXPECT_EQ(dst.stDSTStart.nYear, 2026); // a text is not stored
    EXPECT_EQ(dst.stDSTStart.nWeek + dst.stDSTEnd.nWeek, 0);
    EXPECT_EQ(dst.stDSTEnd.nMonth, 3);

    // A second pass needs the first one's text, and a pass is 0 or 1.
    EXPECT_TRUE(jqTrue(serializeText(secondPass(binaryRead("Locales", dst), "{")), ".result == false"));
    PROTOCOL_FIX_INFO missing = binaryRead("Locales", dst);
    missing.nMergeStep = 1;
    EXPECT_TRUE(jqTrue(serializeText(missing), ".result == false"));
    missing.nMergeStep = 2;
    EXPECT_TRUE(jqTrue(serializeText(missing), ".result == false"));
}

TEST(AdapterGeneral, LanguageGeneralAndMaintenance)
{
    QXDEV_SYSTEM_ATTR_CFG attributes{};
    attributes.byLanguage = 40;
    attributes.wDevNo = 8;
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("Language", attributes)), ".result and .params.table == null"));
    EXPECT_EQ(deserialize(binaryWrite("Language", attributes), "\"bosnian\""), 1);
    EXPECT_EQ(attributes.byLanguage, 37);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("Language", attributes)), ".params.table == \"Bosnian\""));

    __QXDEV_MACHINE_CFG machine{};
    setText(machine.szMachineName, "gate");
    const std::string first = serializeText(binaryRead("General", machine));
    const std::string joined = serializeText(secondPass(binaryRead("General", attributes), first));
    EXPECT_TRUE(jqTrue(joined, R"(.params.table == {"MachineName":"gate","MachineAddress":"","LocalNo":8})")) << joined;
    PROTOCOL_FIX_INFO write = binaryWrite("General", attributes);
    write.nMergeStep = 1;
    EXPECT_EQ(deserialize(write, R"({"LocalNo":0,"MachineName":"x"})"), 1);
    EXPECT_EQ(attributes.wDevNo, 8); // 0 is never written

    QXDEV_AUTOMT_CFG maintain{};
    maintain.byAutoRebootDay = 9;
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("AutoMaintain", maintain)), ".params.table.AutoRebootDay == 7"));
    EXPECT_EQ(deserialize(binaryWrite("AutoMaintain", maintain), R"({"AutoRebootDay":7,"AutoRebootHour":3})"), 1);
    EXPECT_EQ(maintain.byAutoRebootDay * 10 + maintain.byAutoRebootTime, 13);
}

TEST(AdapterComm, SerialPorts)
{
    QXDEV_COMM_CFG_EX comm{};
    comm.dwCommNum = 1;
    comm.dwProtocolNum = 2;
    setText(comm.szProtocolName[0], "Pelco-D");
    setText(comm.szProtocolName[1], "Pelco-P");
    comm.stComms[0] = {3, 5, 9, 12, 1, {}};
    const std::string reply = serializeText(binaryRead("Comm", comm));
    EXPECT_TRUE(jqTrue(reply, R"(.params.table == [{"Attribute":[115200,8,"None"],"ProtocolName":"Pelco-P"}])")) << reply;

    std::string ports = "[";
    for (int i = 0; i < 20; ++i)
        ports += std::string(i ? "," : "") + R"({"Attribute":[14400,8,"Odd",1],"ProtocolName":"pelco-d"})";
    ports += "]";
    EXPECT_EQ(deserialize(binaryWrite("Comm", comm), ports), 1);
    EXPECT_EQ(comm.dwCommNum, 1u); // the count stays
    EXPECT_EQ(comm.stComms[15].byBaudRate, 9);
    EXPECT_EQ(comm.stComms[15].byParity, 1);
    EXPECT_EQ(comm.stComms[0].byStopBit, 5); // a number leaves the stop bits
    EXPECT_EQ(comm.stComms[15].byProtocol, 0);
    EXPECT_EQ(comm.stComms[15].byDataBit, 3);
}
