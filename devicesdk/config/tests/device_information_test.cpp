// Device information and capability states, and the hardware version they
// carry, against the stand-in device.
#include "devicesdk/CoreManager.h"
#include <cstring>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "InfoStateReaders.h"
#include "Jsoncpp/DuzADEJson.h"
#include "StateTestSupport.h"
#include "Utils/NameTables.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/HardwareVersion.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using cfgtest::LegacyBlockStore;
using cfgtest::StoreFixture;
using cfgtest::askState;
using cfgtest::le32;

namespace {

using sdktest::kWait;
using sdktest::kBadParam;
using sdktest::kBadReply;

// The parser's own result is dropped, so text that does not parse shows up through the checks made
// on the returned value.
DuzADE::Json::Value parsed(const std::string& text)
{
    DuzADE::Json::Value value;
    DuzADE::Json::ReadText(text.data(), text.size(), value);
    return value;
}

} // namespace

// Takes the version from a direct method call and covers a normal text, one too long for the
// 128-byte block and a reply without the member, which still succeeds with an empty text.
TEST(HardwareVersion, WholeBlockFromTheMagicBoxWithoutAnInstance)
{
    ConfigFixture f;
    LegacyBlockStore store;
    const std::string longVersion(200, 'v');
    const struct {
        std::string params;
        std::string expected;
    } cases[] = {
        {R"({"version":"HW 2.1"})", "HW 2.1"},
        {R"({"version":")" + longVersion + R"("})", std::string(127, 'v')}, // cut, terminated
        {R"({"other":1})", ""},
    };
    for (const auto& c : cases) {
        store.answerJson("magicBox.getHardwareVersion", c.params);
        tagafx_dev_hardware_ver version;
        // The filler makes leftover bytes visible. For "HW 2.1" the text takes 6 bytes, and the
        // other 122 must come back as zero.
        memset(&version, 'x', sizeof version);
        const int result = store.serve(f.fake, [&] { return f.config.QueryHardwareVer(f.device, &version, kWait); });
        ASSERT_EQ(0, result) << c.params;
        EXPECT_EQ(c.expected, std::string(version.szVersion)) << c.params;
        // The whole block is the reply's: no byte of the caller's is left.
        EXPECT_EQ(std::string(128 - c.expected.size(), '\0'),
                  std::string(version.szVersion + c.expected.size(), 128 - c.expected.size()));
    }
    const DuzADE::Json::Value sent = parsed(store.jsonRequests().back());
    EXPECT_EQ("magicBox.getHardwareVersion", sent["method"].asString());
    // The params member has to be present and null, while the object member has to be absent,
    // since the method is called without an instance.
    EXPECT_TRUE(sent.isMember("params") && sent["params"].isNull());
    EXPECT_FALSE(sent.isMember("object"));
    for (const std::string& request : store.jsonRequests()) EXPECT_EQ(std::string::npos, request.find("factory"));
}

TEST(HardwareVersion, RefusalsAndBadArguments)
{
    ConfigFixture f;
    LegacyBlockStore store;
    tagafx_dev_hardware_ver version{};
    // The two null arguments have different codes: 0x80000004 for the device and 0x80000007 for
    // the output block.
    EXPECT_EQ(static_cast<int>(0x80000004), f.config.QueryHardwareVer(nullptr, &version, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryHardwareVer(f.device, nullptr, kWait));
    strcpy(version.szVersion, "kept");
    // A device that does not answer the method refuses it: the block stays.
    const int result = store.serve(f.fake, [&] { return f.config.QueryHardwareVer(f.device, &version, kWait); });
    EXPECT_LT(result, 0);
    EXPECT_STREQ("kept", version.szVersion);
}

// Builds one 1004-byte block from several sources: numbered system information texts, values held
// by the device object and the hardware version call. Each is checked at its fixed offset.
TEST(DeviceInformation, SoftwareAndHardwareBlock)
{
    StoreFixture f;
    std::string attributes(32, '\0');
    // Four different values reveal the byte order of the word at offset 216. It reads 0x02010304,
    // so byte 13 is the highest, followed by bytes 12, 14 and 15.
    attributes[12] = 1, attributes[13] = 2, attributes[14] = 3, attributes[15] = 4;
    f.store.putSystemInfo(1, attributes);
    f.store.putSystemInfo(7, std::string(60, 's'));
    f.store.putSystemInfo(8, "V3.200.0001");
    f.store.putSystemInfo(11, "NVR-16");
    f.store.putSystemInfo(101, "web 1.2");
    f.store.answerJson("magicBox.getHardwareVersion", R"({"version":"HW-B"})");
    int version = 7;
    f.device->set_info(f.device, 1, &version);
    const auto a = askState(f, 15, 1004);
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(1004, a.returned);
    // Of the 60 characters sent, 47 fit before the terminator, because the device type occupies
    // offset 48.
    EXPECT_EQ(std::string(47, 's'), a.text(0)) << "47 characters";
    EXPECT_EQ(f.device->type(f.device), a.byte(48));
    EXPECT_EQ("NVR-16", a.text(49));
    EXPECT_EQ(7, a.at(84));
    EXPECT_EQ("V3.200.0001", a.text(88));
    EXPECT_EQ(0x02010304, a.at(216));
    EXPECT_EQ("web 1.2", a.text(220));
    EXPECT_EQ("", a.text(352)) << "a refused answer leaves its field empty";
    EXPECT_EQ("HW-B", a.text(484));
    EXPECT_EQ(0, a.byte(1003));

    // The 20 bytes left still include bytes 12 to 15, which give the word at 216, yet the query
    // fails: the length is checked, not just the bytes used.
    f.store.putSystemInfo(1, attributes.substr(0, 20));
    EXPECT_EQ(kBadReply, askState(f, 15, 1004).result) << "the attribute block must be whole";
}

// These states are answered with no reply put in the store; the version and type name are the
// values set on the device object here.
TEST(DeviceInformation, DeviceObjectValues)
{
    StoreFixture f;
    int version = 5;
    f.device->set_info(f.device, 1, &version);
    char name[] = "NVR5216-4KS2";
    f.device->set_info(f.device, 13, name);
    const auto protocol = askState(f, 8, 4);
    EXPECT_EQ(0, protocol.result);
    EXPECT_EQ(5, protocol.at(0));
    EXPECT_EQ(kBadParam, askState(f, 8, 3).result) << "a 4-byte output";
    EXPECT_EQ(kBadParam, askState(f, 84, 0).result) << "a 1-byte output";
    // The name has 12 characters. The buffer needs 13 for the terminator, but the returned length
    // leaves the terminator out.
    const auto type = askState(f, 20, 13);
    EXPECT_EQ(0, type.result);
    EXPECT_EQ(12, type.returned);
    EXPECT_EQ("NVR5216-4KS2", type.text(0));
    EXPECT_EQ(kBadParam, askState(f, 20, 12).result) << "no room for the terminator";
    const auto online = askState(f, 53, 4);
    // Here the result itself is 1, so a caller must not take a nonzero result of this type for a
    // failure.
    EXPECT_EQ(1, online.result);
    EXPECT_EQ(1, online.at(0));
    EXPECT_EQ(kBadParam, askState(f, 53, 3).result);
}

TEST(DeviceInformation, AnswersOfTheSystemInformationQueries)
{
    std::string smart = std::string(248, 'h');
    // The answer has 248 bytes and 31 records of 208. The 6496-byte output takes 8 bytes, the 248
    // and 30 records: 8 + 248 + 6240.
    for (int i = 0; i < 31; ++i) smart += std::string(208, static_cast<char>('a' + i % 26));
    // Each row pairs a state type with the system information number that answers it. The returned
    // length is the text's own for type 13 and the size of the record for the others, so 512 bytes
    // answered for type 48 still report 1024.
    const struct {
        int type, info;
        std::string answer;
        size_t buffer;
        int result, returned;
    } cases[] = {
        {13, 12, "twelve", 64, 0, 6},
        {14, 16, std::string(136, 'e'), 136, 0, 136},
        {16, 20, "English|Korean|Klingon&&French", 256, 0, 256},
        {16, 20, "&&French", 256, kBadReply, 0},
        {18, 29, "cam-name::cam-place", 384, 0, 384},
        {18, 29, "cam-name", 384, kBadReply, 0},
        {32, 34, smart, 6496, 0, 6496},
        {32, 34, smart.substr(0, 300), 6496, kBadReply, 0},
        {37, 35, "IPC|NVR||DVR", 132, 0, 132},
        {46, 37, std::string(256, 'z'), 256, 0, 256},
        {46, 37, std::string(200, 'z'), 256, kBadReply, 0},
        {48, 39, std::string(512, 'q'), 1024, 0, 1024},
        {51, 19, "SupportSliptMode:1|4|9\r\n", 212, 0, 212},
        {51, 19, "Other:1\r\n", 212, 0, 212},
    };
    for (const auto& c : cases) {
        StoreFixture f;
        // The answer for type 32 is stored with the extra value 3, the same as the first byte of
        // the input given to askState below.
        if (c.type == 32) f.store.putSystemInfo(c.info, c.answer, 3);
        else f.store.putSystemInfo(c.info, c.answer);
        const auto a = askState(f, c.type, c.buffer, c.type == 32 ? std::string("\x03\x01", 2) : std::string());
        EXPECT_EQ(c.result, a.result) << c.type << " " << c.answer.substr(0, 20);
        EXPECT_EQ(c.returned, a.returned) << c.type;
        if (c.result != 0) continue;
        switch (c.type) {
        case 13: EXPECT_EQ("twelve", std::string(a.buffer.data(), 6)); break;
        case 16:
            // English gives 0 and Korean 16. The unknown Klingon and everything after "&&" are
            // left out, so the count, and not a zero byte, tells where the list ends.
            EXPECT_EQ(2, a.at(0));
            EXPECT_EQ((std::vector<int>{0, 16, 0}), (std::vector<int>{a.byte(4), a.byte(5), a.byte(6)}));
            break;
        case 18: EXPECT_EQ("cam-name", a.text(0)); EXPECT_EQ("cam-place", a.text(128)); break;
        case 32:
            EXPECT_EQ(std::string(248, 'h'), std::string(a.buffer.data() + 8, 248));
            EXPECT_EQ('a' + 29 % 26, a.byte(256 + 29 * 208)) << "the 30th record";
            EXPECT_EQ(6496u, a.buffer.size()) << "the 31st has no room";
            break;
        case 37:
            // The empty item between the two bars is skipped, so DVR follows NVR directly at byte
            // 6.
            EXPECT_EQ(3, a.at(0));
            EXPECT_EQ(TranslateIPCType("NVR"), a.byte(5));
            EXPECT_EQ(TranslateIPCType("DVR"), a.byte(6));
            break;
        case 48: EXPECT_EQ('q', a.byte(511)); EXPECT_EQ(0, a.byte(512)); break;
        case 51:
            // The count comes first and the values follow as 4-byte numbers, which puts the third,
            // 9, at offset 12. A text without the expected key is a success with a count of zero.
            EXPECT_EQ(c.answer[0] == 'S' ? 3 : 0, a.at(0));
            EXPECT_EQ(c.answer[0] == 'S' ? 9 : 0, a.at(12));
            break;
        default: break;
        }
    }
}

TEST(DeviceInformation, SnapshotCapabilities)
{
    std::string text = "SNAP&2";
    // Each item carries its own index as its single value, so the last channel kept can be
    // recognised. With "SNAP" and "2" in front, the 18 items make 20.
    for (int i = 0; i < 18; ++i) text += "&" + std::to_string(i) + "::SIZE:0:3:40::FREQUENCE:1:2:3::Quality:4:5";
    const struct {
        std::string text;
        int result, count;
    } cases[] = {
        {text, 0, 16}, // 20 items: 18 read, two before the channels
        {"SNAP&2&1::MODE:0:1", 0, 1},
        {"snap&1", kBadReply, 0},
        {"PICT&1&2", kBadReply, 0},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> record(cfginfo::kSnapshotCaps, 0xEE);
        EXPECT_EQ(c.result, cfginfo::SnapshotCaps(c.text, record.data())) << c.text.substr(0, 20);
        if (c.result != 0) continue;
        int32_t count;
        memcpy(&count, record.data(), 4);
        EXPECT_EQ(c.count, count);
    }
    std::vector<unsigned char> record(cfginfo::kSnapshotCaps);
    ASSERT_EQ(0, cfginfo::SnapshotCaps(text, record.data()));
    // Channel records are 344 bytes each after a 4-byte count, so the sixteenth starts at 5164 and
    // ends at 5508, the buffer size used for state 21 below.
    const unsigned char* last = record.data() + 4 + 15 * 344;
    auto at = [&](int offset) {
        int32_t v;
        memcpy(&v, last + offset, 4);
        return v;
    };
    EXPECT_EQ(15, at(0)) << "the single value";
    EXPECT_EQ(0x9, at(4)) << "sizes 0 and 3; 40 has no bit";
    // The three frequencies are a count at offset 8 with one byte each from 12, so the last is at
    // 14. The two qualities follow the same form at 180 and 184.
    EXPECT_EQ(3, at(8));
    EXPECT_EQ(3, last[14]);
    EXPECT_EQ(2, at(180));
    EXPECT_EQ(5, last[185]);

    StoreFixture f;
    f.store.putSystemInfo(31, text);
    const auto a = askState(f, 21, 5508);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(16, a.at(0));
}

TEST(DeviceInformation, VideoStandards)
{
    // PAL is bit 1 and NTSC bit 2, in either case of letters for PAL. An unknown name, or no
    // matching line, gives 3, meaning both.
    const struct {
        const char* lines;
        int mask;
    } texts[] = {
        {"SupportItem:PAL\r\nSupportItem:NTSC\r\n", 3},
        {"SupportItem:pal\r\n", 1},
        {"SupportItem:NTSC\r\nSupportItem:SECAM\r\n", 3},
        {"Other:PAL\r\n", 3},
    };
    for (const auto& c : texts) EXPECT_EQ(c.mask, cfginfo::VideoStandards(c.lines)) << c.lines;
    EXPECT_EQ(3, cfginfo::VideoStandards("SupportItem:NTSC\r\nSupportItem:" + std::string(70, 'P') + "\r\n"))
        << "a value past the read";

    {
        // A decoder of type 26 reads no configuration: the mask alone.
        devsdktest::CoreManager manager;
        devsdktest::FakeDevice fake;
        afk_device_s* device = cfgtest::loginWithChannels(manager, fake, 4, 67);
        ASSERT_NE(nullptr, device);
        CDevConfig config(&manager);
        LegacyBlockStore store;
        store.answerText("VideoOut.General", "SupportItem:NTSC\r\n");
        std::vector<char> buffer(280, 'x');
        int returned = 0;
        EXPECT_EQ(0, store.serve(fake, [&] { return config.QueryDevState(device, 17, buffer.data(), 280, &returned, kWait); }));
        EXPECT_EQ(280, returned);
        EXPECT_EQ(2, buffer[0]);
        EXPECT_EQ(std::vector<char>(276, 0), std::vector<char>(buffer.begin() + 4, buffer.end()));
        EXPECT_EQ(0, store.reads());
        // Locals are destroyed in reverse order, so the fake device would go before the manager.
        // Closing the manager here ends the login while the device still exists.
        manager.Uninit();
    }
    StoreFixture f;
    EXPECT_EQ(static_cast<int>(0x80000023), askState(f, 17, 280).result) << "no encoding capability block";
    // The two words come back in the opposite order, 22 at offset 4 and 11 at offset 8.
    f.store.putCapability(0, le32(11) + le32(22));
    f.store.putCapability(1, le32(6) + std::string(200, 'c'));
    f.store.put(16, le32(9) + std::string("\x04\0\x05\0", 4));
    std::string ports(64, '\0');
    // Each 32-byte entry starts with a port number and its value: port 2 puts 7 at 152 + 2. The
    // port bytes end at 184, so port 40 would land outside them.
    ports[0] = 2, ports[1] = 7, ports[32] = 40, ports[33] = 8; // port 40 has no byte
    f.store.putSystemInfo(32, ports);
    std::string sizes(36, '\0');
    sizes[18] = 6;
    f.store.putSystemInfo(4, sizes);
    const auto a = askState(f, 17, 280);
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(3, a.at(0)) << "the text query was not answered";
    EXPECT_EQ((std::vector<int>{22, 11, 6}), (std::vector<int>{a.at(4), a.at(8), a.at(12)}));
    // This record has room for 128 of the 200 capability bytes. The extended one has three areas
    // of 256 bytes, at 16, 272 and 528, and so keeps all 200.
    EXPECT_EQ(std::string(128, 'c'), std::string(a.buffer.data() + 16, 128));
    EXPECT_EQ(9, a.at(144));
    EXPECT_EQ(0x00050004, a.at(148));
    EXPECT_EQ(7, a.byte(152 + 2));
    EXPECT_EQ(6, a.byte(184));
    const auto extended = askState(f, 45, 952);
    ASSERT_EQ(0, extended.result);
    EXPECT_EQ(952, extended.returned);
    // Flags 6: bits 1 and 2 copy the same bytes into the first and second areas, bit 3 is clear.
    EXPECT_EQ(std::string(200, 'c'), std::string(extended.buffer.data() + 16, 200));
    EXPECT_EQ(std::string(200, 'c'), std::string(extended.buffer.data() + 272, 200));
    EXPECT_EQ(0, extended.byte(528));
    // The fields after the capability areas lie 640 bytes further on than in the shorter record:
    // 144 becomes 784, and 184 becomes 824.
    EXPECT_EQ(9, extended.at(784));
    EXPECT_EQ(6, extended.byte(824));
}

TEST(DeviceInformation, WifiChannelsByCountry)
{
    std::string many;
    for (int i = 1; i <= 40; ++i) many += (i > 1 ? "," : "") + std::to_string(i);
    const std::string json = R"({"WIFIRoute":{"Country":{"CN":{"ValidChn":[1,6,11]},"US":{"ValidChn":[]},"JP":{"ValidChn":[)" +
                             many + R"(]},"XX":{"Other":1}}}})";
    std::vector<unsigned char> record(cfginfo::kWifiChannels, 0xEE);
    ASSERT_EQ(0, cfginfo::WifiChannels(json, record.data()));
    auto at = [&](size_t offset) {
        int32_t v;
        memcpy(&v, record.data() + offset, 4);
        return v;
    };
    // US has an empty channel list and XX has none, so neither takes a slot and JP comes directly
    // after CN.
    EXPECT_EQ(2, at(0));
    EXPECT_EQ("CN", std::string(reinterpret_cast<char*>(record.data() + 4)));
    // A country takes 228 bytes: the name first, the channel count at 32 and the channels from 36.
    // CN's third channel, 11, is therefore at 36 + 8.
    EXPECT_EQ(3, at(4 + 32));
    EXPECT_EQ(11, at(4 + 36 + 8));
    EXPECT_EQ("JP", std::string(reinterpret_cast<char*>(record.data() + 4 + 228)));
    EXPECT_EQ(32, at(4 + 228 + 32)) << "capped at 32 channels";
    EXPECT_EQ(32, at(4 + 228 + 36 + 31 * 4));
    EXPECT_EQ(kBadReply, cfginfo::WifiChannels("{not json", record.data()));
    EXPECT_EQ(0, cfginfo::WifiChannels("[1,2]", record.data())) << "another shape: no country";
    // The record still held a count of 2 from the first call, so a zero here shows that the count
    // is written even when no country is found.
    EXPECT_EQ(0, at(0));
}
