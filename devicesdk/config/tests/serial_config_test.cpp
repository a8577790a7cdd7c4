// The serial ports over the stand-in device's protocol lists and blocks:
// decoder and RS-232 settings both ways, the rights and device families
// that leave a part out, the extended form's further ports, and a PTZ
// protocol's attributes.
#include <cstring>
#include <string>

#include "BlockStoreFixture.h"
#include "config/LegacySystemStructures.h"
#include "config/SerialFunctions.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::PauseLog;
using cfgtest::StoreFixture;
using cfgtest::put32;

namespace {

using sdktest::kWait;
const unsigned int kComm = 6;

std::string nameEntries(std::initializer_list<const char*> names)
{
    std::string list;
    for (const char* name : names) {
        std::string entry(20, '\0');
        memcpy(&entry[0], name, strlen(name));
        list += entry;
    }
    return list;
}

// Sixteen decoder entries over a pattern (the kept bytes); entry 0 runs at
// 9600 baud, 8 data bits, no parity, one stop bit, address 3, protocol 2;
// entry 1 at the unusual 14400.
std::string decoderBlock()
{
    std::string block(512, '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 5 + 9);
    for (int i = 0; i < 16; ++i) {
        const size_t e = static_cast<size_t>(i) * 32;
        put32(block, e + 8, i == 1 ? 14400 : 9600);
        block[e + 12] = 8;
        block[e + 13] = 0;
        block[e + 14] = 0;
        block[e + 16] = 3;
        block[e + 17] = 0;
        block[e + 18] = 2;
        block[e + 19] = 0;
        block[e + 23] = 6;
    }
    return block;
}

std::string commBlock(unsigned char function)
{
    std::string block = "keptkept";
    block += static_cast<char>(function);
    block += static_cast<char>(7); // data bits
    block += static_cast<char>(2); // two stop bits
    block += static_cast<char>(1); // odd parity
    std::string rate(4, '\0');
    put32(rate, 0, 115200);
    return block + rate;
}

void setRight(afk_device_s* device, int right, unsigned char value)
{
    unsigned char rights[80];
    device->get_info(device, 20, rights);
    rights[right] = value;
    device->set_info(device, 20, rights);
}

// The device's lists and blocks: protocols "PELCOD", "PELCOP", "NEW"; the
// RS-232 functions of mask 0x16 (bits 1, 2 and 4).
void serveSerial(StoreFixture& f)
{
    f.store.putComList(0, nameEntries({"PELCOD", "PELCOP", "NEW-PROTOCOL-LONG"}));
    f.store.putComList(1, nameEntries({"unused", "Console", "Keyboard", "unused3", "Transparent"}), 0x16);
    f.store.put(5, decoderBlock());
    f.store.put(1, commBlock(4));
}

} // namespace

TEST(SerialConfig, DecoderAndRs232SettingsBothWays)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    serveSerial(f);
    QXDEV_COMM_CFG config{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, kComm, 0, &config, sizeof config, &returned, kWait); }));
    EXPECT_EQ(sizeof config, returned);
    EXPECT_EQ(sizeof config, config.dwSize);
    EXPECT_EQ(3u, config.dwDecProListNum);
    EXPECT_STREQ("NEW-PROTOCOL", config.DecProName[2]) << "the first 12 bytes of an entry";
    const QX_DECODER_PROP& d = config.stDecoder[0];
    const unsigned char record[8] = {d.byDataBit, d.byStopBit, d.byParity, d.byBaudRate,
                                     d.byProtocol, d.reserved, d.byAddress, d.byMartixID};
    const unsigned char expected[8] = {3, 0, 0, 5, 2, static_cast<unsigned char>(24 * 5 + 9), 3, 6};
    EXPECT_EQ(0, memcmp(expected, record, 8));
    EXPECT_EQ(0, config.stDecoder[1].byBaudRate) << "14400 has no code";
    EXPECT_EQ(3u, config.dw232FuncNameNum);
    EXPECT_STREQ("Console", config.s232FuncName[0]);
    EXPECT_STREQ("Transparent", config.s232FuncName[2]);
    EXPECT_EQ(2, config.st232.byProtocol) << "bit 4 is the third function of mask 0x16";
    EXPECT_EQ(2, config.st232.byDataBit);
    EXPECT_EQ(2, config.st232.byStopBit);
    EXPECT_EQ(1, config.st232.byParity);
    EXPECT_EQ(9, config.st232.byBaudRate);

    PauseLog::taken();
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, kComm, 0, &config, sizeof config, kWait); }));
    std::string written = f.store.block(5);
    std::string served = decoderBlock();
    put32(served, 32 + 8, 300); // 14400 read as code 0 goes back as 300
    EXPECT_EQ(served, written) << "the kept bytes untouched";
    EXPECT_EQ(commBlock(4), f.store.block(1));
    EXPECT_EQ((std::vector<int>{10, 10}), PauseLog::taken());

    config.st232.byProtocol = 3; // mask 0x16 has no fourth function
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, kComm, 0, &config, sizeof config, kWait); }));
    EXPECT_EQ(32, f.store.block(1)[8]);
}

TEST(SerialConfig, PartsLeftOutAndRefused)
{
    {
        // The decoder family reads only the RS-232 part.
        StoreFixture f(4, 3, 67);
        ASSERT_NE(nullptr, f.device);
        serveSerial(f);
        QXDEV_COMM_CFG config{};
        ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_ComCfg(f.device, config, kWait); }));
        EXPECT_EQ(0u, config.dwDecProListNum);
        EXPECT_EQ(9, config.st232.byBaudRate);
        for (const std::string& r : f.store.readRequests()) EXPECT_EQ(1, r[16]) << "no decoder block";
    }
    {
        StoreFixture f;
        ASSERT_NE(nullptr, f.device);
        serveSerial(f);
        setRight(f.device, 53, 0);
        QXDEV_COMM_CFG config{};
        ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_ComCfg(f.device, config, kWait); }));
        EXPECT_EQ(3u, config.dwDecProListNum);
        EXPECT_EQ(0u, config.dw232FuncNameNum);
        EXPECT_EQ(0, config.st232.byBaudRate) << "without the right the RS-232 fields stay zero";
    }
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    serveSerial(f);
    f.store.putComList(0, std::string(41, 'p'));
    QXDEV_COMM_CFG config{};
    EXPECT_EQ(static_cast<int>(0x80000015), f.serve([&] { return f.config.GetDevConfig_ComCfg(f.device, config, kWait); }));

    // No decoder block to change, the RS-232 block taken: one part failed.
    f.store.put(5, std::string(500, '\0'));
    EXPECT_EQ(static_cast<int>(0x8000003C), f.serve([&] { return f.config.SetDevConfig_ComCfg(f.device, &config, kWait); }));
    ASSERT_FALSE(f.store.writes().empty());
    EXPECT_EQ(1, f.store.writes().back().type);
}

TEST(SerialConfig, ExtendedFormReadsTheFurtherPorts)
{
    struct Case {
        int ports;
        unsigned int reported;
        size_t extraLength;
    } cases[] = {{1, 1, 0}, {20, 16, 240}};
    for (const Case& c : cases) {
        StoreFixture f;
        ASSERT_NE(nullptr, f.device);
        serveSerial(f);
        std::string attribute(32, '\0');
        attribute[9] = static_cast<char>(c.ports);
        f.store.putSystemInfo(1, attribute);
        f.store.put(0, std::string(22, '\0'));
        f.store.putCapability(0, std::string(8, '\0'));
        std::string extra;
        for (int i = 0; i < 15; ++i) extra += commBlock(2);
        f.store.put(152, extra);
        QXDEV_COMM_CFG_EX config{};
        EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_ComCfg_EX(f.device, config, kWait); })) << c.ports;
        EXPECT_EQ(c.reported, config.dwCommNum) << c.ports;
        EXPECT_EQ(2, config.stComms[0].byProtocol);
        EXPECT_EQ(c.extraLength ? 1 : 0, config.stComms[15].byProtocol) << "bit 2 is the second function";
        bool extraRead = false;
        for (const std::string& r : f.store.readRequests()) extraRead |= static_cast<unsigned char>(r[16]) == 152;
        EXPECT_EQ(c.extraLength != 0, extraRead) << c.ports;
        if (!c.extraLength) continue;

        // Port 16 written back into its entry of the further ports' block.
        config.stComms[15].byBaudRate = 5;
        config.stComms[15].byProtocol = 0; // bit 1, the first function of mask 0x16
        EXPECT_EQ(0, f.serve([&] { return f.config.SetDevConfig_ComCfg_EX(f.device, &config, kWait); }));
        const std::string written = f.store.block(152);
        ASSERT_EQ(240u, written.size());
        std::string expected = extra;
        put32(expected, 14 * 16 + 12, 9600);
        expected[14 * 16 + 8] = 1;
        EXPECT_EQ(expected, written);
        EXPECT_EQ(commBlock(4), f.store.block(1)) << "port 1 through the RS-232 block";
    }
}

TEST(SerialConfig, PtzAttributesAndBaudCodes)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    std::string attributes(56, '\0');
    for (size_t i = 0; i < attributes.size(); ++i) attributes[i] = static_cast<char>(i + 1);
    f.store.putComList(2, attributes);
    PTZ_OPT_ATTR attr;
    memset(&attr, 0xEE, sizeof attr);
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_PtzCfg(f.device, &attr, 7, kWait); }));
    EXPECT_EQ(0, memcmp(attributes.data(), attr.byData, 56));
    EXPECT_EQ(7, f.store.others().back()[9]) << "the protocol index travels with the query";
    EXPECT_EQ(static_cast<int>(0x80000015), f.config.GetDevConfig_PtzCfg(f.device, &attr, 7, 0));
    EXPECT_EQ(0, attr.byData[0]) << "zero-filled first";

    struct Baud {
        uint32_t in, out;
    } bauds[] = {{0, 300}, {5, 9600}, {9, 115200}, {9600, 5}, {300, 0}, {14400, 0}, {115200, 9}, {10, 0}};
    for (const Baud& b : bauds) EXPECT_EQ(b.out, ChangeBaudRate(b.in)) << b.in;
}
