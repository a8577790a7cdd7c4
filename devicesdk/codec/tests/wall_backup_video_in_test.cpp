// Walls, composite screens, record backup, download speeds and video inputs:
// hand-written tables back byte for byte, the shapes each parser takes, the
// caller's capacities, and the speed codec's log entries.
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "Platform/log_interface.h"
#include "codec/WallBackupVideoIn.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Walls as a caller prepares them: every nested record sized.
std::unique_ptr<AV_CFG_MonitorWall[]> walls(size_t count)
{
    std::unique_ptr<AV_CFG_MonitorWall[]> out(new AV_CFG_MonitorWall[count]);
    // Clearing comes before the sizes are filled in, as the other way round would wipe them. The
    // loops then size every block and output in the arrays and not just those a test uses, because
    // the number a reply will fill is not known here.
    memset(out.get(), 0, count * sizeof(AV_CFG_MonitorWall));
    for (size_t i = 0; i < count; ++i) {
        out[i].nStructSize = sizeof(AV_CFG_MonitorWall);
        for (auto& block : out[i].stuBlocks) {
            block.nStructSize = sizeof block;
            block.stuRect.nStructSize = sizeof block.stuRect;
            for (auto& tv : block.stuTVs) tv.nStructSize = sizeof tv;
        }
    }
    return out;
}

// Swaps the first idle row of the schedule for the given one. The 21 characters replaced are the
// 19 of the row and its two quotes, and the rows after it stay idle. If that row were not there,
// replace would throw on the invalid position.
std::string scheduleWith(const std::string& first)
{
    std::string rows = codectest::zeroSectionRows();
    return rows.replace(rows.find("\"0 00:00:00-00:00:00\""), 21, "\"" + first + "\"");
}

TEST(WallBackupVideoIn, HandWrittenTablesPackBackByteForByte)
{
    // Members are written in alphabetical order with the packer's spacing, since the result is
    // compared byte for byte.
    const std::string wall = "[ { \"Blocks\" : [ { \"Column\" : 2, \"CompositeID\" : \"c1\", \"Line\" : 1, \"Name\" : \"b1\", "
                             "\"PowerSchedule\" : " + scheduleWith("1 08:00:00-18:00:00") +
                             ", \"Rect\" : [ 0, 0, 8192, 8192 ], \"VideoOutputs\" : [ { \"Channel\" : 3, \"Device\" : "
                             "\"dec\", \"Name\" : \"tv1\" } ] } ], \"Desc\" : \"lobby\", \"Enable\" : true, \"GridColumn\" "
                             ": 2, \"GridLine\" : 1, \"Name\" : \"wall\" } ]\n";
    auto out = walls(1);
    unsigned retLen = 0;
    ASSERT_EQ(parse("MonitorWall", reply(wall), out.get(), sizeof(AV_CFG_MonitorWall), &retLen), 1);
    EXPECT_EQ(retLen, sizeof(AV_CFG_MonitorWall));
    // The record stores the opposite of the table's word: "Enable" true becomes bDisable 0, and
    // the packer turns it back.
    EXPECT_EQ(out[0].bDisable, 0);
    // The row put in by scheduleWith is the first of the first day, so its end hour of 18 is found
    // at [0][0].
    EXPECT_EQ(out[0].stuBlocks[0].stuPowerSchedule[0][0].nEndHour, 18);
    EXPECT_EQ(pack("MonitorWall", out.get(), sizeof(AV_CFG_MonitorWall)), wall);

    const std::string screens = "[ { \"BlockIndex\" : 1, \"MonitorWallName\" : \"wall\", \"Name\" : \"s1\", \"Rect\" : "
                                "[ 1, 2, 3, 4 ] } ]\n";
    AV_CFG_SpliceScreen screen{};
    screen.nStructSize = sizeof screen;
    // The nested rectangle carries a size of its own, which the zero initialisation leaves at 0,
    // so it is set separately from the screen's.
    screen.stuRect.nStructSize = sizeof screen.stuRect;
    ASSERT_EQ(parse("VideoOutputComposite", reply(screens), &screen, sizeof screen), 1);
    EXPECT_EQ(pack("VideoOutputComposite", &screen, sizeof screen), screens);

    uint32_t speedArray[4] = {};
    // Filled in order: the structure's size, room for four speeds, the caller's array, and a
    // returned count of 0 for the parser to set.
    tagCFG_RECORD_DOWNLOAD_SPEED speeds{sizeof speeds, 4, speedArray, 0};
    ASSERT_EQ(parse("RecordDownloadSpeed", reply("[ 1, 2, 4, 8 ]"), &speeds, sizeof speeds, &retLen), 1);
    EXPECT_EQ(retLen, sizeof speeds);
    EXPECT_EQ(pack("RecordDownloadSpeed", &speeds, sizeof speeds), "[ 1, 2, 4, 8 ]\n");
    ASSERT_EQ(parse("RecordDownloadSpeed", reply("16"), &speeds, sizeof speeds), 1);
    EXPECT_EQ(pack("RecordDownloadSpeed", &speeds, sizeof speeds), "16\n"); // a bare number, not an array

    // The table is a bare object and not an array. With a size of one record it also packs back
    // without brackets.
    const std::string inputs =
        "{ \"Address\" : \"Main St 1\", \"CivilCode\" : \"3301\", \"Enable\" : true, \"ID\" : \"34020000001320000001\", "
        "\"Manufacturer\" : \"maker\", \"Model\" : \"m1\", \"Name\" : \"gate\", \"Owner\" : \"city\", \"Parental\" : false, "
        "\"RegisterWay\" : \"PasswordDoubleCertificate\", \"RemoteName\" : \"r\", \"Secrecy\" : true, \"SignalType\" : "
        "\"HDCVI\", \"Type\" : \"camera\", \"UpperDevice\" : { \"Device\" : \"up\", \"OutputChannel\" : 2 } }\n";
    tagCFG_VIDEO_IN_INFO input{};
    ASSERT_EQ(parse("VideoIn", reply(inputs), &input, sizeof input, &retLen), 1);
    EXPECT_EQ(retLen, sizeof input);
    EXPECT_EQ(pack("VideoIn", &input, sizeof input), inputs);
    EXPECT_TRUE(codectest::jqAccepts(wall));
}

TEST(WallBackupVideoIn, WallShapesAndBounds)
{
    auto out = walls(2);
    // Marks the first record so the test can tell one that was skipped from one that was cleared.
    strcpy(out[0].szName, "kept");
    unsigned retLen = 0;
    // No "Blocks": the record is left alone but counted.
    ASSERT_EQ(parse("MonitorWall", reply(R"([{"Name":"x"},{"Name":"y","Blocks":[{"Rect":[1,2,3]}]}])"), out.get(),
                    2 * sizeof(AV_CFG_MonitorWall), &retLen),
              1);
    // The length covers both records although the first was never filled, so it cannot be used to
    // tell which entries were read.
    EXPECT_EQ(retLen, 2 * sizeof(AV_CFG_MonitorWall));
    EXPECT_STREQ(out[0].szName, "kept");
    EXPECT_STREQ(out[1].szName, "y");
    EXPECT_EQ(out[1].bDisable, 1); // no "Enable" reads as false
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("MonitorWall", &out[1], sizeof(AV_CFG_MonitorWall), 1 << 20));
    // Refers into the packed value above, which therefore has to stay alive for the checks that
    // follow.
    const DuzADE::Json::Value& block = packed.subscript(0)["Blocks"].subscript(0);
    // The reply's rectangle has three numbers and is not taken, so four zeros come back. Both
    // sides are compared as parsed values, which leaves spacing out of it.
    EXPECT_EQ(codectest::jsonOf(DuzADE::Json::WriteFastText(block["Rect"])), codectest::jsonOf("[0,0,0,0]"));
    // Seven days are packed even though the reply had no schedule, while an empty list of outputs
    // comes out as null.
    EXPECT_EQ(block["PowerSchedule"].size(), 7u);
    EXPECT_TRUE(block["VideoOutputs"].isNull());
    // A bare object is taken as a single wall, and an empty "Blocks" array is enough for the
    // record to be read.
    ASSERT_EQ(parse("MonitorWall", reply(R"({"Name":"one","Blocks":[]})"), out.get(), sizeof(AV_CFG_MonitorWall)), 1);
    EXPECT_STREQ(out[0].szName, "one");
    out[0].nBlockNum = 1000; // not trusted beyond the array
    out[0].stuBlocks[0].nTVNum = 1000;
    // The counts of 1000 are cut to the 128 entries the arrays hold. With 128 blocks, each
    // carrying a schedule, the text is long, hence the 64 MiB output buffer.
    const DuzADE::Json::Value bounded = codectest::jsonOf(pack("MonitorWall", out.get(), sizeof(AV_CFG_MonitorWall), 1 << 26));
    EXPECT_EQ(bounded.subscript(0)["Blocks"].size(), 128u);
    EXPECT_EQ(bounded.subscript(0)["Blocks"].subscript(0)["VideoOutputs"].size(), 128u);
    AV_CFG_SpliceScreen screen{};
    screen.nStructSize = sizeof screen;
    // Screens have to come as an array; an empty object is refused.
    EXPECT_EQ(parse("VideoOutputComposite", reply("{}"), &screen, sizeof screen), 0);
}

TEST(WallBackupVideoIn, BackupDevicesIntoTheCallersArray)
{
    std::vector<AV_CFG_RemoteDevice> devices(3);
    memset(devices.data(), 0, devices.size() * sizeof devices[0]);
    for (auto& device : devices) device.nStructSize = sizeof device;
    // In order: the structure's size, a bitrate limit of 0, the caller's devices, room for three
    // of them, and a returned count of 0.
    tagAV_CFG_RecordBackup backup{sizeof backup, 0, devices.data(), 3, 0};
    std::string table = R"({"BitrateLimit":4096,"BackupDevices":{)";
    // Writes the five devices from d5 down to d1. They are stored in name order, so d1, d2 and d3
    // fill the three places and d4 and d5 are dropped, whatever their order in the text.
    for (int i = 5; i >= 1; --i) table += "\"d" + std::to_string(i) + "\":{\"Address\":\"10.0.0." + std::to_string(i) + "\"}" + (i > 1 ? "," : "");
    table += "}}";
    unsigned retLen = 0;
    ASSERT_EQ(parse("RecordBackupRestore", reply(table), &backup, sizeof backup, &retLen), 1);
    EXPECT_EQ(retLen, sizeof backup);
    EXPECT_EQ(backup.nRetDevices, 3);
    EXPECT_EQ(backup.nBitrateLimit, 4096u);
    EXPECT_STREQ(devices[0].szID, "d1");
    EXPECT_STREQ(devices[2].szIP, "10.0.0.3");
    const std::string once = pack("RecordBackupRestore", &backup, sizeof backup);
    const DuzADE::Json::Value packed = codectest::jsonOf(once);
    EXPECT_EQ(packed["BackupDevices"].size(), 3u);
    EXPECT_EQ(packed["BitrateLimit"].asUInt(), 4096u);
    // Parsing the packed text and packing it again must give the same text, so the three devices
    // that fitted go through a second pass without loss.
    ASSERT_EQ(parse("RecordBackupRestore", reply(once), &backup, sizeof backup), 1);
    EXPECT_EQ(pack("RecordBackupRestore", &backup, sizeof backup), once);
    // A reply without a table resets the limit and the count.
    ASSERT_EQ(parse("RecordBackupRestore", reply("null"), &backup, sizeof backup), 1);
    EXPECT_EQ(backup.nBitrateLimit, 0u);
    EXPECT_EQ(backup.nRetDevices, 0);
}

// Reads the whole file into one string. A file that cannot be opened gives an empty string, so the
// searches for log entries then fail instead of passing unnoticed.
std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(WallBackupVideoIn, SpeedsAgainstTheCapacityAndTheLog)
{
    // The process id in the name keeps test runs going on at the same time from writing to one
    // another's log.
    const std::string log = "/tmp/codec-speed-" + std::to_string(getpid()) + ".log";
    tagLogSetInfo info{};
    snprintf(info.path, sizeof info.path, "%s", log.c_str());
    info.maxSizeKB = 64;
    info.fileCount = 1;
    Log_OpenFn(&info);
    // The array has three places but the parser is told of two. The 77 in the third is a marker
    // that shows whether anything was written past the stated capacity.
    uint32_t speedArray[3] = {0, 0, 77};
    tagCFG_RECORD_DOWNLOAD_SPEED speeds{sizeof speeds, 2, speedArray, 0};
    ASSERT_EQ(parse("RecordDownloadSpeed", reply("[1,2,4,8]"), &speeds, sizeof speeds), 1);
    // The returned count is the number of speeds in the reply, not the number stored. Here it is 4
    // with only two written, so a reader has to stop at the smaller of count and capacity.
    EXPECT_EQ(speeds.nRetSpeedNum, 4);
    EXPECT_EQ(speedArray[1], 2u);
    EXPECT_EQ(speedArray[2], 77u);
    // Packing reads no further than the capacity, whatever the count says.
    EXPECT_EQ(pack("RecordDownloadSpeed", &speeds, sizeof speeds), "[ 1, 2 ]\n");
    // A number in quotes is not taken as a speed. This refusal and the ones below also produce the
    // log entries checked at the end.
    EXPECT_EQ(parse("RecordDownloadSpeed", reply("\"16\""), &speeds, sizeof speeds), 0);
    speeds.pdwSpeed = nullptr;
    EXPECT_EQ(parse("RecordDownloadSpeed", reply("[1]"), &speeds, sizeof speeds), 0);
    EXPECT_EQ(pack("RecordDownloadSpeed", &speeds, sizeof speeds), "<failed>");
    EXPECT_EQ(parse("RecordDownloadSpeed", reply("null"), &speeds, sizeof speeds), 0);
    Log_CloseFn();
    // The log is closed before it is read, and its text is held in memory before the file is
    // removed, so the checks below need nothing on disk.
    const std::string text = fileText(log);
    unlink(log.c_str());
    EXPECT_NE(text.find("[90000001] Media_RecordDownloadSpeed_Parse Function Parameter table is invalid"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[90000001] Media_RecordDownloadSpeed_Parse Function Parameter is invalid"), std::string::npos);
    EXPECT_NE(text.find("[90000001] Media_RecordDownloadSpeed_Packet"), std::string::npos);
}

TEST(WallBackupVideoIn, VideoInputShapes)
{
    tagCFG_VIDEO_IN_INFO inputs[2] = {};
    strcpy(inputs[0].szUpperDeviceID, "old");
    unsigned retLen = 9;
    ASSERT_EQ(parse("VideoIn", reply(R"([{"SignalType":"hdmi"},{"SignalType":"CVBS"}])"), inputs, sizeof inputs, &retLen),
              1);
    EXPECT_EQ(retLen, sizeof inputs);
    // The word is matched exactly: "hdmi" in lower case is not recognised and gives 0, and a type
    // of 0 is left out when the record is packed.
    EXPECT_EQ(inputs[0].emSignalType, 0);
    EXPECT_STREQ(inputs[0].szUpperDeviceID, "old"); // no "UpperDevice": kept
    EXPECT_EQ(codectest::jsonOf(pack("VideoIn", inputs, sizeof inputs[0])).isMember("SignalType"), false);
    // One and a half records count as one and pack as a bare object; two whole records give an
    // array.
    EXPECT_EQ(pack("VideoIn", inputs, sizeof inputs[0] * 3 / 2).substr(0, 1), "{");
    EXPECT_EQ(codectest::jsonOf(pack("VideoIn", inputs, sizeof inputs)).size(), 2u);
    // A plain number succeeds but yields nothing. The length drops from two records to 0, so here
    // it does tell the caller that no input was read.
    ASSERT_EQ(parse("VideoIn", reply("5"), inputs, sizeof inputs, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
}

} // namespace
