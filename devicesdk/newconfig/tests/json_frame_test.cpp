// The generic JSON route on the stand-in device: read, modify, write of the
// channel title, audio and alarm-sound tables, the count and type checks
// before any conversion, and the forms and sets of the frame itself.
#include "JsonMapping.h"
#include "TableDevice.h"
#include "newconfig/AudioTitleRecords.h"
#include "newconfig/OperateType.h"
#include "devicesdk/SdkTestCodes.h"

using ncfgtest::configRequests;
using ncfgtest::jqEqual;
using ncfgtest::parse;
using ncfgtest::requestIs;

namespace {

using sdktest::kBadParam;

using ncfgtest::sized;

template <class T>
int run(ncfgtest::Device& d, int channel, tagNET_EM_CFG_OPERATE_TYPE type, T* structs, unsigned int count, bool set,
        int* restart = nullptr)
{
    return d.module.ConfigJsonInfo(d.sdk.device, channel, type, structs, count, set ? 1u : 0u, 3000, restart);
}

using ncfgtest::tableWritten;

} // namespace

TEST(DevNewConfigJsonFrame, VolumeIsWrittenAsTheBareInteger)
{
    ncfgtest::TableDevice t;
    t.tables["AudioInputVolume"] = "35";
    t.writeRestart = 1;
    ncfgtest::Device d(t.handler());
    auto volume = sized<tagNET_AUDIOIN_VOLUME_INFO>();
    volume.nVolume = 60;
    int restart = -5;
    ASSERT_EQ(0, run(d, 1, NET_EM_CFG_AUDIOIN_VOLUME, &volume, 1, true, &restart));
    EXPECT_EQ(1, restart);
    const std::vector<std::string> sent = configRequests(*d.responder);
    ASSERT_EQ(2u, sent.size());
    EXPECT_TRUE(requestIs(sent[0], R"({"method":"configManager.getConfig","params":{"name":"AudioInputVolume","channel":1}})"));
    EXPECT_TRUE(requestIs(sent[1],
                          R"({"method":"configManager.setConfig","params":{"name":"AudioInputVolume","channel":1,"table":60}})"))
        << sent[1];

    // All channels: item i takes element i's volume; the read gives them back.
    t.tables["AudioOutputVolume"] = "[10, 20]";
    tagNET_AUDIOOUT_VOLUME_INFO out[2] = {sized<tagNET_AUDIOOUT_VOLUME_INFO>(), sized<tagNET_AUDIOOUT_VOLUME_INFO>()};
    ASSERT_EQ(0, run(d, -1, NET_EM_CFG_AUDIOOUT_VOLUME, out, 2, false));
    EXPECT_EQ(10, out[0].nVolume);
    EXPECT_EQ(20, out[1].nVolume);
    out[1].nVolume = 25;
    ASSERT_EQ(0, run(d, -1, NET_EM_CFG_AUDIOOUT_VOLUME, out, 2, true));
    EXPECT_EQ("[10,25]", tableWritten(*d.responder));
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigJsonFrame, AudioSourceListBothWays)
{
    ncfgtest::TableDevice t;
    ncfgtest::Device d(t.handler());
    struct Read {
        const char* text;
        int count;
        std::vector<int> types;
    } reads[] = {
        {"Mic|LineIn", 2, {8, 4}},
        {"", 1, {0}},
        {"Mic||LineIn", 3, {8, 0, 4}},
        {"Coaxial|mic|Remote3|ABCDEFGHIJKLMNOPQ", 4, {1, 0, 16, 0}},
    };
    for (const Read& r : reads) {
        t.tables["AudioInput"] = std::string("{\"AudioSource\":\"") + r.text + "\"}";
        auto info = sized<tagNET_ENCODE_AUDIO_SOURCE_INFO>();
        info.nSourceNum = 7;
        ASSERT_EQ(0, run(d, 0, NET_EM_CFG_ENCODE_AUDIO_SOURCE, &info, 1, false)) << r.text;
        EXPECT_EQ(r.count, info.nRetSourceNum) << r.text;
        EXPECT_EQ(0, info.nSourceNum) << r.text;
        for (size_t i = 0; i < r.types.size(); ++i) EXPECT_EQ(r.types[i], info.emSourceType[i]) << r.text << " " << i;
    }
    std::string many;
    for (int i = 0; i < 30; ++i) many += i ? "|Mic" : "Mic";
    t.tables["AudioInput"] = "{\"AudioSource\":\"" + many + "\"}";
    auto info = sized<tagNET_ENCODE_AUDIO_SOURCE_INFO>();
    ASSERT_EQ(0, run(d, 0, NET_EM_CFG_ENCODE_AUDIO_SOURCE, &info, 1, false));
    EXPECT_EQ(24, info.nRetSourceNum);

    struct Write {
        int count;
        std::vector<int> types;
        const char* text;
    } writes[] = {
        {3, {1, 40, 8}, "Coaxial|Mic"},
        {0, {8}, ""},
        {-1, {4, 5}, "LineIn|LineIn1"},
    };
    t.tables["AudioInput"] = "{\"AudioSource\":\"Mic\",\"Other\":1}";
    for (const Write& w : writes) {
        auto in = sized<tagNET_ENCODE_AUDIO_SOURCE_INFO>();
        in.nSourceNum = w.count;
        for (size_t i = 0; i < w.types.size(); ++i) in.emSourceType[i] = tagNET_EM_AUDIOIN_SOURCE_TYPE(w.types[i]);
        ASSERT_EQ(0, run(d, 0, NET_EM_CFG_ENCODE_AUDIO_SOURCE, &in, 1, true));
        EXPECT_EQ(std::string("{\"AudioSource\":\"") + w.text + "\",\"Other\":1}", tableWritten(*d.responder));
    }

    // Each channel's own list, not one joined text.
    t.tables["AudioInput"] = "[{\"AudioSource\":\"\"},{\"AudioSource\":\"\"}]";
    tagNET_ENCODE_AUDIO_SOURCE_INFO two[2] = {sized<tagNET_ENCODE_AUDIO_SOURCE_INFO>(),
                                              sized<tagNET_ENCODE_AUDIO_SOURCE_INFO>()};
    two[0].nSourceNum = two[1].nSourceNum = 1;
    two[0].emSourceType[0] = tagNET_EM_AUDIOIN_SOURCE_TYPE(8);
    two[1].emSourceType[0] = tagNET_EM_AUDIOIN_SOURCE_TYPE(4);
    ASSERT_EQ(0, run(d, -1, NET_EM_CFG_ENCODE_AUDIO_SOURCE, two, 2, true));
    EXPECT_EQ("[{\"AudioSource\":\"Mic\"},{\"AudioSource\":\"LineIn\"}]", tableWritten(*d.responder));
}

TEST(DevNewConfigJsonFrame, WriteKeepsEveryMemberItDoesNotMap)
{
    const std::string read =
        R"([{"Name":"Gate","RemoteName":"G","Extra":{"a":[1,2]}},{"Name":"Yard","Font":12},{"Name":"Dock","Flag":true}])";
    ncfgtest::TableDevice t;
    t.tables["ChannelTitle"] = read;
    t.tables["AlarmSound"] = R"([{"Sound":"mute","Pitch":3},{"Sound":"alert"},{"Sound":"x","Keep":"y"}])";
    t.tables["AudioInDenoise"] = R"({"enable":false,"Level":4})";
    ncfgtest::Device d(t.handler());

    tagNET_ENCODE_CHANNELTITLE_INFO titles[3] = {sized<tagNET_ENCODE_CHANNELTITLE_INFO>(),
                                                 sized<tagNET_ENCODE_CHANNELTITLE_INFO>(),
                                                 sized<tagNET_ENCODE_CHANNELTITLE_INFO>()};
    ASSERT_EQ(0, run(d, -1, NET_EM_CFG_ENCODE_CHANNELTITLE, titles, 3, false));
    EXPECT_STREQ("Yard", titles[1].szChannelName);
    strcpy(titles[1].szChannelName, "Pier");
    ASSERT_EQ(0, run(d, -1, NET_EM_CFG_ENCODE_CHANNELTITLE, titles, 3, true));
    EXPECT_TRUE(jqEqual(
        R"([{"Name":"Gate","RemoteName":"G","Extra":{"a":[1,2]}},{"Name":"Pier","Font":12},{"Name":"Dock","Flag":true}])",
        tableWritten(*d.responder)))
        << tableWritten(*d.responder);

    tagNET_ALARM_SOUND_INFO sounds[3] = {sized<tagNET_ALARM_SOUND_INFO>(), sized<tagNET_ALARM_SOUND_INFO>(),
                                         sized<tagNET_ALARM_SOUND_INFO>()};
    ASSERT_EQ(0, run(d, -1, NET_EM_CFG_ALARM_SOUND, sounds, 3, false));
    EXPECT_EQ(1, sounds[0].emSound);
    EXPECT_EQ(3, sounds[1].emSound);
    EXPECT_EQ(0, sounds[2].emSound);
    sounds[0].emSound = 2;
    sounds[1].emSound = 4;
    ASSERT_EQ(0, run(d, -1, NET_EM_CFG_ALARM_SOUND, sounds, 3, true));
    EXPECT_TRUE(jqEqual(R"([{"Sound":"notice","Pitch":3},{"Sound":""},{"Sound":"","Keep":"y"}])", tableWritten(*d.responder)))
        << tableWritten(*d.responder);

    auto denoise = sized<tagNET_AUDIOIN_DENOISE_INFO>();
    denoise.bEnable = 7;
    ASSERT_EQ(0, run(d, 0, NET_EM_CFG_AUDIOIN_DENOISE, &denoise, 1, true));
    EXPECT_TRUE(jqEqual(R"({"enable":true,"Level":4})", tableWritten(*d.responder))) << tableWritten(*d.responder);
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigJsonFrame, TitleTextsAreBoundedBothWays)
{
    const std::string longName(300, 'n');
    ncfgtest::TableDevice t;
    t.tables["ChannelTitle"] = "{\"Name\":\"" + longName + "\"}";
    ncfgtest::Device d(t.handler());
    auto title = sized<tagNET_ENCODE_CHANNELTITLE_INFO>();
    memset(title.szChannelName, 'x', sizeof title.szChannelName);
    ASSERT_EQ(0, run(d, 0, NET_EM_CFG_ENCODE_CHANNELTITLE, &title, 1, false));
    EXPECT_EQ(std::string(255, 'n'), title.szChannelName);

    // A caller's name that fills its field without a terminator travels as
    // the field's 256 characters.
    memset(title.szChannelName, 'q', sizeof title.szChannelName);
    ASSERT_EQ(0, run(d, 0, NET_EM_CFG_ENCODE_CHANNELTITLE, &title, 1, true));
    EXPECT_EQ("{\"Name\":\"" + std::string(256, 'q') + "\"}", tableWritten(*d.responder));
}

TEST(DevNewConfigJsonFrame, RefusalsBeforeAnyConversion)
{
    ncfgtest::TableDevice t;
    t.tables["AlarmSound"] = R"([{"Sound":"mute"},{"Sound":"mute"},{"Sound":"mute"},{"Sound":"mute"}])";
    t.tables["EncodePlan"] = "{}";
    t.replies["ChannelTitle"] = "{\"result\":true,\"params\":{}}";
    ncfgtest::Device d(t.handler());
    tagNET_ALARM_SOUND_INFO three[3] = {sized<tagNET_ALARM_SOUND_INFO>(), sized<tagNET_ALARM_SOUND_INFO>(),
                                        sized<tagNET_ALARM_SOUND_INFO>()};
    for (bool set : {false, true}) {
        EXPECT_EQ(kBadParam, run(d, -1, NET_EM_CFG_ALARM_SOUND, three, 3, set));
        EXPECT_EQ(0, three[0].emSound) << "nothing decoded";
    }
    EXPECT_EQ(2u, configRequests(*d.responder).size()) << "no write after a count refusal";

    struct Case {
        uint32_t type;
        bool set;
        int result;
        size_t requests; // configuration requests the call sends
    } cases[] = {
        {1308, false, kBadParam, 0},
        {2100, true, kBadParam, 1}, // read only: refused after the read, nothing written
        {1400, true, kBadParam, 1},
        {1400, false, kBadParam, 1},
        {1108, false, static_cast<int>(0x80000183), 1}, // a reply without a table
    };
    t.tables["StereoCalibrate"] = "{\"CameraHeight\":3}";
    for (const Case& c : cases) {
        auto title = sized<tagNET_ENCODE_CHANNELTITLE_INFO>();
        strcpy(title.szChannelName, "kept");
        const size_t before = configRequests(*d.responder).size();
        EXPECT_EQ(c.result, run(d, 0, tagNET_EM_CFG_OPERATE_TYPE(c.type), &title, 1, c.set)) << c.type;
        EXPECT_EQ(before + c.requests, configRequests(*d.responder).size()) << c.type;
        EXPECT_STREQ("kept", title.szChannelName) << c.type;
    }

    // No login, or structures too small to hold their own size, are refused
    // before the device is asked anything.
    const size_t before = configRequests(*d.responder).size();
    const int channel = 0;
    const unsigned int one = 1, get = 0;
    const tagNET_EM_CFG_OPERATE_TYPE sound = NET_EM_CFG_ALARM_SOUND;
    EXPECT_EQ(static_cast<int>(0x80000004), d.module.ConfigJsonInfo(0, channel, sound, three, one, get, 300, nullptr));
    uint32_t tiny = 2;
    EXPECT_EQ(kBadParam, run(d, 0, NET_EM_CFG_ALARM_SOUND, &tiny, 1, false));
    EXPECT_EQ(before, configRequests(*d.responder).size());

    // The all-channels buffer of a device reporting an absurd channel count
    // is refused instead of wrapping.
    auto* device = reinterpret_cast<afk_device_s*>(d.sdk.device);
    auto* own = device->channelcount;
    device->channelcount = [](afk_device_s*) { return 0x7fffffff; };
    EXPECT_EQ(static_cast<int>(0x80000001), run(d, -1, NET_EM_CFG_ALARM_SOUND, three, 3, false));
    device->channelcount = own;
}

TEST(DevNewConfigJsonFrame, ElementsStayWithinTheirOwnSize)
{
    // Smaller elements receive what fits, larger ones keep their extra bytes;
    // the buffers are exactly as long as the elements (ASan watches).
    ncfgtest::TableDevice t;
    t.tables["AlarmSound"] = R"([{"Sound":"notice"},{"Sound":"alert"}])";
    ncfgtest::Device d(t.handler());
    std::unique_ptr<uint32_t[]> small(new uint32_t[2]{4, 4});
    ASSERT_EQ(0, run(d, -1, NET_EM_CFG_ALARM_SOUND, small.get(), 2, false));
    EXPECT_EQ(4u, small[1]);
    std::unique_ptr<uint32_t[]> large(new uint32_t[6]{12, 0, 0xabcd, 12, 0, 0xabcd});
    ASSERT_EQ(0, run(d, -1, NET_EM_CFG_ALARM_SOUND, large.get(), 2, false));
    EXPECT_EQ(2u, large[1]);
    EXPECT_EQ(3u, large[4]);
    EXPECT_EQ(0xabcdu, large[2]);
    EXPECT_EQ(0xabcdu, large[5]);
}

namespace {

// A set-shaped structure of the frame's own tests: one value per set.
struct SetValue {
    uint32_t dwSize;
    int emCfgType;
    int nValue;
};
void decodeValue(const DuzADE::Json::Value& set, SetValue& v) { v.nValue = set["Value"].asInt(); }
void encodeValue(DuzADE::Json::Value& set, const SetValue& v) { set["Value"] = v.nValue; }

std::string convert(EntryShape shape, const std::string& text, int channel, std::vector<SetValue>& elements, bool set)
{
    const JsonMapping mapping = makeJsonMapping<SetValue, decodeValue, encodeValue>(9999, shape, true);
    DuzADE::Json::Value table = parse(text);
    const unsigned int entries = table.isArray() ? table.size() : 0;
    convertJsonTable(mapping, table, channel, entries, reinterpret_cast<char*>(elements.data()), sizeof(SetValue),
                     static_cast<unsigned int>(elements.size()), set);
    return DuzADE::Json::WriteText(table);
}

} // namespace

TEST(DevNewConfigJsonFrame, SetsArePickedByTheElementsPeriod)
{
    const std::string one = R"([{"Value":10},{"Value":11},{"Value":12}])";
    const std::string all = R"([[{"Value":10},{"Value":11}],[{"Value":20},{"Value":21}]])";
    struct Case {
        EntryShape shape;
        const std::string& table;
        int channel;
        std::vector<int> periods, values; // per element, after a read
    } cases[] = {
        {EntryShape::Sets, one, 0, {1}, {11}},
        {EntryShape::Sets, one, -1, {2}, {12}}, // one channel's sets although all were asked
        {EntryShape::Sets, one, 0, {3}, {0}},
        {EntryShape::Sets, one, 0, {-1}, {0}},
        {EntryShape::Sets, all, -1, {1, 0}, {11, 20}},
        {EntryShape::Sets, all, -1, {0, 2}, {10, 0}},
        {EntryShape::FirstSet, all, -1, {1, 1}, {10, 20}},
    };
    for (const Case& c : cases) {
        std::vector<SetValue> elements;
        for (int period : c.periods) elements.push_back({sizeof(SetValue), period, 99});
        convert(c.shape, c.table, c.channel, elements, false);
        for (size_t i = 0; i < elements.size(); ++i) {
            EXPECT_EQ(c.values[i], elements[i].nValue) << c.table << " " << i;
            EXPECT_EQ(c.shape == EntryShape::Sets ? c.periods[i] : 0, elements[i].emCfgType) << "period echoed";
        }
    }

    // A write replaces only the picked set; an index outside the sets
    // creates none.
    std::vector<SetValue> write = {{sizeof(SetValue), 1, 7}, {sizeof(SetValue), 2, 8}};
    EXPECT_EQ(R"([[{"Value":10},{"Value":7}],[{"Value":20},{"Value":21}]])",
              convert(EntryShape::Sets, all, -1, write, true));
    std::vector<SetValue> outside = {{sizeof(SetValue), 5, 7}};
    EXPECT_EQ(DuzADE::Json::WriteText(parse(one)), convert(EntryShape::Sets, one, 0, outside, true));
    outside[0].emCfgType = -3;
    EXPECT_EQ(DuzADE::Json::WriteText(parse(one)), convert(EntryShape::Sets, one, 0, outside, true));
    // An entry of another shape is left as the device sent it.
    std::vector<SetValue> object = {{sizeof(SetValue), 0, 7}};
    EXPECT_EQ("[1,2]", convert(EntryShape::Object, "[1,2]", 0, object, true));
}
