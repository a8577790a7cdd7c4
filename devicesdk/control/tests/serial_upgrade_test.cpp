// Transparent serial channels and firmware upgrades on the stand-in device.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "OpensslTool.h"
#include "UpgradeFiles.h"
#include "devicesdk/DeviceControlSdk.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kWait;

struct SerialLog {
    std::mutex mutex;
    std::string bytes;
    std::atomic<bool> inside{false};
    std::atomic<bool> release{true};
    std::atomic<int> calls{0};
    static void onData(long, long, char* buffer, unsigned int size, long long user)
    {
        auto* log = reinterpret_cast<SerialLog*>(user);
        log->inside = true;
        while (!log->release) std::this_thread::yield();
        {
            std::lock_guard<std::mutex> lock(log->mutex);
            log->bytes.append(buffer, size);
        }
        ++log->calls;
        log->inside = false;
    }
};

std::string serialData(const std::string& bytes)
{
    return devsdktest::makePacket(0x20, bytes, {{8, 1}, {9, 0}, {16, 0}, {15, 2}});
}

} // namespace

TEST(TransCom, DeviceBytesReachTheCallbackInOrderAndDestroyWaitsForARunningCallback)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    SerialLog log;
    const int port = (2 << 16) | 1; // RS-485, port 2
    const long channel = c.control->CreateTransComChannel(c.login(), port, 300, 8, 1, 0, &SerialLog::onData,
                                                          reinterpret_cast<long long>(&log));
    ASSERT_NE(0, channel);
    const auto opening = c.fake.readPackets(2);
    ASSERT_EQ(2u, opening.size());
    EXPECT_EQ(44, ctltest::byteOf(opening[0], 10)); // 300 as its low byte
    for (const char* piece : {"one,", "two,", "three"}) c.fake.sendBytes(serialData(piece));
    ASSERT_TRUE(devsdktest::waitFor([&] { return log.calls == 3; }));
    EXPECT_EQ("one,two,three", log.bytes);
    char out[] = "AT";
    EXPECT_EQ(0, c.control->SendTransComData(channel, out, 2));
    EXPECT_EQ("AT", c.fake.readPacket().substr(32));
    EXPECT_EQ(static_cast<int>(0x80000007), c.control->SendTransComData(channel, out, 0));

    log.release = false;
    c.fake.sendBytes(serialData("late"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return log.inside.load(); }));
    auto destroy = std::async(std::launch::async, [&] { return c.control->DestroyTransComChannel(channel); });
    EXPECT_EQ(std::future_status::timeout, destroy.wait_for(std::chrono::milliseconds(100)));
    log.release = true;
    EXPECT_EQ(0, destroy.get());
    EXPECT_EQ(4, log.calls.load());
    EXPECT_EQ(static_cast<int>(0x80000004), c.control->DestroyTransComChannel(channel));
    EXPECT_EQ(static_cast<int>(0x80000004), c.control->SendTransComData(channel, out, 2));
    EXPECT_EQ(0u, c.control->TransComCount());
}

TEST(TransCom, ChannelsOfARemovedDeviceAreReleased)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    SerialLog log;
    ASSERT_NE(0, c.control->CreateTransComChannel(c.login(), 1, 9600, 8, 1, 0, &SerialLog::onData,
                                                  reinterpret_cast<long long>(&log)));
    EXPECT_EQ(1u, c.control->TransComCount());
    EXPECT_EQ(0, c.control->CloseChannelOfDevice(nullptr));
    EXPECT_EQ(1u, c.control->TransComCount());
    EXPECT_EQ(0, c.control->CloseChannelOfDevice(c.device));
    EXPECT_EQ(0u, c.control->TransComCount());
    EXPECT_EQ(0, c.control->Uninit());
}

namespace {

std::string tempFile(const std::string& bytes)
{
    return devsdktest::writeTempFile(bytes);
}

struct Progress {
    std::mutex mutex;
    std::vector<std::pair<int, int>> steps;
    static void onStep(long, long, int total, int sent, long long user)
    {
        auto* p = reinterpret_cast<Progress*>(user);
        std::lock_guard<std::mutex> lock(p->mutex);
        p->steps.emplace_back(total, sent);
    }
    std::vector<std::pair<int, int>> all()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return steps;
    }
};

} // namespace

TEST(Upgrade, FileKindsByTheirFirstBytes)
{
    struct Case {
        std::string head;
        int kind;
    } cases[] = {{"QX", 1}, {"PK", 1}, {"UX", 2}, {"U\x01", 2}, {"\xC0\x80", 3}, {"Q", 0}, {"", 0}, {"\xC0\x81", -1},
                 {"XX", -1}};
    for (const Case& k : cases)
        EXPECT_EQ(k.kind, ctlupgrade::FileKind(reinterpret_cast<const unsigned char*>(k.head.data()), k.head.size()))
            << k.head;
}

TEST(Upgrade, Md5TextIsOpensslsUpperCased)
{
    std::string bytes;
    for (int i = 0; i < 50000; ++i) bytes += static_cast<char>(i * 7);
    const std::string path = tempFile(bytes);
    bool ok = false;
    std::string expected = devsdktest::runCommand("openssl dgst -md5 -r " + path + " | cut -c1-32", ok);
    ASSERT_TRUE(ok);
    for (char& ch : expected) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    FILE* file = fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, file);
    char md5[33];
    ASSERT_TRUE(ctlupgrade::FileMd5(file, md5));
    fclose(file);
    std::remove(path.c_str());
    EXPECT_EQ(expected.substr(0, 32), std::string(md5));
}

TEST(Upgrade, BinaryChannelCarriesTheFileKindAndRefusesAnUnknownStart)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    // The device accepts every start (its answer is command 0xBA).
    c.record(0xC7, [](const std::string& packet) {
        if (packet.compare(10, 5, "start") != 0) return std::string();
        return devsdktest::makePacket(0xBA, "", {{9, 's'}, {10, 't'}, {11, 'a'}, {12, 'r'}, {13, 't'}});
    });
    c.script.start();
    struct Case {
        std::string bytes;
        int kind;
    } cases[] = {{"PK\x03\x04", 1}, {"UXdata", 2}, {"\xC0\x80zz", 3}, {"Q", 0}};
    Progress progress;
    for (const Case& k : cases) {
        c.forget();
        const std::string path = tempFile(k.bytes);
        std::vector<char> name(path.begin(), path.end());
        name.push_back('\0');
        const long handle = c.control->StartUpgrade(c.login(), name.data(), &Progress::onStep,
                                                    reinterpret_cast<long long>(&progress));
        EXPECT_NE(0, handle) << k.kind;
        ASSERT_FALSE(c.seen().empty());
        EXPECT_EQ(k.kind, ctltest::byteOf(c.seen()[0], 8));
        EXPECT_EQ(static_cast<int>(k.bytes.size()), ctltest::byteOf(c.seen()[0], 28));
        EXPECT_EQ(0, c.control->StopUpgrade(handle));
        EXPECT_EQ(static_cast<int>(0x80000004), c.control->StopUpgrade(handle));
        std::remove(path.c_str());
    }
    c.forget();
    c.manager.SetLastError(0x1234);
    const std::string path = tempFile("\xC0\x81zz");
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    EXPECT_EQ(0, c.control->StartUpgrade(c.login(), name.data(), &Progress::onStep, 0));
    EXPECT_EQ(0x1234u, c.manager.GetLastError());
    EXPECT_TRUE(c.seen().empty());
    std::remove(path.c_str());
    EXPECT_EQ(0u, c.control->UpgradeCount());
}

namespace {

struct JsonUpgrade {
    explicit JsonUpgrade(const std::string& appendReply = R"({"result":true})")
    {
        c.script.answerJson("upgrader.factory.instance", R"({"result":7})");
        c.script.answerJson("upgrader.prepare", R"({"result":true})");
        c.script.answerJson("upgrader.appendData", appendReply);
        c.script.answerJson("upgrader.execute", R"({"result":true})");
        c.script.answerJson("upgrader.cancel", R"({"result":true})");
        c.script.answerJson("upgrader.destroy", R"({"result":true})");
        c.script.start();
    }
    long start(const std::string& bytes)
    {
        path = tempFile(bytes);
        std::vector<char> name(path.begin(), path.end());
        name.push_back('\0');
        return c.control->StartUpgradeExV3(c.login(), name.data(), &Progress::onStep,
                                           reinterpret_cast<long long>(&progress));
    }
    ~JsonUpgrade() { std::remove(path.c_str()); }
    std::vector<std::string> methods()
    {
        std::vector<std::string> out;
        for (const std::string& m : c.script.methods())
            if (m.rfind("upgrader.", 0) == 0) out.push_back(m);
        return out;
    }
    ctltest::Controlled c;
    Progress progress;
    std::string path;
};

} // namespace

TEST(Upgrade, JsonUpgraderReceivesTheFileInPiecesAndReportsEachState)
{
    JsonUpgrade u;
    ASSERT_NE(nullptr, u.c.device);
    std::string file;
    for (int i = 0; i < 40000; ++i) file += static_cast<char>(i % 251);
    const long handle = u.start(file);
    ASSERT_NE(0, handle);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{40000, 0}}), u.progress.all());
    EXPECT_EQ(0, u.c.control->SendUpgrade(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return u.progress.all().size() == 5; }));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{40000, 0}, {40000, 16384}, {40000, 32768}, {40000, 40000}, {0, -1}}),
              u.progress.all());
    std::string joined;
    std::vector<unsigned int> lengths;
    for (const auto& sent : u.c.script.sentOf("upgrader.appendData")) {
        EXPECT_EQ(sent.second.size(), sent.first["params"]["length"].asUInt());
        EXPECT_EQ(7u, sent.first["object"].asUInt());
        lengths.push_back(sent.first["params"]["length"].asUInt());
        joined += sent.second;
    }
    EXPECT_EQ((std::vector<unsigned int>{16384, 16384, 7232}), lengths);
    const std::string received = tempFile(joined);
    bool same = false;
    devsdktest::runCommand("cmp -s " + received + " " + u.path + " && echo ok", same);
    std::remove(received.c_str());
    EXPECT_TRUE(same);
    // Done: the stop destroys the object and cancels nothing.
    EXPECT_EQ(0, u.c.control->StopUpgrade(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return u.methods().size() == 7; }));
    EXPECT_EQ((std::vector<std::string>{"upgrader.factory.instance", "upgrader.prepare", "upgrader.appendData",
                                        "upgrader.appendData", "upgrader.appendData", "upgrader.execute",
                                        "upgrader.destroy"}),
              u.methods());
    EXPECT_EQ(static_cast<int>(0x80000004), u.c.control->StopUpgrade(handle));
}

TEST(Upgrade, AFailedAppendReportsFailureOnceAndSendsNothingMore)
{
    JsonUpgrade u(R"({"result":false,"error":{"code":268959743}})");
    ASSERT_NE(nullptr, u.c.device);
    const long handle = u.start(std::string(40000, 'x'));
    ASSERT_NE(0, handle);
    EXPECT_EQ(0, u.c.control->SendUpgrade(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return u.progress.all().size() == 2; }));
    EXPECT_EQ(0, u.c.control->StopUpgrade(handle));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{40000, 0}, {0, -2}}), u.progress.all());
    ASSERT_TRUE(devsdktest::waitFor([&] { return u.methods().size() == 4; }));
    EXPECT_EQ((std::vector<std::string>{"upgrader.factory.instance", "upgrader.prepare", "upgrader.appendData",
                                        "upgrader.destroy"}),
              u.methods());
}

TEST(Upgrade, StopWhileSendingCancelsAfterTheThreadEnded)
{
    JsonUpgrade u;
    ASSERT_NE(nullptr, u.c.device);
    const long handle = u.start(std::string(16384 * 400, 'y'));
    ASSERT_NE(0, handle);
    EXPECT_EQ(0, u.c.control->SendUpgrade(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return u.progress.all().size() >= 2; }));
    EXPECT_EQ(0, u.c.control->StopUpgrade(handle));
    const auto steps = u.progress.all();
    // Cancelled last, once the thread had ended: nothing reported after it.
    EXPECT_EQ(std::make_pair(0, -2), steps.back());
    EXPECT_LT(steps.size(), 402u);
    ASSERT_TRUE(devsdktest::waitFor([&] { return !u.methods().empty() && u.methods().back() == "upgrader.destroy"; }));
    const auto methods = u.methods();
    EXPECT_EQ("upgrader.cancel", methods[methods.size() - 2]);
    EXPECT_EQ(0u, u.c.control->UpgradeV3Count());
}

TEST(Upgrade, EmptyOrMissingFilesAreRefusedBeforeAnyRequest)
{
    JsonUpgrade u;
    ASSERT_NE(nullptr, u.c.device);
    EXPECT_EQ(0, u.start(""));
    EXPECT_EQ(0x80000013u, u.c.manager.GetLastError());
    char missing[] = "/nonexistent/firmware.bin";
    EXPECT_EQ(0, u.c.control->StartUpgradeExV3(u.c.login(), missing, nullptr, 0));
    EXPECT_EQ(0x80000013u, u.c.manager.GetLastError());
    EXPECT_TRUE(u.methods().empty());
}

TEST(UpgradeState, ShortBufferIsRefusedWithoutTrafficAndTheStateIsRead)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.script.offer({"upgrader.check"});
    c.script.answerJson("configManager.getConfig", R"({"result":true,"params":{"table":{}}})");
    c.script.answerJson("upgrader.factory.instance", R"({"result":9})");
    c.script.answerJson("upgrader.check",
                        R"({"result":true,"params":{"info":{"State":"Upgrading","OldVersion":"1.0","Progress":40}}})");
    c.script.answerJson("upgrader.destroy", R"({"result":true})");
    c.script.start();
    std::vector<char> buffer(sizeof(tagQXDEV_UPGRADE_STATE_INFO));
    int returned = 0;
    EXPECT_EQ(-1, c.control->QueryUpgradeState(c.login(), buffer.data(), static_cast<int>(buffer.size()) - 1,
                                               &returned, kWait));
    EXPECT_TRUE(c.script.jsonRequests().empty());
    ASSERT_EQ(0, c.control->QueryUpgradeState(c.login(), buffer.data(), static_cast<int>(buffer.size()), &returned,
                                              kWait));
    tagQXDEV_UPGRADE_STATE_INFO state;
    memcpy(&state, buffer.data(), sizeof state);
    EXPECT_EQ(3, state.emState);
    EXPECT_STREQ("1.0", state.szOldVersion);
    EXPECT_EQ(40u, state.nProgress);
    EXPECT_EQ(static_cast<int>(sizeof state), returned);
    const auto sent = c.script.sentOf("upgrader.check");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(9u, sent[0].first["object"].asUInt());
    EXPECT_EQ(1u, c.script.sentOf("upgrader.destroy").size());
    // The device's own upgrade: a device without "upgrader.start" answers 0x8000019f.
    EXPECT_EQ(static_cast<int>(0x8000019f), c.control->ControlDevice(c.login(), 240, nullptr, kWait));
    EXPECT_TRUE(c.script.sentOf("upgrader.start").empty());
}

TEST(Upgrade, ShutDownStopsARunningJsonUpgradeAndAnEmptyModuleSendsNothing)
{
    JsonUpgrade u;
    ASSERT_NE(nullptr, u.c.device);
    EXPECT_EQ(0, u.c.control->Uninit());
    EXPECT_TRUE(u.methods().empty());
    const long handle = u.start(std::string(16384 * 400, 'z'));
    ASSERT_NE(0, handle);
    EXPECT_EQ(0, u.c.control->SendUpgrade(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return u.progress.all().size() >= 2; }));
    // Another device's removal leaves it; its own device's removal ends it.
    EXPECT_EQ(0, u.c.control->CloseChannelOfDevice(nullptr));
    EXPECT_EQ(1u, u.c.control->UpgradeV3Count());
    EXPECT_EQ(0, u.c.control->CloseChannelOfDevice(u.c.device));
    EXPECT_EQ(0u, u.c.control->UpgradeV3Count());
    EXPECT_EQ(std::make_pair(0, -2), u.progress.all().back());
    EXPECT_EQ(static_cast<int>(0x80000004), u.c.control->SendUpgrade(handle));
}

namespace {

unsigned char gAbility248 = 0;
int abilityRecord(long, int type, char* buffer, int size, int* length, int)
{
    if (type != 26 || size < 2048) return -1;
    memset(buffer, 0, 2048);
    buffer[248] = static_cast<char>(gAbility248);
    *length = 2048;
    return 0;
}

} // namespace

TEST(Upgrade, TheDevicesAbilityChoosesTheJsonUpgraderOrTheMd5OfTheBinaryStart)
{
    JsonUpgrade u;
    ASSERT_NE(nullptr, u.c.device);
    u.c.record(0xC7, [](const std::string& packet) {
        if (packet.compare(10, 5, "start") != 0) return std::string();
        return devsdktest::makePacket(0xBA, "", {{9, 's'}, {10, 't'}, {11, 'a'}, {12, 'r'}, {13, 't'}});
    });
    u.c.manager.ModuleHooks().GetDevFunctionInfo = &abilityRecord;
    const std::string path = tempFile("firmware bytes");
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    gAbility248 = 2;
    const long json = u.c.control->StartUpgradeEx(u.c.login(), 5, name.data(), &Progress::onStep,
                                                  reinterpret_cast<long long>(&u.progress));
    ASSERT_NE(0, json);
    EXPECT_EQ(1u, u.c.control->UpgradeV3Count());
    EXPECT_EQ(0, u.c.control->StopUpgrade(json));
    gAbility248 = 1;
    const long binary = u.c.control->StartUpgradeEx(u.c.login(), 5, name.data(), &Progress::onStep,
                                                    reinterpret_cast<long long>(&u.progress));
    ASSERT_NE(0, binary);
    ASSERT_FALSE(u.c.seen().empty());
    const std::string start = u.c.seen()[0];
    EXPECT_EQ(5, ctltest::byteOf(start, 8)); // the caller's upgrade type, not the file's kind
    bool ok = false;
    std::string md5 = devsdktest::runCommand("openssl dgst -md5 -r " + path + " | cut -c1-32", ok);
    for (char& ch : md5) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ("MD5:" + md5.substr(0, 32) + "\r\n", start.substr(32));
    EXPECT_EQ(0, u.c.control->StopUpgrade(binary));
    std::remove(path.c_str());
}

TEST(UpgradeState, TheDevicesOwnUpgradeStartsOnAFreshUpgrader)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.script.offer({"upgrader.start"});
    c.script.answerJson("configManager.getConfig", R"({"result":true,"params":{"table":{}}})");
    c.script.answerJson("upgrader.factory.instance", R"({"result":11})");
    c.script.answerJson("upgrader.start", R"({"result":true})");
    c.script.answerJson("upgrader.destroy", R"({"result":true})");
    c.script.start();
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 240, nullptr, kWait));
    const auto start = c.script.sentOf("upgrader.start");
    ASSERT_EQ(1u, start.size());
    EXPECT_EQ(11u, start[0].first["object"].asUInt());
    EXPECT_TRUE(start[0].first["params"].isNull());
    EXPECT_EQ(1u, c.script.sentOf("upgrader.destroy").size());
}
