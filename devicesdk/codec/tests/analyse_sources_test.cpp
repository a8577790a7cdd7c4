// Analysis sources, snapshot sources, the wiper schedule, analysis channel
// counts and remote-device states through CLIENT_ParseData and
// CLIENT_PacketData.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/AnalyseSources.h"

using codectest::pack;
using codectest::parse;
using codectest::reply;

namespace {

// Hand-written tables in the packers' compact form.
const char* const kSourceText = R"json({ "Channel" : 2, "Device" : "Caméra\/1", "DeviceInfo" : { "Address" : "192.0.2.7", "AudioInputChannels" : 1, "Definition" : "High", "DeviceClass" : "IPC", "DeviceType" : "X1", "Enable" : true, "GB28181" : { "DeviceNo" : "3402", "Port" : 5060 }, "HttpPort" : 80, "MachineAddress" : "Gate", "MachineGroup" : "North", "Name" : "Door", "Password" : "pw", "Port" : 37777, "ProtocolType" : "Private", "RtspPort" : 554, "SerialNo" : "SN1", "UserName" : "admin", "Vendor" : "Any", "VideoInputChannels" : 4 }, "Enable" : true, "FileStreamInfo" : { "FilePath" : "\/mnt\/a.dav", "FileStreamType" : "Picture" }, "SourceType" : "FileStream", "Stream" : "Extra2" }
)json";
// Seven days of six sections, each a mask followed by a time range. "2 00:00:00-00:00:00" checks
// that a mask survives without a time span, and 127 that larger masks do. The newline closing the
// literal counts in the comparison, since the packers end their text with one.
const char* const kRainBrushText = R"json({ "Enable" : true, "SpeedRate" : 7, "TimeSchedule" : [ [ "1 00:00:00-23:59:59", "0 01:02:03-04:05:06", "2 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "3 10:00:00-11:00:00" ], [ "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00" ], [ "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00" ], [ "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00" ], [ "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00" ], [ "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00" ], [ "127 08:00:00-20:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00", "0 00:00:00-00:00:00" ] ] }
)json";
// A single source is written as a plain object, not as an array of one. The name holds both an
// escaped slash and a character outside ASCII, which must come back in that same form.
const char* const kSnapSourceText = R"json({ "Channel" : 3, "Device" : "dev\/京", "Enable" : true, "LinkVideoChannel" : 5 }
)json";

// Zeroes the record bytewise, so T must be a plain struct without constructors or owning members.
template <class T>
std::unique_ptr<T> cleared()
{
    std::unique_ptr<T> record(new T);
    memset(record.get(), 0, sizeof(T));
    return record;
}

// Parse the table (in a reply, and as python3 rewrote that reply), pack it
// again: the same bytes both times.
template <class T>
void expectSourceRoundTrip(const char* name, const std::string& table)
{
    EXPECT_TRUE(codectest::jqAccepts(table)) << name;
    // Both readings are compared with the original table, and each gets a fresh record so the
    // second cannot pass on what the first left behind.
    for (const std::string& text : {reply(table), codectest::pythonRewritten(reply(table))}) {
        auto record = cleared<T>();
        // A failed ASSERT leaves only this helper; the calling test goes on to its next table.
        ASSERT_EQ(parse(name, text, record.get(), sizeof(T)), 1) << name;
        EXPECT_EQ(pack(name, record.get(), sizeof(T)), table) << name;
    }
}

} // namespace

TEST(AnalyseSources, HandWrittenTablesPackToTheSameBytes)
{
    expectSourceRoundTrip<CFG_ANALYSESOURCE_INFO>("VideoAnalyseSource", kSourceText);
    expectSourceRoundTrip<CFG_RAINBRUSH_INFO>("RainBrush", kRainBrushText);
    expectSourceRoundTrip<CFG_SNAPSOURCE_INFO>("SnapSource", kSnapSourceText);
}

TEST(AnalyseSources, SourceWords)
{
    // Words match whatever their case: "EXTRA2" gives 3. Those without a value here, "Snapshot"
    // and "Extra9", give 0, and the preset 9 proves that this 0 is written.
    struct {
        const char* stream;
        int value;
    } const streams[] = {{"EXTRA2", 3}, {"object", 5}, {"Snapshot", 0}, {"Extra9", 0}};
    for (const auto& c : streams) {
        auto info = cleared<CFG_ANALYSESOURCE_INFO>();
        info->nStreamType = 9;
        ASSERT_EQ(parse("VideoAnalyseSource", reply(std::string(R"({"Stream": ")") + c.stream + "\"}"), info.get(),
                        sizeof *info),
                  1);
        EXPECT_EQ(info->nStreamType, c.value) << c.stream;
    }

    auto info = cleared<CFG_ANALYSESOURCE_INFO>();
    // Source type 1 brings in "FileStreamInfo". Its stream type is still 0, which has no word, so
    // that member is left out and only the path is packed.
    info->emSourceType = 1;
    strcpy(info->szFilePath, "/a");
    std::string text = pack("VideoAnalyseSource", info.get(), sizeof *info);
    EXPECT_NE(text.find(R"("FileStreamInfo" : { "FilePath" : "\/a" })"), std::string::npos) << text;
    // An unknown source type drops both its own member and the file stream block, even though a
    // path is still set.
    info->emSourceType = 7;
    text = pack("VideoAnalyseSource", info.get(), sizeof *info);
    EXPECT_EQ(text.find("SourceType"), std::string::npos);
    EXPECT_EQ(text.find("FileStreamInfo"), std::string::npos);

    // Text that is no JSON leaves the caller's record as it was.
    info->nChannelID = 42;
    EXPECT_EQ(parse("VideoAnalyseSource", "{", info.get(), sizeof *info), 0);
    EXPECT_EQ(info->nChannelID, 42);
    // A buffer one byte short of the record is refused before anything is written, so the channel
    // stays 42.
    EXPECT_EQ(parse("VideoAnalyseSource", reply("{}"), info.get(), sizeof *info - 1), 0);
    EXPECT_EQ(info->nChannelID, 42);

    // The caller's video-input list receives the device's inputs.
    AV_CFG_RemoteDeviceVideoIn inputs[2] = {};
    info = cleared<CFG_ANALYSESOURCE_INFO>();
    // The caller owns the array and must set both pointer and capacity before parsing. The parser
    // keeps the pointer, fills at most that many entries and reports the number filled: three
    // inputs given, room for two, so 2.
    info->stuDeviceInfo.pVideoInputs = inputs;
    info->stuDeviceInfo.nMaxVideoInputs = 2;
    ASSERT_EQ(parse("VideoAnalyseSource", reply(R"({"DeviceInfo": {"VideoInputs": [{}, {}, {}]}})"), info.get(),
                    sizeof *info),
              1);
    EXPECT_EQ(info->abDeviceInfo, 1);
    EXPECT_EQ(info->stuDeviceInfo.pVideoInputs, inputs);
    EXPECT_EQ(info->stuDeviceInfo.nRetVideoInputs, 2);
}

TEST(AnalyseSources, RainBrushSchedule)
{
    // Builds nine days of eight sections, more than the seven by six the record holds. Section 1
    // of each day is the number 5 instead of a text.
    std::string days = "[";
    for (int d = 0; d < 9; ++d) {
        days += d ? ", [" : "[";
        for (int s = 0; s < 8; ++s) days += std::string(s ? ", " : "") + (s == 1 ? "5" : "\"1 01:00:00-02:00:00\"");
        days += "]";
    }
    days += "]";
    auto info = cleared<CFG_RAINBRUSH_INFO>();
    ASSERT_EQ(parse("RainBrush", reply(R"({"SpeedRate": 300, "TimeSchedule": )" + days + "}"), info.get(), sizeof *info),
              1);
    // The rate is held in one byte, so 300 becomes 300 - 256 = 44.
    EXPECT_EQ(info->bSpeedRate, 44);
    // The last slot of the last day is filled and the surplus days and sections are dropped. The
    // number in section 1 is not read as a section, so its mask stays 0.
    EXPECT_EQ(info->stuTimeSchedule[6][5].nEndHour, 2);
    EXPECT_EQ(info->stuTimeSchedule[0][1].dwRecordMask, 0);

    // A cleared record packs all 42 sections.
    info = cleared<CFG_RAINBRUSH_INFO>();
    const std::string text = pack("RainBrush", info.get(), sizeof *info);
    // Empty sections are written out in full, so the array always has the shape seven by six and a
    // position in it identifies day and section.
    EXPECT_EQ(codectest::jsonOf(text)["TimeSchedule"].size(), 7u);
    EXPECT_EQ(codectest::jsonOf(text)["TimeSchedule"][6u].size(), 6u);
    EXPECT_EQ(codectest::jsonOf(text)["TimeSchedule"][6u][5u].asString(), "0 00:00:00-00:00:00");
}

TEST(AnalyseSources, DeviceChannels)
{
    // The count comes from "channels" if given, otherwise from a numeric "result". The last case
    // has both and takes 1, not 3; a "result" of true is no number and counts as 0, not 1.
    struct {
        const char* text;
        int count;
    } const cases[] = {{R"({"result": 3})", 3}, {R"({"result": true, "params": {"channels": 8}})", 8},
                       {R"({"result": true})", 0}, {R"({"result": 3, "params": {"channels": 1}})", 1}};
    // Both method names must give the same answers, so each case runs under each name. The preset
    // 77 shows that a 0 was really stored.
    for (const char* name : {"intelli.getVideoAnalyseDeviceChannels", "devVideoAnalyse.factory.getCollect"})
        for (const auto& c : cases) {
            CFG_ANALYSEDEVICE_CHANNELS_INFO info{77};
            EXPECT_EQ(parse(name, c.text, &info, sizeof info), 1) << c.text;
            EXPECT_EQ(info.nCount, c.count) << c.text;
        }
    CFG_ANALYSEDEVICE_CHANNELS_INFO info{77};
    // Unreadable text fails and sets the count to 0, while the analysis source reader leaves its
    // record as it was.
    EXPECT_EQ(parse("devVideoAnalyse.factory.getCollect", "{", &info, sizeof info), 0);
    EXPECT_EQ(info.nCount, 0);
}

TEST(AnalyseSources, SnapSourceCounts)
{
    auto info = cleared<CFG_SNAPSOURCE_INFO>();
    // From two sources on, the table is packed as an array in record order.
    info->nCount = 2;
    info->stuSnapSource[1].nChannel = 4;
    const std::string two = pack("SnapSource", info.get(), sizeof *info);
    EXPECT_EQ(codectest::jsonOf(two).size(), 2u);
    EXPECT_EQ(codectest::jsonOf(two)[1u]["Channel"].asInt(), 4);
    // Packed as an array, read back as one empty record.
    auto back = cleared<CFG_SNAPSOURCE_INFO>();
    ASSERT_EQ(parse("SnapSource", reply(two), back.get(), sizeof *back), 1);
    EXPECT_EQ(back->nCount, 1);
    EXPECT_EQ(back->stuSnapSource[0].nChannel, 0);

    info->nCount = 0;
    // A count of 0 is valid and packs as null; the counts below lie outside the accepted range and
    // make the packing itself fail.
    EXPECT_EQ(pack("SnapSource", info.get(), sizeof *info), "null\n");
    for (int count : {300, -1}) {
        info->nCount = count;
        EXPECT_EQ(pack("SnapSource", info.get(), sizeof *info), "<failed>") << count;
    }
}

TEST(AnalyseSources, RemoteDeviceStatus)
{
    // Uses EXPECT because a fatal ASSERT may only stand in a function returning void, and this one
    // hands back the record.
    const auto status = [](const std::string& text, int expected) {
        auto info = cleared<CFG_REMOTEDEVICE_STATUS_INFO>();
        EXPECT_EQ(parse("netApp.getRemoteDeviceStatus", text, info.get(), sizeof *info), expected) << text;
        return info;
    };
    // The name has 33 characters; the record keeps 31 and the terminator.
    const std::string element = R"({"Online": true, "Device": "ThisDeviceNameIsLongerThan31Bytes"})";
    auto info = status(R"({"params": {"status": [)" + element + "]}}", 1);
    // Without "result" the call still answers 1, but the list is ignored and the count stays 0.
    EXPECT_EQ(info->nCount, 0);
    info = status(R"({"result": true, "params": {"status": )" + codectest::arrayOf(element, 300) + "}}", 1);
    EXPECT_EQ(info->nCount, 256);
    EXPECT_TRUE(info->stuStatus[255].bOnline);
    EXPECT_EQ(strlen(info->stuStatus[255].szDeviceID), 31u);
    // The second entry lacks "Online", which makes the answer 0. The record is filled all the
    // same, with both entries counted, so a caller cannot take 0 to mean an untouched record.
    info = status(R"({"result": true, "params": {"status": [)" + element + R"(, {"Device": "b"}]}})", 0);
    EXPECT_EQ(info->nCount, 2);
    EXPECT_TRUE(info->stuStatus[0].bOnline);
    status(R"({"result": false, "params": {"status": []}})", 0);
    // A true "result" without any list is accepted, while a false one is refused even when the
    // list is there.
    status(R"({"result": true})", 1);
}
