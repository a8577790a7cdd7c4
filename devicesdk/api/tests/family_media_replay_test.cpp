// Media configurations read from the stand-in device, converted to their
// size-versioned records and back, and written again: the table the device
// is sent equals the one it gave (jq with sorted keys). The talk
// capabilities are fetched by method name and parsed.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codec/AudioConfig.h"
#include "codec/ConfigCodec.h"
#include "codec/OutputsToursSources.h"
#include "codec/VideoColorWidget.h"
#include "codec/WallBackupVideoIn.h"

#include "ApiTestSupport.h"
#include "ConfigReplayDevice.h"
#include "FakeConfigDevice.h"
#include "Jsoncpp/DuzADEJson.h"

namespace {

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;

// Builds the PowerSchedule text: seven identical rows of six "0 00:00:00-00:00:00" strings. The
// ternary puts a comma before an element unless its index is 0, so neither the rows nor the outer
// array begin or end with a stray comma.
std::string zeroRows()
{
    // Left without its closing bracket on purpose; the second loop adds "]" to each copy it
    // appends.
    std::string row = "[";
    for (int s = 0; s < 6; ++s) row += std::string(s ? "," : "") + "\"0 00:00:00-00:00:00\"";
    std::string rows = "[";
    for (int d = 0; d < 7; ++d) rows += std::string(d ? "," : "") + row + "]";
    return rows + "]";
}

// The members shared by the widget's overlays, without surrounding braces, so that an entry can
// add members of its own after them, such as Text or ShowWeek. It must stay above kMediaReplayed,
// whose initialiser concatenates it at start-up: within one source file such objects are
// initialised in order of definition.
const std::string kOverlay = R"("BackColor":[0,0,0,255],"EncodeBlend":true,"EncodeBlendExtra1":false,"EncodeBlendExtra2":false,)"
                             R"("EncodeBlendExtra3":false,"EncodeBlendSnapshot":true,"FrontColor":[255,255,255,0],)"
                             R"("PreviewBlend":true,"Rect":[0,0,2048,512])";

// table owns its text because two entries are concatenated at start-up; a plain pointer would be
// left pointing at a destroyed temporary.
struct MediaReplayed {
    const char* name;
    std::string table;
};

// Each name needs a matching branch in prepared(), and an array needs as many elements as that
// branch makes records: two for RecordMode and VideoColor, one wall for MonitorWall. The first
// character matters too, since the test takes its channel from it. The text is also the expected
// result, so a member the converters drop or change makes the comparison fail.
const MediaReplayed kMediaReplayed[] = {
    {"RecordMode", R"([{"Mode":1,"ModeExtra1":2,"ModeExtra2":0},{"Mode":0,"ModeExtra1":0,"ModeExtra2":1}])"},
    {"VideoColor",
     R"([[{"Brightness":50,"ChromaSuppress":0,"Contrast":50,"Gamma":50,"Hue":50,"Saturation":50,"Style":"Standard",)"
     R"("TimeSection":"1 00:00:00-12:00:00"}],[{"Brightness":40,"ChromaSuppress":1,"Contrast":45,"Gamma":50,)"
     R"("Hue":50,"Saturation":55,"Style":"","TimeSection":"0 12:00:00-24:00:00"}]])"},
    {"VideoWidget", "{\"ChannelTitle\":{" + kOverlay + "},\"Covers\":null,\"CustomTitle\":[{" + kOverlay +
                        R"(,"Text":"Gate 1","TextAlign":17,"TitleType":"Plate"}],"FontSize":24,"FontSizeExtra1":12,)"
                        R"("FontSizeExtra2":0,"FontSizeExtra3":0,"FontSizeMergeSnapshot":0,"FontSizeScale":1.5,)"
                        R"("FontSizeSnapshot":16,"SensorInfo":null,"TimeTitle":{)" + kOverlay + R"(,"ShowWeek":true}})"},
    {"MonitorWall", R"([{"Blocks":[{"Column":2,"CompositeID":"c1","Line":1,"Name":"b1","PowerSchedule":)" + zeroRows() +
                        R"(,"Rect":[0,0,8192,8192],"VideoOutputs":[{"Channel":0,"Device":"dec","Name":"tv1"}]}],)"
                        R"("Desc":"lobby","Enable":true,"GridColumn":2,"GridLine":1,"Name":"wall"}])"},
};

// Two formats, the second with two properties, so that the parser has to walk both the outer and
// the inner list. The numbers checked by the talk test come from here.
const char* const kSpeakCaps =
    R"({"id":9,"result":true,"params":{"caps":{"SupportedAudioFormat":[{"Format":"G.711A","Property":)"
    R"([{"BitRate":64,"SampleBit":16,"SampleRate":8000}]},{"Format":"AAC","Property":[{"BitRate":32,)"
    R"("SampleBit":16,"SampleRate":16000},{"BitRate":64,"SampleBit":16,"SampleRate":48000}]}]}}})";

using replaytest::parseText;
using replaytest::sorted;

std::vector<std::string> mediaAnswer(const ConfigRequest& r)
{
    return replaytest::answer(r, kMediaReplayed, {{"speak.getCaps", kSpeakCaps}});
}

// Records as a caller prepares them: every size field, nested ones too.
std::vector<unsigned char> prepared(const std::string& name, size_t& size)
{
    // Raw bytes rather than a typed vector, so that one return type serves four record types.
    std::vector<unsigned char> out;
    // The first argument is passed for its type alone. The buffer is zeroed, then each record gets
    // its own size, and the callback fills in the sizes nested inside it.
    const auto make = [&](auto record, size_t count, auto prepare) {
        using Record = decltype(record);
        // Bytes for the whole run of records, not for one; the caller passes this figure to the
        // parser and expects it back as the parsed length.
        size = count * sizeof(Record);
        out.assign(size, 0);
        for (size_t i = 0; i < count; ++i) {
            // Records lie back to back, so the i-th one starts at i * sizeof(Record).
            auto* r = reinterpret_cast<Record*>(out.data() + i * sizeof(Record));
            r->nStructSize = sizeof(Record);
            prepare(*r);
        }
    };
    // Two records for the two channels in the table. The callback is empty because there are no
    // nested size fields to fill here.
    if (name == "RecordMode") make(AV_CFG_RecordMode{}, 2, [](AV_CFG_RecordMode&) {});
    if (name == "VideoColor")
        make(AV_CFG_ChannelVideoColor{}, 2, [](AV_CFG_ChannelVideoColor& r) {
            // Three levels carry a size: the channel record, each colour entry and the time
            // section within that entry. The whole fixed array is prepared, as the number of
            // entries in the text is not known here.
            for (auto& c : r.stuColor) {
                c.nStructSize = sizeof c;
                c.stuTimeSection.nStructSize = sizeof c.stuTimeSection;
            }
        });
    if (name == "VideoWidget") {
        size = sizeof(AV_CFG_VideoWidget);
        out.assign(size, 0);
        auto* r = reinterpret_cast<AV_CFG_VideoWidget*>(out.data());
        r->nStructSize = sizeof *r;
        // Nested sizes are left to this call, with the outer size already set on a zeroed record.
        InitCfgVideoWidget(*r);
    }
    if (name == "MonitorWall") {
        size = sizeof(AV_CFG_MonitorWall);
        out.assign(size, 0);
        auto* r = reinterpret_cast<AV_CFG_MonitorWall*>(out.data());
        r->nStructSize = sizeof *r;
        // Every block and every output inside it is sized, including those the table leaves empty,
        // because this code runs before the text is parsed.
        for (auto& b : r->stuBlocks) {
            b.nStructSize = sizeof b;
            b.stuRect.nStructSize = sizeof b.stuRect;
            for (auto& tv : b.stuTVs) tv.nStructSize = sizeof tv;
        }
    }
    // A name that matched no branch gives an empty vector and leaves size as the caller set it,
    // which is 0 in the test below.
    return out;
}

// Members are initialised in the order written, and that order matters: login needs both sdk and
// fake, and the responder is attached to fake after the login has been made. They are destroyed in
// reverse, so the responder goes before the device it answers for.
class FamilyMediaReplay : public ::testing::Test {
protected:
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    LLONG login = sdk.Login(fake);
    devsdktest::ConfigResponder device{fake, devsdktest::standardDevice({"speak.getCaps"}, mediaAnswer)};
};

} // namespace

// Runs one full circle per table: read the text, parse it into records, pack the records into new
// text, write that text, then compare what reached the device with the starting table. Each step
// takes the previous step's output, so the fatal checks stop the test before a later step works on
// bad data.
TEST_F(FamilyMediaReplay, ReadConvertedAndWrittenBackUnchanged)
{
    ASSERT_NE(0, login);
    // Counts the writes made so far, for comparison with the number of setConfig requests the
    // device has seen.
    size_t sets = 0;
    for (const MediaReplayed& c : kMediaReplayed) {
        // A table of all channels is read and written as such; one object is channel 0's.
        const int channel = c.table[0] == '[' ? -1 : 0;
        std::vector<char> reply(64 * 1024);
        int error = -1;
        ASSERT_TRUE(CLIENT_GetNewDevConfig(login, const_cast<char*>(c.name), channel, reply.data(),
                                           static_cast<unsigned int>(reply.size()), &error, 5000))
            << c.name << std::hex << CLIENT_GetLastError();
        size_t size = 0;
        // The size fields have to be in place before parsing, since the records are versioned by
        // size.
        std::vector<unsigned char> records = prepared(c.name, size);
        unsigned int parsed = 0;
        ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>(c.name), reply.data(), records.data(),
                                     static_cast<unsigned int>(size), &parsed))
            << c.name;
        // Equality shows that the parser filled the whole run, for example both RecordMode records
        // and not just the first. The same figure then tells the packer how many bytes to read.
        EXPECT_EQ(size, parsed) << c.name;
        // Zero-filled, so the strlen in the write below finds a terminator after the packed text.
        std::vector<char> packed(256 * 1024);
        ASSERT_TRUE(CLIENT_PacketData(const_cast<char*>(c.name), records.data(), parsed, packed.data(),
                                      static_cast<unsigned int>(packed.size())))
            << c.name;
        int restart = 0;
        ASSERT_TRUE(CLIENT_SetNewDevConfig(login, const_cast<char*>(c.name), channel, packed.data(),
                                           static_cast<unsigned int>(strlen(packed.data())), &error, &restart, 5000))
            << c.name << std::hex << CLIENT_GetLastError();
        const std::vector<std::string> written = device.requestsFor("configManager.setConfig");
        // Exactly one more write per pass: the third table must bring the total to three. This
        // also guarantees that back() below is this pass's request and not an earlier one.
        ASSERT_EQ(++sets, written.size()) << c.name;
        // The filters pick the matching parts: "." takes the stored table whole, ".params.table"
        // takes it out of the request. With keys sorted, member order makes no difference, but
        // array order still does.
        EXPECT_EQ(sorted(c.table, "."), sorted(written.back(), ".params.table")) << c.name;
    }
    EXPECT_TRUE(CLIENT_Logout(login));
}

// Follows the read half of the circle for a query that is no configuration: the method name takes
// the place of a configuration name in both the query and the parser, and nothing is written back.
TEST_F(FamilyMediaReplay, TalkCapabilitiesReadAndParsed)
{
    ASSERT_NE(0, login);
    std::vector<char> reply(64 * 1024);
    int error = -1;
    ASSERT_TRUE(CLIENT_QueryNewSystemInfo(login, const_cast<char*>("speak.getCaps"), -1, reply.data(),
                                          static_cast<unsigned int>(reply.size()), &error, 5000))
        << std::hex << CLIENT_GetLastError();
    // Value-initialised before parsing. Unlike the configuration records above, no size field is
    // set first.
    auto caps = std::make_unique<tagCFG_SPEAK_CAPS>();
    unsigned int parsed = 0;
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("speak.getCaps"), reply.data(), caps.get(), sizeof *caps, &parsed));
    EXPECT_EQ(sizeof *caps, parsed);
    EXPECT_EQ(2, caps->nFormatCount);
    // The expected audio type codes follow the order of the text: G.711A gives 2 and AAC gives 8.
    EXPECT_EQ(2, caps->stuFormat[0].emAudioType);
    EXPECT_EQ(8, caps->stuFormat[1].emAudioType);
    EXPECT_EQ(2, caps->stuFormat[1].nPropertyCount);
    // Reads the last property of the last format, which is right only if the inner list is walked
    // past its first element for a format that is itself not the first.
    EXPECT_EQ(48000, caps->stuFormat[1].stuProperty[1].nSampleRate);
    EXPECT_TRUE(CLIENT_Logout(login));
}
