// Configuration by name from legacy blocks, over the stand-in device: the
// name table, the frame's edges, read tables written back, and the bridges
// over channel names, the video standard, PPPoE and the record modes.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>


#include "FakeLegacyConfig.h"
#include "Jsoncpp/DuzADEJson.h"
#include "configex/BinaryBridgeHooks.h"
#include "configex/DevConfigEx.h"
#include "devicesdk/SdkCodes.h"
#include "ScratchFolder.h"

namespace {

const int kLongWait = 3000;

// What the newer commands' getters serve and what their writer received.
std::map<unsigned int, std::string> g_served;
struct Written {
    unsigned int command;
    int channel;
    std::string block;
};
std::vector<Written> g_written;

template <unsigned int Command>
int serve(CDevConfigEx&, afk_device_s*, int, void* out, int, unsigned int size, int)
{
    auto found = g_served.find(Command);
    if (found == g_served.end()) return static_cast<int>(0x80000002);
    memcpy(out, found->second.data(), std::min<size_t>(size, found->second.size()));
    return 0;
}

int capture(CDevConfigEx&, long, unsigned int command, int channel, void* block, unsigned int size, int)
{
    g_written.push_back({command, channel, std::string(static_cast<const char*>(block), size)});
    return 0;
}

// True when jq accepts the text as one JSON value that is not false or null.
bool jqAccepts(const std::string& text)
{
    const std::string path = testsupport::scratchPath("bridge_text.json");
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
    return system(("jq -e . " + path + " > /dev/null 2>&1").c_str()) == 0;
}

std::string pattern(size_t size, unsigned seed)
{
    std::string block(size, 0);
    for (size_t i = 0; i < size; ++i) block[i] = static_cast<char>((i * 37 + seed) & 0xFF);
    return block;
}

DuzADE::Json::Value parsed(const std::string& text)
{
    DuzADE::Json::Value value;
    DuzADE::Json::ReadText(text.data(), text.size(), value);
    return value;
}

std::string tableOf(const std::string& text) { return DuzADE::Json::WriteText(parsed(text)["params"]["table"]); }

struct Bridges : ::testing::Test {
    explicit Bridges(int channels = 4)
    {
        device = cfgtest::loginWithChannels(manager, fake, channels);
        g_served.clear();
        g_written.clear();
        SetNewerConfigWriter(&capture);
        const unsigned int commands[] = {55, 57, 58, 59, 60, 61, 62, 63, 64, 74, 75, 76, 80, 82, 86, 91, 94, 98};
        NewConfigGetter getters[] = {serve<55>, serve<57>, serve<58>, serve<59>, serve<60>, serve<61>,
                                     serve<62>, serve<63>, serve<64>, serve<74>, serve<75>, serve<76>,
                                     serve<80>, serve<82>, serve<86>, serve<91>, serve<94>, serve<98>};
        for (size_t i = 0; i < sizeof commands / sizeof commands[0]; ++i)
            module.ReplaceNewConfigGetters(commands[i], getters[i], getters[i]);
    }
    ~Bridges() override
    {
        SetNewerConfigWriter(nullptr);
        manager.Uninit();
    }
    long login() const { return reinterpret_cast<long>(device); }

    // Runs `body` while the stand-in device answers; the calls below run
    // on that thread, which also holds their last error.
    template <class Body>
    void onDevice(Body body)
    {
        store.serve(fake, [&] {
            body();
            return 0;
        });
    }
    // A read into a buffer of `size` bytes: the result, the text in `text`.
    int get(const char* name, int channel, std::string& text, unsigned int size = 1 << 20)
    {
        std::vector<char> buffer(size + 1, '#');
        manager.SetLastError(0);
        const int result =
            module.GetDevConfigFromBinary(login(), const_cast<char*>(name), channel, buffer.data(), size, kWait);
        error = manager.GetLastError();
        text = result ? std::string(buffer.data()) : std::string(buffer.data(), size);
        return result;
    }
    int set(const char* name, int channel, const std::string& table)
    {
        std::string text = table;
        manager.SetLastError(0);
        const int result = module.SetDevConfigFromBinary(login(), const_cast<char*>(name), channel, &text[0],
                                                         static_cast<unsigned int>(text.size()), kWait);
        error = manager.GetLastError();
        return result;
    }
    unsigned int lastError() const { return error; }

    unsigned int error = 0;
    int kWait = kLongWait;
    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    CDevConfigEx module{&manager};
    cfgtest::LegacyBlockStore store;
};

const char* const kKeys[] = {
    "Encode", "NAS", "Network", "RTSP", "DDNS", "AccessFilter", "Email", "AlarmServer", "Alarm", "NetAlarm",
    "StorageNotExist", "StorageLowSpace", "StorageFailure", "NetAbort", "IPConflict", "MacConflict", "Locales",
    "Language", "NTP", "RemoteDevice", "AutoMaintain", "ChannelTitle", "StorageGlobal", "General", "MediaGlobal",
    "VideoColor", "Ptz", "RecordMode", "Record", "RecordSource", "LossDetect", "BlindDetect", "MotionDetect",
    "VideoStandard", "DVRIP", "PPPoE", "VideoWidget", "VideoWaterMark", "StorageGroup", "Comm", "Web",
    "RemoteStorageLimit", "Multicast", "VideoInOptions", "IPv6", "WLan"};

std::string cased(const char* key, bool upper)
{
    std::string name(key);
    for (char& c : name) c = static_cast<char>(upper ? toupper(c) : tolower(c));
    return name;
}

} // namespace

// Every name reaches a bridge whatever its case (the device has none of the
// blocks, so each fails with the code of its own read); others reach none.
TEST_F(Bridges, EveryKeyInAnyCaseReachesItsBridge)
{
    ASSERT_NE(nullptr, device);
    store.setRecordStates(0, std::string(4, '\x01'));
    store.setRecordStates(1, std::string(4, '\x01'));
    kWait = 200; // reads the device leaves unanswered end soon
    onDevice([&] {
        for (const char* key : kKeys)
            for (bool upper : {false, true}) {
                const std::string name = cased(key, upper);
                std::string text;
                get(name.c_str(), 0, text);
                EXPECT_NE(CLIENT_ERR_NOT_SUPPORTED, lastError()) << name;
                set(name.c_str(), 0, "{}");
                EXPECT_NE(CLIENT_ERR_NOT_SUPPORTED, lastError()) << name << " (write)";
            }
        for (const char* name : {"Encoder", "", "Network_DNS", "HealthMail"}) {
            std::string text;
            EXPECT_EQ(0, get(name, 0, text));
            EXPECT_EQ(CLIENT_ERR_NOT_SUPPORTED, lastError()) << name;
            EXPECT_EQ(0, set(name, 0, "{}"));
            EXPECT_EQ(CLIENT_ERR_NOT_SUPPORTED, lastError()) << name;
        }
    });
    char buffer[64];
    EXPECT_EQ(0, module.GetDevConfigFromBinary(login(), nullptr, 0, buffer, sizeof buffer, kWait));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, manager.GetLastError());
    manager.SetLastError(0);
    EXPECT_EQ(0, module.SetDevConfigFromBinary(login(), const_cast<char*>("RTSP"), 0, nullptr, 0, kWait));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, manager.GetLastError());
}

// The single-structure rows over the newer commands: the text is JSON with
// its envelope, and once a block is what its table can say, writing the
// read table back sends that block unchanged.
TEST_F(Bridges, ReadTablesWrittenBackSendTheSameBlocks)
{
    ASSERT_NE(nullptr, device);
    struct Row {
        const char* key;
        unsigned int command;
        size_t size;
        int channel;
        int written; // the channel the block goes back with
    } rows[] = {{"NAS", 80, 19416, 0, -1},          {"RTSP", 76, 64, -1, -1},         {"AccessFilter", 86, 16724, 2, 2},
                {"Alarm", 57, 2136, 1, 1},         {"NetAlarm", 58, 2136, 0, 0},     {"StorageLowSpace", 62, 6408, 0, 0},
                {"NetAbort", 63, 960, 0, 0},       {"IPConflict", 55, 1544, 0, 0},   {"MacConflict", 75, 1544, 0, 0},
                {"RemoteDevice", 64, 7956, 0, -1}, {"MotionDetect", 59, 3164, 2, 2}, {"LossDetect", 60, 2136, 3, 3},
                {"BlindDetect", 61, 2136, 0, 0},   {"Comm", 82, 2032, 1, -1},        {"IPv6", 94, 468, 0, -1}};
    onDevice([&] {
        for (const Row& row : rows) {
            g_served[row.command] = pattern(row.size, row.command);
            std::string text, previous;
            // A few passes turn the pattern into what the table can say.
            for (int pass = 0; pass < 4; ++pass) {
                ASSERT_EQ(1, get(row.key, row.channel, text)) << row.key << " " << std::hex << lastError();
                g_written.clear();
                ASSERT_EQ(1, set(row.key, row.channel, tableOf(text))) << row.key;
                ASSERT_EQ(1u, g_written.size()) << row.key;
                EXPECT_EQ(row.command, g_written[0].command);
                EXPECT_EQ(row.written, g_written[0].channel) << row.key;
                EXPECT_EQ(row.size, g_written[0].block.size()) << row.key;
                if (pass == 3) {
                    EXPECT_EQ(previous, text) << row.key;
                    EXPECT_EQ(g_served[row.command], g_written[0].block) << row.key;
                }
                g_served[row.command] = g_written[0].block;
                previous = text;
            }
            EXPECT_TRUE(jqAccepts(text)) << row.key;
            const DuzADE::Json::Value envelope = parsed(text);
            EXPECT_EQ(row.channel, envelope["channel"].asInt()) << row.key;
            EXPECT_TRUE(envelope["result"].asBool()) << row.key;
            EXPECT_EQ('\n', text.back());
        }
    });
}

TEST_F(Bridges, FrameEdges)
{
    ASSERT_NE(nullptr, device);
    onDevice([&] {
        g_served[76] = pattern(64, 1);
        std::string text;
        ASSERT_EQ(1, get("rtsp", 0, text));
        const unsigned int length = static_cast<unsigned int>(text.size());

        // A text exactly as long as the buffer has no room for its terminator.
        std::string untouched;
        EXPECT_EQ(0, get("RTSP", 0, untouched, length));
        EXPECT_EQ(0x80000016, lastError());
        EXPECT_EQ(std::string(length, '#'), untouched) << "the buffer stays as it was";
        EXPECT_EQ(1, get("RTSP", 0, untouched, length + 1));
        EXPECT_EQ(text, untouched);

        // A text that is not JSON writes nothing; two names say so with their own code.
        g_served[94] = pattern(468, 2);
        for (const char* name : {"IPv6", "RTSP"}) {
            g_written.clear();
            EXPECT_EQ(0, set(name, 0, "not json {"));
            EXPECT_EQ(std::string(name) == "RTSP" ? 0xFFFFFFFFu : 0x80000190u, lastError()) << name;
            EXPECT_TRUE(g_written.empty());
        }

        // The full check refuses -1 and the count without asking the device.
        for (int channel : {-1, 4}) {
            EXPECT_EQ(0, get("Alarm", channel, text));
            EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError()) << channel;
        }
    });
}

// Writing the network configuration through "Multicast" leaves the device's
// mail settings alone (the keep-mail marker); "Web" sends them back as read.
TEST_F(Bridges, MulticastKeepsTheMailSettings)
{
    ASSERT_NE(nullptr, device);
    const size_t marker = 2302;
    onDevice([&] {
        for (const char* key : {"Multicast", "Web"}) {
            g_served[91] = std::string(3040, 0);
            g_written.clear();
            ASSERT_EQ(1, set(key, 0, "{}")) << key;
            ASSERT_EQ(1u, g_written.size());
            const std::string& block = g_written[0].block;
            EXPECT_EQ(std::string(key) == "Multicast" ? 1 : 0, static_cast<unsigned char>(block[marker])) << key;
            EXPECT_EQ(0, block[marker + 1]);
        }
    });
}

// The PPPoE write changes only the PPPoE section of a freshly read network
// configuration, marking the mail settings as kept.
TEST_F(Bridges, PppoeWritesOnlyItsSection)
{
    ASSERT_NE(nullptr, device);
    store.put(13, std::string("\0\0\0\0", 4) + "1&&user&&secret&&10.0.0.9");
    std::string fresh(3040, 0);
    onDevice([&] {
        // The network configuration as the module reads it.
        g_served[91] = pattern(3552, 9);
        unsigned int returned = 0;
        ASSERT_EQ(0, module.GetDevNewConfig(login(), 91, -1, &fresh[0], 3040, &returned, kWait));
        std::string text;
        ASSERT_EQ(1, get("PPPoE", 0, text)) << std::hex << lastError();
        EXPECT_TRUE(jqAccepts(text));
        ASSERT_EQ(1, set("PPPoE", 0, R"({"Enable":true,"UserName":"dialer","Password":"pw"})"))
            << std::hex << lastError();
    });
    ASSERT_EQ(1u, g_written.size());
    const std::string& block = g_written[0].block;
    const size_t host = 36 + 10 * 124 + 5 * 116;
    for (size_t i = 0; i < block.size(); ++i) {
        if ((i >= host && i < host + 116 + 16) || i == 2302 || i == 2303) continue;
        ASSERT_EQ(fresh[i], block[i]) << "byte " << i;
    }
    EXPECT_EQ(1, block[2302]);
    EXPECT_EQ("dialer", std::string(block.c_str() + host + 20));
}

TEST_F(Bridges, ChannelNamesStayInTheirSlots)
{
    ASSERT_NE(nullptr, device);
    std::string names(4 * 32, 0);
    for (int i = 0; i < 4; ++i) memcpy(&names[i * 32], ("Cam" + std::to_string(i)).c_str(), 4);
    store.put(10, names);
    onDevice([&] {
        std::string text;
        ASSERT_EQ(1, get("ChannelTitle", 3, text)) << std::hex << lastError();
        EXPECT_TRUE(jqAccepts(text));
        EXPECT_EQ("Cam3", parsed(text)["params"]["table"]["Name"].asString());
        EXPECT_EQ(0, get("ChannelTitle", 4, text));
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    });

    struct Case {
        std::string name;
        std::string slot; // what channel 1's slot holds afterwards
    } cases[] = {
        {"Door", std::string("Door") + std::string(28, 0)},
        // 31 bytes and a two-byte letter: the letter does not fit and is left out whole.
        {std::string(31, 'x') + "\xc3\xa9", std::string(31, 'x') + std::string(1, 0)},
        {std::string(40, 'y'), std::string(32, 'y')},
    };
    for (const Case& c : cases) {
        store.put(10, names);
        DuzADE::Json::Value table;
        table["Name"] = c.name;
        onDevice([&] { EXPECT_EQ(1, set("ChannelTitle", 1, DuzADE::Json::WriteText(table))) << std::hex << lastError(); });
        const std::string written = store.block(10);
        ASSERT_GE(written.size(), 4u * 32);
        EXPECT_EQ(c.slot, written.substr(32, 32));
        EXPECT_EQ(names.substr(0, 32), written.substr(0, 32));
        EXPECT_EQ(names.substr(64, 64), written.substr(64, 64)) << "the next channels keep their names";
    }
}

TEST_F(Bridges, VideoStandardRoundTrip)
{
    ASSERT_NE(nullptr, device);
    std::string general = pattern(22, 5);
    general[10] = 1;
    store.put(0, general);
    onDevice([&] {
        std::string text;
        ASSERT_EQ(1, get("VideoStandard", -1, text));
        EXPECT_TRUE(jqAccepts(text));
        EXPECT_EQ("\"NTSC\"", tableOf(text));
        ASSERT_EQ(1, set("VideoStandard", -1, tableOf(text)));
    });
    ASSERT_FALSE(store.writes().empty());
    EXPECT_EQ(0, store.writes().back().type);
    EXPECT_EQ(general, store.writes().back().block);
}

TEST_F(Bridges, RecordModeMapsStateBytes)
{
    ASSERT_NE(nullptr, device);
    // Channel 0 records by schedule (2 → 0), 1 manually (1), 2 not (0 → 2), 3 an unknown state.
    store.setRecordStates(0, std::string("\x02\x01\x00\x07", 4));
    store.setRecordStates(1, std::string("\x00\x00\x01\x00", 4));
    const char* expected[] = {R"({"Mode":0,"ModeExtra1":2})", R"({"Mode":1,"ModeExtra1":2})",
                              R"({"Mode":2,"ModeExtra1":1})", R"({"ModeExtra1":2})"};
    onDevice([&] {
        for (int channel = 0; channel < 4; ++channel) {
            std::string text;
            ASSERT_EQ(1, get("RecordMode", channel, text)) << channel;
            EXPECT_TRUE(jqAccepts(text));
            EXPECT_EQ(expected[channel], tableOf(text)) << channel;
            EXPECT_TRUE(parsed(text)["result"].asBool());
        }
        std::string text;
        EXPECT_EQ(0, get("RecordMode", 0, text, 20));
        EXPECT_EQ(0x80000016, lastError());
        // A missing "Mode" counts as 0, which is state 2.
        EXPECT_EQ(1, set("RecordMode", 3, R"({"ModeExtra1":0})"));
    });
    // Both lists go back whole (their states in header bytes 8 on), channel 3 now 2 in each.
    std::vector<std::string> lists;
    for (const std::string& packet : store.others())
        if (static_cast<unsigned char>(packet[0]) == 0xC5) lists.push_back(packet.substr(8, 4));
    ASSERT_EQ(2u, lists.size());
    EXPECT_EQ(std::string("\x02\x01\x00\x02", 4), lists[0]);
    EXPECT_EQ(std::string("\x00\x00\x01\x02", 4), lists[1]);
}

// "RemoteStorageLimit": the interval of the snapshot uploads (command 98)
// joins the network-storage table and is written back into that record
// alone; "DVRIP" on channel -1 passes its check and, with only the network
// part readable, answers the network table.
TEST_F(Bridges, CompositeParts)
{
    ASSERT_NE(nullptr, device);
    onDevice([&] {
        g_served[80] = std::string(19416, 0);
        std::string upload = pattern(256, 3);
        const int32_t interval = 45;
        memcpy(&upload[0], &interval, sizeof interval);
        g_served[98] = upload;
        std::string text;
        ASSERT_EQ(1, get("RemoteStorageLimit", 0, text)) << std::hex << lastError();
        EXPECT_TRUE(jqAccepts(text));
        EXPECT_EQ(45, parsed(text)["params"]["table"][0u]["Interval"].asInt());

        ASSERT_EQ(1, set("RemoteStorageLimit", 0, R"([{"Interval":60}])")) << std::hex << lastError();
        ASSERT_EQ(2u, g_written.size());
        EXPECT_EQ(80u, g_written[0].command);
        EXPECT_EQ(98u, g_written[1].command);
        EXPECT_EQ(-1, g_written[1].channel);
        std::string expected = upload;
        const int32_t sixty = 60;
        memcpy(&expected[0], &sixty, sizeof sixty);
        EXPECT_EQ(expected, g_written[1].block) << "the rest of the upload record as read";

        g_served[91] = std::string(3040, 0);
        ASSERT_EQ(1, get("DVRIP", -1, text)) << std::hex << lastError();
        EXPECT_TRUE(jqAccepts(text));
        EXPECT_EQ(-1, parsed(text)["channel"].asInt());
        g_served.erase(91);
        ASSERT_EQ(1, get("DVRIP", -1, text));
        EXPECT_EQ("null\n", text) << "no part read at all";
    });
}

// "Email" on a device without the "HealthMail" configuration: the plain
// mail table, and its write back sends the device's mail text unchanged.
TEST_F(Bridges, MailWithoutHealthReport)
{
    ASSERT_NE(nullptr, device);
    const std::string mail = "mx:25&&a&&b&&c&&s&&u&&p&&t&&w8&&w9&&w10&&true&&1&&10&&True&&False";
    store.put(11, mail);
    onDevice([&] {
        std::string text;
        ASSERT_EQ(1, get("Email", 0, text)) << std::hex << lastError();
        EXPECT_TRUE(jqAccepts(text));
        EXPECT_TRUE(parsed(text)["params"]["table"]["HealthReport"].isNull());
        EXPECT_EQ(1, set("Email", 0, tableOf(text))) << std::hex << lastError();
    });
    ASSERT_FALSE(store.writes().empty());
    EXPECT_EQ(11, store.writes().back().type);
    EXPECT_EQ(mail, store.writes().back().block);
}

namespace {

struct BridgesOnManyChannels : Bridges {
    BridgesOnManyChannels() : Bridges(130) {}
};

} // namespace

TEST_F(BridgesOnManyChannels, RecordModeRefusesChannelsBeyondItsLists)
{
    ASSERT_NE(nullptr, device);
    store.setRecordStates(0, std::string(128, '\x01'));
    onDevice([&] {
        std::string text;
        EXPECT_EQ(0, get("RecordMode", 128, text));
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
        EXPECT_EQ(0, set("RecordMode", 129, "{}"));
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
        EXPECT_EQ(1, get("RecordMode", 127, text));
    });
}
