// Configuration files: an export's blocks written file by file (cmp checks
// them against what the device served), its stop racing the data callback,
// an import sent to the stand-in device in pieces, and the configuration
// pack carried behind a JSON-RPC reply.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FakeChannel.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "configex/DevConfigEx.h"

using cfgextest::FakeChannel;

namespace {

std::string tempDir()
{
    char pattern[] = "/tmp/cfgex-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

bool cmpEqual(const std::string& a, const std::string& b)
{
    return system(("cmp -s '" + a + "' '" + b + "'").c_str()) == 0;
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

// One export block: total, file count, file index, name, then the data.
std::string exportBlock(uint32_t total, uint16_t files, uint16_t index, const std::string& name,
                        const std::string& data, size_t size = 1076)
{
    std::string block(size, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) block[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
    };
    put32(0, total);
    block[4] = static_cast<char>(files);
    block[6] = static_cast<char>(index);
    block.replace(8, std::min<size_t>(name.size(), 40), name.substr(0, 40));
    put32(48, static_cast<uint32_t>(data.size()));
    block.replace(52, data.size(), data);
    return block;
}

// Filled on the link's thread in the exports over the device: read those
// through count() and call().
struct Progress {
    std::vector<std::pair<uint32_t, uint32_t>> calls;
    std::mutex lock;
    static void record(long, uint32_t total, uint32_t count, long user)
    {
        auto* self = reinterpret_cast<Progress*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->calls.emplace_back(total, count);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return calls.size();
    }
    std::pair<uint32_t, uint32_t> call(size_t i)
    {
        std::lock_guard<std::mutex> guard(lock);
        return calls.at(i);
    }
};

struct Export : ::testing::Test {
    Export() { manager.AddDevice(&device); }
    // An export as ExportConfigFile lists it, on a channel of the test's own.
    st_ExportCfgFile_Info* listed(FakeChannel*& channel, const std::string& dir)
    {
        auto* record = new st_ExportCfgFile_Info;
        snprintf(record->szSavedPath, sizeof record->szSavedPath, "%s", dir.c_str());
        record->cbProgress = &Progress::record;
        record->dwUser = reinterpret_cast<long>(&progress);
        record->manager = &manager;
        channel = new FakeChannel(&device, &CDevConfigEx::ConfigExportCallBackFunc, record);
        channels.emplace_back(channel);
        record->channel = channel;
        config.m_exports.items.push_back(record);
        return record;
    }
    bool deliver(FakeChannel* channel, std::string block)
    {
        return channel->deliver(reinterpret_cast<unsigned char*>(&block[0]), static_cast<unsigned int>(block.size()));
    }
    mgrtest::DeviceDouble device;
    devsdktest::CoreManager manager;
    CDevConfigEx config{&manager};
    Progress progress;
    std::vector<std::unique_ptr<FakeChannel>> channels;
};

} // namespace

TEST_F(Export, BlocksBecomeTheFilesTheDeviceNamed)
{
    const std::string dir = tempDir();
    FakeChannel* channel = nullptr;
    listed(channel, dir);
    const std::string first(1024, 'a'), second = "tail of the first", third = "the second file";
    ASSERT_TRUE(deliver(channel, exportBlock(3000, 2, 0, "Config1.bin", first)));
    ASSERT_TRUE(deliver(channel, exportBlock(3000, 2, 0, "Config1.bin", second)));
    ASSERT_TRUE(deliver(channel, exportBlock(3000, 2, 1, "Config2.bin", third, 1000))); // not a block: ignored
    ASSERT_TRUE(deliver(channel, exportBlock(3000, 2, 1, "Config2.bin", third)));
    ASSERT_TRUE(channel->deliver(nullptr, 0xFFFFFFFF)); // the device ended the export
    writeFile(dir + "/want1", first + second);
    writeFile(dir + "/want2", third);
    EXPECT_TRUE(cmpEqual(dir + "/Config1.bin", dir + "/want1"));
    EXPECT_TRUE(cmpEqual(dir + "/Config2.bin", dir + "/want2"));
    const uint32_t received = static_cast<uint32_t>(first.size() + second.size() + third.size());
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{3000, 1024},
                                                          {3000, 1024 + static_cast<uint32_t>(second.size())},
                                                          {3000, received},
                                                          {3000, 0xFFFFFFFF}}),
              progress.calls);

    // The stop closes the channel and ends the export; a second stop finds none.
    EXPECT_EQ(0, config.StopExportCfgFile(reinterpret_cast<long>(channel)));
    EXPECT_EQ(1, channel->closes.load());
    EXPECT_TRUE(config.m_exports.items.empty());
    EXPECT_EQ(static_cast<int>(0x80000004), config.StopExportCfgFile(reinterpret_cast<long>(channel)));
    system(("rm -rf '" + dir + "'").c_str());
}

TEST_F(Export, OnlyPlainFileNamesAreWritten)
{
    const std::string dir = tempDir();
    const std::string inner = dir + "/inner";
    ASSERT_EQ(0, system(("mkdir '" + inner + "'").c_str()));
    FakeChannel* channel = nullptr;
    listed(channel, inner);
    const char* refused[] = {"../escaped", "sub/file", "..", ""};
    uint16_t index = 0;
    for (const char* name : refused) ASSERT_TRUE(deliver(channel, exportBlock(10, 5, index++, name, "x")));
    ASSERT_TRUE(deliver(channel, exportBlock(10, 5, index++, std::string(40, 'n'), "x"))); // unterminated
    EXPECT_FALSE(exists(dir + "/escaped"));
    EXPECT_FALSE(exists(inner + "/" + std::string(40, 'n')));
    EXPECT_EQ(5u, progress.calls.size()); // lost data is still counted
    EXPECT_EQ(0, config.Uninit());
    system(("rm -rf '" + dir + "'").c_str());
}

TEST_F(Export, StopRacingTheDataCallback)
{
    const std::string dir = tempDir();
    for (int round = 0; round < 20; ++round) {
        FakeChannel* channel = nullptr;
        listed(channel, dir);
        std::thread io([&] {
            for (uint16_t i = 0; deliver(channel, exportBlock(100000, 100, i % 3, "race" + std::to_string(i % 3), "data"));
                 ++i) {
            }
        });
        std::this_thread::yield();
        EXPECT_EQ(0, config.StopExportCfgFile(reinterpret_cast<long>(channel)));
        io.join();
    }
    system(("rm -rf '" + dir + "'").c_str());
}

namespace {

// A device logged in over the stand-in, of the protocol generation that
// exchanges configuration files in the older blocks.
struct FileTransfer : ::testing::Test {
    FileTransfer()
    {
        int version = 5;
        logged.device->set_info(logged.device, 1, &version);
    }
    mgrtest::LoggedIn logged;
    CDevConfigEx config{&logged.manager};

    // The stand-in's next configuration-file packet (0xF3), others passed over.
    std::string nextFilePacket(int timeoutMs = 10000)
    {
        for (;;) {
            std::string packet = logged.fake.readPacket(timeoutMs);
            if (packet.empty() || static_cast<unsigned char>(packet[0]) == 0xF3) return packet;
        }
    }
};

} // namespace

TEST_F(FileTransfer, AnExportOverTheDevicesLinkEndsWithItsStop)
{
    ASSERT_NE(nullptr, logged.device);
    const std::string dir = tempDir();
    Progress progress;
    const long handle = config.ExportConfigFile(reinterpret_cast<long>(logged.device), 1, dir.c_str(),
                                                &Progress::record, reinterpret_cast<long>(&progress));
    ASSERT_NE(0, handle);
    std::string start;
    do {
        start = nextFilePacket();
        ASSERT_FALSE(start.empty());
    } while (start[8] != 2);
    EXPECT_EQ(1, start[9]); // the file type asked for
    const std::string data(700, 'c');
    logged.fake.sendBytes(devsdktest::makePacket(0xF3, exportBlock(700, 1, 0, "Config.bin", data), {{8, 2}}));
    logged.fake.sendBytes(devsdktest::makePacket(0xF3, "", {{8, 0xFF}})); // the device's end
    ASSERT_TRUE(devsdktest::waitFor([&] { return progress.count() == 2; }, 10000));
    EXPECT_EQ(0xFFFFFFFFu, progress.call(1).second);
    writeFile(dir + "/want", data);
    EXPECT_TRUE(cmpEqual(dir + "/Config.bin", dir + "/want"));
    EXPECT_EQ(0, config.StopExportCfgFile(handle));
    const std::string stop = nextFilePacket();
    ASSERT_FALSE(stop.empty());
    EXPECT_EQ(4, stop[8]);
    EXPECT_TRUE(config.m_exports.items.empty());
    system(("rm -rf '" + dir + "'").c_str());
}

TEST_F(FileTransfer, TheFileReachesTheDeviceInPiecesOfAtMost1024Bytes)
{
    ASSERT_NE(nullptr, logged.device);
    const std::string dir = tempDir();
    std::string content;
    for (int i = 0; i < 3000; ++i) content += static_cast<char>(i * 7);
    writeFile(dir + "/config.backup", content);
    Progress progress;
    auto import = std::async(std::launch::async, [&] {
        return config.ImportConfigFile(reinterpret_cast<long>(logged.device), (dir + "/config.backup").c_str(),
                                       &Progress::record, reinterpret_cast<long>(&progress));
    });
    const std::string start = nextFilePacket();
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(3, start[8]);
    EXPECT_EQ(1, start[10]);
    logged.fake.sendBytes(devsdktest::makePacket(0xF3, "", {{8, 3}, {10, 4}})); // accepted
    const long handle = import.get();
    ASSERT_NE(0, handle);
    std::string received;
    size_t largest = 0;
    for (;;) {
        const std::string packet = nextFilePacket();
        ASSERT_FALSE(packet.empty());
        if (packet[10] == 3) break; // all sent
        ASSERT_EQ(2, packet[10]);
        ASSERT_GE(packet.size(), 32u + 52u);
        const auto* record = reinterpret_cast<const unsigned char*>(packet.data()) + 32;
        const size_t length = record[48] | record[49] << 8;
        ASSERT_LE(52 + length, packet.size() - 32);
        largest = std::max(largest, length);
        received.append(packet.data() + 32 + 52, length);
    }
    EXPECT_LE(largest, 1024u);
    writeFile(dir + "/received", received);
    EXPECT_TRUE(cmpEqual(dir + "/config.backup", dir + "/received"));
    EXPECT_EQ(1u, config.m_imports.items.size());
    EXPECT_EQ(0, config.StopImportCfgFile(handle));
    EXPECT_TRUE(config.m_imports.items.empty());
    EXPECT_EQ(static_cast<int>(0x80000004), config.StopImportCfgFile(handle));
    system(("rm -rf '" + dir + "'").c_str());
}

TEST_F(FileTransfer, NoAnswerInTimeLeavesNoRecord)
{
    ASSERT_NE(nullptr, logged.device);
    const std::string dir = tempDir();
    writeFile(dir + "/config.backup", "settings");
    config.SetImportAnswerWait(50);
    EXPECT_EQ(0, config.ImportConfigFile(reinterpret_cast<long>(logged.device), (dir + "/config.backup").c_str(),
                                         nullptr, 0));
    EXPECT_TRUE(config.m_imports.items.empty());
    // A refusal ends it the same way.
    config.SetImportAnswerWait(10000);
    auto refused = std::async(std::launch::async, [&] {
        return config.ImportConfigFile(reinterpret_cast<long>(logged.device), (dir + "/config.backup").c_str(),
                                       nullptr, 0);
    });
    ASSERT_FALSE(nextFilePacket().empty());
    ASSERT_FALSE(nextFilePacket().empty());
    logged.fake.sendBytes(devsdktest::makePacket(0xF3, "", {{8, 3}, {10, 5}}));
    EXPECT_EQ(0, refused.get());
    EXPECT_TRUE(config.m_imports.items.empty());
    system(("rm -rf '" + dir + "'").c_str());
}

namespace {

struct Pack : ::testing::Test {
    Pack()
    {
        device.offer({"configManager.exportPackConfig", "configManager.importPackConfig"});
        device.answerJson("configManager.importPackConfig", "{\"result\":true}");
    }
    mgrtest::LoggedIn logged;
    devsdktest::ScriptedDevice device{logged.fake};
    CDevConfigEx config{&logged.manager};
};

} // namespace

TEST_F(Pack, ThePackAfterTheJsonTextIsCopied)
{
    ASSERT_NE(nullptr, logged.device);
    std::string pack;
    for (int i = 0; i < 5000; ++i) pack += static_cast<char>(i * 13 + 1);
    device.answerJson("configManager.exportPackConfig", "{\"result\":true,\"params\":{\"length\":5000}}",
                                pack);
    device.start();
    const long login = reinterpret_cast<long>(logged.device);
    std::vector<char> buffer(8192);
    int length = 0;
    ASSERT_EQ(1, config.ExportConfigFileF6(login, buffer.data(), 8192, &length, 5000));
    EXPECT_EQ(5000, length);
    const std::string dir = tempDir();
    writeFile(dir + "/want", pack);
    writeFile(dir + "/got", std::string(buffer.data(), 5000));
    EXPECT_TRUE(cmpEqual(dir + "/want", dir + "/got"));
    system(("rm -rf '" + dir + "'").c_str());
    EXPECT_EQ(0, config.ExportConfigFileF6(login, buffer.data(), 4096, &length, 5000));
    EXPECT_EQ(0x80000016u, logged.manager.GetLastError());
}

TEST_F(Pack, ImportSendsTheBlockAsTheCallsBinary)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    std::string block(3000, 'p');
    EXPECT_EQ(1, config.ImportConfigFileF6(reinterpret_cast<long>(logged.device), &block[0], 3000, 5000));
    const auto sent = device.sentOf("configManager.importPackConfig");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(3000, sent[0].first["params"]["length"].asInt());
    EXPECT_EQ(block, sent[0].second);
    char byte = 0;
    EXPECT_EQ(0, config.ImportConfigFileF6(reinterpret_cast<long>(logged.device), &byte, 0, 5000));
    EXPECT_EQ(0x80000007u, logged.manager.GetLastError());
}
