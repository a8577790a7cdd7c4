// Every table the older text protocol carries, from a device's text and back:
// the table read out, merged into the text and read out again is the same
// table; members the table does not know stay in the text; a merged text that
// does not fit leaves the buffer as it was.
#include <gtest/gtest.h>

#include "AdapterTestSupport.h"

namespace {

const std::string kHandler =
    R"("EventHandler":{"RecordEn":1,"AlarmOutEn":0,"PtzLinkEn":1,"SnapshotEn":1,"TipEn":0,"MailEn":1,)"
    R"("MessageToNetEn":1,"BeepEn":0,"VoiceEn":1,"LogEn":1,"MMSEn":0,"MatrixEn":0,"TourEn":1,)"
    R"("Record":[{"En":1},{"En":0},{"En":1}],"AlarmOut":[{"En":0},{"En":1}],"Snapshot":[{"En":1}],)"
    R"("Tour":[{"En":0},{"En":1}],"PtzLink":[{"Type":"Preset","Value":3},{"Type":"None","Value":0}],)"
    R"("RecordLatch":10,"AlarmOutLatch":2,"SnapshotPeriod":1,"SnapshotTimes":4,"EventLatch":5,)"
    R"("TimeSection":[["1 00:00:00-24:00:00","0 00:00:00-00:00:00"]],"Foreign":true})";

const struct {
    const char* name;
    std::string member; // the configuration's object in the device's text
} kTexts[] = {
    {"NAS", R"({"En":1,"Address":"10.0.0.2","Port":21,"Protocol":2,"UserName":"u","Directory":"d"})"},
    {"Alarm", R"({"En":1,"Name":"door","SensorType":"NO",)" + kHandler + "}"},
    {"NetAlarm", R"({"En":0,"Name":"net","SensorType":"NC",)" + kHandler + "}"},
    {"StorageNotExist", R"({"En":1,)" + kHandler + "}"},
    {"StorageLowSpace", R"({"En":1,"LowerLimit":15,)" + kHandler + "}"},
    {"StorageFailure", R"({"En":0,)" + kHandler + "}"},
    {"NetAbort", R"({"En":1,)" + kHandler + "}"},
    {"IPConflict", R"({"En":1,)" + kHandler + "}"},
    {"MacConflict", R"({"En":1,)" + kHandler + "}"},
    {"LossDetect", R"({"En":1,)" + kHandler + "}"},
    {"MotionDetect", R"({"En":1,"Level":3,"Row":2,"Col":4,"Region":[{"En":"0101"},{"En":"1000"}],)" + kHandler + "}"},
    {"BlindDetect", R"({"En":1,"Level":2,)" + kHandler + "}"},
    {"HealthMail", R"({"En":1,"Interval":2})"},
    {"Encode", R"({"Audio":{"Format":"G711U"},"MainFormat":[{"VideoEn":1,"AudioEn":0,"Video":{"Compression":"H.264",)"
               R"("Width":704,"Height":576,"BitRateControl":"VBR","Quality":4,"FPS":25,"GOP":50,"BitRate":2048}},)"
               R"({"VideoEn":0,"AudioEn":1,"Video":{"FPS":12}},{}],"ExtraFormat":[{"VideoEn":1,"Video":{"Width":352,)"
               R"("Height":288,"FPS":8}},{},{}],"SnapFormat":[{"Video":{"Width":704,"Height":576,"Quality":3,"FPS":-4}},)"
               R"({"Video":{"FPS":2}}]})"},
    {"VideoColor", R"({"VideoColor":{"Brightness":50,"Contrast":40,"Saturation":30,"Hue":20}})"},
    {"VideoWidget", R"({"ChnTitle":{"FrontColor":{"Red":1,"Green":2,"Blue":3,"Alpha":4},"BackColor":{"Red":5,)"
                    R"("Green":6,"Blue":7,"Alpha":8},"Rect":{"Left":1,"Top":2,"Right":3,"Bottom":4},"Show":1},)"
                    R"("TimeTitle":{"Rect":{"Left":0,"Top":0,"Right":9,"Bottom":9},"Show":0},)"
                    R"("Covers":{"CoverBlock":[{"Rect":{"Left":1,"Top":1,"Right":5,"Bottom":5},"EncodeBlend":1,)"
                    R"("PreviewBlend":0}]},"UserDefinedOSD":{"OSDs":[{"FrontColor":{"Red":9,"Green":9,"Blue":9,)"
                    R"("Alpha":9},"Rect":{"Left":2,"Top":2,"Right":4,"Bottom":4},"EncodeBlend":1,"PreviewBlend":1}]}})"},
    {"VideoWaterMark", R"({"En":1,"String":"site"})"},
    {"Ptz", R"({"DecProName":[{"name":"Pelco-D"},{"name":"Pelco-P"}],"ProName":1,"Address":7,"MartixID":2,)"
            R"("BaudBase":5,"DataBits":3,"Parity":2,"StopBits":0})"},
    {"Record", R"({"PreRec":5,"TimeSection":[["6 08:00:00-12:00:00","1 00:00:00-24:00:00"],["0 00:00:00-00:00:00"]]})"},
    {"RecordSource", R"({"Stream":2})"},
    {"RemoteStorageLimit", R"({"FileLen":30,"Interval":5,"ChnTime":[[{"En0":3,"Time0":"01:00:00-02:00:00",)"
                           R"("En1":1,"Time1":"03:00:00-04:00:00"},{"En0":0,"Time0":"00:00:00-00:00:00","En1":0,)"
                           R"("Time1":"00:00:00-00:00:00"}]]})"},
};

// The configuration's object sits under its own name, except where the
// device keeps it inside another object.
std::string memberName(const std::string& name)
{
    if (name == "VideoColor" || name == "VideoWidget") return "Encode";
    if (name == "VideoWaterMark") return "WaterMark";
    if (name == "RecordSource") return "Record";
    if (name == "RemoteStorageLimit") return "NAS";
    return name;
}

} // namespace

TEST(AdapterOlderText, EveryTableReadsBackWhatItWrote)
{
    for (const auto& t : kTexts) {
        SCOPED_TRACE(t.name);
        const std::string device =
            R"({"Foreign":{"kept":true},")" + memberName(t.name) + "\":" + t.member + "}";
        const std::string reply = serializeText(olderTextRead(t.name, device));
        ASSERT_TRUE(jqTrue(reply, ".result == true")) << reply;
        const std::string table = jqTable(reply);

        const auto result = olderTextMerged(t.name, device, table);
        ASSERT_EQ(result.first, 1);
        const std::string& merged = result.second;
        EXPECT_EQ(jqTable(serializeText(olderTextRead(t.name, merged))), table) << merged;
        EXPECT_TRUE(jqTrue(merged, ".Foreign == {\"kept\":true}")) << merged;

        // One byte short of the merged text and its terminator.
        if (device.size() < merged.size()) {
            const auto tight = olderTextMerged(t.name, device, table, merged.size());
            EXPECT_EQ(tight.first, -1);
            EXPECT_EQ(tight.second, device);
        }
    }
}
